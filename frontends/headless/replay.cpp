#include "frontends/headless/replay.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/control_visit.h"
#include "frontends/headless/headless_front_end.h"
#include "frontends/headless/state_json.h"
#include "presenter/presenter.h"

namespace grindstar {
namespace {

// The longest wait a line may ask for: an hour of timer time.
constexpr long long kLongestWait = 3'600'000;

// What some editors write before a file's first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An error quotes at most this many bytes of the word it refuses, so a
// 100 MB word costs a short line, not another 100 MB.
constexpr std::size_t kLongestQuote = 40;

// The word in double quotes, cut to its first kLongestQuote bytes (never
// inside a UTF-8 character) with "..." and its length in bytes after a cut.
std::string quoted(std::string_view word) {
    std::size_t cut = word.size();
    if (cut > kLongestQuote) {
        cut = kLongestQuote;
        // Continuation bytes are 10xxxxxx: back up to the start of a character.
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string text(1, '"');
    text.append(word.substr(0, cut));
    if (cut == word.size()) return text.append(1, '"');
    return text.append("...\" (").append(std::to_string(word.size())).append(" bytes)");
}

void emit(std::ostream& out, const nlohmann::json& object) {
    out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the next word; what is left starts at the first non-blank.
std::string_view nextWord(std::string_view& rest) {
    rest = trimmed(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest = trimmed(rest.substr(end));
    return word;
}

struct LineError {
    std::string reason;
};

class ReplayRunner {
public:
    ReplayRunner(std::ostream& out, RandomSource* random, ReplayOutput output)
        : out_(out),
          session_(SessionOptions{.random = random}),
          presenter_(session_.game()),
          output_(output) {
        session_.frontEnd().onMessage([this](const std::string& text) {
            say();
            emit(out_, {{"message", text}});
        });
        session_.frontEnd().onEnd([this] { emit(out_, {{"ended", true}}); });
        session_.game().start();
        say();
    }

    // What a screen reader would be told since the last time.
    void say() {
        for (Utterance& each : presenter_.takeNews()) {
            if (output_ != ReplayOutput::withSpeech) continue;
            nlohmann::json line{{"say", std::move(each.text)}};
            // A screen that comes up says which it is.
            if (each.kind == Utterance::Kind::opened) line["opens"] = each.screen->name();
            emit(out_, line);
        }
    }

    bool ended() { return session_.game().ended(); }

    // Plays one line; returns the reason it could not be read, if any.
    std::optional<LineError> play(std::string_view line) {
        std::string_view rest = line;
        const std::string_view command = nextWord(rest);
        if (command == "click") return click(rest);
        if (command == "type") return type(rest);
        if (command == "wait") return wait(rest);
        if (command == "close") return close(rest);
        if (command == "state") {
            if (!rest.empty()) return LineError{"state takes no arguments"};
            emit(out_, {{"state", stateJson(session_.game())}});
            return std::nullopt;
        }
        return LineError{"unknown command " + quoted(command)};
    }

private:
    std::optional<LineError> click(std::string_view rest) {
        const std::string_view screen = nextWord(rest);
        const std::string_view control = nextWord(rest);
        if (screen.empty() || control.empty() || !rest.empty()) {
            return LineError{"click takes a screen and a control"};
        }
        if (auto unknown = checkNames(screen, control)) return unknown;
        Screen& target = *session_.game().screen(screen);
        if (takesClicks(*target.find(control))) {
            report(session_.game().click(screen, control), screen, control);
        } else if (!target.visible()) {
            // A label, a text box or a timer takes no click, but input on a
            // hidden screen is reported the same way whatever it aims at.
            report(InputResult::ignoredHidden, screen, control);
        }
        return std::nullopt;
    }

    // The text of a type line: one JSON string and nothing else. Anything
    // that does not start as a string is refused at its first character, so
    // no line, however deeply nested, is ever parsed as a whole JSON value.
    static std::optional<std::string> stringLiteral(std::string_view rest) {
        if (rest.empty() || rest.front() != '"') return std::nullopt;
        try {
            nlohmann::json text = nlohmann::json::parse(rest);
            if (text.is_string()) return std::move(text.get_ref<std::string&>());
        } catch (const nlohmann::json::exception&) {
        }
        return std::nullopt;
    }

    std::optional<LineError> type(std::string_view rest) {
        const std::string_view screen = nextWord(rest);
        const std::string_view control = nextWord(rest);
        if (screen.empty() || control.empty() || rest.empty()) {
            return LineError{"type takes a screen, a control and a quoted text"};
        }
        auto text = stringLiteral(rest);
        if (!text) return LineError{"the text to type must be one JSON string literal"};
        if (auto unknown = checkNames(screen, control)) return unknown;
        const InputResult result = session_.game().type(screen, control, std::move(*text));
        if (result == InputResult::notATextBox) {
            return LineError{std::string(control) + " on " + std::string(screen) +
                             " is not a text box"};
        }
        report(result, screen, control);
        return std::nullopt;
    }

    std::optional<LineError> wait(std::string_view rest) {
        const std::string_view amount = nextWord(rest);
        long long milliseconds = -1;
        const auto [end, error] =
            std::from_chars(amount.data(), amount.data() + amount.size(), milliseconds);
        if (amount.empty() || !rest.empty() || error != std::errc{} ||
            end != amount.data() + amount.size() || milliseconds < 0 ||
            milliseconds > kLongestWait) {
            return LineError{"wait takes a whole number of milliseconds from 0 to 3600000"};
        }
        session_.frontEnd().advance(session_.game(), milliseconds);
        return std::nullopt;
    }

    std::optional<LineError> close(std::string_view rest) {
        const std::string_view screen = nextWord(rest);
        if (screen.empty() || !rest.empty()) return LineError{"close takes a screen"};
        if (!session_.game().knows(screen)) {
            return LineError{"unknown screen " + quoted(screen)};
        }
        report(session_.game().close(screen), screen, "");
        return std::nullopt;
    }

    std::optional<LineError> checkNames(std::string_view screen, std::string_view control) {
        if (!session_.game().knows(screen)) {
            return LineError{"unknown screen " + quoted(screen)};
        }
        if (session_.game().screen(screen)->find(control) == nullptr) {
            return LineError{"unknown control " + quoted(control) + " on " + std::string(screen)};
        }
        return std::nullopt;
    }

    void report(InputResult result, std::string_view screen, std::string_view control) {
        const std::string where = std::string(screen);
        switch (result) {
            case InputResult::ignoredHidden:
                emit(out_, {{"ignored", where + " is not shown"}});
                break;
            case InputResult::ignoredDisabled:
                emit(out_, {{"ignored", std::string(control) + " on " + where + " is disabled"}});
                break;
            default:
                break;
        }
    }

    std::ostream& out_;
    HeadlessSession session_;
    Presenter presenter_;
    ReplayOutput output_;
};

}  // namespace

int playReplay(std::istream& script, std::ostream& out, RandomSource* random, ReplayOutput output) {
    ReplayRunner runner(out, random, output);
    std::string line;
    std::uint64_t number = 0;  // a script may run to billions of lines
    // Output that cannot be written stops the script at once: nothing is
    // played into nothing.
    while (out && !runner.ended() && std::getline(script, line)) {
        ++number;
        std::string_view content = line;
        if (number == 1 && content.starts_with(kByteOrderMark)) {
            content.remove_prefix(kByteOrderMark.size());
        }
        content = trimmed(content);
        if (content.empty() || content.front() == '#') continue;
        if (auto error = runner.play(content)) {
            emit(out, {{"error", error->reason}, {"line", number}});
            return 2;
        }
        runner.say();
    }
    return 0;
}

}  // namespace grindstar
