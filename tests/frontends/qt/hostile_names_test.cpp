// Hostile names typed into the real name box and carried through a whole
// career in the real windows, from the title screen to "exit": whatever the
// player types is kept byte for byte, shown exactly and only ever as plain
// text, changes nothing else of the career, and never stalls the window.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

using namespace std::string_literals;

// One click of the career, and where the skater's name must then stand.
struct Step {
    const char* screen;
    const char* control;
    const char* nameScreen = nullptr;
    const char* nameLabel = nullptr;
};

// An ordinary skater's career after the name screen: three competitions
// (first, first and second place), trucks and practice up to 52 style points,
// two World Demo Tours for 170 TV points, the X-Games (second place), the
// final score and the credits. Each results table shows the name 10th on
// arrival, at the skater's place after "Final Score", and 10th again once
// "Continue" has readied the screen for its next use.
std::vector<Step> career() {
    std::vector<Step> all{
        {"Form2", "Option1"}, {"Form2", "Command1"}, {"Form3", "Option4"}, {"Form3", "Command1"}};
    const auto competition = [&all](const char* event, const char* screen, const char* place) {
        all.push_back({"Form4", event});
        all.push_back({"Form4", "Command1", "form5", "Lbl1"});
        for (const char* trick : {"Option2", "Option3", "Option5", "Option6", "Option7"}) {
            all.push_back({"form5", trick});
        }
        all.push_back({"form5", "cmdb", "Form6", "L1"});
        all.push_back({"Form6", "Command1", screen, "p10"});
        for (const char* run : {"Command1", "Command2", "Command3"}) {
            all.push_back({screen, run});
        }
        all.push_back({screen, "Command4", screen, place});
        all.push_back({screen, "Command5", screen, "p10"});
    };
    competition("Option1", "Form7", "p1");
    all.push_back({"Form11", "Command2"});
    competition("Option2", "Form8", "p1");
    all.push_back({"Form11", "Command2"});
    competition("Option4", "Form10", "p2");
    const std::vector<Step> rest{
        {"Form11", "Command11"},
        {"trucks1", "Option2"},
        {"trucks1", "Command1"},
        {"trucks1", "Command2"},
        {"Form11", "Command8"},
        {"practice", "Option1"},
        {"practice", "Command1"},
        {"practice", "Command1"},
        {"practice", "Command1"},
        {"practice", "Command2"},
        {"Form11", "Command9"},
        {"demo", "Option8"},
        {"demo", "Option1"},
        {"demo", "Command1"},
        {"demo", "Option8"},
        {"demo", "Command1"},
        {"demo", "Command2"},
        {"Form11", "Command6"},
        {"tv", "Command1"},
        {"Form16", "Option1"},
        {"Form16", "Option2"},
        {"Form16", "Option3"},
        {"Form16", "Option5"},
        {"Form16", "Option6"},
        {"Form16", "cmdb", "xgame", "p10"},
        {"xgame", "Command1"},
        {"xgame", "Command2"},
        {"xgame", "Command3"},
        {"xgame", "Command4", "xgame", "p2"},
        {"xgame", "Command5"},
        {"bcred", "Command1"},
        {"bcred", "Command2"},
        {"cred", "Command1"},
    };
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// The career's message boxes: the trucks, three practices and three demos.
QStringList careerMessages() {
    const QString practice = QStringLiteral(
        "thank you. you have spent \u00a32 on practicing  You now have %1 style points. ");
    return {QStringLiteral("Thank you for buying these trucks. + 40 style points."),
            practice.arg(44),
            practice.arg(48),
            practice.arg(52),
            QStringLiteral("you have +10 cash ,-10 style and +10 tvs pts"),
            QStringLiteral("you have +80 cash, -80 style and +80 tvs pts"),
            QStringLiteral("you have +80 cash, -80 style and +80 tvs pts")};
}

// Where two long texts part, without printing a megabyte.
QByteArray difference(const QString& shown, const QString& expected) {
    qsizetype at = 0;
    while (at < shown.size() && at < expected.size() && shown[at] == expected[at]) ++at;
    return QByteArrayLiteral("shown ") + QByteArray::number(shown.size()) +
           QByteArrayLiteral(" UTF-16 units, expected ") + QByteArray::number(expected.size()) +
           QByteArrayLiteral(", first difference at ") + QByteArray::number(at);
}

// Types the text a key at a time, one character (a whole surrogate pair) a
// key. Printable ASCII goes through keyClicks; QTest turns every other
// character to Latin-1 on the way, so those keys carry their text directly.
void typeKeys(QLineEdit& box, const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QString key = text.mid(at, length);
        if (length == 1 && key[0].unicode() >= 0x20 && key[0].unicode() < 0x7f) {
            QTest::keyClicks(&box, key);
        } else {
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, key, Qt::NoModifier);
        }
        at += length;
    }
}

// What no keyboard types (NULs, control characters, a megabyte): set through
// the widget, then passed on as the player's edit. Whichever of the box's two
// signals the front end listens to, it hears the text once.
void enterThroughWidget(QLineEdit& box, const QString& text) {
    box.setText(text);
    emit box.textEdited(text);
}

std::string repeated(std::string_view piece, std::size_t atLeast) {
    std::string text;
    while (text.size() < atLeast) text += piece;
    return text;
}

QByteArray bytes(const std::string& text) {
    return {text.data(), qsizetype(text.size())};
}

}  // namespace

class HostileNamesTest : public QObject {
    Q_OBJECT

private:
    // The career as played with an ordinary name.
    Career plainCareer_;

    static QLineEdit* nameBox(QtRig& rig) { return rig.widget<QLineEdit>("Form1", "Text1"); }

    // From the title screen to the name screen, with the name box shown.
    static void openNameScreen(QtRig& rig) {
        rig.frontEnd().start();
        STEP(click(rig, {"frmSplash", "Command1"}));
        QVERIFY(rig.shown("Form1"));
        QVERIFY(nameBox(rig) != nullptr);
    }

    // Enters the name as a player would, then checks the box holds it all.
    static void enterName(QtRig& rig, const QString& name, bool keyByKey) {
        QLineEdit& box = *nameBox(rig);
        if (keyByKey) {
            typeKeys(box, name);
        } else {
            enterThroughWidget(box, name);
        }
        QCoreApplication::processEvents();
        QVERIFY2(box.text() == name, difference(box.text(), name).constData());
    }

    static void click(QtRig& rig, const Step& step) {
        // The click's handling, then the windows drawn as the program's loop
        // would draw them (what that costs with a huge name is measured by
        // the benchmarks). Once the game has ended, all the loop has left to
        // do is end the program.
        STEP(grindstar::click(rig, step.screen, step.control));
        if (!rig.game().ended()) QCoreApplication::processEvents();
    }

    static void expectNameOn(QtRig& rig, const char* screen, const char* label,
                             const QString& name) {
        const QByteArray where = QByteArray(screen) + '/' + label;
        const auto* shown = rig.widget<QLabel>(screen, label);
        QVERIFY2(shown != nullptr, where.constData());
        QVERIFY2(shown->textFormat() == Qt::PlainText, where.constData());
        QVERIFY2(shown->text() == name,
                 (where + ": " + difference(shown->text(), name)).constData());
    }

    // No label of any window would read its text as markup.
    static void expectOnlyPlainLabels(QtRig& rig) {
        for (const Screen* screen : rig.game().screens()) {
            const ScreenWindow* window = rig.window(screen->name());
            if (window == nullptr) continue;
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                QVERIFY2(label->textFormat() == Qt::PlainText,
                         qPrintable(window->objectName() + u'/' + label->objectName()));
            }
        }
    }

    // The name screen onwards, each click checked as it lands.
    static void playFromNameScreen(QtRig& rig, const QString& name) {
        STEP(click(rig, {"Form1", "Command1"}));
        for (const Step& step : career()) {
            STEP(click(rig, step));
            if (step.nameLabel != nullptr) {
                STEP(expectNameOn(rig, step.nameScreen, step.nameLabel, name));
                STEP(expectOnlyPlainLabels(rig));
            }
        }
    }

    // The ended game has closed every window, and the program's event loop,
    // run here as the program's main runs it, returns at once with the quit
    // the end asked for.
    static void expectProgramEnded(QtRig& rig) {
        // Only a hang guard: an event loop that does not return is stuck.
        constexpr int kStuckMilliseconds = 30000;
        QVERIFY(rig.game().ended());
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(kStuckMilliseconds);
        QCOMPARE(QCoreApplication::exec(), 0);
        for (const Screen* screen : rig.game().screens()) {
            const ScreenWindow* window = rig.window(screen->name());
            QVERIFY2(window == nullptr || !window->isVisible(), screen->name().c_str());
        }
    }

private slots:
    void initTestCase() {
        applyGameLook(*qApp);
        QtRig rig;
        MessageBoxAnswerer messages;
        STEP(openNameScreen(rig));
        STEP(enterName(rig, QStringLiteral("Pat"), true));
        STEP(playFromNameScreen(rig, QStringLiteral("Pat")));
        STEP(expectProgramEnded(rig));
        QCOMPARE(messages.texts(), careerMessages());
        QCOMPARE(rig.widget<QLabel>("bcred", "Label3")->text(), QStringLiteral("416"));
        QCOMPARE(rig.widget<QLabel>("bcred", "code")->text(), QStringLiteral("not bad"));
        plainCareer_ = rig.career();
    }

    void aWholeCareerKeepsTheNameExactly_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("keyByKey");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("only blanks") << QByteArrayLiteral("   ") << true;
        QTest::newRow("one megabyte")
            << bytes(repeated("Kim \xc3\xa9 \xd7\xa9 <b>&amp;</b> ", std::size_t{1} << 20))
            << false;
        QTest::newRow("markup") << QByteArrayLiteral("<b>bold</b> <img src=x> &amp; <i>x") << true;
        QTest::newRow("right to left")  // Hebrew "shalom"
            << QByteArrayLiteral("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << true;
        QTest::newRow("mixed direction")  // Arabic, a right-to-left override, an isolate
            << QByteArrayLiteral(
                   "Kim \xd8\xb3\xd9\x83\xd9\x8a\xd8\xaa 42 \xe2\x80\xaeproz"
                   "\xe2\x80\xac \xe2\x81\xa6\xd7\x90\xe2\x81\xa9 end")
            << true;
        QTest::newRow("emoji and combining marks")  // a skater, a joined family, a flag
            << QByteArrayLiteral(
                   "\xf0\x9f\x9b\xb9 \xf0\x9f\x91\xa9\xf0\x9f\x8f\xbd\xe2\x80\x8d"
                   "\xf0\x9f\x9a\x80 e\xcc\x81 Z\xcc\xb7\xcc\xa2"
                   "a\xcc\xb8 \xf0\x9f\x87\xac\xf0\x9f\x87\xa7")
            << true;
        QTest::newRow("control characters")
            << QByteArrayLiteral("Kim\tthe\x01 \x1b[31mred\x1b[0m") << false;
        QTest::newRow("embedded NULs") << bytes("Kim\0Lee\0"s) << false;
        QTest::newRow("only a NUL") << bytes("\0"s) << false;
    }

    void aWholeCareerKeepsTheNameExactly() {
        QFETCH(QByteArray, name);
        QFETCH(bool, keyByKey);
        const QString shown = QString::fromUtf8(name);
        const std::string stored(name.constData(), std::size_t(name.size()));

        QtRig rig;
        MessageBoxAnswerer messages;
        STEP(openNameScreen(rig));
        STEP(enterName(rig, shown, keyByKey));
        STEP(playFromNameScreen(rig, shown));
        STEP(expectProgramEnded(rig));
        QVERIFY2(rig.career().skaterName == stored, "the name is not kept byte for byte");
        STEP(expectOnlyPlainLabels(rig));
        QCOMPARE(messages.richBoxes(), 0);

        // The name changes nothing else: the same messages, the same career.
        QCOMPARE(messages.texts(), careerMessages());
        Career withPlainName = rig.career();
        withPlainName.skaterName = plainCareer_.skaterName;
        QVERIFY(withPlainName == plainCareer_);
    }

    void onlyTheExactRichNamePays_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("keyByKey");
        QTest::addColumn<int>("money");
        QTest::newRow("zorp") << QByteArrayLiteral("zorp") << true << 10000;
        QTest::newRow("leading blank") << QByteArrayLiteral(" zorp") << true << 0;
        QTest::newRow("trailing NUL") << bytes("zorp\0"s) << false << 0;
    }

    void onlyTheExactRichNamePays() {
        QFETCH(QByteArray, name);
        QFETCH(bool, keyByKey);
        QFETCH(int, money);
        QtRig rig;
        STEP(openNameScreen(rig));
        STEP(enterName(rig, QString::fromUtf8(name), keyByKey));
        STEP(click(rig, {"Form1", "Command1"}));
        QVERIFY(rig.shown("Form2"));
        QVERIFY(rig.career().skaterName == std::string(name.constData(), std::size_t(name.size())));
        QCOMPARE(int(rig.career().cash), money);
        QCOMPARE(int(rig.career().stylePoints), money);
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::HostileNamesTest)
#include "hostile_names_test.moc"
