// Every screen of the game drawn with the game's own faces, with every
// caption the game can put on it: nothing may be cut off, nothing may crowd
// its neighbour, and labels beside option buttons read on the option's line.
// CTest runs this at the ordinary scale and again at twice the scale.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "frontends/qt/qt_look.h"
#include "screens/compete/events.h"
#include "tests/frontends/qt/layout_fit.h"
#include "tests/frontends/qt/qt_rig.h"
#include "tools/gallery/gallery_scenes.h"

namespace grindstar {
namespace {

// A long but plausible skater name of 40 characters.
const std::string kLongName = "Maximilian Featherstonehaugh-Witherspoon";

QStringList problemsOf(const QWidget& window) {
    QStringList problems;
    for (const Clipping& each : clippedCaptions(window)) problems << describe(each);
    for (const Crowding& each : crowdedControls(window)) problems << describe(each);
    for (const Misalignment& each : misalignedLabels(window)) problems << describe(each);
    return problems;
}

// The problems of one control only.
QStringList clippingOf(const QWidget& window, const QString& control) {
    QStringList problems;
    for (const Clipping& each : clippedCaptions(window)) {
        if (each.control == control) problems << describe(each);
    }
    return problems;
}

std::vector<std::string> competitionScreens() {
    std::vector<std::string> screens;
    for (const EventDescriptor& event : ordinaryEvents()) screens.emplace_back(event.screen.view());
    screens.emplace_back(xGamesEvent().screen.view());
    return screens;
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        applyGameLook(*qApp);
        QVERIFY2(kLongName.size() == 40, "the long name is 40 characters");
    }

    void everyScreenAsFirstShown_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& entry : gameScreens()) {
            const QString name = QString::fromStdString(entry.first);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyScreenAsFirstShown() {
        QFETCH(QString, screen);
        QtRig rig;
        rig.career().skaterName = kLongName;
        rig.career().sponsorName = "Kelbury Shoes";
        rig.career().setupName = "black";
        rig.career().eventName = "English Vert Championships";
        rig.show(screen.toStdString());
        ScreenWindow* window = rig.window(screen.toStdString());
        QVERIFY(window != nullptr);
        const QStringList problems = problemsOf(*window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // Every caption is drawn in a face it asks for, at its size and weight:
    // the game names Liberation Sans alone, so a family missing from the
    // machine or misspelt would fall back to whatever fontconfig offers.
    void everyCaptionDrawsInTheFaceAskedFor_data() { everyScreenAsFirstShown_data(); }

    void everyCaptionDrawsInTheFaceAskedFor() {
        QFETCH(QString, screen);
        QtRig rig;
        rig.show(screen.toStdString());
        ScreenWindow* window = rig.window(screen.toStdString());
        QVERIFY(window != nullptr);
        int captions = 0;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (qobject_cast<const QLabel*>(widget) == nullptr &&
                qobject_cast<const QAbstractButton*>(widget) == nullptr)
                continue;
            ++captions;
            const QFont& asked = widget->font();
            const QFontInfo drawn(asked);
            const QString what = widget->objectName() + QStringLiteral(": ") +
                                 asked.families().join(u',') + QStringLiteral(" drawn in ") +
                                 drawn.family();
            QVERIFY2(asked.families().contains(drawn.family()), qPrintable(what));
            QCOMPARE(drawn.pointSize(), asked.pointSize());
            QCOMPARE(drawn.bold(), asked.bold());
        }
        QVERIFY(captions > 0);
    }

    // The screens as the gallery shows them: a competition after its final
    // score, the office with both its lines, choices made.
    void everyGalleryScene_data() {
        QTest::addColumn<int>("scene");
        const std::vector<GalleryScene> scenes = galleryScenes();
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            QTest::newRow(std::string(scenes[i].screen.view()).c_str()) << int(i);
        }
    }

    void everyGalleryScene() {
        QFETCH(int, scene);
        const std::vector<GalleryScene> scenes = galleryScenes();
        const GalleryStage stage(scenes[std::size_t(scene)]);
        QVERIFY(stage.window() != nullptr && stage.window()->isVisible());
        const QStringList problems = problemsOf(*stage.window());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // Captions the game writes later: the skater's name wherever a table or
    // header shows it, every placing message in the 33-point face and under
    // it, and the skill label in each of its wordings at its widest number.
    void everyCaptionTheGameWrites_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        const QString name = QString::fromStdString(kLongName);
        auto row = [](const std::string& screen, const QString& control, const QString& caption) {
            QTest::addRow("%s %s \"%s\"", screen.c_str(), qPrintable(control),
                          qPrintable(caption.left(24)))
                << QString::fromStdString(screen) << control << caption;
        };
        row("Form6", "L1", name);
        row("form5", "Lbl1", name);
        for (const std::string& screen : competitionScreens()) {
            for (int place = 1; place <= 10; ++place)
                row(screen, QStringLiteral("p%1").arg(place), name);
            for (const char* message : {"unlucky", "3rd place", "2nd place", "1st place"}) {
                row(screen, QStringLiteral("Label11"), QString::fromLatin1(message));
                row(screen, QStringLiteral("Label12"), QString::fromLatin1(message));
            }
        }
        for (const char* screen : {"form5", "Form16"}) {
            for (const char* wording :
                 {"You Have -32768 skill points left.", "You Have -32768 skill pints left.",
                  "You have -32768 points to spend on tricks."}) {
                row(screen, QStringLiteral("Lbl"), QString::fromLatin1(wording));
            }
        }
    }

    void everyCaptionTheGameWrites() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QtRig rig;
        rig.show(screen.toStdString());
        rig.control<Label>(screen.toStdString(), control.toStdString())
            .setCaption(caption.toStdString());
        rig.frontEnd().sync();
        ScreenWindow* window = rig.window(screen.toStdString());
        QCOMPARE(rig.widget<QLabel>(screen.toStdString(), control.toStdString())->text(), caption);
        const QStringList problems = problemsOf(*window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The office's two lines as its buttons write them, at both ends of the
    // range.
    void theOfficeLinesFitAtTheLimits_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("lowest") << -32768;
        QTest::newRow("highest") << 32767;
    }

    void theOfficeLinesFitAtTheLimits() {
        QFETCH(int, value);
        QtRig rig;
        rig.career().cash = static_cast<Integer>(value);
        rig.career().hallOfFamePoints = static_cast<Integer>(value);
        rig.show("Form11");
        rig.game().click("Form11", "Command4");
        rig.game().click("Form11", "Command5");
        rig.frontEnd().sync();
        const QString number = QString::number(value);
        QCOMPARE(
            rig.widget<QLabel>("Form11", "Label1")->text(),
            QStringLiteral("You  have £ ") + number + QStringLiteral(" in your bank account "));
        QCOMPARE(rig.widget<QLabel>("Form11", "Label2")->text(),
                 QStringLiteral("You  have ") + number + QStringLiteral(" points "));
        const QStringList problems = problemsOf(*rig.window("Form11"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The final score at its widest sums and with every rank word.
    void theFinalScoreFitsWithEveryRank_data() {
        QTest::addColumn<int>("each");   // every one of the five fields
        QTest::addColumn<int>("style");  // then the style points alone
        QTest::newRow("biggest sum") << 32767 << 32767;
        QTest::newRow("lowest sum") << -32768 << -32768;
        for (int score : {0, 100, 400, 800, 1400, 1600, 1800, 1900}) {
            QTest::addRow("score %d", score) << 0 << score;
        }
    }

    void theFinalScoreFitsWithEveryRank() {
        QFETCH(int, each);
        QFETCH(int, style);
        QtRig rig;
        Career& career = rig.career();
        career.tvPoints = career.cash = career.hallOfFamePoints = career.skillPointsLeft =
            static_cast<Integer>(each);
        career.stylePoints = static_cast<Integer>(style);
        rig.show("bcred");
        rig.game().click("bcred", "Command1");
        rig.frontEnd().sync();
        QCOMPARE(rig.widget<QLabel>("bcred", "Label3")->text(),
                 QString::number(qint64(each) * 4 + style));
        QVERIFY(!rig.widget<QLabel>("bcred", "code")->text().isEmpty());
        const QStringList problems = problemsOf(*rig.window("bcred"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The skill label as the trick selection writes it, with the lowest
    // budget there is.
    void theSkillLabelFitsTheLowestBudget() {
        QtRig rig;
        rig.career().skillPoints = -32768;
        rig.show("form5");
        QCOMPARE(rig.widget<QLabel>("form5", "Lbl")->text(),
                 QStringLiteral("You Have -32768 skill points left."));
        QStringList problems = problemsOf(*rig.window("form5"));
        rig.game().click("form5", "Command1");
        rig.frontEnd().sync();
        QCOMPARE(rig.widget<QLabel>("form5", "Lbl")->text(),
                 QStringLiteral("You Have -32768 skill pints left."));
        problems << problemsOf(*rig.window("form5"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The hints keep their run of blanks, which pushes "you click ok" onto
    // a line of its own.
    void theHintsBreakBeforeYouClickOk_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("sponsor") << "Form2"
                                 << "Label6"
                                 << "You MUST choose a sponsor before";
        QTest::newRow("setup") << "Form3"
                               << "Label6"
                               << "You MUST choose a Setup before";
        QTest::newRow("event") << "Form4"
                               << "Label2"
                               << "You MUST choose an Event before";
    }

    void theHintsBreakBeforeYouClickOk() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, firstLine);
        QtRig rig;
        rig.show(screen.toStdString());
        const QLabel* hint = rig.widget<QLabel>(screen.toStdString(), control.toStdString());
        QVERIFY(hint != nullptr);
        QVERIFY(hint->wordWrap());
        QCOMPARE(hint->text(), firstLine + QString(27, u' ') + QStringLiteral("you click ok"));
        const QStringList lines = wrappedLines(*hint);
        QCOMPARE(lines.size(), qsizetype(2));
        QCOMPARE(lines[0].trimmed(), firstLine);
        QCOMPARE(lines[1], QStringLiteral("you click ok"));
        QVERIFY(clippingOf(*rig.window(screen.toStdString()), control).isEmpty());
    }

    // A name of a megabyte cannot fit anywhere, but every screen that shows
    // it still opens and draws (what that costs is measured by the
    // benchmarks).
    void aHugeNameStillDraws_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"Form6", "form5", "Form7", "xgame"}) {
            QTest::newRow(screen) << QString::fromLatin1(screen);
        }
    }

    void aHugeNameStillDraws() {
        QFETCH(QString, screen);
        std::string name(std::size_t{1} << 20, 'x');
        for (std::size_t i = 0; i < name.size(); i += 9) name[i] = ' ';
        QtRig rig;
        rig.career().skaterName = name;
        rig.career().trickScore = 24;
        const std::string shown = screen.toStdString();
        rig.show(shown);
        if (shown == "Form7" || shown == "xgame") {
            for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
                rig.game().click(shown, button);
            }
            rig.frontEnd().sync();
        }
        const QPixmap drawn = rig.window(shown)->grab();
        QApplication::processEvents();
        QVERIFY(!drawn.isNull());
        const QString whole = QString::fromStdString(name);
        const auto labels = rig.window(shown)->findChildren<QLabel*>();
        QVERIFY2(std::any_of(labels.begin(), labels.end(),
                             [&whole](const QLabel* label) { return label->text() == whole; }),
                 "the whole name is kept, however little of it can be seen");
    }

    // The credits' caption scrolls through the title bar: every step of it
    // fits the window beside the title bar's buttons.
    void theCreditsCaptionFitsTheTitleBar() {
        QtRig rig;
        rig.show("cred");
        ScreenWindow* window = rig.window("cred");
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        constexpr int kTitleBarButtons = 120;
        const QString first = window->windowTitle();
        int widest = metrics.horizontalAdvance(first);
        for (int tick = 0; tick < 40; ++tick) {
            rig.game().tick(rig.control<Timer>("cred", "TimerCaption"));
            rig.frontEnd().sync();
            widest = std::max(widest, metrics.horizontalAdvance(window->windowTitle()));
        }
        QVERIFY(window->windowTitle() != first);
        QVERIFY2(widest <= window->width() - kTitleBarButtons,
                 qPrintable(QStringLiteral("the caption needs %1 px").arg(widest)));
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::LayoutTest)
#include "layout_test.moc"
