// The game program itself: what it does where there is no display, with
// arguments, and with no session bus.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

#include "frontends/qt/display_check.h"
#include "frontends/qt/session_bus.h"

namespace grindstar {
namespace {

const QString kStyleSheet = QStringLiteral("blank.qss");

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void whetherADisplayIsThere_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("missing");  // empty: a window can open

        const QString noX = QStringLiteral("DISPLAY");
        const QString noWayland = QStringLiteral("WAYLAND_DISPLAY");
        // clang-format off
        QTest::newRow("nothing at all")            << ""            << ""     << ""          << noX;
        QTest::newRow("X display")                 << ""            << ":0"   << ""          << "";
        QTest::newRow("Wayland display")           << ""            << ""     << "wayland-0" << "";
        QTest::newRow("xcb asked for, no display") << "xcb"         << ""     << ""          << noX;
        QTest::newRow("xcb with options")          << "xcb:nograb"  << ""     << ""          << noX;
        QTest::newRow("wayland asked for")         << "wayland"     << ""     << ""          << noWayland;
        QTest::newRow("wayland then xcb")          << "wayland;xcb" << ""     << ""          << noX;
        QTest::newRow("offscreen needs none")      << "offscreen"   << ""     << ""          << "";
        QTest::newRow("xcb or vnc")                << "xcb;vnc"     << ""     << ""          << "";
        QTest::newRow("xcb with a display")        << "xcb"         << ":1"   << ""          << "";
        // clang-format on
    }

    void whetherADisplayIsThere() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, missing);
        const std::optional<std::string> said =
            missingDisplay({platform.toStdString(), display.toStdString(), wayland.toStdString()});
        if (missing.isEmpty()) {
            QVERIFY2(!said, said ? said->c_str() : "");
        } else {
            QVERIFY(said.has_value());
            QCOMPARE(QString::fromStdString(*said),
                     QStringLiteral("Grindstar needs a graphical display, and none was found (") +
                         missing + QStringLiteral(" is not set)."));
        }
    }

    // With no session bus the toolkit's D-Bus library would start a bus of
    // its own that outlives the game; it is given an address that fails.
    void theToolkitStartsNoBusOfItsOwn_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("runtimeBus");
        QTest::addColumn<QString>("given");  // empty: the environment stays as it is

        // clang-format off
        QTest::newRow("a session bus")     << "unix:path=/run/user/1000/bus" << false << "";
        QTest::newRow("the runtime bus")   << ""                             << true  << "";
        QTest::newRow("both")              << "unix:path=/tmp/bus"           << true  << "";
        QTest::newRow("no bus at all")     << ""                             << false << "disabled:";
        // clang-format on
    }

    void theToolkitStartsNoBusOfItsOwn() {
        QFETCH(QString, address);
        QFETCH(bool, runtimeBus);
        QFETCH(QString, given);
        const std::optional<std::string> result =
            sessionBusAddressFor({address.toStdString(), runtimeBus});
        QCOMPARE(QString::fromStdString(result.value_or("")), given);
    }

    // The game has no command line: any argument, the toolkit's own options
    // among them, is refused before the toolkit starts. A program that took
    // them would open its window and never finish.
    void argumentsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a style sheet") << QStringList{QStringLiteral("-stylesheet"), kStyleSheet};
        QTest::newRow("a platform")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("an empty one") << QStringList{QString()};
    }

    void argumentsAreRefused() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A sheet that would blank every caption, were it applied.
        QFile sheet(folder.filePath(kStyleSheet));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("* { color: transparent; }\n");
        sheet.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(GRINDSTAR_PROGRAM), arguments);
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program took its arguments and started");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 64);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
                 QStringLiteral("usage: grindstar (the game takes no arguments)\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // Without a display, on an X display that does not answer, or with a
    // platform that cannot start (where Qt would abort), the game says what
    // it tried and stops with status 1.
    void withoutAUsableDisplayTheProgramSaysSoAndStops_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("no display") << QString() << QString()
                                    << QStringLiteral(
                                           "Grindstar needs a graphical display, and none was "
                                           "found (DISPLAY is not set).\n");
        QTest::newRow("a display that does not answer")
            << QString() << QStringLiteral(":99999")
            << QStringLiteral(
                   "Grindstar cannot open its windows: the X display \":99999\" "
                   "does not answer.\n");
        QTest::newRow("a platform that is not there")
            << QStringLiteral("nosuchplatform") << QStringLiteral(":99999")
            << QStringLiteral(
                   "Grindstar cannot open its windows: the toolkit could not start the "
                   "display platform \"nosuchplatform\" (QT_QPA_PLATFORM).\n");
    }

    void withoutAUsableDisplayTheProgramSaysSoAndStops() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GRINDSTAR_PROGRAM), QStringList{});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), said);
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // Where the toolkit has another platform to try, a display that does not
    // answer is no reason to stop: the game starts there, and the toolkit's
    // own note on the display is still shown.
    void aSilentDisplayWithSomewhereElseToGoStillStarts() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(GRINDSTAR_PROGRAM), QStringList{});
        QVERIFY(program.waitForStarted());
        const QByteArray note = "could not connect to display :99999";
        QByteArray said;
        while (!said.contains(note) && program.waitForReadyRead(20000)) {
            said += program.readAllStandardError();
        }
        QVERIFY2(said.contains(note), said.constData());
        // The note is passed on once the toolkit has started elsewhere.
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

}  // namespace grindstar

QTEST_GUILESS_MAIN(grindstar::ProgramTest)
#include "program_test.moc"
