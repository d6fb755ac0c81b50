/*
 * Implements the controls a screen holds. Most setters compare the new value with the stored one
 * and return early when they are equal; otherwise they store it and call changed(), which raises
 * the control's revision and reports to its screen. CaptionedControl keeps the caption and font
 * that labels, buttons, options and frames share, and each concrete constructor unpacks its design
 * struct into the base fields. Option buttons keep at most one selection per container by scanning
 * every control on their screen. Buttons and timers hold a handler that click() and tick() run
 * only when it is set.
 */
#include "core/controls.h"

#include <utility>

#include "core/control_visit.h"
#include "core/screen.h"

namespace grindstar {

Control::Control(Screen& screen, Kind kind, std::string name, Rect rect)
    : screen_(&screen), kind_(kind), name_(std::move(name)), rect_(rect) {}

// The control's revision rises before its screen is told, so controlChanged sees the new value;
// the screen then raises its own revision and, for a Timer, tells the game.
void Control::changed() {
    ++revision_;
    screen_->controlChanged(*this);
}

void Control::setEnabled(bool enabled) {
    // Returning on an equal value leaves the revision untouched, so setting the same state twice
    // gives a front end nothing to redraw.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Control::setAccessibleName(std::string name) {
    if (accessibleName_ == name) return;
    accessibleName_ = std::move(name);
    changed();
}

CaptionedControl::CaptionedControl(Screen& screen, Kind kind, std::string name, Rect rect,
                                   std::string caption, Font font)
    : Control(screen, kind, std::move(name), rect),
      caption_(std::move(caption)),
      font_(std::move(font)) {}

void CaptionedControl::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

Label::Label(Screen& screen, std::string name, LabelDesign design)
    : CaptionedControl(screen, Kind::label, std::move(name), design.rect, std::move(design.caption),
                       std::move(design.font)),
      wrap_(design.wrap),
      align_(design.align),
      labelFor_(std::move(design.labelFor)) {}

CommandButton::CommandButton(Screen& screen, std::string name, ButtonDesign design, Handler onClick)
    : CaptionedControl(screen, Kind::button, std::move(name), design.rect,
                       std::move(design.caption), std::move(design.font)),
      onClick_(std::move(onClick)) {}

void CommandButton::click() const {
    if (onClick_) onClick_();
}

OptionButton::OptionButton(Screen& screen, std::string name, OptionDesign design, Handler onClick)
    : CaptionedControl(screen, Kind::option, std::move(name), design.rect,
                       std::move(design.caption), std::move(design.font)),
      container_(std::move(design.container)),
      onClick_(std::move(onClick)) {
    // Only a non-empty name is applied. Because it goes through setAccessibleName, the option
    // starts at revision 1 and its screen's revision rises once before add() has placed the option
    // in the screen's list.
    if (!design.accessibleName.empty()) setAccessibleName(std::move(design.accessibleName));
}

// Options whose container strings are equal form one group; an empty container is the screen
// itself. Example: A and B both in frame "f" with A selected; B.setValue(true) sets A to false
// (A's revision +1), then sets B to true (B's revision +1). Options in other containers are
// untouched.
void OptionButton::setValue(bool value) {
    if (value) {
        for (const auto& control : screen().controls()) {
            auto* other = controlAs<OptionButton>(*control);
            if (other == nullptr || other == this) continue;
            if (other->container_ == container_ && other->value_) {
                other->value_ = false;
                other->changed();
            }
        }
    }
    // This check comes after the clearing loop, so a repeated true still clears any other selected
    // option in the group, while false skips the loop entirely.
    if (value_ == value) return;
    value_ = value;
    changed();
}

// The selection is made before the handler runs, so the handler already sees value() as true.
void OptionButton::click() {
    setValue(true);
    if (onClick_) onClick_();
}

TextBox::TextBox(Screen& screen, std::string name, TextBoxDesign design)
    : Control(screen, Kind::textBox, std::move(name), design.rect), font_(std::move(design.font)) {}

void TextBox::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

Frame::Frame(Screen& screen, std::string name, FrameDesign design)
    : CaptionedControl(screen, Kind::frame, std::move(name), design.rect, std::move(design.caption),
                       Font{}) {}

Line::Line(Screen& screen, std::string name, Rect rect)
    : Control(screen, Kind::line, std::move(name), rect) {}

// A timer has an empty Rect and starts at interval 0, so running() stays false until setInterval
// gets a positive value.
Timer::Timer(Screen& screen, std::string name, Handler onTick)
    : Control(screen, Kind::timer, std::move(name), Rect{}), onTick_(std::move(onTick)) {}

// Through changed(), a new interval reaches the screen, which passes this Timer on to the game and
// so to the front end.
void Timer::setInterval(int milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    changed();
}

void Timer::tick() const {
    if (onTick_) onTick_();
}

}  // namespace grindstar
