/*
 * Works out, before and during the toolkit's start, whether windows can open at all, and puts any
 * failure into one plain sentence. displaySettings reads the environment, and missingDisplay looks
 * at it up front for the plain case where no display variable is set. StartWatch is made before
 * the toolkit starts and destroyed after it. Meanwhile its static handler holds back every toolkit
 * message, notes whether the X display was silent, and turns a fatal message into one sentence and
 * exit status 1. On a normal start the destructor replays the held messages in order.
 */
#include "frontends/qt/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace grindstar {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "wayland;xcb" names two platforms to try; "xcb:option" carries options.
std::vector<std::string_view> platformNames(std::string_view platform) {
    // Example: "wayland;xcb:foo" gives "wayland" then "xcb". Options after ':' are cut, and empty
    // entries such as in ";;" are skipped.
    std::vector<std::string_view> names;
    while (!platform.empty()) {
        const std::size_t end = platform.find(';');
        std::string_view entry = platform.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) names.push_back(entry);
        // The last entry has no ';' after it; otherwise the entry and its ';' are dropped and the
        // loop goes on.
        if (end == std::string_view::npos) break;
        platform.remove_prefix(end + 1);
    }
    return names;
}

bool isWayland(std::string_view name) {
    return name.starts_with("wayland");
}

}  // namespace

DisplaySettings displaySettings() {
    return {.platform = environment("QT_QPA_PLATFORM"),
            .display = environment("DISPLAY"),
            .waylandDisplay = environment("WAYLAND_DISPLAY")};
}

std::optional<std::string> missingDisplay(const DisplaySettings& settings) {
    if (!settings.display.empty() || !settings.waylandDisplay.empty()) return std::nullopt;
    const std::vector<std::string_view> names = platformNames(settings.platform);
    // With no names (default platform) this stays false, so the sentence names DISPLAY.
    bool onlyWayland = !names.empty();
    for (std::string_view name : names) {
        // One platform that is neither X nor Wayland may need no display, so nothing is reported.
        if (name != "xcb" && !isWayland(name)) return std::nullopt;  // offscreen, vnc, ...
        onlyWayland = onlyWayland && isWayland(name);
    }
    return std::string("Grindstar needs a graphical display, and none was found (") +
           (onlyWayland ? "WAYLAND_DISPLAY" : "DISPLAY") + " is not set).";
}

std::string silentDisplaySentence(const std::string& display) {
    return "Grindstar cannot open its windows: the X display \"" + display + "\" does not answer.";
}

std::string platformFailureSentence(const DisplaySettings& settings) {
    if (settings.platform.empty()) {
        return "Grindstar cannot open its windows: the toolkit could not start its display "
               "platform.";
    }
    return "Grindstar cannot open its windows: the toolkit could not start the display "
           "platform \"" +
           settings.platform + "\" (QT_QPA_PLATFORM).";
}

std::mutex StartWatch::mutex_;
StartWatch* StartWatch::active_ = nullptr;

StartWatch::StartWatch(DisplaySettings settings) : settings_(std::move(settings)) {
    const std::lock_guard lock(mutex_);
    active_ = this;
    // Kept so the destructor can put the earlier handler back.
    previous_ = qInstallMessageHandler(&StartWatch::handle);
}

StartWatch::~StartWatch() {
    qInstallMessageHandler(previous_);
    std::vector<HeldNote> notes;
    {
        const std::lock_guard lock(mutex_);
        active_ = nullptr;
        // The notes are taken out under the lock and passed on after it is released.
        notes.swap(heldNotes_);
    }
    // The toolkit started after all: what it said is worth seeing.
    for (const HeldNote& note : notes) {
        // Only the category was held, so file, line and function are left empty.
        const QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
        qt_message_output(note.type, context, note.message);
    }
}

void StartWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::unique_lock lock(mutex_);
    if (active_ == nullptr) {
        // The watch ended while this message was on its way: the handler
        // in place now takes it.
        lock.unlock();
        // The lock is released before the message is passed on.
        qt_message_output(type, context, message);
        return;
    }
    StartWatch& watch = *active_;
    if (type == QtFatalMsg) {
        // The toolkit is about to abort: it could start no display platform.
        const std::string sentence =
            (watch.displaySilent_ ? silentDisplaySentence(watch.settings_.display)
                                  : platformFailureSentence(watch.settings_)) +
            '\n';
        std::fwrite(sentence.data(), 1, sentence.size(), stderr);
        std::fflush(stderr);
        // Ends at once without the toolkit's abort; stderr is flushed first because this exit does
        // not flush streams.
        std::_Exit(1);
    }
    if (context.category != nullptr && std::string_view(context.category) == "qt.qpa.xcb" &&
        message.startsWith(QLatin1String("could not connect to display"))) {
        watch.displaySilent_ = true;
    }
    // The category is copied, as the context's pointer lasts only for this call.
    watch.heldNotes_.push_back({type, QByteArray(context.category), message});
}

}  // namespace grindstar
