#include "frontends/qt/qt_front_end.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "frontends/qt/after_next_frame.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/screen_reader.h"

namespace grindstar {
namespace {

bool canTakeFocus(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// A coordinate that keeps a span of `length` inside [first, first + room),
// or at `first` when the span is longer than the room.
int clampInto(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

// The second press of a double click lands wherever the mouse is when it
// comes; when the first press replaced the window, that is the next screen's
// button, which the player never meant to press (the sponsor's "ok" and the
// setup's "ok" stand in the same place). The presenter drops such a press.
// Timestamps come with the events, so a test can pin both them and the
// interval.
class PressGuard final : public QObject {
public:
    explicit PressGuard(QtFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* window = widget != nullptr ? dynamic_cast<ScreenWindow*>(widget->window()) : nullptr;
        if (window == nullptr || !frontEnd_.presenter_) return false;
        const auto time = static_cast<std::int64_t>(static_cast<QMouseEvent*>(event)->timestamp());
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        return !frontEnd_.presenter_->admitPress(window->screen(), time, interval);
    }

private:
    QtFrontEnd& frontEnd_;
};

// A window destroyed from outside the game (a tool or a window manager
// destroying the X window, not the close box) leaves nothing on screen, and
// Qt does not notice: the program would run on with nobody able to reach
// it. The X server tells each client of its windows' destruction.
class WindowLossWatch final : public QAbstractNativeEventFilter {
public:
    explicit WindowLossWatch(QtFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
        // The X protocol's DestroyNotify event: its code, then the window
        // that was told and the window destroyed.
        struct DestroyNotify {
            std::uint8_t code;
            std::uint8_t unused;
            std::uint16_t sequence;
            std::uint32_t told;
            std::uint32_t destroyed;
        };
        constexpr std::uint8_t kDestroyNotify = 17;
        const auto* notify = static_cast<const DestroyNotify*>(message);
        if ((notify->code & 0x7f) != kDestroyNotify) return false;
        for (const auto& entry : frontEnd_.windows_) {
            ScreenWindow& window = *entry.second;
            if (window.internalWinId() == notify->destroyed && window.isVisible()) {
                frontEnd_.windowLost(window);
                break;
            }
        }
        // A message box destroyed so leaves its handler waiting for ever.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog != nullptr && dialog->internalWinId() == notify->destroyed) dialog->done(0);
        }
        return false;
    }

private:
    QtFrontEnd& frontEnd_;
};

QtFrontEnd::QtFrontEnd()
    : pressGuard_(std::make_unique<PressGuard>(*this)),
      lossWatch_(std::make_unique<WindowLossWatch>(*this)),
      readerCatchUp_(std::make_unique<ScreenReaderCatchUp>()) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(pressGuard_.get());
        app->installNativeEventFilter(lossWatch_.get());
    }
}

QtFrontEnd::~QtFrontEnd() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(lossWatch_.get());
    }
    windows_.clear();
}

void QtFrontEnd::attach(Game& game) {
    game_ = &game;
    presenter_ = std::make_unique<Presenter>(game);
}

void QtFrontEnd::start() {
    if (game_ == nullptr) return;
    game_->start();
    sync();
}

void QtFrontEnd::sync() {
    if (game_ == nullptr) return;
    std::vector<ScreenWindow*> toShow;
    std::vector<ScreenWindow*> toHide;
    for (Screen* screen : game_->screens()) {
        auto found = windows_.find(screen);
        if (found == windows_.end()) {
            if (!screen->visible()) continue;  // windows are made on the first show
            WindowInput& input = *this;
            found =
                windows_
                    .emplace(screen, std::make_unique<ScreenWindow>(*screen, input, *presenter_))
                    .first;
        }
        ScreenWindow& window = *found->second;
        const Control* focused = window.focusedControl();
        window.sync();
        if (screen->visible() && !window.isVisible()) {
            toShow.push_back(&window);
        } else if (!screen->visible() && window.isVisible()) {
            toHide.push_back(&window);
        } else if (window.isVisible()) {
            window.focusAfterInput(focused);
        }
    }
    // The next screen opens where the one it replaces stood.
    if (!toHide.empty()) {
        const ScreenWindow& leaving = *toHide.front();
        lastPlace_ = leaving.pos();
        frameExtra_ = leaving.frameGeometry().size() - leaving.size();
    }
    for (ScreenWindow* window : toShow) showWindow(*window);
    for (ScreenWindow* window : toHide) window->hide();
    sayNews();
}

// A window that comes up speaks for itself: the screen reader reads its
// name and brief as it takes the focus. What an input changed on a window
// already up is announced.
void QtFrontEnd::sayNews() {
    for (const Utterance& each : presenter_->takeNews()) {
        if (each.kind != Utterance::Kind::news) continue;
        const auto found = windows_.find(each.screen);
        if (found != windows_.end() && found->second->isVisible()) {
            found->second->say(toQString(each.text));
        }
    }
}

// The next screen opens where the last one stood, so the game does not jump
// about the desktop; the very first is centred. Either way the whole window,
// frame included, stays inside the screen's free area when it fits there.
void QtFrontEnd::showWindow(ScreenWindow& window) {
    window.move(placeFor(window));
    window.open();
    if (lastShown_ == nullptr) {
        // The first window takes the focus once it has been drawn: asking
        // for it costs a round trip to the window system and Qt's focus
        // events, before the first frame, and the player sees the window no
        // sooner for it. A desktop gives a new program's window the focus
        // anyway; this is for a display without a window manager. Later
        // windows take over at once from the one they replace.
        afterNextFrame(window, [&window] {
            if (window.isVisible() && QApplication::activeWindow() == nullptr) {
                window.activateWindow();
            }
        });
    } else {
        window.activateWindow();
    }
    window.focusOpening();
    lastShown_ = &window;
}

QPoint QtFrontEnd::placeFor(const ScreenWindow& window) const {
    const QScreen* screen = lastPlace_ ? QGuiApplication::screenAt(*lastPlace_) : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return lastPlace_.value_or(QPoint(0, 0));
    const QRect available = screen->availableGeometry();
    const QSize whole = window.size() + frameExtra_;
    const QPoint wanted =
        lastPlace_.value_or(QPoint(available.x() + (available.width() - whole.width()) / 2,
                                   available.y() + (available.height() - whole.height()) / 2));
    return {clampInto(wanted.x(), whole.width(), available.x(), available.width()),
            clampInto(wanted.y(), whole.height(), available.y(), available.height())};
}

ScreenWindow* QtFrontEnd::window(std::string_view screen) const {
    for (const auto& [model, window] : windows_) {
        if (model->name() == screen) return window.get();
    }
    return nullptr;
}

ScreenWindow* QtFrontEnd::activeWindow() const {
    if (lastShown_ != nullptr && lastShown_->isVisible()) return lastShown_;
    for (const auto& entry : windows_) {
        if (entry.second->isVisible()) return entry.second.get();
    }
    return nullptr;
}

void QtFrontEnd::message(const std::string& text) {
    sync();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    ScreenWindow* owner = activeWindow();
    {
        QMessageBox box(owner);
        box.setWindowTitle(toQString(std::string(kApplicationTitle)));
        box.setIcon(QMessageBox::NoIcon);
        box.setTextFormat(Qt::PlainText);
        box.setText(toQString(text));
        // A screen reader names the box by its title and reads the message
        // from the box's own label, once.
        box.setAccessibleName(box.windowTitle());
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        // One plain OK: some styles put a tick beside it.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
        box.exec();
    }
    // Back to where the player was, or to the first control of the screen.
    if (canTakeFocus(focused)) {
        focused->window()->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    } else if (ScreenWindow* window = activeWindow()) {
        window->activateWindow();
        window->focusAfterInput(window->focusedControl());
    }
}

void QtFrontEnd::repaint(Screen& screen) {
    auto found = windows_.find(&screen);
    if (found == windows_.end()) return;
    found->second->sync();
    found->second->repaint();
}

void QtFrontEnd::timerChanged(Timer& timer) {
    std::unique_ptr<QTimer>& qtTimer = timers_[&timer];
    if (!qtTimer) {
        qtTimer = std::make_unique<QTimer>();
        QObject::connect(qtTimer.get(), &QTimer::timeout, [this, &timer] { tick(timer); });
    }
    if (!timer.running()) {
        qtTimer->stop();
    } else if (!qtTimer->isActive() || qtTimer->interval() != timer.interval()) {
        qtTimer->start(timer.interval());
    }
}

void QtFrontEnd::ended() {
    for (auto& entry : timers_) entry.second->stop();
    for (auto& entry : windows_) entry.second->closeForEnd();
    // The event loop stops once the handler that ended the game returns.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

template <class Input>
void QtFrontEnd::handle(Input&& input) {
    // The game drops input while a handler waits on a message box; the
    // window is synced only after input the game took.
    if (game_ == nullptr || game_->busy()) return;
    std::forward<Input>(input)();
    sync();
}

void QtFrontEnd::clicked(Control& control) {
    handle([this, &control] { game_->click(control.screen().name(), control.name()); });
}

void QtFrontEnd::typed(Control& control, const QString& text) {
    handle([this, &control, &text] {
        game_->type(control.screen().name(), control.name(), text.toStdString());
    });
}

bool QtFrontEnd::closeRequested(Screen& screen) {
    if (game_ == nullptr) return true;
    handle([this, &screen] { game_->close(screen.name()); });
    return game_->ended();
}

void QtFrontEnd::tick(Timer& timer) {
    handle([this, &timer] { game_->tick(timer); });
}

// Like the close box: the game ends. A handler waiting on a message box
// finishes first, once the box is gone.
void QtFrontEnd::windowLost(ScreenWindow& window) {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(0);
    closeOnceIdle(window.screen());
}

void QtFrontEnd::closeOnceIdle(Screen& screen) {
    QMetaObject::invokeMethod(
        pressGuard_.get(),
        [this, &screen] {
            if (game_ == nullptr || game_->ended()) return;
            if (game_->busy()) {
                closeOnceIdle(screen);
            } else {
                closeRequested(screen);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace grindstar
