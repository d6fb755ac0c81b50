#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/game.h"
#include "frontends/qt/screen_window.h"
#include "presenter/presenter.h"

class QTimer;

namespace grindstar {

class PressGuard;
class ScreenReaderCatchUp;
class WindowLossWatch;

// Shows the game's screens as real windows and hands the player's input to
// the game. It knows no rule of the game: any screen of the model is drawn
// from its controls, and after every input the windows are brought in line
// with the model.
class QtFrontEnd final : public FrontEnd, private WindowInput {
public:
    // Needs a QApplication.
    QtFrontEnd();
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;
    ~QtFrontEnd() override;

    // The game whose screens this shows; set once, before start().
    void attach(Game& game);
    // Shows the title screen.
    void start();

    // Brings every window in line with the model: windows for screens shown
    // for the first time, shown and hidden windows, and whatever changed on
    // them. A window that opens is shown and made active before the one it
    // replaces is hidden, so the game never loses the active window. Input
    // handled here syncs by itself; call this after driving the game directly.
    void sync();

    // The window of that screen, once it has been shown; nullptr before.
    ScreenWindow* window(std::string_view screen) const;
    // What decides how the game is presented; set by attach().
    Presenter& presenter() const { return *presenter_; }

    void message(const std::string& text) override;
    void repaint(Screen& screen) override;
    void timerChanged(Timer& timer) override;
    void ended() override;

private:
    friend class WindowLossWatch;
    friend class PressGuard;

    void clicked(Control& control) override;
    void typed(Control& control, const QString& text) override;
    bool closeRequested(Screen& screen) override;

    // Runs one piece of input on the game, then syncs. Input that arrives
    // while another handler waits on a message box is dropped: handlers run
    // one at a time, to their end.
    template <class Input>
    void handle(Input&& input);
    void tick(Timer& timer);
    void showWindow(ScreenWindow& window);
    QPoint placeFor(const ScreenWindow& window) const;
    ScreenWindow* activeWindow() const;
    // Something outside the game destroyed one of its windows.
    void windowLost(ScreenWindow& window);
    // The close box of the screen, as soon as no handler is running.
    void closeOnceIdle(Screen& screen);

    // Announces the presenter's news on the window it concerns.
    void sayNews();

    Game* game_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    std::map<const Screen*, std::unique_ptr<ScreenWindow>> windows_;
    std::map<const Timer*, std::unique_ptr<QTimer>> timers_;
    // Where the last window stood, frame included, and how much its frame
    // added to its size.
    std::optional<QPoint> lastPlace_;
    QSize frameExtra_;
    ScreenWindow* lastShown_ = nullptr;
    std::unique_ptr<PressGuard> pressGuard_;
    std::unique_ptr<WindowLossWatch> lossWatch_;
    std::unique_ptr<ScreenReaderCatchUp> readerCatchUp_;
};

}  // namespace grindstar
