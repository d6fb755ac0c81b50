// What a screen reader is told, through Qt's accessibility interfaces: every
// window is a window with a name that stays put, every control that takes
// the focus has a name, options are option buttons that follow the game,
// lines are passed over, a message box is read out with its text, and a
// screen reader that comes up after a window was activated still hears it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <vector>

#include "frontends/qt/qt_look.h"
#include "frontends/qt/screen_reader.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What the toolkit would pass on to a screen reader.
struct ToldEvent {
    QAccessible::Event type;
    QObject* object;
    bool activated;
};

// A catch-up that tells a list instead of the toolkit, and a screen
// reader's link coming up as the toolkit reports it.
class ReaderComingUp {
public:
    ReaderComingUp()
        : catchUp_([this](QAccessibleEvent& event) {
              bool activated = false;
              if (event.type() == QAccessible::StateChanged) {
                  activated =
                      static_cast<QAccessibleStateChangeEvent&>(event).changedStates().active;
              }
              told_.push_back({event.type(), event.object(), activated});
          }) {}
    ReaderComingUp(const ReaderComingUp&) = delete;
    ReaderComingUp& operator=(const ReaderComingUp&) = delete;
    ~ReaderComingUp() { QAccessible::setActive(false); }

    // What is told once the link has come up and the event loop has run.
    std::vector<ToldEvent> comeUp() {
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
        return told_;
    }

private:
    std::vector<ToldEvent> told_;
    ScreenReaderCatchUp catchUp_;
};

}  // namespace

class ScreenReaderNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyGameLook(*qApp); }

    void everyWindowAndControlHasAName_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& entry : gameScreens()) {
            const QString name = QString::fromStdString(entry.first);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyWindowAndControlHasAName() {
        QFETCH(QString, screen);
        QtRig rig;
        rig.show(screen.toStdString());
        ScreenWindow* window = rig.window(screen.toStdString());
        QAccessibleInterface* described = accessibleOf(window);
        QVERIFY(described != nullptr);
        QCOMPARE(described->role(), QAccessible::Window);
        QVERIFY(!described->text(QAccessible::Name).trimmed().isEmpty());

        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* control = accessibleOf(child);
            QVERIFY(control != nullptr);
            const QString name = child->objectName();
            if (child->focusPolicy() & Qt::TabFocus) {
                QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(name));
            }
            if (qobject_cast<QRadioButton*>(child) != nullptr) {
                QCOMPARE(control->role(), QAccessible::RadioButton);
            } else if (child->metaObject() == &QFrame::staticMetaObject) {
                QCOMPARE(control->role(), QAccessible::Separator);
            }
        }
    }

    // The text box is read by the label that names it.
    void theNameBoxIsNamedByItsLabel() {
        QtRig rig;
        rig.show("Form1");
        QAccessibleInterface* box = accessibleOf(rig.widget<QWidget>("Form1", "Text1"));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Skater Name"));
    }

    // The sponsor options are named by their labels, report whether they
    // are chosen, and choose through the game when pressed.
    void optionsAreOptionButtonsThatFollowTheGame() {
        QtRig rig;
        rig.show("Form2");
        const QStringList expected{QStringLiteral("Hals Trucks"), QStringLiteral("Zuzur Clothing"),
                                   QStringLiteral("Ewans Decks"), QStringLiteral("Kelbury Shoes")};
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Option" + std::to_string(i + 1);
            QAccessibleInterface* option = accessibleOf(rig.widget<QWidget>("Form2", name));
            QCOMPARE(option->text(QAccessible::Name), expected[i]);
            QVERIFY(option->state().checkable);
            QVERIFY(!option->state().checked);
        }
        QAccessibleInterface* ewans = accessibleOf(rig.widget<QWidget>("Form2", "Option3"));
        QAccessibleActionInterface* actions = ewans->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(rig.career().sponsorName, std::string("Ewan's Decks"));
        QVERIFY(ewans->state().checked);

        // A disabled option cannot be pressed this way either.
        rig.show("Form4");
        QAccessibleInterface* gated = accessibleOf(rig.widget<QWidget>("Form4", "Option5"));
        QVERIFY(gated->state().disabled);
        gated->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(rig.career().eventName.empty());
    }

    // The credits' caption scrolls; the window's name does not.
    void theCreditsKeepTheirNameWhileTheCaptionScrolls() {
        QtRig rig;
        rig.show("cred");
        ScreenWindow* window = rig.window("cred");
        const QString first = window->windowTitle();
        for (int tick = 0; tick < 3; ++tick) {
            rig.game().tick(rig.control<Timer>("cred", "TimerCaption"));
        }
        rig.frontEnd().sync();
        QVERIFY(window->windowTitle() != first);
        QCOMPARE(accessibleOf(window)->text(QAccessible::Name), QStringLiteral("Credits"));
    }

    // A refusal is read out once: the box is named by its title and its
    // message is the text of its one label, not said again as its
    // description.
    void aMessageBoxIsReadWithItsTextOnce() {
        QtRig rig;
        rig.show("Form11");
        QString name;
        QString description;
        QStringList texts;
        MessageBoxAnswerer answerer(MessageBoxAnswerer::Answer::click, [&](QMessageBox& box) {
            QAccessibleInterface* described = accessibleOf(&box);
            name = described->text(QAccessible::Name);
            description = described->text(QAccessible::Description);
            for (int i = 0; i < described->childCount(); ++i) {
                const QString text = described->child(i)->text(QAccessible::Name);
                if (text.contains(QStringLiteral("tv points"))) texts << text;
            }
        });
        QTest::mouseClick(rig.widget<QAbstractButton>("Form11", "Command6"), Qt::LeftButton);
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(name, QStringLiteral("Grindstar"));
        QCOMPARE(description, QString());
        QCOMPARE(texts, QStringList{QStringLiteral("sorry you do not have enough tv points to do "
                                                   "demos. you need to do more demos ")});
    }

    // The window manager may make the first window active before the
    // screen reader's link is up. The window is then told as activated
    // once the link comes up, followed by the control with the focus.
    void aReaderThatComesLateHearsTheActiveWindow() {
        QtRig rig;
        rig.show("Form1");
        ScreenWindow* window = rig.window("Form1");
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focused = window->focusWidget();
        QVERIFY(focused != nullptr);

        ReaderComingUp reader;
        const std::vector<ToldEvent> told = reader.comeUp();
        QCOMPARE(told.size(), std::size_t{2});
        QCOMPARE(told[0].type, QAccessible::StateChanged);
        QCOMPARE(told[0].object, window);
        QVERIFY(told[0].activated);
        QCOMPARE(told[1].type, QAccessible::Focus);
        QCOMPARE(told[1].object, focused);
        QVERIFY(accessibleOf(window)->state().active);
    }

    // With no window active yet, the toolkit tells of the activation when
    // it comes, and nothing is told twice.
    void aReaderThatComesFirstHearsNothingExtra() {
        QtRig rig;
        ReaderComingUp reader;
        QVERIFY(reader.comeUp().empty());
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::ScreenReaderNamesTest)
#include "screen_reader_names_test.moc"
