#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/career_change.h"
#include "core/refusal.h"
#include "core/screen.h"
#include "core/screen_names.h"

namespace grindstar {

struct Career;
class RandomSource;

inline constexpr std::string_view kApplicationTitle = "Grindstar";

// How a front end shows what the game says and learns what it does.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // A modal message box titled "Grindstar" with one OK button; returns once
    // the player has dismissed it.
    virtual void message(const std::string& text) = 0;
    // A screen asked to be drawn now.
    virtual void repaint(Screen&) {}
    // A timer was started, stopped or given a new interval.
    virtual void timerChanged(Timer&) {}
    // The program has ended: every screen is closed.
    virtual void ended() {}
};

// Showing a screen the game does not have: a programming error, reported
// like any other failure of a handler.
class UnknownScreen : public std::logic_error {
public:
    explicit UnknownScreen(std::string_view name)
        : std::logic_error("the game has no screen named " + std::string(name)) {}
};

using ScreenFactory = std::function<std::unique_ptr<Screen>(Game&)>;
// Every screen the game can show, by name.
using ScreenCatalog = std::map<std::string, ScreenFactory, std::less<>>;

// The outcome of one input from a front end.
enum class InputResult {
    done,             // the control took the input
    ignoredHidden,    // the screen is not shown
    ignoredDisabled,  // the control is disabled
    ignoredEnded,     // the program has already ended
    ignoredBusy,      // another handler is still running (it waits on a message box)
    notATextBox,      // typing into something other than a text box
    unknownScreen,
    unknownControl,
};

// The runtime the screens live in: the career, the screens, the random
// source, message boxes and the end of the program. One thread; handlers run
// one at a time, to their end.
class Game {
public:
    Game(Career& career, FrontEnd& frontEnd, const ScreenCatalog& catalog, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Career& career() const { return *career_; }
    RandomSource& random() const { return *random_; }
    FrontEnd& frontEnd() const { return *frontEnd_; }

    // Shows the title screen.
    void start();

    // The screen of that name, created (not loaded) if needed; throws
    // UnknownScreen for a screen the catalog lacks.
    Screen& screen(ScreenName name);
    // The same for a name from outside the game (a script, a widget): nullptr
    // for a name the game does not know.
    Screen* screen(std::string_view name);
    bool knows(std::string_view name) const;
    // Created screens, in the order they were created.
    const std::vector<Screen*>& screens() const { return order_; }

    // Loads the screen on its first show, then makes it visible. Both throw
    // UnknownScreen for a screen the catalog lacks.
    void show(ScreenName name);
    void hide(ScreenName name);
    void message(const std::string& text);
    void end();
    bool ended() const { return ended_; }
    // True while a handler runs (it may be waiting on a message box).
    bool busy() const { return handling_; }

    // Stores the change, or refuses it (the overflow refusal, nothing
    // stored) and returns false; the game goes on either way.
    bool apply(CareerChange& change);
    // Turns a step down: tells the player why, and records the refusal.
    void refuse(Refusal refusal, const std::string& text);
    // The refusals of the latest input, oldest first.
    std::span<const Refusal> refusals() const { return refusals_; }

    // Input from a front end. A handler that fails shows what went wrong in
    // a message box; nothing escapes to the event loop. A handler that leaves
    // no screen shown ends the game, since nobody could reach it any more.
    // Handlers run one at a time, to their end: input that arrives while one
    // waits on a message box is ignored.
    InputResult click(std::string_view screen, std::string_view control);
    InputResult type(std::string_view screen, std::string_view control, std::string text);
    InputResult close(std::string_view screen);
    void tick(Timer& timer);

private:
    friend class Screen;
    void timerChanged(Timer& timer);
    InputResult reach(std::string_view screen, std::string_view control, Control** found);
    // Runs one input's handler: catches what it throws, then ends the game
    // if nothing is left on screen.
    void handle(const std::function<void()>& handler);

    Career* career_;
    FrontEnd* frontEnd_;
    const ScreenCatalog* catalog_;
    RandomSource* random_;
    std::map<std::string, std::unique_ptr<Screen>, std::less<>> screens_;
    std::vector<Screen*> order_;
    std::vector<Refusal> refusals_;
    bool handling_ = false;
    bool ended_ = false;
};

}  // namespace grindstar
