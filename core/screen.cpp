/*
 * Holds one screen's controls, owned in creation order, and the screen's caption and revision.
 * Controls are added through the add template, which rejects a second control with the same name.
 * Lookups scan the list by name. Any change to a control arrives at controlChanged, which raises
 * the screen's revision and forwards timer changes to the game. moveTo switches screens through
 * the game's show and hide.
 */
#include "core/screen.h"

#include <stdexcept>
#include <utility>

#include "core/control_visit.h"
#include "core/game.h"

namespace grindstar {

Screen::Screen(Game& game, ScreenName name, std::string caption, Size size)
    : game_(&game), name_(name.view()), caption_(std::move(caption)), size_(size) {}

// A caption change raises only this screen's revision; the front end is not called.
void Screen::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    ++revision_;
}

// The scan is linear, and add() keeps names unique, so the first match is the only one.
Control* Screen::find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) return control.get();
    }
    return nullptr;
}

// show runs first, so the next screen's Form_Load and Form_Open run while this one is still
// visible. Moving to this same screen does nothing on show and then hides it.
void Screen::moveTo(ScreenName next) {
    game_->show(next);
    game_->hide(ScreenName(name_));
}

void Screen::repaint() {
    game_->frontEnd().repaint(*this);
}

Career& Screen::career() const {
    return game_->career();
}

void Screen::controlChanged(Control& control) {
    ++revision_;
    if (auto* timer = controlAs<Timer>(control)) game_->timerChanged(*timer);
}

template <class T, class... Args>
T& Screen::add(Args&&... args) {
    // The control is built before the name check because its name is read from the built object.
    // On a duplicate, the throw destroys it and leaves controls_ unchanged.
    auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
    if (find(control->name()) != nullptr) {
        throw std::logic_error("two controls named " + control->name() + " on " + name_);
    }
    T& added = *control;
    controls_.push_back(std::move(control));
    return added;
}

Label& Screen::addLabel(std::string name, LabelDesign design) {
    return add<Label>(std::move(name), std::move(design));
}

CommandButton& Screen::addButton(std::string name, ButtonDesign design, Handler onClick) {
    return add<CommandButton>(std::move(name), std::move(design), std::move(onClick));
}

OptionButton& Screen::addOption(std::string name, OptionDesign design, Handler onClick) {
    return add<OptionButton>(std::move(name), std::move(design), std::move(onClick));
}

TextBox& Screen::addTextBox(std::string name, TextBoxDesign design) {
    return add<TextBox>(std::move(name), std::move(design));
}

Frame& Screen::addFrame(std::string name, FrameDesign design) {
    return add<Frame>(std::move(name), std::move(design));
}

Line& Screen::addLine(std::string name, Rect rect) {
    return add<Line>(std::move(name), rect);
}

Timer& Screen::addTimer(std::string name, Handler onTick) {
    return add<Timer>(std::move(name), std::move(onTick));
}

// Throws when the name is missing and also when the control is of another kind, as judged by
// controlAs.
template <class T>
T& Screen::control(std::string_view name) const {
    Control* found = find(name);
    T* typed = found != nullptr ? controlAs<T>(*found) : nullptr;
    if (typed == nullptr) {
        throw std::logic_error(name_ + " has no control " + std::string(name) + " of that kind");
    }
    return *typed;
}

// Because the template body lives in this file, other files can use control<T> only for the types
// instantiated here.
template Label& Screen::control<Label>(std::string_view) const;
template CommandButton& Screen::control<CommandButton>(std::string_view) const;
template OptionButton& Screen::control<OptionButton>(std::string_view) const;
template TextBox& Screen::control<TextBox>(std::string_view) const;
template Frame& Screen::control<Frame>(std::string_view) const;
template Line& Screen::control<Line>(std::string_view) const;
template Timer& Screen::control<Timer>(std::string_view) const;
template Control& Screen::control<Control>(std::string_view) const;
template CaptionedControl& Screen::control<CaptionedControl>(std::string_view) const;

}  // namespace grindstar
