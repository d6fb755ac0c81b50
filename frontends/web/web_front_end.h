#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

namespace grindstar {

// Draws the game's screens as panels of the web page and hands the player's
// input back to the game. It knows no rule of the game: any screen of the
// model is drawn from its controls, and after every input only the controls
// whose revision moved are written to the page.
class WebFrontEnd final : public FrontEnd {
public:
    WebFrontEnd() = default;
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    void attach(Game& game) { game_ = &game; }
    // Shows the title screen.
    void start();

    // Input from the page, by the numbers the page was given.
    void click(int control);
    void type(int control, std::string text);
    void close(int panel);
    void tick(int timer);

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
        bool drawn = false;
        bool shown = false;
    };

    // Runs one piece of input on the game, then brings the page in line.
    // Input that arrives while a handler waits on a message box is dropped:
    // handlers run one at a time, to their end.
    template <class Input>
    void handle(Input&& input);
    void sync();
    int panelOf(const Screen& screen);
    void drawPanel(int panel);
    void syncPanel(Panel& panel);
    void syncControl(int control, std::string& announcements);

    Game* game_ = nullptr;
    std::vector<Panel> panels_;
    std::vector<ControlView> controls_;
    std::vector<Timer*> timers_;
};

}  // namespace grindstar
