#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <mutex>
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

// The sentence for a display platform the toolkit cannot start at all (one
// that QT_QPA_PLATFORM names but is not installed, or Qt's platform plugins
// missing).
std::string platformFailureSentence(const DisplaySettings& settings);

// Held while the toolkit starts. Where the toolkit cannot start any display
// platform it would abort with a page about plugins; instead the program
// says one sentence (silentDisplaySentence when the X display did not
// answer, platformFailureSentence otherwise) and ends with status 1.
// Listening for the toolkit's own failure costs nothing on a normal start,
// where asking the display beforehand would cost a connection of its own.
// What the toolkit says meanwhile is held back until it is known whether it
// gives up, and passed on in its order if it does not.
class StartWatch {
public:
    explicit StartWatch(DisplaySettings settings);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct HeldNote {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    // The toolkit's handler takes no object of ours, so the one watch held
    // at a time is found here. The toolkit may speak from its own threads
    // as it starts, even while the watch ends: the lock guards both the
    // pointer and the watch's notes.
    static std::mutex mutex_;
    static StartWatch* active_;

    DisplaySettings settings_;
    QtMessageHandler previous_ = nullptr;
    std::vector<HeldNote> heldNotes_;
    bool displaySilent_ = false;
};

}  // namespace grindstar
