// The window front end against screens made for these tests: every kind of
// control, the model's option groups, typing, message boxes, timers, window
// places and the end of the program.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

// What the probe's handlers report back to a test.
struct ProbeLog {
    // Incremented by Timer1's handler on each tick.
    int ticks = 0;
    // Counts runs of Command4's handler; it stays 0 while the button is disabled.
    int offClicks = 0;
    // Called by Command7 right after repaint, so a test can read the widgets in the middle of that
    // handler.
    std::function<void()> afterRepaint;
};

// The rig looks windows up by the same strings, "Probe" and "Other".
constexpr ScreenName kProbe{"Probe"};
constexpr ScreenName kOther{"Other"};

// A test screen with one of each control kind at fixed places, whose handlers call the model
// operations the tests check.
class ProbeScreen final : public Screen {
public:
    ProbeScreen(Game& game, ProbeLog& log)
        : Screen(game, kProbe, "Probe  & co ", {400, 300}), log_(log) {
        // Markup and an ampersand in a caption must be shown as plain text.
        addLabel("Label1", {.caption = "two  blanks & <b>markup</b> ", .rect = {10, 10, 380, 18}});
        addLabel("Label2", {.rect = {10, 270, 100, 18}});
        // Option3 and Option4 name Frame1 as their container, so they form a group apart from
        // Option1 and Option2.
        addFrame("Frame1", {.caption = "Group & Co", .rect = {10, 96, 200, 84}});
        addOption("Option1", {.caption = "one", .rect = {220, 110, 80, 20}});
        addOption("Option2", {.caption = "two", .rect = {220, 140, 80, 20}});
        addOption("Option3",
                  {.caption = "three", .rect = {20, 120, 80, 20}, .container = "Frame1"});
        // Option4 has no caption, so its accessible name is the only text that identifies it.
        addOption("Option4", {.rect = {20, 150, 20, 20}, .container = "Frame1"})
            .setAccessibleName("four");
        addTextBox("Text1", {.rect = {10, 40, 380, 24}});
        // A zero height makes Line1 horizontal; Line2 has zero width, so it is vertical.
        addLine("Line1", {10, 80, 380, 0});
        addLine("Line2", {310, 96, 0, 84});
        // Changes a caption and shows Other before asking the message; the message box test checks
        // that both are already visible when the box appears.
        addButton("Command1", {.caption = "R&D", .rect = {10, 190, 80, 28}}, [this] {
            control<Label>("Label1").setCaption("changed");
            this->game().show(kOther);
            this->game().message("<b>hello</b> & goodbye");
        });
        // Sets a 40000-character text to show that the text box takes it whole.
        addButton("Command2", {.caption = "long", .rect = {100, 190, 80, 28}},
                  [this] { control<TextBox>("Text1").setText(std::string(40000, 'x')); });
        addButton("Command3", {.caption = "leave", .rect = {190, 190, 80, 28}},
                  [this] { moveTo(kOther); });
        // Disabled from the start; Command5 toggles it.
        addButton("Command4", {.caption = "off", .rect = {280, 190, 80, 28}}, [this] {
            ++log_.offClicks;
        }).setEnabled(false);
        addButton("Command5", {.caption = "toggle", .rect = {10, 230, 80, 28}}, [this] {
            auto& off = control<CommandButton>("Command4");
            off.setEnabled(!off.enabled());
        });
        // Hides the only shown screen, leaving none on show, which ends the game.
        addButton("Command6", {.caption = "nowhere", .rect = {100, 230, 80, 28}},
                  [this] { this->game().hide(kProbe); });
        // The caption is set before repaint, so the callback sees "drawn" only if repaint really
        // updates the widgets.
        addButton("Command7", {.caption = "draw", .rect = {190, 230, 80, 28}}, [this] {
            control<Label>("Label1").setCaption("drawn");
            repaint();
            if (log_.afterRepaint) log_.afterRepaint();
        });
        // Switches Timer1 between an interval of 15 ms and 0, where 0 stops it.
        addButton("Command8", {.caption = "timer", .rect = {280, 230, 80, 28}}, [this] {
            auto& timer = control<Timer>("Timer1");
            timer.setInterval(timer.interval() == 0 ? 15 : 0);
        });
        // Each tick writes the tick count into Label2, which the timer test reads back.
        addTimer("Timer1", [this] {
            ++log_.ticks;
            control<Label>("Label2").setCaption(std::to_string(log_.ticks));
        });
    }

private:
    // A reference, so the ProbeLog must outlive the screen; Probe declares log before rig, so log
    // is built first and destroyed last.
    ProbeLog& log_;
};

// A second screen whose one button moves back to Probe, for the window position test.
class OtherScreen final : public Screen {
public:
    explicit OtherScreen(Game& game) : Screen(game, kOther, "Other", {200, 100}) {
        addButton("Command1", {.caption = "back", .rect = {10, 10, 80, 28}},
                  [this] { moveTo(kProbe); });
    }
};

}  // namespace

// QtTest runs the private slots in declaration order, which is why the event-loop test is placed
// last.
class FrontEndTest : public QObject {
    Q_OBJECT

private:
    // Each test builds its own Probe, so no game, window or log state carries over from one test
    // to the next.
    struct Probe {
        ProbeLog log;
        // catalog() is called while rig is being built; it captures this, and log, declared
        // earlier, is already constructed.
        QtRig rig{SessionOptions{.catalog = catalog()}};

        // Each factory takes the Game and returns a new screen; the Probe factory passes the
        // shared log.
        ScreenCatalog catalog() {
            ScreenCatalog screens;
            addScreen(screens, kProbe,
                      [this](Game& game) { return std::make_unique<ProbeScreen>(game, log); });
            addScreen(screens, kOther,
                      [](Game& game) { return std::make_unique<OtherScreen>(game); });
            return screens;
        }

        ScreenWindow* window() { return rig.window("Probe"); }
        template <class W>
        W* widget(const char* name) {
            return rig.widget<W>("Probe", name);
        }
        // Clicks the centre of the named button or option with the left mouse button.
        void click(const char* name) {
            QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton);
        }
    };

private slots:
    // Applies the game's look once, before any test.
    void initTestCase() { applyGameLook(*qApp); }

    void everyControlBecomesAWidgetAtItsPlace() {
        Probe probe;
        probe.rig.show("Probe");
        ScreenWindow* window = probe.window();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->size(), QSize(400, 300));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowTitle(), QStringLiteral("Probe  & co "));
        // A screen that is not the game's own is called by its caption.
        QCOMPARE(window->accessibleName(), QStringLiteral("Probe  & co "));

        auto* label = probe.widget<QLabel>("Label1");
        QVERIFY(label != nullptr);
        QCOMPARE(label->geometry(), QRect(10, 10, 380, 18));
        // Plain text format makes the markup show as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QStringLiteral("two  blanks & <b>markup</b> "));

        auto* button = probe.widget<QPushButton>("Command1");
        QVERIFY(button != nullptr);
        QCOMPARE(button->geometry(), QRect(10, 190, 80, 28));
        // "&" shows as itself: no letter becomes a keyboard shortcut.
        QVERIFY(button->shortcut().isEmpty());
        QCOMPARE(button->accessibleName(), QStringLiteral("R&D"));

        auto* frame = probe.widget<QGroupBox>("Frame1");
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->geometry(), QRect(10, 96, 200, 84));
        // Options placed over a frame are reachable by the mouse.
        auto* inFrame = probe.widget<QRadioButton>("Option3");
        QVERIFY(inFrame != nullptr);
        // Option3 is a child of the window, not of the group box, and childAt confirms the frame
        // does not cover it.
        QCOMPARE(inFrame->parentWidget(), window);
        QCOMPARE(window->childAt(inFrame->geometry().center()), inFrame);

        auto* unnamed = probe.widget<QRadioButton>("Option4");
        QVERIFY(unnamed != nullptr);
        QVERIFY(unnamed->text().isEmpty());
        QCOMPARE(unnamed->accessibleName(), QStringLiteral("four"));

        auto* text = probe.widget<QLineEdit>("Text1");
        QVERIFY(text != nullptr);
        QCOMPARE(text->geometry(), QRect(10, 40, 380, 24));

        // Line controls become QFrame lines, at least as long as the model's width or height.
        auto* across = probe.widget<QFrame>("Line1");
        auto* down = probe.widget<QFrame>("Line2");
        QVERIFY(across != nullptr && down != nullptr);
        QCOMPARE(across->frameShape(), QFrame::HLine);
        QCOMPARE(down->frameShape(), QFrame::VLine);
        QVERIFY(across->width() >= 380);
        QVERIFY(down->height() >= 84);
    }

    void optionsFollowTheModelsGroups() {
        Probe probe;
        probe.rig.show("Probe");
        auto checked = [&probe](const char* name) {
            return probe.widget<QRadioButton>(name)->isChecked();
        };
        // No option is selected before the first click.
        QVERIFY(!checked("Option1") && !checked("Option2") && !checked("Option3"));

        probe.click("Option1");
        QVERIFY(checked("Option1"));
        // The frame's options are a group of their own, though every option
        // is a child of the same window.
        probe.click("Option3");
        QVERIFY(checked("Option1"));
        QVERIFY(checked("Option3"));
        probe.click("Option2");
        QVERIFY(!checked("Option1"));
        QVERIFY(checked("Option2"));
        QVERIFY(checked("Option3"));
        // Clicking the selected option again keeps it selected.
        probe.click("Option2");
        QVERIFY(checked("Option2"));
        // The model's value agrees with the widget.
        QVERIFY(probe.rig.control<OptionButton>("Probe", "Option2").value());
    }

    // Arrow keys move focus only between Option3 and Option4, wrapping at either end.
    void arrowKeysMoveWithinTheOptionsOwnGroup() {
        Probe probe;
        probe.rig.show("Probe");
        ScreenWindow* window = probe.window();
        auto* three = probe.widget<QRadioButton>("Option3");
        three->setFocus();
        QTest::keyClick(three, Qt::Key_Down);
        QCOMPARE(window->focusWidget(), probe.widget<QWidget>("Option4"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Down);  // round to the top
        QCOMPARE(window->focusWidget(), probe.widget<QWidget>("Option3"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Up);
        QCOMPARE(window->focusWidget(), probe.widget<QWidget>("Option4"));
        // Moving selects nothing; Space does.
        QVERIFY(!probe.rig.control<OptionButton>("Probe", "Option4").value());
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QVERIFY(probe.rig.control<OptionButton>("Probe", "Option4").value());
        QVERIFY(probe.widget<QRadioButton>("Option4")->isChecked());
    }

    // Typed keys reach the model at once, and writing the model's text back must not move the
    // cursor.
    void typingReachesTheGameAndLeavesTheCursorAlone() {
        Probe probe;
        probe.rig.show("Probe");
        auto* text = probe.widget<QLineEdit>("Text1");
        const auto& model = probe.rig.control<TextBox>("Probe", "Text1");
        QTest::keyClicks(text, "abc");
        QCOMPARE(model.text(), std::string("abc"));
        text->setCursorPosition(1);
        QTest::keyClicks(text, "XY");
        QCOMPARE(model.text(), std::string("aXYbc"));
        QCOMPARE(text->text(), QStringLiteral("aXYbc"));
        // The cursor was at 1, and two typed characters leave it at 3.
        QCOMPARE(text->cursorPosition(), 3);
    }

    void theTextBoxHasNoLengthLimit() {
        Probe probe;
        probe.rig.show("Probe");
        auto* text = probe.widget<QLineEdit>("Text1");
        // A text the game sets arrives whole...
        probe.click("Command2");
        // Every one of the 40000 characters arrives.
        QCOMPARE(text->text().size(), qsizetype(40000));
        // ...and the player can type on past it.
        text->end(false);
        QTest::keyClicks(text, "yz");
        // 40000 set characters plus the two typed.
        QCOMPARE(probe.rig.control<TextBox>("Probe", "Text1").text().size(), std::size_t(40002));
        QVERIFY(probe.rig.control<TextBox>("Probe", "Text1").text().ends_with("xyz"));
    }

    // A click on a disabled button reaches neither the widget nor the model's handler.
    void enabledStatesFollowTheModel() {
        Probe probe;
        probe.rig.show("Probe");
        auto* off = probe.widget<QPushButton>("Command4");
        QVERIFY(!off->isEnabled());
        QTest::mouseClick(off, Qt::LeftButton);
        QCOMPARE(probe.log.offClicks, 0);
        probe.click("Command5");
        QVERIFY(off->isEnabled());
        probe.click("Command4");
        QCOMPARE(probe.log.offClicks, 1);
    }

    void aMessageBoxComesAfterTheWindowsAreInLine() {
        Probe probe;
        probe.rig.show("Probe");
        // The answerer clicks the box's button and runs this callback while the box is up, so the
        // checks see the screen mid-handler.
        MessageBoxAnswerer watcher(MessageBoxAnswerer::Answer::click, [&probe](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Grindstar"));
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.text(), QStringLiteral("<b>hello</b> & goodbye"));
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.buttons().size(), qsizetype(1));
            QVERIFY(box.isModal());
            // What the handler did before asking is already on show.
            QCOMPARE(probe.widget<QLabel>("Label1")->text(), QStringLiteral("changed"));
            QVERIFY(probe.rig.shown("Other"));
        });
        probe.click("Command1");
        // Exactly one box appeared.
        QCOMPARE(watcher.seen(), 1);
        // Once answered, no modal window is left.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void theFocusReturnsWhereItWasAfterAMessage() {
        Probe probe;
        probe.rig.show("Probe");
        // Focus only moves within the active window, so the test waits for it to become active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(probe.window()));
        auto* asking = probe.widget<QPushButton>("Command1");
        asking->setFocus();
        MessageBoxAnswerer watcher(MessageBoxAnswerer::Answer::click, [](QMessageBox&) {});
        QTest::keyClick(asking, Qt::Key_Space);
        QCOMPARE(watcher.seen(), 1);
        // QTRY_COMPARE polls, because the focus comes back only after the box has closed.
        QTRY_COMPARE(QApplication::focusWidget(), asking);
    }

    void timersTickUntilStoppedAndWaitWhileAMessageIsUp() {
        Probe probe;
        probe.rig.show("Probe");
        probe.click("Command8");
        // Command8 sets a 15 ms interval; QTRY_VERIFY waits until at least two ticks have arrived.
        QTRY_VERIFY(probe.log.ticks >= 2);
        QTRY_COMPARE(probe.widget<QLabel>("Label2")->text(), QString::number(probe.log.ticks));

        // A handler waiting on a message box is not interrupted by ticks.
        MessageBoxAnswerer watcher(MessageBoxAnswerer::Answer::click, [&probe](QMessageBox&) {
            // 100 ms is several 15 ms intervals, yet no tick may arrive while the box is open.
            const int before = probe.log.ticks;
            QTest::qWait(100);
            QCOMPARE(probe.log.ticks, before);
        });
        probe.click("Command1");
        QCOMPARE(watcher.seen(), 1);

        // The second click sets the interval to 0, which stops the timer.
        probe.click("Command8");
        const int stopped = probe.log.ticks;
        // 80 ms would allow several ticks if the timer were still running.
        QTest::qWait(80);
        QCOMPARE(probe.log.ticks, stopped);
    }

    void aRepaintDrawsTheWindowInTheMiddleOfAHandler() {
        Probe probe;
        probe.rig.show("Probe");
        QString drawn;
        probe.log.afterRepaint = [&probe, &drawn] {
            drawn = probe.widget<QLabel>("Label1")->text();
        };
        // drawn holds the label's text as seen from inside the handler, just after repaint.
        probe.click("Command7");
        QCOMPARE(drawn, QStringLiteral("drawn"));
    }

    void theNextScreenOpensWhereTheLastOneStood() {
        Probe probe;
        probe.rig.show("Probe");
        // The window is moved first, so the next screen has a position to inherit.
        probe.window()->move(123, 77);
        probe.click("Command3");
        QVERIFY(!probe.rig.shown("Probe"));
        QVERIFY(probe.rig.shown("Other"));
        // The new screen takes the place of the screen it replaced.
        QCOMPARE(probe.rig.window("Other")->pos(), QPoint(123, 77));

        probe.rig.window("Other")->move(40, 50);
        QTest::mouseClick(probe.rig.widget<QPushButton>("Other", "Command1"), Qt::LeftButton);
        QVERIFY(probe.rig.shown("Probe"));
        QCOMPARE(probe.window()->pos(), QPoint(40, 50));
    }

    void aShownScreenGetsTheFocusOnItsFirstControl() {
        Probe probe;
        probe.rig.show("Probe");
        // Option1 comes first in the model's order of controls that take
        // the focus.
        QCOMPARE(probe.window()->focusWidget(), probe.widget<QWidget>("Option1"));
    }

    // With no screen left on show the game ends and the window is hidden.
    void leavingNoScreenOnShowEndsTheGame() {
        Probe probe;
        probe.rig.show("Probe");
        probe.click("Command6");
        QVERIFY(probe.rig.game().ended());
        QVERIFY(!probe.window()->isVisible());
    }

    // Runs the real event loop, so it comes last.
    void theCloseBoxEndsTheProgram() {
        Probe probe;
        probe.rig.show("Probe");
        probe.click("Command8");  // a running timer must not keep the program alive
        ScreenWindow* window = probe.window();
        // Closes the window once exec has started its loop.
        QTimer::singleShot(0, window, [window] { window->close(); });
        // If the loop has not ended within 5 seconds it exits with 99, which fails the comparison
        // below.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        // Status 0 means closing the window ended the program without the 5-second exit firing,
        // even with Timer1 running.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(probe.rig.game().ended());
        QVERIFY(!window->isVisible());
        // The rig's own lookup agrees that the window is hidden.
        QVERIFY(!probe.rig.window("Probe")->isVisible());
    }
};

}  // namespace grindstar

// Creates the QApplication and runs every private slot of FrontEndTest.
QTEST_MAIN(grindstar::FrontEndTest)
#include "front_end_test.moc"
