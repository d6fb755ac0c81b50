// The game program itself: what it does where there is no display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>
#include <optional>
#include <string>

#include "frontends/qt/display_check.h"

namespace grindstar {

// Checks how missingDisplay decides from the platform and display variables, how displaySettings
// reads -platform, and what the real program does when it has no display.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void whetherADisplayIsThere_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("missing");  // empty: a window can open

        // These are the variable names the expected message quotes.
        const QString noX = QStringLiteral("DISPLAY");
        const QString noWayland = QStringLiteral("WAYLAND_DISPLAY");
        // Each row gives the platform, DISPLAY, WAYLAND_DISPLAY and the variable the message
        // should name.
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << "" << noX;
        QTest::newRow("X display") << ""
                                   << ":0"
                                   << ""
                                   << "";
        QTest::newRow("Wayland display") << ""
                                         << ""
                                         << "wayland-0"
                                         << "";
        QTest::newRow("xcb asked for, no display") << "xcb"
                                                   << ""
                                                   << "" << noX;
        // Options after the colon do not change the verdict; xcb with no DISPLAY is still refused.
        QTest::newRow("xcb with options") << "xcb:nograb"
                                          << ""
                                          << "" << noX;
        QTest::newRow("wayland asked for") << "wayland"
                                           << ""
                                           << "" << noWayland;
        // A list of two platforms that both need a display is expected to name DISPLAY.
        QTest::newRow("wayland then xcb") << "wayland;xcb"
                                          << ""
                                          << "" << noX;
        QTest::newRow("offscreen needs none") << "offscreen"
                                              << ""
                                              << ""
                                              << "";
        // Because vnc is in the list, this row expects no message even with neither variable set.
        QTest::newRow("xcb or vnc") << "xcb;vnc"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("xcb with a display") << "xcb"
                                            << ":1"
                                            << ""
                                            << "";
    }

    void whetherADisplayIsThere() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, missing);
        // The settings are passed in the order platform, display, wayland; an empty result means a
        // window can open.
        const std::optional<std::string> said =
            missingDisplay({platform.toStdString(), display.toStdString(), wayland.toStdString()});
        if (missing.isEmpty()) {
            // If a message appears when none was expected, its text becomes the failure reason.
            QVERIFY2(!said, said ? said->c_str() : "");
        } else {
            QVERIFY(said.has_value());
            QCOMPARE(QString::fromStdString(*said),
                     QStringLiteral("Grindstar needs a graphical display, and none was found (") +
                         missing + QStringLiteral(" is not set)."));
        }
    }

    void thePlatformOnTheCommandLineCounts() {
        std::string program = "grindstar";
        std::string option = "-platform";
        std::string value = "offscreen";
        // The array is built like argv, with the program name first, from writable std::string
        // buffers.
        char* arguments[] = {program.data(), option.data(), value.data()};
        QCOMPARE(QString::fromStdString(displaySettings(3, arguments).platform),
                 QStringLiteral("offscreen"));
    }

    void withoutADisplayTheProgramSaysSoAndStops() {
        // The three variables are removed, so the child sees no display and no platform choice
        // whatever the test machine has set.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GRINDSTAR_PROGRAM), QStringList{});
        // Waits up to 20000 ms; a program that is still running counts as a failure.
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The program must exit normally with code 1, write exactly the message and a newline to
        // standard error, and write nothing to standard output.
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
                 QStringLiteral("Grindstar needs a graphical display, and none was found "
                                "(DISPLAY is not set).\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

}  // namespace grindstar

// QTEST_GUILESS_MAIN runs on QCoreApplication, so this test itself needs no display.
QTEST_GUILESS_MAIN(grindstar::ProgramTest)
#include "program_test.moc"
