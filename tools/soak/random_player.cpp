/*
 * Plays random careers on a headless session, checks invariants after every event, and cuts a
 * failing event list down. Player draws each event from its own seeded generator, looking only at
 * which screen is visible and which controls are live. Referee snapshots the career and the
 * visible screen names, applies the event, collects the messages and runs its checks in a fixed
 * order, stopping at the first that fails. playRandomCareer alternates Player::next and
 * Referee::play on one referee, whose visit counter and check count carry over between events, so
 * events must go through play in order. playEvents replays a fixed list on a fresh referee, and
 * shrink calls it repeatedly on shorter lists.
 */
#include "tools/soak/random_player.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/career.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar::soak {

std::string Event::scriptLine() const {
    switch (kind) {
        case Kind::click:
            return "click " + screen + " " + control;
        case Kind::type:
            return "type " + screen + " " + control + " " +
                   nlohmann::json(text).dump(-1, ' ', false,
                                             nlohmann::json::error_handler_t::replace);
        case Kind::wait:
            return "wait " + std::to_string(milliseconds);
        case Kind::close:
            return "close " + screen;
    }
    // Only a kind outside the four enumerators reaches here, and it yields an empty line.
    return {};
}

namespace {

// Names a player might type, hostile ones among them.
const std::array<std::string_view, 12> kNames{"zorp",
                                              "zorp",
                                              "Kim",
                                              "",
                                              "   ",
                                              "Zorp",
                                              "<b>bold</b> &amp; <img src=x>",
                                              "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc",
                                              "\xf0\x9f\x9b\xb9 e\xcc\x81",
                                              "tab\there",
                                              std::string_view("nul\0inside", 10),
                                              "zorp "};

// Messages that refuse an action: a refusal must leave the career as it was.
bool isRefusal(const std::string& message) {
    // Compared whole, trailing spaces included, so a message differing by one character is not a
    // refusal.
    static constexpr std::array<std::string_view, 5> kRefusals{
        "you have not much money left, try working.",
        "sorry dont have enough cash.  try competing.",
        "sorry you do not have enough tv points to do demos. you need to do more demos ",
        "sorry you do not have enough style points to do demos. you need a bit more practice ",
        "sorry you need atleast 40 or more hall of fame points to get more events"};
    // This family of refusals varies in its tail, so only its opening is matched.
    if (message.starts_with("Sorry, that would take your ")) return true;
    return std::find(kRefusals.begin(), kRefusals.end(), message) != kRefusals.end();
}

// Takes a screen name and is used both for the screen an event targets and for the one shown after
// it.
bool isCompetition(std::string_view screen) {
    static constexpr std::array<std::string_view, 9> kScreens{
        "Form7", "Form8", "Form9", "Form10", "Form12", "Form13", "Form14", "Form15", "xgame"};
    return std::find(kScreens.begin(), kScreens.end(), screen) != kScreens.end();
}

// "Final Score" records the runs as shown and their total before it pays the
// prize, so a refused prize leaves those recorded.
Career withRunsRecorded(Career expected, const Career& after, const Event& event) {
    // Any other event, and a Final Score click off a competition screen, expects the career
    // unchanged. For Final Score the three runs and each table's total are copied from after, so
    // the later whole-career comparison ignores just those fields; every other field of each score
    // table must still match.
    if (!isCompetition(event.screen) || event.control != "Command4") return expected;
    expected.finalRun1 = after.finalRun1;
    expected.finalRun2 = after.finalRun2;
    expected.finalRun3 = after.finalRun3;
    for (RunScores Career::*scores :
         {&Career::supermarketScores, &Career::localScores, &Career::skateJamScores,
          &Career::vertScores, &Career::semiProScores, &Career::skateMagScores,
          &Career::regionalScores, &Career::englishVertScores, &Career::xGamesScores}) {
        (expected.*scores).total = (after.*scores).total;
    }
    return expected;
}

// Plays events one at a time on a fresh run and checks the invariants after
// each one.
class Referee {
public:
    // Each referee starts its own game, so every career and every replay begins on a fresh run.
    Referee() { session_.game().start(); }

    bool ended() { return session_.game().ended(); }
    bool reachedXGames() const { return reachedXGames_; }
    std::uint64_t checks() const { return checks_; }
    Game& game() { return session_.game(); }

    // Plays the event; returns the invariant it broke, if any.
    std::optional<std::string> play(const Event& event) {
        // Copied by value, because the session's career changes in place while the event runs.
        const Career before = session_.career();
        const std::vector<std::string> visibleBefore = visibleScreens();
        // A wait never sets the result, so the ignored-input check cannot fail on a wait.
        InputResult result = InputResult::done;
        switch (event.kind) {
            case Event::Kind::click:
                result = game().click(event.screen, event.control);
                break;
            case Event::Kind::type:
                result = game().type(event.screen, event.control, event.text);
                break;
            case Event::Kind::close:
                result = game().close(event.screen);
                break;
            case Event::Kind::wait:
                // Moves the front end's clock on by the given milliseconds, so timers due in that
                // span run.
                session_.frontEnd().advance(game(), event.milliseconds);
                break;
        }
        // Messages gathered after the input; check scans them for handler failures and refusals.
        const std::vector<std::string> messages = session_.frontEnd().takeMessages();
        return check(event, result, before, visibleBefore, messages);
    }

private:
    // Names in the game's screen order; comparing two such vectors catches a screen shown, hidden
    // or reordered.
    std::vector<std::string> visibleScreens() {
        std::vector<std::string> names;
        for (const Screen* screen : game().screens()) {
            if (screen->visible()) names.push_back(screen->name());
        }
        return names;
    }

    // Unchecked downcast: the named control must exist on the screen and be a T.
    template <class T>
    const T& control(const Screen& screen, const std::string& name) {
        return static_cast<const T&>(*screen.find(name));
    }

    // Checks run in a fixed order and the first failure returns, so checks_ counts every check
    // reached, passed ones included, and none after a failure. The name-field checks run even
    // after the game ends; the screen checks do not.
    std::optional<std::string> check(const Event& event, InputResult result, const Career& before,
                                     const std::vector<std::string>& visibleBefore,
                                     const std::vector<std::string>& messages) {
        const Career& after = session_.career();
        auto fail = [](std::string what) { return std::optional<std::string>(std::move(what)); };

        ++checks_;
        for (const std::string& message : messages) {
            if (message.starts_with("Sorry, something went wrong")) {
                return fail("no handler fails: " + message);
            }
        }
        ++checks_;
        // A result other than done means the game ignored the input; then neither the career nor
        // the visible screen names may differ.
        if (result != InputResult::done && (after != before || visibleScreens() != visibleBefore)) {
            return fail("an ignored input changes nothing");
        }
        ++checks_;
        // The emptiness test matters: all_of is true on no messages, which would make every silent
        // step count as a refusal.
        if (!messages.empty() && std::all_of(messages.begin(), messages.end(), isRefusal) &&
            after != withRunsRecorded(before, after, event)) {
            return fail("a refused action changes no career field");
        }
        ++checks_;
        // A wait carries an empty screen name, which never matches, so a name changed while time
        // passes fails here.
        if (after.skaterName != before.skaterName && event.screen != "Form1") {
            return fail("only the name screen names the skater");
        }
        ++checks_;
        if (after.sponsorName != before.sponsorName && event.screen != "Form2") {
            return fail("only the sponsor screen chooses the sponsor");
        }
        ++checks_;
        if (after.setupName != before.setupName && event.screen != "Form3") {
            return fail("only the setup screen chooses the setup");
        }
        ++checks_;
        if (after.eventName != before.eventName && event.screen != "Form4") {
            return fail("only event selection chooses the event");
        }
        // Once the program ends the screens may all be hidden, so no screen checks apply.
        if (ended()) return std::nullopt;

        const std::vector<std::string> visible = visibleScreens();
        ++checks_;
        // Tested before front() so an empty list is never read.
        if (visible.size() != 1) return fail("exactly one screen is shown");
        const std::string& shown = visible.front();
        const Screen& screen = *game().screen(shown);

        // The two trick selection screens, spelled as the game names them. The disabled rows among
        // Option1 to Option7 are counted as the tricks picked.
        if (shown == "form5" || shown == "Form16") {
            const bool xGames = shown == "Form16";
            const TrickFields& charged = xGames ? after.xGamesTrickCharged : after.trickCharged;
            int disabled = 0;
            for (int row = 1; row <= 7; ++row) {
                if (!control<OptionButton>(screen, "Option" + std::to_string(row)).enabled()) {
                    ++disabled;
                }
            }
            ++checks_;
            if (after.tricksChosen != disabled) {
                return fail("tricksChosen equals the number of tricks picked");
            }
            int spent = 0;
            // Example: skillPoints 20 and charged costs 3, 5 and zeros give 8 spent, so
            // skillPointsLeft must be 12.
            for (Integer each : charged) spent += each;
            ++checks_;
            if (after.skillPointsLeft != after.skillPoints - spent) {
                return fail("skillPointsLeft is the budget less the costs charged");
            }
        }

        if (isCompetition(shown)) {
            int enabled = 0;
            // Command1 to Command5 must all exist on a competition screen.
            for (int button = 1; button <= 5; ++button) {
                if (control<CommandButton>(screen, "Command" + std::to_string(button)).enabled()) {
                    ++enabled;
                }
            }
            ++checks_;
            if (enabled != 1) return fail("a competition screen has one button enabled");
            if (shown == "xgame") reachedXGames_ = true;
            // A visit begins whenever the shown screens differ from before the event; staying on
            // one screen, waits included, keeps counting.
            if (visibleBefore != visible) prizesThisVisit_ = 0;
            // Every prize pays skill points, and nothing else on a
            // competition screen does.
            if (after.skillPointsLeft > before.skillPointsLeft) ++prizesThisVisit_;
            ++checks_;
            if (prizesThisVisit_ > 1) return fail("a competition pays its prize once per visit");
        }

        if (shown == "Form11") {
            ++checks_;
            if (after.skillPoints < 0 || after.skillPointsLeft < 0) {
                return fail("the office never holds a negative budget");
            }
        }
        return std::nullopt;
    }

    HeadlessSession session_;
    // Survives between events and is reset only when the shown screens change.
    int prizesThisVisit_ = 0;
    // Stays true once the X-Games screen has been shown.
    bool reachedXGames_ = false;
    // Total over the whole career, not per event.
    std::uint64_t checks_ = 0;
};

// Chooses the next event from what is on screen.
class Player {
public:
    // Both rates are drawn before any event, in this order, so a seed fixes the close rate, the
    // purpose and every later draw; reordering these lines changes what every seed plays. The
    // close rate falls between 0.0005 and 0.02.
    explicit Player(std::uint64_t seed) : random_(seed) {
        closeRate_ = std::uniform_real_distribution<double>(0.0005, 0.02)(random_);
        // Some careers wander; others head for the X-Games, so that the
        // deep end of the game is played as often as the shallow one.
        purpose_ = std::uniform_real_distribution<double>(0.0, 0.9)(random_);
    }

    Event next(Game& game) {
        // One roll splits the kinds: below closeRate_ a close, below 0.04 a wait of up to 2000 ms,
        // below 0.07 a name typed into Form1, below 0.12 a click anywhere, otherwise play on the
        // shown screen. Example: closeRate_ 0.01 and roll 0.03 give a wait.
        const double roll = unit();
        const Screen* shown = nullptr;
        for (const Screen* screen : game.screens()) {
            // Keeps the last visible screen in the game's order if more than one is shown.
            if (screen->visible()) shown = screen;
        }
        // With no screen shown a close roll falls through to a wait, because closeRate_ never
        // reaches 0.04.
        if (roll < closeRate_ && shown != nullptr) {
            return {.kind = Event::Kind::close, .screen = shown->name()};
        }
        if (roll < 0.04) {
            return {.kind = Event::Kind::wait, .milliseconds = pick(2000)};
        }
        if (roll < 0.07) {
            // Typed into Form1 whether or not Form1 is shown.
            return {.kind = Event::Kind::type,
                    .screen = "Form1",
                    .control = "Text1",
                    .text = std::string(kNames[pick(kNames.size() - 1)])};
        }
        if (roll < 0.12 || shown == nullptr) return anyControl(game);
        // A second draw; since purpose_ stays below 0.9, even the most purposeful career plays at
        // least a tenth of these events at random.
        if (unit() < purpose_) {
            if (auto towards = towardsTheEnd(*shown)) return *towards;
        }
        std::vector<const Control*> live;
        for (const auto& control : shown->controls()) {
            const auto kind = control->kind();
            // Only enabled buttons and option buttons are candidates; controls of other kinds are
            // skipped.
            if ((kind == Control::Kind::button || kind == Control::Kind::option) &&
                control->enabled()) {
                live.push_back(control.get());
            }
        }
        // A screen with nothing live gets a click anywhere instead.
        if (live.empty()) return anyControl(game);
        const Control* chosen = live[pick(live.size() - 1)];
        return {.kind = Event::Kind::click, .screen = shown->name(), .control = chosen->name()};
    }

private:
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    // Inclusive at both ends; callers pass the last valid index, such as size() - 1.
    int pick(std::size_t highest) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(highest))(random_);
    }

    // The controls that lead on towards the X-Games and the credits.
    std::optional<Event> towardsTheEnd(const Screen& shown) {
        // Three slots per screen; repeating a control weights it, so on Form11 Command9 is chosen
        // two times in three and on tv Command1 always.
        struct Lead {
            std::string_view screen;
            std::array<std::string_view, 3> controls;
        };
        static constexpr std::array<Lead, 5> kLeads{{
            {"Form11", {"Command9", "Command6", "Command9"}},
            {"demo", {"Option8", "Command1", "Command2"}},
            {"tv", {"Command1", "Command1", "Command1"}},
            {"bcred", {"Command1", "Command2", "Command2"}},
            {"Form1", {"Command1", "Command1", "Command1"}},
        }};
        // Half the time on Form1 the name zorp is typed instead of a lead being clicked.
        if (shown.name() == "Form1" && unit() < 0.5) {
            return Event{
                .kind = Event::Kind::type, .screen = "Form1", .control = "Text1", .text = "zorp"};
        }
        // Screens without a lead give nothing, and next falls back to a random live control.
        for (const Lead& lead : kLeads) {
            if (lead.screen != shown.name()) continue;
            const std::string_view control = lead.controls[pick(lead.controls.size() - 1)];
            return Event{.kind = Event::Kind::click,
                         .screen = shown.name(),
                         .control = std::string(control)};
        }
        return std::nullopt;
    }

    // A click anywhere: hidden screens and disabled controls included.
    Event anyControl(Game& game) {
        // A drawn name can lack a screen or controls; then a 1 ms wait is returned, so the player
        // always yields an event.
        static constexpr std::array<std::string_view, 26> kScreens{
            "frmSplash", "Form1",  "Form2", "Form3", "Form6",    "Form11",   "Form4",
            "form5",     "Form7",  "Form8", "Form9", "Form10",   "Form12",   "Form13",
            "Form14",    "Form15", "xgame", "tv",    "Form16",   "practice", "demo",
            "trucks1",   "wheels", "bcred", "cred",  "frmSplash"};
        const std::string_view name = kScreens[pick(kScreens.size() - 1)];
        Screen* screen = game.screen(name);
        if (screen == nullptr || screen->controls().empty()) {
            return {.kind = Event::Kind::wait, .milliseconds = 1};
        }
        const auto& controls = screen->controls();
        return {.kind = Event::Kind::click,
                .screen = std::string(name),
                .control = controls[pick(controls.size() - 1)]->name()};
    }

    // Besides what is on screen, the player's only source of choices; seeded from the seed alone.
    std::mt19937_64 random_;
    double closeRate_;
    double purpose_;
};

}  // namespace

// The event is appended before it is played, so a violation's index points at the event that broke
// it. Stops at the end of the program, at maxEvents or at the first violation, and records the
// checks run so far.
CareerRun playRandomCareer(std::uint64_t seed, std::size_t maxEvents) {
    CareerRun run;
    Referee referee;
    Player player(seed);
    while (!referee.ended() && run.events.size() < maxEvents) {
        run.events.push_back(player.next(referee.game()));
        if (auto broken = referee.play(run.events.back())) {
            run.violation = Violation{run.events.size() - 1, *broken};
            break;
        }
    }
    run.invariantsChecked = referee.checks();
    run.ended = referee.ended();
    run.reachedXGames = referee.reachedXGames();
    return run;
}

// Events after the program ends are left out of run.events. reachedXGames stays false here; only
// playRandomCareer sets it.
CareerRun playEvents(const std::vector<Event>& events) {
    CareerRun run;
    Referee referee;
    for (const Event& event : events) {
        if (referee.ended()) break;
        run.events.push_back(event);
        if (auto broken = referee.play(event)) {
            run.violation = Violation{run.events.size() - 1, *broken};
            break;
        }
    }
    run.invariantsChecked = referee.checks();
    run.ended = referee.ended();
    return run;
}

// Any broken invariant counts as failing, not only the one first seen. A passing list comes back
// unchanged, and a one-event list skips the loop because chunk starts at zero.
std::vector<Event> shrink(std::vector<Event> events) {
    auto fails = [](const std::vector<Event>& candidate) {
        return playEvents(candidate).violation.has_value();
    };
    if (!fails(events)) return events;
    // Everything after the failing event is noise.
    events.resize(playEvents(events).violation->eventIndex + 1);
    // At each chunk size, windows of that many events are removed in turn. Example: 6 events give
    // chunks 3 then 1; at chunk 3, removing events 0 to 2 is tried, then events 3 to 5.
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            std::vector<Event> candidate;
            candidate.reserve(events.size());
            candidate.insert(candidate.end(), events.begin(), events.begin() + start);
            const std::size_t stop = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + stop, events.end());
            // On success start stays put, since the events after the removed window have slid into
            // it.
            if (fails(candidate)) {
                events = std::move(candidate);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return events;
}

}  // namespace grindstar::soak
