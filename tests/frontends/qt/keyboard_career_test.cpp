// A whole career, from the title screen to "exit", played with the keyboard
// alone: keys go to whatever has the focus, Tab and Shift+Tab move it, Space
// and Enter press, the arrow keys move within a group of options, and every
// message box is dismissed with Enter. Each step says where the focus must
// be, so a screen that leaves the keyboard stranded fails here.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <string>

#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

// "Form2/Command1": where the keyboard's input goes now.
QString focusPath() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return QStringLiteral("(nothing)");
    return focused->window()->objectName() + QLatin1Char('/') + focused->objectName();
}

}  // namespace

class KeyboardCareerTest : public QObject {
    Q_OBJECT

private:
    // Waits until the focus is on that control of that screen.
    static void expectFocus(const char* where) {
        QTRY_COMPARE_WITH_TIMEOUT(focusPath(), QString::fromLatin1(where), 2000);
    }

    // One key to whatever has the focus.
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused != nullptr, "nothing has the focus");
        QTest::keyClick(focused, pressed, modifiers);
    }

    static void keys(Qt::Key pressed, int times) {
        for (int i = 0; i < times; ++i) STEP(key(pressed));
    }

    static void type(const char* text) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused != nullptr, "nothing has the focus");
        QTest::keyClicks(focused, QString::fromLatin1(text));
    }

private slots:
    void initTestCase() { applyGameLook(*qApp); }

    void aWholeCareerWithTheKeyboardAlone() {
        QtRig rig;
        MessageBoxAnswerer messages(MessageBoxAnswerer::Answer::enter);
        Career& career = rig.career();
        rig.frontEnd().start();

        // The title screen: "Play" has the focus; Space presses it.
        STEP(expectFocus("frmSplash/Command1"));
        STEP(key(Qt::Key_Space));

        // The name screen opens in the text box; "ok" is next round.
        STEP(expectFocus("Form1/Text1"));
        STEP(type("zorp"));
        STEP(key(Qt::Key_Tab));
        STEP(expectFocus("Form1/Command1"));
        STEP(key(Qt::Key_Return));
        QCOMPARE(career.skaterName, std::string("zorp"));
        QCOMPARE(career.cash, Integer{10000});

        // The sponsor screen opens on the top option; the arrow keys go
        // down the group, and Tab goes "ok" first, then the options from
        // the bottom up.
        STEP(expectFocus("Form2/Option1"));
        STEP(keys(Qt::Key_Down, 3));
        STEP(expectFocus("Form2/Option4"));
        STEP(key(Qt::Key_Space));
        QCOMPARE(career.sponsorName, std::string("Kelbury Shoes"));
        STEP(key(Qt::Key_Up));
        STEP(expectFocus("Form2/Option3"));
        STEP(key(Qt::Key_Space));
        QCOMPARE(career.sponsorName, std::string("Ewan's Decks"));
        STEP(keys(Qt::Key_Tab, 3));
        STEP(expectFocus("Form2/Command1"));
        STEP(key(Qt::Key_Return));

        // The setup screen, the same way.
        STEP(expectFocus("Form3/Option1"));
        STEP(key(Qt::Key_Up));
        STEP(expectFocus("Form3/Option4"));
        STEP(key(Qt::Key_Space));
        QCOMPARE(career.setupName, std::string("green"));
        STEP(key(Qt::Key_Tab, Qt::ShiftModifier));
        STEP(expectFocus("Form3/Command1"));
        STEP(key(Qt::Key_Space));

        // Event selection: the first event has the focus; the closed events
        // are passed over by the arrows and by Tab.
        STEP(expectFocus("Form4/Option1"));
        STEP(keys(Qt::Key_Down, 3));
        STEP(expectFocus("Form4/Option4"));
        STEP(key(Qt::Key_Space));
        QCOMPARE(career.eventName, std::string("Vert Comp"));
        STEP(keys(Qt::Key_Tab, 2));
        STEP(expectFocus("Form4/Command2"));
        // The message box closes on Enter and the focus comes back.
        STEP(key(Qt::Key_Return));
        QCOMPARE(messages.texts().size(), qsizetype(1));
        STEP(expectFocus("Form4/Command2"));
        STEP(key(Qt::Key_Tab, Qt::ShiftModifier));
        STEP(expectFocus("Form4/Command1"));
        STEP(key(Qt::Key_Return));

        // Trick selection opens on the first trick. A picked trick is
        // disabled and the focus moves on to the next one.
        STEP(expectFocus("form5/Option1"));
        for (const char* next : {"form5/Option2", "form5/Option3", "form5/Option4", "form5/Option5",
                                 "form5/Option6"}) {
            STEP(key(Qt::Key_Space));
            STEP(expectFocus(next));
        }
        QCOMPARE(career.skillPointsLeft, Integer{5});
        STEP(keys(Qt::Key_Tab, 3));
        STEP(expectFocus("form5/cmdb"));
        STEP(key(Qt::Key_Return));

        // The summary, then the competition: each run hands the focus on to
        // the button it enables.
        STEP(expectFocus("Form6/Command1"));
        STEP(key(Qt::Key_Return));
        for (const char* next :
             {"Form10/Command1", "Form10/Command2", "Form10/Command3", "Form10/Command4"}) {
            STEP(expectFocus(next));
            STEP(key(Qt::Key_Space));
        }
        STEP(expectFocus("Form10/Command5"));
        QVERIFY(!rig.widget<QLabel>("Form10", "scorelbl")->text().isEmpty());
        STEP(key(Qt::Key_Return));

        // The office: look at the cash, then go and do two demos.
        STEP(expectFocus("Form11/Command2"));
        STEP(keys(Qt::Key_Tab, 6));
        STEP(expectFocus("Form11/Command4"));
        STEP(key(Qt::Key_Return));
        QVERIFY(rig.widget<QLabel>("Form11", "Label1")
                    ->text()
                    .startsWith(QStringLiteral("You  have £ ")));
        for (int i = 0; i < 4; ++i) STEP(key(Qt::Key_Tab, Qt::ShiftModifier));
        STEP(expectFocus("Form11/Command9"));
        STEP(key(Qt::Key_Return));

        // Demos: "Newcastle Demo" is a group of its own; the arrows take the
        // other seven down the left column, then down the right one.
        STEP(expectFocus("demo/Option1"));
        STEP(key(Qt::Key_Down));
        STEP(expectFocus("demo/Option1"));
        STEP(key(Qt::Key_Tab));
        STEP(expectFocus("demo/Option2"));
        STEP(keys(Qt::Key_Down, 3));
        STEP(expectFocus("demo/Option5"));
        STEP(keys(Qt::Key_Down, 3));
        STEP(expectFocus("demo/Option8"));
        for (int demo = 0; demo < 2; ++demo) {
            STEP(key(Qt::Key_Space));
            STEP(key(Qt::Key_Tab));
            STEP(expectFocus("demo/Command1"));
            STEP(key(Qt::Key_Return));
            STEP(expectFocus("demo/Command1"));
            STEP(key(Qt::Key_Tab, Qt::ShiftModifier));
            STEP(expectFocus("demo/Option8"));
        }
        QCOMPARE(career.tvPoints, Integer{160});
        STEP(keys(Qt::Key_Tab, 2));
        STEP(expectFocus("demo/Command2"));
        STEP(key(Qt::Key_Return));

        // Television and the X-Games.
        STEP(expectFocus("Form11/Command2"));
        STEP(keys(Qt::Key_Tab, 3));
        STEP(expectFocus("Form11/Command6"));
        STEP(key(Qt::Key_Return));
        STEP(expectFocus("tv/Command1"));
        STEP(key(Qt::Key_Return));
        STEP(expectFocus("Form16/Option1"));
        for (const char* next : {"Form16/Option2", "Form16/Option3", "Form16/Option4",
                                 "Form16/Option5", "Form16/Option6"}) {
            STEP(key(Qt::Key_Space));
            STEP(expectFocus(next));
        }
        QCOMPARE(career.skillPointsLeft, Integer{2});
        STEP(keys(Qt::Key_Tab, 3));
        STEP(expectFocus("Form16/cmdb"));
        STEP(key(Qt::Key_Return));
        for (const char* next :
             {"xgame/Command1", "xgame/Command2", "xgame/Command3", "xgame/Command4"}) {
            STEP(expectFocus(next));
            STEP(key(Qt::Key_Space));
        }
        STEP(expectFocus("xgame/Command5"));
        STEP(key(Qt::Key_Return));

        // The final score, the credits and the end.
        STEP(expectFocus("bcred/Command1"));
        STEP(key(Qt::Key_Return));
        QVERIFY(!rig.widget<QLabel>("bcred", "code")->text().isEmpty());
        STEP(key(Qt::Key_Tab));
        STEP(expectFocus("bcred/Command2"));
        STEP(key(Qt::Key_Return));
        STEP(expectFocus("cred/Command1"));
        STEP(key(Qt::Key_Return));
        QVERIFY(rig.game().ended());

        QCOMPARE(messages.texts(),
                 (QStringList{QStringLiteral("sorry you need atleast 40 or more hall of fame "
                                             "points to get more events"),
                              QStringLiteral("you have +80 cash, -80 style and +80 tvs pts"),
                              QStringLiteral("you have +80 cash, -80 style and +80 tvs pts")}));
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::KeyboardCareerTest)
#include "keyboard_career_test.moc"
