#pragma once

#include <QString>
#include <QWidget>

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

}  // namespace grindstar
