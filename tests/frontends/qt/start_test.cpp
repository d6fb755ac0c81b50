// The start of a career played through the real widgets: the title, the
// name, the sponsor and the setup screens, as a player clicks and types.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <string>

#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {

class StartTest : public QObject {
    Q_OBJECT

private:
    // Tab from the focused control round the window, by name.
    static QStringList tabOrder(QWidget& window, int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            names << window.focusWidget()->objectName();
        }
        return names;
    }

private slots:
    void initTestCase() { applyGameLook(*qApp); }

    void playingTheStartFillsTheCareer() {
        QtRig rig;
        rig.frontEnd().start();
        QVERIFY(rig.shown("frmSplash"));
        // The title screen has no caption; its window still needs a name.
        QCOMPARE(rig.window("frmSplash")->accessibleName(), QStringLiteral("Grindstar"));
        QCOMPARE(rig.widget<QLabel>("frmSplash", "Label1")->text(), QStringLiteral("   Grindstar"));

        STEP(click(rig, "frmSplash", "Command1"));
        QVERIFY(!rig.shown("frmSplash"));
        QVERIFY(rig.shown("Form1"));
        QCOMPARE(rig.window("Form1")->windowTitle(), QStringLiteral("Grindstar"));
        QCOMPARE(rig.career().skillPoints, Integer{16});
        // The window opens in the text box; "ok" comes first in tab order.
        QCOMPARE(rig.window("Form1")->focusWidget(), rig.widget<QWidget>("Form1", "Text1"));
        QCOMPARE(tabOrder(*rig.window("Form1"), 2),
                 (QStringList{QStringLiteral("Command1"), QStringLiteral("Text1")}));

        QTest::keyClicks(rig.widget<QLineEdit>("Form1", "Text1"), "Jo  Kickturn ");
        STEP(click(rig, "Form1", "Command1"));
        QCOMPARE(rig.career().skaterName, std::string("Jo  Kickturn "));
        QVERIFY(!rig.shown("Form1"));

        QVERIFY(rig.shown("Form2"));
        QWidget& sponsor = *rig.window("Form2");
        QCOMPARE(sponsor.windowTitle(), QStringLiteral("Grindstar "));
        QCOMPARE(rig.widget<QLabel>("Form2", "Label6")->text(),
                 QStringLiteral("You MUST choose a sponsor before") + QString(27, u' ') +
                     QStringLiteral("you click ok"));
        QCOMPARE(rig.widget<QWidget>("Form2", "Option1")->accessibleName(),
                 QStringLiteral("Hals Trucks"));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"}) {
            QVERIFY2(!isChecked(rig, "Form2", option), option);
        }
        // The window opens on the top option; "ok" stays first in tab order.
        QCOMPARE(sponsor.focusWidget(), rig.widget<QWidget>("Form2", "Option1"));
        QCOMPARE(tabOrder(sponsor, 5),
                 (QStringList{QStringLiteral("Command1"), QStringLiteral("Option4"),
                              QStringLiteral("Option3"), QStringLiteral("Option2"),
                              QStringLiteral("Option1")}));

        STEP(click(rig, "Form2", "Option3"));
        QVERIFY(isChecked(rig, "Form2", "Option3"));
        QCOMPARE(rig.career().sponsorName, std::string("Ewan's Decks"));
        STEP(click(rig, "Form2", "Option1"));
        QVERIFY(isChecked(rig, "Form2", "Option1"));
        QVERIFY(!isChecked(rig, "Form2", "Option3"));
        QCOMPARE(rig.career().sponsorName, std::string("Hal's Trucks"));
        // Enter presses the focused button.
        QTest::keyClick(rig.widget<QPushButton>("Form2", "Command1"), Qt::Key_Return);
        QVERIFY(!rig.shown("Form2"));

        QVERIFY(rig.shown("Form3"));
        QCOMPARE(rig.window("Form3")->windowTitle(), QStringLiteral("Grindstar"));
        // Space selects the focused option and presses the focused button.
        QTest::keyClick(rig.widget<QRadioButton>("Form3", "Option4"), Qt::Key_Space);
        QVERIFY(isChecked(rig, "Form3", "Option4"));
        QCOMPARE(rig.career().setupName, std::string("green"));
        QTest::keyClick(rig.widget<QPushButton>("Form3", "Command1"), Qt::Key_Space);
        QVERIFY(!rig.shown("Form3"));
        QVERIFY(rig.shown("Form4"));
        QCOMPARE(rig.career().sponsorName, std::string("Hal's Trucks"));
        QVERIFY(!rig.game().ended());
    }

    void aNameWithMarkupIsStoredAndShownAsTyped() {
        const QString typed = QStringLiteral("<b>x</b> & &amp;  <i>");
        QtRig rig;
        rig.frontEnd().start();
        STEP(click(rig, "frmSplash", "Command1"));
        QTest::keyClicks(rig.widget<QLineEdit>("Form1", "Text1"), typed);
        STEP(click(rig, "Form1", "Command1"));
        QCOMPARE(QString::fromStdString(rig.career().skaterName), typed);

        rig.show("Form6");
        auto* name = rig.widget<QLabel>("Form6", "L1");
        QVERIFY(name != nullptr);
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->text(), typed);
        // Nothing was chosen on the sponsor screen: its label is empty.
        QVERIFY(rig.widget<QLabel>("Form6", "L2")->text().isEmpty());
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::StartTest)
#include "start_test.moc"
