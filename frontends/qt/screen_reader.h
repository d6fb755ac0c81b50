#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace grindstar {

// Tells screen readers what the game's widgets are: screens are windows,
// options are option buttons and lines are separators, which a screen reader
// passes over. Installing it again changes nothing.
void describeForScreenReaders();

// Says a result aloud through the screen reader, as the desktop's
// notifications are: a screen reader speaks a notification each time one
// appears. Nothing of it is drawn.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& window);

    void say(const QString& text);
};

// The toolkit's link to a screen reader comes up a moment after the first
// window is shown, and a window manager can make that window active sooner:
// the toolkit tells the screen reader only of activations it sees, so the
// player would never hear where they are. When the link comes up while one
// of the program's windows is already active, that window is told as
// activated, then the control that has the focus. A window activated after
// that is told by the toolkit alone, so nothing is said twice.
class ScreenReaderCatchUp final : public QObject, public QAccessible::ActivationObserver {
public:
    // Where what is told goes: the toolkit's link, unless a test listens.
    using Tell = std::function<void(QAccessibleEvent&)>;

    explicit ScreenReaderCatchUp(Tell tell = tellScreenReaders);
    ScreenReaderCatchUp(const ScreenReaderCatchUp&) = delete;
    ScreenReaderCatchUp& operator=(const ScreenReaderCatchUp&) = delete;
    ~ScreenReaderCatchUp() override;

    void accessibilityActiveChanged(bool active) override;

private:
    static void tellScreenReaders(QAccessibleEvent& event);

    Tell tell_;
};

}  // namespace grindstar
