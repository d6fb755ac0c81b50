// The windows behave as on a good desktop: each opens inside the screen's
// free area, the next is active before the last one goes, a double click
// never reaches the next screen, the focus shows from the first moment, a
// click on an option's label chooses it, Enter in the name box presses "ok",
// the game's icon is on every window, picked tricks grey as a whole, long
// names end in an ellipsis, results are said to the screen reader, and a
// window destroyed from outside ends the game. CTest runs this on a 1920 by
// 1080 screen with window frames, at the ordinary scale and at twice it.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTextDocumentFragment>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/qt/focus_ring.h"
#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

// The relative luminance of a colour, as contrast ratios are worked out.
double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of device pixels in the band just outside the control that
// differ between the two pictures by a contrast a person sees at once.
double ringShare(const QImage& focused, const QImage& unfocused, const QRect& control) {
    const qreal scale = focused.devicePixelRatio();
    const int reach = FocusRing::kGap + FocusRing::kWidth;
    const QRect outer = control.adjusted(-reach, -reach, reach, reach);
    const QRect inner =
        control.adjusted(-FocusRing::kGap, -FocusRing::kGap, FocusRing::kGap, FocusRing::kGap);
    auto device = [scale](const QRect& rect) {
        return QRect(
            QPoint(int(rect.left() * scale), int(rect.top() * scale)),
            QPoint(int((rect.right() + 1) * scale) - 1, int((rect.bottom() + 1) * scale) - 1));
    };
    const QRect band = device(outer).intersected(focused.rect());
    const QRect hole = device(inner);
    int pixels = 0;
    int seen = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (hole.contains(x, y)) continue;
            ++pixels;
            if (contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0) ++seen;
        }
    }
    return pixels == 0 ? 0.0 : double(seen) / pixels;
}

QImage picture(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The X server's word that a window was destroyed, as the window system
// passes it to the program.
void destroyFromOutside(const QWidget& window) {
    struct DestroyNotify {
        std::uint8_t code = 17;
        std::uint8_t unused = 0;
        std::uint16_t sequence = 0;
        std::uint32_t told = 0;
        std::uint32_t destroyed = 0;
        std::uint8_t rest[20] = {};
    } notify;
    notify.told = std::uint32_t(window.internalWinId());
    notify.destroyed = std::uint32_t(window.internalWinId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &notify,
                                                            &result);
}

// The interval the double-click guard goes by, pinned for one test.
class PinnedDoubleClick {
public:
    explicit PinnedDoubleClick(int milliseconds)
        : before_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(milliseconds);
    }
    PinnedDoubleClick(const PinnedDoubleClick&) = delete;
    PinnedDoubleClick& operator=(const PinnedDoubleClick&) = delete;
    ~PinnedDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(before_); }

private:
    int before_;
};

QLabel* labelShowing(const QtRig& rig, std::string_view screen, const QString& text) {
    for (QLabel* label : rig.window(screen)->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// From the title screen to the sponsor screen.
void toSponsor(QtRig& rig) {
    rig.frontEnd().start();
    STEP(click(rig, "frmSplash", "Command1"));
    QTest::keyClicks(rig.widget<QLineEdit>("Form1", "Text1"), "zorp");
    STEP(click(rig, "Form1", "Command1"));
    QVERIFY(rig.shown("Form2"));
}

}  // namespace

class WindowBehaviourTest : public QObject {
    Q_OBJECT

private:
    // The whole window, its frame included, inside the screen's free area.
    static void expectInside(const QWidget& window) {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect whole = window.frameGeometry();
        QVERIFY2(available.contains(whole),
                 qPrintable(window.objectName() + QStringLiteral(" stands at ") +
                            QStringLiteral("%1,%2 %3x%4")
                                .arg(whole.x())
                                .arg(whole.y())
                                .arg(whole.width())
                                .arg(whole.height())));
    }

private slots:
    void initTestCase() {
        applyGameLook(*qApp);
        const QSize screen = QGuiApplication::primaryScreen()->size() *
                             QGuiApplication::primaryScreen()->devicePixelRatio();
        QVERIFY2(screen == QSize(1920, 1080), "run on the 1920 by 1080 screen");
    }

    void everyWindowOpensInsideTheScreen_data() {
        QTest::addColumn<QString>("screen");
        for (const ScreenName name : screens::all) {
            QTest::newRow(name.view().data()) << QString::fromUtf8(name.view());
        }
    }

    // Centred when first, then where the last one stood, but never with a
    // part beyond the screen's edge: the last window was left in the lower
    // right corner.
    void everyWindowOpensInsideTheScreen() {
        QFETCH(QString, screen);
        const std::string name = screen.toStdString();
        QtRig rig;
        rig.show(name);
        QVERIFY(rig.shown(name));
        STEP(expectInside(*rig.window(name)));

        const bool first = name == screens::frmSplash.view();
        const std::string_view before = first ? screens::Form1.view() : screens::frmSplash.view();
        rig.game().hide(ScreenName(name));
        rig.show(before);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        rig.window(before)->move(available.bottomRight() - QPoint(40, 40));
        rig.game().show(ScreenName(name));
        rig.game().hide(ScreenName(before));
        rig.frontEnd().sync();
        QVERIFY(rig.shown(name));
        STEP(expectInside(*rig.window(name)));
    }

    // The next screen is shown and made active before the last one hides,
    // so there is no moment with no game window on show.
    void theNextWindowShowsBeforeTheLastHides() {
        QtRig rig;
        STEP(toSponsor(rig));
        QVERIFY(QTest::qWaitForWindowActive(rig.window("Form2")));
        QStringList order;
        class Recorder final : public QObject {
        public:
            explicit Recorder(QStringList& order) : order_(order) {}
            bool eventFilter(QObject* watched, QEvent* event) override {
                const bool shownOrHidden =
                    event->type() == QEvent::Show || event->type() == QEvent::Hide;
                if (shownOrHidden && dynamic_cast<ScreenWindow*>(watched) != nullptr) {
                    order_ << (event->type() == QEvent::Show ? QStringLiteral("show ")
                                                             : QStringLiteral("hide ")) +
                                  watched->objectName();
                }
                return false;
            }

        private:
            QStringList& order_;
        } recorder(order);
        qApp->installEventFilter(&recorder);
        STEP(click(rig, "Form2", "Command1"));
        qApp->removeEventFilter(&recorder);
        QCOMPARE(order, (QStringList{QStringLiteral("show Form3"), QStringLiteral("hide Form2")}));
        QVERIFY(QTest::qWaitForWindowActive(rig.window("Form3")));
    }

    // The sponsor's "ok" and the setup's "ok" stand in the same place: the
    // second press of a double click on the first must not press the second.
    void aDoubleClickNeverPressesTheNextScreensButton() {
        QtRig rig;
        STEP(toSponsor(rig));
        STEP(click(rig, "Form2", "Option1"));
        {
            // Test clicks come at least half a second apart.
            const PinnedDoubleClick slow(1000);
            STEP(click(rig, "Form2", "Command1"));
            QVERIFY(rig.shown("Form3"));
            STEP(click(rig, "Form3", "Command1"));
            QVERIFY2(rig.shown("Form3"), "the second press reached the setup's ok");
            QCOMPARE(rig.career().setupName, std::string());
        }
        // A press of its own, later, is the player's.
        const PinnedDoubleClick quick(100);
        STEP(click(rig, "Form3", "Option4"));
        QCOMPARE(rig.career().setupName, std::string("green"));
        STEP(click(rig, "Form3", "Command1"));
        QVERIFY(!rig.shown("Form3"));
        QVERIFY(rig.shown("Form4"));
    }

    void theFocusShowsClearlyFromTheFirstMoment_data() {
        QTest::addColumn<QString>("screen");
        for (const ScreenName name : screens::all) {
            QTest::newRow(name.view().data()) << QString::fromUtf8(name.view());
        }
    }

    // Every control that takes the focus, the one that has it as the window
    // opens first, before any key: the pixels round it against the same
    // window with the focus elsewhere.
    void theFocusShowsClearlyFromTheFirstMoment() {
        QFETCH(QString, screen);
        const std::string name = screen.toStdString();
        QtRig rig;
        rig.career().skaterName = "Jo Kickturn";
        rig.show(name);
        ScreenWindow& window = *rig.window(name);
        std::vector<QWidget*> focusable;
        for (QWidget *first = window.focusWidget(), *each = first; each != nullptr;) {
            if (each->isEnabled() && each->isVisible() && (each->focusPolicy() & Qt::TabFocus)) {
                focusable.push_back(each);
            }
            each = each->nextInFocusChain();
            if (each == first || each->window() != &window) break;
        }
        QVERIFY(!focusable.empty() || window.openingFocus() == nullptr);
        if (focusable.empty()) return;
        QCOMPARE(window.focusWidget(), window.openingFocus());
        // The ring round the first control is there before anything else
        // happens; the others are seen with the window active.
        const QImage opened = picture(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        for (QWidget* control : focusable) {
            control->setFocus(Qt::OtherFocusReason);
            const QImage focused = control == focusable.front() ? opened : picture(window);
            // The focus elsewhere: on another control, or on none.
            QWidget* other = control == focusable.front() && focusable.size() > 1
                                 ? focusable[1]
                                 : focusable.front();
            if (other == control) {
                control->clearFocus();
            } else {
                other->setFocus(Qt::OtherFocusReason);
            }
            const QImage unfocused = picture(window);
            const double share = ringShare(focused, unfocused, control->geometry());
            QVERIFY2(share >= 0.6, qPrintable(control->objectName() +
                                              QStringLiteral(": %1 of the ring seen").arg(share)));
        }
    }

    // The text beside a captionless option is its label: a click on it
    // chooses the option; a picked trick's label greys with its option.
    void aClickOnAnOptionsLabelChoosesIt() {
        QtRig rig;
        STEP(toSponsor(rig));
        QLabel* ewans = labelShowing(rig, "Form2", QStringLiteral("Ewans Decks"));
        QVERIFY(ewans != nullptr);
        QTest::mouseClick(ewans, Qt::LeftButton);
        QCOMPARE(rig.career().sponsorName, std::string("Ewan's Decks"));
        QVERIFY(isChecked(rig, "Form2", "Option3"));
        QCOMPARE(rig.window("Form2")->focusWidget(), rig.widget<QWidget>("Form2", "Option3"));
        // A label that names nothing does nothing.
        QTest::mouseClick(labelShowing(rig, "Form2", QStringLiteral("Sponsor")), Qt::LeftButton);
        QCOMPARE(rig.career().sponsorName, std::string("Ewan's Decks"));

        rig.career().skillPoints = 16;
        rig.show("form5");
        QLabel* ollie = labelShowing(rig, "form5", QStringLiteral("Ollie"));
        QVERIFY(ollie != nullptr);
        QVERIFY(ollie->isEnabled());
        QTest::mouseClick(ollie, Qt::LeftButton);
        QCOMPARE(int(rig.career().tricksChosen), 1);
        QVERIFY(!rig.widget<QWidget>("form5", "Option1")->isEnabled());
        QVERIFY2(!ollie->isEnabled(), "the picked trick's name is not greyed");
        QLabel* cost = labelShowing(rig, "form5", QStringLiteral("1 point"));
        QVERIFY(cost != nullptr);
        QVERIFY2(!cost->isEnabled(), "the picked trick's cost is not greyed");
        // A picked trick's label is as dead as its option.
        QTest::mouseClick(ollie, Qt::LeftButton);
        QCOMPARE(int(rig.career().tricksChosen), 1);
        // "choose  again" brings the row back whole.
        STEP(click(rig, "form5", "Command1"));
        QVERIFY(ollie->isEnabled());
        QVERIFY(cost->isEnabled());
    }

    // The name screen opens in the box, and Enter typed there presses "ok".
    void enterInTheNameBoxPressesOk() {
        QtRig rig;
        rig.frontEnd().start();
        STEP(click(rig, "frmSplash", "Command1"));
        auto* box = rig.widget<QLineEdit>("Form1", "Text1");
        QCOMPARE(rig.window("Form1")->focusWidget(), box);
        QTest::keyClicks(box, "zorp");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(rig.career().skaterName, std::string("zorp"));
        QVERIFY(!rig.shown("Form1"));
        QVERIFY(rig.shown("Form2"));
    }

    // Every window carries the game's icon once the first has been drawn;
    // the title screen, whose caption is blank, reads as the game's in a
    // taskbar.
    void theWindowsCarryTheGamesIcon() {
        QtRig rig;
        STEP(toSponsor(rig));
        QVERIFY(QTest::qWaitForWindowExposed(rig.window("Form2")));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QImage expected = QImage(QStringLiteral(":/grindstar/grindstar-32.png"))
                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        for (const char* screen : {"frmSplash", "Form1", "Form2"}) {
            const QIcon icon = rig.window(screen)->windowIcon();
            QVERIFY2(!icon.isNull(), screen);
            QImage shown =
                icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown.size(), expected.size());
            // Alike but for rounding where the edges are see-through.
            int apart = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = expected.pixel(x, y);
                    if (qAlpha(a) != qAlpha(b) || (qAlpha(a) == 255 && (a != b))) {
                        ++apart;
                    }
                }
            }
            QVERIFY2(apart == 0, screen);
        }
        QCOMPARE(rig.window("frmSplash")->windowTitle(), QStringLiteral(" "));
        QCOMPARE(rig.window("frmSplash")->windowIconText(), QStringLiteral("Grindstar"));
        QCOMPARE(rig.window("Form2")->windowIconText(), QString());
    }

    // A name too long for the results table ends in an ellipsis; the whole
    // of it is in the tooltip, as plain text, and in the accessible name.
    void aLongNameStaysReadableInTheResults() {
        const QString longName =
            QStringLiteral("Jo <b>Kickturn</b> & the Supermarket Car Park Grinders of Hull");
        QtRig rig;
        rig.career().skaterName = longName.toStdString();
        rig.show("Form7");
        QLabel* shown = labelShowing(rig, "Form7", longName);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->accessibleName(), longName);
        // What is drawn stops short of the label's right edge: an ellipsis,
        // not letters cut in half. The tooltip is worked out as it is drawn.
        const QImage drawn = shown->grab().toImage();
        QVERIFY2(!shown->toolTip().isEmpty(), "a name cut short has no tooltip");
        QCOMPARE(QTextDocumentFragment::fromHtml(shown->toolTip()).toPlainText(), longName);
        const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
        for (int y = 0; y < drawn.height(); ++y) {
            QVERIFY2(drawn.pixel(drawn.width() - 1, y) == background, "the text runs to the edge");
        }
        // A rival's short name needs neither.
        QLabel* rival = labelShowing(rig, "Form7", QStringLiteral("Rob Kessling"));
        QVERIFY(rival != nullptr);
        rival->grab();
        QVERIFY(rival->toolTip().isEmpty());
    }

    // Results said to the screen reader: what changes before the player's
    // eyes, once, and not what a screen tidies up as it leaves.
    void resultsAreSaidAsTheyChange() {
        QtRig rig;
        rig.career().trickScore = 12;
        rig.show("Form7");
        ScreenWindow& window = *rig.window("Form7");
        QCOMPARE(window.lastAnnouncement(), QString());
        STEP(click(rig, "Form7", "Command1"));
        const QString run1 = rig.widget<QLabel>("Form7", "run1")->text();
        QVERIFY(!run1.isEmpty());
        QCOMPARE(window.lastAnnouncement(),
                 QStringLiteral("run 1 score, ") + run1 + QLatin1Char('.'));
        // The result can be read again, value and all.
        QCOMPARE(rig.widget<QLabel>("Form7", "run1")->accessibleName(),
                 QStringLiteral("run 1 score, ") + run1);
        STEP(click(rig, "Form7", "Command2"));
        STEP(click(rig, "Form7", "Command3"));
        STEP(click(rig, "Form7", "Command4"));
        const QString placing = rig.widget<QLabel>("Form7", "Label11")->text();
        const QString total = rig.widget<QLabel>("Form7", "scorelbl")->text();
        QVERIFY(window.lastAnnouncement().startsWith(QStringLiteral("placing, ") + placing));
        QVERIFY(window.lastAnnouncement().contains(QStringLiteral("total, ") + total));
        const QString afterFinal = window.lastAnnouncement();
        MessageBoxAnswerer messages;
        STEP(click(rig, "Form7", "Command5"));
        QCOMPARE(window.lastAnnouncement(), afterFinal);
        // A notification left up would be news again when the window reopens.
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("announcer"))->isHidden());

        QVERIFY(rig.shown("Form11"));
        STEP(click(rig, "Form11", "Command4"));
        QCOMPARE(rig.window("Form11")->lastAnnouncement(),
                 rig.widget<QLabel>("Form11", "Label1")->text().trimmed() + QLatin1Char('.'));

        rig.show("bcred");
        STEP(click(rig, "bcred", "Command1"));
        QCOMPARE(rig.window("bcred")->lastAnnouncement(),
                 QStringLiteral("final score, ") + rig.widget<QLabel>("bcred", "Label3")->text() +
                     QStringLiteral(". Grindstar rank, ") +
                     rig.widget<QLabel>("bcred", "code")->text() + QLatin1Char('.'));
    }

    // Something outside the game destroys its window: the game ends, as by
    // the close box, even while a message waits.
    void aWindowDestroyedFromOutsideEndsTheGame() {
        QtRig rig;
        rig.frontEnd().start();
        destroyFromOutside(*rig.window("frmSplash"));
        QTRY_VERIFY(rig.game().ended());

        QtRig asking;
        asking.show("Form11");
        ScreenWindow& office = *asking.window("Form11");
        bool destroyed = false;
        MessageBoxAnswerer never(MessageBoxAnswerer::Answer::click, [&](QMessageBox&) {
            destroyFromOutside(office);
            destroyed = true;
        });
        STEP(click(asking, "Form11", "Command6"));  // Television, refused with a message
        QVERIFY(destroyed);
        QTRY_VERIFY(asking.game().ended());
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::WindowBehaviourTest)
#include "window_behaviour_test.moc"
