#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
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
    // On a window already on show, results the player must hear that changed
    // are said to the screen reader.
    void sync();

    // The widget of a control of this screen, or nullptr.
    QWidget* widgetOf(const Control& control) const;

    // The first control in tab order that can take the focus, if any.
    QWidget* firstFocusable() const;
    void focusFirst();
    // Moves the focus to the first control when the control that had it was
    // disabled or there was none, so the keyboard is never left stranded.
    void keepFocusUsable();

    // A click on a label that names a control: an option is clicked, a text
    // box takes the focus.
    void actOnBehalfOf(Control& named);
    // Enter in a text box: presses the window's first enabled button.
    void pressDefaultButton();

    // Lets the window close without asking the game: the game has ended.
    void closeForEnd();

    // Moves the focus to the next (step 1) or previous (step -1) option of
    // the same group, down each column, then down the next column to the
    // right, wrapping round.
    void moveInGroup(const OptionButton& from, int step);

    // The text last said to the screen reader; empty before anything was.
    QString lastAnnouncement() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ControlView* viewOf(const Control& control) const;
    void arrangeTabOrder();
    void syncWindow();
    // What changed among the results the player must hear, as one sentence.
    QString changedResults();

    Screen* screen_;
    WindowInput* input_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<FocusRing> focusRing_;
    std::optional<std::uint64_t> shownRevision_;
    // The caption of each announced label when last said or seen.
    std::map<const Label*, std::string> heard_;
    bool closingForEnd_ = false;
};

}  // namespace grindstar
