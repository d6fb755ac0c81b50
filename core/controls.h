#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace grindstar {

class Screen;

// Places and sizes are in pixels of the screen's client area.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// An empty family is the game's ordinary face; "Arial" and "Lucida Console"
// are the two the screens ask for by name.
struct Font {
    std::string family;
    int pointSize = 0;  // 0: the ordinary size
    bool bold = false;
};

enum class Align { left, center, right };

using Handler = std::function<void()>;

// A named control on a screen. Every change bumps revision(), so a front end
// redraws only what changed.
class Control {
public:
    enum class Kind { label, button, option, textBox, frame, line, timer };

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Screen& screen() const { return *screen_; }
    Rect rect() const { return rect_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // What a screen reader calls the control; its caption unless set.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name);

    std::uint64_t revision() const { return revision_; }

protected:
    Control(Screen& screen, Kind kind, std::string name, Rect rect);
    void changed();

private:
    Screen* screen_;
    Kind kind_;
    std::string name_;
    Rect rect_;
    bool enabled_ = true;
    std::string accessibleName_;
    std::uint64_t revision_ = 0;
};

struct LabelDesign {
    std::string caption;
    Rect rect;
    Font font;
    bool wrap = false;
    Align align = Align::left;
};

class Label final : public Control {
public:
    Label(Screen& screen, std::string name, LabelDesign design);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    bool wraps() const { return wrap_; }
    Align align() const { return align_; }

private:
    std::string caption_;
    Font font_;
    bool wrap_;
    Align align_;
};

struct ButtonDesign {
    std::string caption;
    Rect rect;
    Font font;
};

class CommandButton final : public Control {
public:
    CommandButton(Screen& screen, std::string name, ButtonDesign design, Handler onClick);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    void click() const;

private:
    std::string caption_;
    Font font_;
    Handler onClick_;
};

struct OptionDesign {
    std::string caption;
    Rect rect;
    std::string container;  // empty: the screen itself; otherwise a frame's name
    Font font;
};

// Option buttons form groups by container: those placed directly on a screen
// are one group, those inside one frame another.
class OptionButton final : public Control {
public:
    OptionButton(Screen& screen, std::string name, OptionDesign design, Handler onClick);

    const std::string& caption() const { return caption_; }
    const std::string& container() const { return container_; }
    const Font& font() const { return font_; }

    bool value() const { return value_; }
    // True selects this option and clears the others of its group; false
    // clears only this one. Runs no handler.
    void setValue(bool value);

    // A click: the option becomes selected, then its handler (if any) runs.
    void click();

private:
    std::string caption_;
    std::string container_;
    Font font_;
    bool value_ = false;
    Handler onClick_;
};

struct TextBoxDesign {
    Rect rect;
    Font font;
};

// A single-line text box without a length limit.
class TextBox final : public Control {
public:
    TextBox(Screen& screen, std::string name, TextBoxDesign design);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }

private:
    std::string text_;
    Font font_;
};

struct FrameDesign {
    std::string caption;
    Rect rect;
};

class Frame final : public Control {
public:
    Frame(Screen& screen, std::string name, FrameDesign design);
    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

// A decorative straight line from (x, y) to (x + width, y + height).
class Line final : public Control {
public:
    Line(Screen& screen, std::string name, Rect rect);
};

// Ticks every interval while enabled with a non-zero interval.
class Timer final : public Control {
public:
    Timer(Screen& screen, std::string name, Handler onTick);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool running() const { return enabled() && interval_ > 0; }
    void tick() const;

private:
    int interval_ = 0;
    Handler onTick_;
};

}  // namespace grindstar
