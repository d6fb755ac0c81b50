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
    std::string_view family = {};  // a face's name, never player text
    int pointSize = 0;             // 0: the ordinary size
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

    // What a screen reader calls the control, where the screen declares it;
    // accessibleNameOf() in core/accessible.h gives the name to use.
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

// A control that shows a caption in a face of its own: labels, buttons,
// options and frames.
class CaptionedControl : public Control {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }

protected:
    CaptionedControl(Screen& screen, Kind kind, std::string name, Rect rect, std::string caption,
                     Font font);

private:
    std::string caption_;
    Font font_;
};

struct LabelDesign {
    std::string caption = {};
    Rect rect = {};
    Font font = {};
    bool wrap = false;
    Align align = Align::left;
    // The control this label names for a screen reader (a text box, or an
    // option without a caption of its own); a click on it clicks that option.
    std::string labelFor = {};
};

class Label final : public CaptionedControl {
public:
    Label(Screen& screen, std::string name, LabelDesign design);

    bool wraps() const { return wrap_; }
    Align align() const { return align_; }
    const std::string& labelFor() const { return labelFor_; }

private:
    bool wrap_;
    Align align_;
    std::string labelFor_;
};

struct ButtonDesign {
    std::string caption = {};
    Rect rect = {};
    Font font = {};
};

class CommandButton final : public CaptionedControl {
public:
    CommandButton(Screen& screen, std::string name, ButtonDesign design, Handler onClick);

    void click() const;

private:
    Handler onClick_;
};

struct OptionDesign {
    std::string caption = {};
    Rect rect = {};
    std::string container = {};  // empty: the screen itself; otherwise a frame's name
    Font font = {};
    std::string accessibleName = {};  // where neither caption nor label says enough
};

// Option buttons form groups by container: those placed directly on a screen
// are one group, those inside one frame another.
class OptionButton final : public CaptionedControl {
public:
    OptionButton(Screen& screen, std::string name, OptionDesign design, Handler onClick);

    const std::string& container() const { return container_; }

    bool value() const { return value_; }
    // True selects this option and clears the others of its group; false
    // clears only this one. Runs no handler.
    void setValue(bool value);

    // A click: the option becomes selected, then its handler (if any) runs.
    void click();

private:
    std::string container_;
    bool value_ = false;
    Handler onClick_;
};

struct TextBoxDesign {
    Rect rect = {};
    Font font = {};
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
    std::string caption = {};
    Rect rect = {};
};

class Frame final : public CaptionedControl {
public:
    Frame(Screen& screen, std::string name, FrameDesign design);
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
