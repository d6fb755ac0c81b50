#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "frontends/qt/control_views.h"

class QCloseEvent;

namespace grindstar {

class Announcer;
class FocusRing;
class Presenter;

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
// control at its place, built as it first opens and brought in line with
// the model by sync(). What a screen reader is told, where the focus goes
// and the order of a group of options are the presenter's to decide.
class ScreenWindow final : public QWidget {
public:
    ScreenWindow(Screen& screen, WindowInput& input, const Presenter& presenter);
    ~ScreenWindow() override;

    Screen& screen() const { return *screen_; }

    // Shows the window above the others. The first time, the bare window is
    // shown before its controls are built into it (all before anything is
    // drawn): it appears without waiting for them, and the toolkit starts its
    // link to a screen reader as the window is shown, as it would for an
    // empty window. The window manager may then activate the window before
    // that link is up; ScreenReaderCatchUp makes sure the window is heard all
    // the same. Until it is built, sync() does nothing.
    void open();

    // Title, captions, states and texts of whatever changed since last time,
    // and the window's accessible name and brief.
    void sync();
    // Says the presenter's news through the screen reader.
    void say(const QString& text);

    // The widget of a control of this screen, or nullptr.
    QWidget* widgetOf(const Control& control) const;

    // The widget that takes the focus when the window opens, if any.
    QWidget* openingFocus() const;
    void focusOpening();
    // The control whose widget has the focus, if any.
    const Control* focusedControl() const;
    // Moves the focus where the presenter wants it after an input, given the
    // control that had it before the window was synced (Qt moves the focus
    // off a widget by itself as it is disabled): it stays put unless that
    // control was disabled or nothing had it, so the keyboard is never left
    // stranded.
    void focusAfterInput(const Control* had);

    // A click on a label that names a control: an option is clicked, a text
    // box takes the focus.
    void actOnBehalfOf(Control& named);
    // Enter in a text box: presses the window's first enabled button.
    void pressDefaultButton();

    // Lets the window close without asking the game: the game has ended.
    void closeForEnd();

    // Moves the focus to the next (step 1) or previous (step -1) option of
    // the same group, in the presenter's reading order.
    void moveInGroup(const OptionButton& from, int step);

    // The text last said to the screen reader; empty before anything was.
    QString lastAnnouncement() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ControlView* viewOf(const Control& control) const;
    const Control* controlOf(const QWidget* widget) const;
    void focus(const Control* control, Qt::FocusReason reason);
    void arrangeTabOrder();
    void syncWindow();

    Screen* screen_;
    WindowInput* input_;
    const Presenter* presenter_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<FocusRing> focusRing_;
    std::optional<std::uint64_t> shownRevision_;
    bool built_ = false;
    bool closingForEnd_ = false;
};

}  // namespace grindstar
