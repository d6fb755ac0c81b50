#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

namespace grindstar {

// Where Qt would look for a display: the platform asked for in
// QT_QPA_PLATFORM (empty for the default) and the two display variables.
struct DisplaySettings {
    std::string platform;
    std::string display;
    std::string waylandDisplay;
};

// Reads the settings from the environment.
DisplaySettings displaySettings();

// One plain sentence saying why no window can open, or nothing when a
// display is there (or the platform needs none, such as offscreen).
std::optional<std::string> missingDisplay(const DisplaySettings& settings);

// The sentence for an X display that does not answer (no server there, or
// one that refuses us).
std::string silentDisplaySentence(const std::string& display);

// Held while the toolkit starts. When the toolkit cannot reach the X
// display and has no other platform to fall back on, it would abort with a
// page about plugins; instead the program says silentDisplaySentence and
// ends with status 1. Listening to the toolkit's own failure costs nothing
// on a normal start, where asking the display beforehand would cost a
// connection of its own. Every other message goes on as before;
// what the toolkit says from its failure to connect on is passed on only
// if it then starts on another platform.
class SilentDisplayWatch {
public:
    explicit SilentDisplayWatch(std::string display);
    ~SilentDisplayWatch();
    SilentDisplayWatch(const SilentDisplayWatch&) = delete;
    SilentDisplayWatch& operator=(const SilentDisplayWatch&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct HeldNote {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    // The toolkit's handler takes no object of ours, so the one watch held
    // at a time is found here.
    static SilentDisplayWatch* active_;

    std::string display_;
    QtMessageHandler previous_ = nullptr;
    // From the toolkit's "could not connect" on, what it says is held back
    // until it is known whether it gives up.
    std::vector<HeldNote> heldNotes_;
};

}  // namespace grindstar
