#include "frontends/qt/qt_front_end.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "frontends/qt/qt_look.h"

namespace grindstar {
namespace {

// Counts how deep handlers are nested while one is running.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

bool canTakeFocus(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

QtFrontEnd::QtFrontEnd() = default;

QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::attach(Game& game) {
    game_ = &game;
}

void QtFrontEnd::start() {
    if (game_ == nullptr) return;
    game_->start();
    sync();
    endIfNothingShows();
}

void QtFrontEnd::sync() {
    if (game_ == nullptr) return;
    std::vector<ScreenWindow*> toShow;
    for (Screen* screen : game_->screens()) {
        auto found = windows_.find(screen);
        if (found == windows_.end()) {
            if (!screen->visible()) continue;  // windows are made on the first show
            WindowInput& input = *this;
            found = windows_.emplace(screen, std::make_unique<ScreenWindow>(*screen, input)).first;
        }
        ScreenWindow& window = *found->second;
        window.sync();
        if (screen->visible() && !window.isVisible()) {
            toShow.push_back(&window);
        } else if (!screen->visible() && window.isVisible()) {
            lastPlace_ = window.pos();
            window.hide();
        } else if (window.isVisible()) {
            window.keepFocusUsable();
        }
    }
    for (ScreenWindow* window : toShow) showWindow(*window);
}

// The next screen opens where the last one stood, so the game does not jump
// about the desktop; the very first is centred.
void QtFrontEnd::showWindow(ScreenWindow& window) {
    if (!lastPlace_) lastPlace_ = placeForFirstWindow(window);
    window.move(*lastPlace_);
    window.show();
    window.activateWindow();
    window.focusFirst();
    lastShown_ = &window;
}

QPoint QtFrontEnd::placeForFirstWindow(const ScreenWindow& window) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0};
    const QRect available = screen->availableGeometry();
    return {available.x() + std::max(0, (available.width() - window.width()) / 2),
            available.y() + std::max(0, (available.height() - window.height()) / 2)};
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
        // A screen reader names the box by its title and reads the message.
        box.setAccessibleName(box.windowTitle());
        box.setAccessibleDescription(box.text());
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        // One plain OK: some styles put a tick beside it.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
        const DepthGuard guard(handlerDepth_);
        box.exec();
    }
    // Back to where the player was, or to the first control of the screen.
    if (canTakeFocus(focused)) {
        focused->window()->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    } else if (ScreenWindow* window = activeWindow()) {
        window->activateWindow();
        window->focusFirst();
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
    if (game_ == nullptr || handlerDepth_ > 0) return;
    {
        const DepthGuard guard(handlerDepth_);
        std::forward<Input>(input)();
    }
    sync();
    endIfNothingShows();
}

// A handler that hid its screen and showed none (a screen this build does
// not have) would leave a process nobody can reach.
void QtFrontEnd::endIfNothingShows() {
    if (game_->ended()) return;
    const auto& screens = game_->screens();
    if (std::none_of(screens.begin(), screens.end(),
                     [](const Screen* screen) { return screen->visible(); })) {
        qWarning("Grindstar has no screen left to show, so the game ends.");
        game_->end();
    }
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

}  // namespace grindstar
