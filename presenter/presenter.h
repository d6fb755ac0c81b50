#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"

namespace grindstar {

// One thing a player who cannot see the screen is told.
struct Utterance {
    enum class Kind {
        opened,  // a screen came up: its name and brief
        news,    // what the last input changed on the screen in front
    };
    Kind kind;
    std::string text;
    const Screen* screen = nullptr;  // where it is said

    bool operator==(const Utterance&) const = default;
};

// Decides, once for every front end, how the game is presented: what each
// screen is called and asks, what is said after an input, where the focus
// goes, the order of a group of options, and which presses go nowhere. It
// knows no toolkit; the window, the page and the runner render what it
// decides.
class Presenter {
public:
    explicit Presenter(Game& game);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // What assistive technology calls the screen (the window's caption stays
    // the game's own), and one sentence on what to do there now.
    std::string nameOf(const Screen& screen) const;
    std::string briefOf(const Screen& screen) const;

    // What a control is called. A result reads with its spoken name and its
    // value ("run 1 score, 8"), so going over the screen again hears it.
    std::string accessibleNameOf(const Control& control) const;
    bool isResult(const Label& label) const;

    // Everything to say since the last call, oldest first: each screen that
    // came up, then what the input changed on screens that were already up.
    // Nothing of a hidden screen is ever news, and a screen that comes up
    // again brings nothing back. A front end calls it after every input and
    // before every message box.
    std::vector<Utterance> takeNews();

    // The control that takes the focus when the screen comes up, or nullptr.
    const Control* openingFocus(const Screen& screen) const;
    // The control that should hold the focus after an input, given the one
    // that holds it: the same one while it can, else the next one the player
    // would want (after a pick, the next trick still on offer), or nullptr
    // to leave the focus where the front end has it.
    const Control* focusAfterInput(const Screen& screen, const Control* focused) const;
    // The option step places on (1 onwards, -1 back) from `from` in its
    // group, in reading order: down each column, then the next column to
    // the right, round again; disabled options are passed. nullptr when the
    // group has no other.
    const OptionButton* nextOption(const OptionButton& from, int step) const;

    // One press per showing: a pointer press on a screen within the
    // double-click interval of the press that brought the screen up goes
    // nowhere (the second half of a double click on the screen before).
    // Times are the front end's own milliseconds; true lets the press through.
    bool admitPress(const Screen& screen, std::int64_t time, std::int64_t doubleClickInterval);

    // True from leaving the title screen until the game ends: leaving the
    // page then would lose a career.
    bool careerUnderWay() const;

    // What the end of the game says of the career that ended, a line each:
    // the skater, then the final score and rank once the X-Games are over.
    // Nothing for a game closed before a skater was named.
    std::vector<std::string> careerRecap() const;

private:
    struct Seen {
        std::string caption;
        bool enabled = true;
    };
    struct Memory {
        bool shown = false;
        std::map<const Control*, Seen> controls;
    };

    std::string newsOf(const Screen& screen, Memory& memory) const;
    static void remember(const Screen& screen, Memory& memory);

    Game* game_;
    std::map<const Screen*, Memory> memory_;
    std::optional<std::int64_t> press_;  // the admitted press now being handled
    std::map<const Screen*, std::int64_t> broughtUpBy_;
};

}  // namespace grindstar
