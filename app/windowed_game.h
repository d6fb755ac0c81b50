#pragma once

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "frontends/qt/qt_front_end.h"

namespace grindstar {

// One run of the game in real windows, owned in one place: the career, the
// game's own generator, every screen, the window front end and the game.
// Needs a QApplication.
class WindowedGame {
public:
    WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Shows the title screen.
    void start() { frontEnd_.start(); }

    Career& career() { return career_; }
    Game& game() { return game_; }
    QtFrontEnd& frontEnd() { return frontEnd_; }

private:
    Career career_;
    UnseededRandom random_;
    ScreenCatalog catalog_;
    QtFrontEnd frontEnd_;
    Game game_;
};

}  // namespace grindstar
