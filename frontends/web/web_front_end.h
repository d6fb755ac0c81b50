#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "presenter/presenter.h"

namespace grindstar {

// Draws the game's screens as panels of the web page and hands the player's
// input back to the game. It knows no rule of the game: any screen of the
// model is drawn from its controls, and after every input only the controls
// whose revision moved are written to the page. What a screen reader is
// told, where the focus goes, the order of a group of options and which
// presses go nowhere are the presenter's to decide.
class WebFrontEnd final : public FrontEnd {
public:
    WebFrontEnd() = default;
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    void attach(Game& game);
    // Shows the title screen.
    void start();

    // Input from the page, by the numbers the page was given. A click by a
    // pointer comes with its time in milliseconds, for the double-click
    // guard; one by the keyboard with none.
    void click(int control, std::optional<std::int64_t> pointerTime);
    void type(int control, std::string text);
    void close(int panel);
    void tick(int timer);

    // The option an arrow key moves to from this one (step 1 or -1), or -1.
    int nextOption(int control, int step) const;
    // Leaving the page now would lose a career.
    bool careerUnderWay() const;

    void message(const std::string& text) override;
    void repaint(Screen& screen) override;
    void timerChanged(Timer& timer) override;
    void ended() override;

private:
    struct ControlView {
        Control* control;
        std::uint64_t shownRevision = 0;
        std::string shownName;
        bool drawn = false;
    };
    struct Panel {
        Screen* screen;
        std::vector<int> controls;  // numbers of its controls, in tab order
        std::uint64_t shownRevision = 0;
        std::string shownCaption;
        std::string shownName;
        std::string shownBrief;
        bool drawn = false;
        bool shown = false;
        bool everShown = false;
    };

    // Runs one piece of input on the game, then brings the page in line.
    // Input that arrives while a handler waits on a message box is dropped:
    // handlers run one at a time, to their end.
    template <class Input>
    void handle(Input&& input);
    void sync();
    void sayNews();
    // Moves the focus where the presenter wants it after an input, given the
    // control that had it before.
    void refocus(int had);
    int panelOf(const Screen& screen);
    int numberOf(const Control* control) const;
    void drawPanel(int panel);
    void redrawPanel(int panel);
    void drawElements(int panel);
    void syncPanel(Panel& panel);
    void syncControl(int control);

    Game* game_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    std::vector<Panel> panels_;
    std::vector<ControlView> controls_;
    std::vector<Timer*> timers_;
};

}  // namespace grindstar
