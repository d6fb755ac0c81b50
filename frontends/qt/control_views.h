#pragma once

#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/controls.h"

namespace grindstar {

class Presenter;
class ScreenWindow;
class WindowInput;

// One control of a screen and the widget that shows it. Each kind of control
// makes its widget and brings it in line with the model in its own view, in
// control_views.cpp; nothing else looks at a control's kind.
class ControlView {
public:
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;
    virtual ~ControlView() = default;

    Control& control() const { return *control_; }
    // The widget, a child of the window; nullptr for a timer.
    QWidget* widget() const { return widget_.get(); }

    // Buttons, options and text boxes: what Tab stops at.
    virtual bool takesFocus() const { return false; }

    // Brings the widget in line with the control, if anything it shows has
    // changed since last time; the presenter names it.
    void sync(const Presenter& presenter);

protected:
    ControlView(Control& control, std::unique_ptr<QWidget> widget);

    // Changes whenever anything the widget shows changes.
    virtual std::uint64_t revision() const { return control_->revision(); }
    virtual void syncWidget() = 0;

private:
    Control* control_;
    std::unique_ptr<QWidget> widget_;
    std::optional<std::uint64_t> shownRevision_;
};

// The view of any control, its widget placed on the window.
std::unique_ptr<ControlView> makeControlView(Control& control, ScreenWindow& window,
                                             WindowInput& input);

// The game owns which option of a group is selected, so a click never flips
// the button by itself: sync() sets every option to the model's value. The
// arrow keys move the focus within the option's own group (options on one
// screen may belong to different groups); Space selects.
class OptionWidget final : public QRadioButton {
public:
    OptionWidget(ScreenWindow& window, const OptionButton& option);

protected:
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenWindow& window_;
    const OptionButton& option_;
};

}  // namespace grindstar
