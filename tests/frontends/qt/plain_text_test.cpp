// Text is shown exactly as the game holds it: every caption, title and name
// on the real screens as plain text, with its runs of blanks, its trailing
// blanks and its "&" as they are; and the player's own text stays plain
// wherever the game puts it.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <string>
#include <vector>

#include "core/control_visit.h"
#include "frontends/qt/qt_look.h"
#include "screens/compete/events.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

// A name that markup, mnemonics or trimming would each change.
const QString kMarkedUpName = QStringLiteral("<b>Big</b> &amp; R&D  <i>x ");

// What a button shows: Qt doubles a real "&".
QString shownOnButton(const QAbstractButton& button) {
    return QString(button.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private:
    // Every label of the window that the model says shows the name.
    static int checkNameShownPlain(QtRig& rig, const std::string& screen) {
        int found = 0;
        for (const auto& control : rig.game().screen(screen)->controls()) {
            const auto* shown = controlAs<Label>(*control);
            if (shown == nullptr || shown->caption() != kMarkedUpName.toStdString()) continue;
            const auto* label = rig.widget<QLabel>(screen, control->name());
            if (label == nullptr || label->textFormat() != Qt::PlainText ||
                label->text() != kMarkedUpName) {
                return -1;
            }
            // Drawn as plain text, the markup takes its full width.
            if (!label->wordWrap() &&
                label->sizeHint().width() <
                    QFontMetrics(label->font()).horizontalAdvance(kMarkedUpName)) {
                return -1;
            }
            ++found;
        }
        return found;
    }

private slots:
    void initTestCase() { applyGameLook(*qApp); }

    void everyCaptionIsShownExactly_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& entry : gameScreens()) {
            const QString name = QString::fromStdString(entry.first);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyCaptionIsShownExactly() {
        QFETCH(QString, screen);
        QtRig rig;
        const std::string name = screen.toStdString();
        rig.show(name);
        const Screen& model = *rig.game().screen(name);
        ScreenWindow* window = rig.window(name);
        QVERIFY(window != nullptr);
        if (!model.caption().empty()) {
            QCOMPARE(window->windowTitle(), QString::fromStdString(model.caption()));
        }
        QCOMPARE(window->accessibleName(),
                 QString::fromStdString(rig.frontEnd().presenter().nameOf(model)));
        for (const auto& control : model.controls()) {
            const QString controlName = QString::fromStdString(control->name());
            QWidget* widget = window->findChild<QWidget*>(controlName, Qt::FindDirectChildrenOnly);
            const auto* captioned = controlAs<CaptionedControl>(*control);
            if (captioned == nullptr) continue;
            const QString caption = QString::fromStdString(captioned->caption());
            if (const auto* label = qobject_cast<QLabel*>(widget)) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QCOMPARE(label->text(), caption);
            } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QCOMPARE(shownOnButton(*button), caption);
                QVERIFY2(button->shortcut().isEmpty(), qPrintable(controlName));
            } else if (const auto* frame = qobject_cast<QGroupBox*>(widget)) {
                QCOMPARE(QString(frame->title()).replace(QStringLiteral("&&"), QStringLiteral("&")),
                         caption);
            } else {
                QFAIL(qPrintable(controlName + QStringLiteral(" shows its caption nowhere")));
            }
        }
    }

    // The skater's name on the summary, the trick selection's header and
    // every results table, before and after the final placing.
    void thePlayersNameStaysPlainText() {
        QtRig rig;
        rig.career().skaterName = kMarkedUpName.toStdString();
        rig.career().trickScore = 24;
        rig.show("Form6");
        QCOMPARE(checkNameShownPlain(rig, "Form6"), 1);
        rig.show("form5");
        QCOMPARE(checkNameShownPlain(rig, "form5"), 1);

        std::vector<std::string> competitions;
        for (const EventDescriptor& event : ordinaryEvents())
            competitions.emplace_back(event.screen.view());
        competitions.emplace_back(xGamesEvent().screen.view());
        for (const std::string& screen : competitions) {
            rig.show(screen);
            QVERIFY2(checkNameShownPlain(rig, screen) == 1, screen.c_str());
            for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
                rig.game().click(screen, button);
            }
            rig.frontEnd().sync();
            QVERIFY2(checkNameShownPlain(rig, screen) == 1, screen.c_str());
        }
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::PlainTextTest)
#include "plain_text_test.moc"
