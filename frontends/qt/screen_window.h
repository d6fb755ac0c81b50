#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/screen.h"

class QCloseEvent;

namespace grindstar {

// What a window passes on to the game: the player's clicks, typing and the
// close box.
class WindowInput {
public:
    virtual void clicked(Control& control) = 0;
    virtual void typed(Control& control, const QString& text) = 0;
    // True lets the window close.
    virtual bool closeRequested(Screen& screen) = 0;

protected:
    ~WindowInput() = default;
};

// One screen as a fixed-size top-level window: a child widget for every
// control at its place, brought in line with the model by sync().
class ScreenWindow final : public QWidget {
public:
    ScreenWindow(Screen& screen, WindowInput& input);
    ~ScreenWindow() override;

    Screen& screen() const { return *screen_; }

    // Title, captions, states and texts of whatever changed since last time.
    void sync();

    // The first control in tab order that can take the focus, if any.
    QWidget* firstFocusable() const;
    void focusFirst();
    // Moves the focus to the first control when the control that had it was
    // disabled or there was none, so the keyboard is never left stranded.
    void keepFocusUsable();

    // Lets the window close without asking the game: the game has ended.
    void closeForEnd();

    // Moves the focus to the next (step 1) or previous (step -1) option of
    // the same group, down each column, then down the next column to the
    // right, wrapping round.
    void moveInGroup(const OptionButton& from, int step);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct ControlView {
        Control* control = nullptr;
        std::unique_ptr<QWidget> widget;
        std::optional<std::uint64_t> shownRevision;
        // A text box has no caption of its own: the label that names it.
        const Label* namingLabel = nullptr;
    };

    std::unique_ptr<QWidget> makeWidget(Control& control);
    void syncControl(ControlView& view);
    void arrangeTabOrder();
    void nameTextBoxes();
    QString accessibleNameOf(const ControlView& view) const;

    Screen* screen_;
    WindowInput* input_;
    std::vector<ControlView> views_;
    std::optional<std::uint64_t> shownRevision_;
    bool closingForEnd_ = false;
};

}  // namespace grindstar
