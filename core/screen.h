#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/screen_names.h"

namespace grindstar {

class Game;
struct Career;

struct Size {
    int width = 0;
    int height = 0;
};

// A window of fixed size that owns named controls. A screen is created when
// first needed, loaded on its first show (Form_Load runs once, while it is not
// yet visible), and from then on only shown and hidden; nothing is unloaded.
class Screen {
public:
    Screen(Game& game, ScreenName name, std::string caption, Size size);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }

    // In tab order: the order they were added.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The control of that name, or nullptr: for names from outside the game.
    Control* find(std::string_view name) const;
    // The control of that name and kind. A missing one is a programming error
    // and throws std::logic_error, so a renamed control fails loudly.
    template <class T>
    T& control(std::string_view name) const;

    // Asks the front end to draw the screen now.
    void repaint();

    std::uint64_t revision() const { return revision_; }

protected:
    Game& game() const { return *game_; }
    Career& career() const;

    // Runs once, on the first show, before the screen becomes visible.
    virtual void Form_Load() {}
    // Runs every time the screen goes from hidden to shown, after Form_Load.
    virtual void Form_Open() {}

    // The one way a screen hands over to the next: shows the next screen, then
    // hides itself, so there is never a moment with no screen shown.
    void moveTo(ScreenName next);

    Label& addLabel(std::string name, LabelDesign design);
    CommandButton& addButton(std::string name, ButtonDesign design, Handler onClick);
    OptionButton& addOption(std::string name, OptionDesign design, Handler onClick = {});
    TextBox& addTextBox(std::string name, TextBoxDesign design);
    Frame& addFrame(std::string name, FrameDesign design);
    Line& addLine(std::string name, Rect rect);
    Timer& addTimer(std::string name, Handler onTick);

private:
    friend class Game;
    friend class Control;

    void controlChanged(Control& control);
    template <class T, class... Args>
    T& add(Args&&... args);

    Game* game_;
    std::string name_;
    std::string caption_;
    Size size_;
    bool loaded_ = false;
    bool visible_ = false;
    std::uint64_t revision_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace grindstar
