#include "tools/soak/player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/control_visit.h"
#include "core/screen_names.h"
#include "screens/compete/events.h"
#include "screens/rules.h"

namespace grindstar::soak {
namespace {

using namespace std::string_view_literals;

// Names a player might type, hostile ones among them.
constexpr std::array<std::string_view, 12> kNames{"zorp",
                                                  "zorp",
                                                  "Kim",
                                                  "",
                                                  "   ",
                                                  "Zorp",
                                                  "<b>bold</b> &amp; <img src=x>",
                                                  "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc",
                                                  "\xf0\x9f\x9b\xb9 e\xcc\x81",
                                                  "tab\there",
                                                  "nul\0inside"sv,
                                                  "zorp "};

constexpr int kTvForTelevision = rules::kTelevisionAbove + 1;
constexpr int kStyleForDemos = rules::kDemosFrom;

struct StrategyShare {
    Strategy strategy;
    std::string_view name;
    int perMille;
};

constexpr std::array<StrategyShare, 7> kShares{{
    {Strategy::wander, "wander", 250},
    {Strategy::xGames, "X-Games", 650},
    {Strategy::marathon, "marathon", 20},
    {Strategy::cashLimit, "cash limit", 25},
    {Strategy::styleLimit, "style limit", 25},
    {Strategy::tvLimit, "TV limit", 27},
    {Strategy::hallOfFameLimit, "hall of fame limit", 3},
}};
constexpr std::array<Strategy, kShares.size()> kStrategies = [] {
    std::array<Strategy, kShares.size()> strategies{};
    for (std::size_t i = 0; i < kShares.size(); ++i) strategies[i] = kShares[i].strategy;
    return strategies;
}();

bool isCompetition(std::string_view screen) {
    if (xGamesEvent().screen == screen) return true;
    const auto events = ordinaryEvents();
    return std::any_of(events.begin(), events.end(),
                       [screen](const EventDescriptor& event) { return event.screen == screen; });
}

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

class Player {
public:
    Player(std::uint64_t seed, Strategy strategy) : random_(seed), strategy_(strategy) {
        closeRate_ = std::uniform_real_distribution<double>(0.0005, 0.02)(random_);
        // Some wanderers drift; others lean towards the X-Games.
        purpose_ = std::uniform_real_distribution<double>(0.0, 0.9)(random_);
        noise_ = std::uniform_real_distribution<double>(0.0, 0.04)(random_);
        rich_ = strategy != Strategy::xGames || unit() < 0.5;
        switch (strategy) {
            case Strategy::marathon:
                competitionsWanted_ = 100 + pick(150);
                break;
            case Strategy::xGames:
                competitionsWanted_ = 1 + pick(5);
                break;
            default:
                competitionsWanted_ = 1;
                break;
        }
        name_ = rich_ ? "zorp" : std::string(kNames[2 + static_cast<std::size_t>(pick(9))]);
    }

    Event next(Game& game) {
        noteRefusals(game);
        const Screen* shown = nullptr;
        for (const Screen* screen : game.screens()) {
            if (screen->visible()) shown = screen;
        }
        if (strategy_ == Strategy::wander) return wander(game, shown);
        if (shown == nullptr) return anyControl(game);
        if (unit() < noise_) return noise(game, *shown);
        if (auto planned = plan(game.career(), *shown)) return *planned;
        // A dead end: a summary with no event chosen, or a trick selection
        // that no five tricks fit. The player gives up and closes the window.
        deadEnd_ = true;
        return {.kind = Event::Kind::close, .screen = shown->name()};
    }

    bool deadEnd() const { return deadEnd_; }

private:
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    int pick(std::size_t highest) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(highest))(random_);
    }
    template <std::size_t N>
    std::string_view pickFrom(const std::array<std::string_view, N>& choices) {
        return choices[static_cast<std::size_t>(pick(N - 1))];
    }

    static Event click(const Screen& screen, std::string_view control) {
        return {
            .kind = Event::Kind::click, .screen = screen.name(), .control = std::string(control)};
    }

    // The grinders are done once the game refuses their field's next step.
    void noteRefusals(const Game& game) {
        refused_ = !game.refusals().empty();
        for (const Refusal& refusal : game.refusals()) {
            if (refusal.field && refusal.field == goalField()) goalDone_ = true;
        }
    }

    std::optional<Field> goalField() const {
        switch (strategy_) {
            case Strategy::cashLimit:
                return Field::cash;
            case Strategy::styleLimit:
                return Field::stylePoints;
            case Strategy::tvLimit:
                return Field::tvPoints;
            case Strategy::hallOfFameLimit:
                return Field::hallOfFamePoints;
            default:
                return std::nullopt;
        }
    }

    // ---- Random play ----

    Event wander(Game& game, const Screen* shown) {
        const double roll = unit();
        if (roll < closeRate_ && shown != nullptr) {
            return {.kind = Event::Kind::close, .screen = shown->name()};
        }
        if (roll < 0.04) return {.kind = Event::Kind::wait, .milliseconds = pick(2000)};
        if (roll < 0.07) return typeName(kNames[static_cast<std::size_t>(pick(kNames.size() - 1))]);
        if (roll < 0.12 || shown == nullptr) return anyControl(game);
        if (unit() < purpose_) {
            if (auto towards = plan(game.career(), *shown)) return *towards;
        }
        return anyLiveControl(game, *shown);
    }

    Event noise(Game& game, const Screen& shown) {
        const double roll = unit();
        if (roll < 0.1) return {.kind = Event::Kind::wait, .milliseconds = pick(1000)};
        if (roll < 0.2) return typeName(kNames[static_cast<std::size_t>(pick(kNames.size() - 1))]);
        if (roll < 0.4) return anyControl(game);
        Event any = anyLiveControl(game, shown);
        // Television is a door with no way back: not before the career is
        // ready for it.
        if (screens::Form11 == shown.name() && any.control == "Command6" && !readyForTelevision()) {
            any.control = "Command4";
        }
        return any;
    }

    bool readyForTelevision() const {
        return (goalDone_ || !goalField()) && competitions_ >= competitionsWanted_;
    }

    static Event typeName(std::string_view name) {
        return {.kind = Event::Kind::type,
                .screen = std::string(screens::Form1.view()),
                .control = "Text1",
                .text = std::string(name)};
    }

    Event anyLiveControl(Game& game, const Screen& shown) {
        std::vector<const Control*> live;
        for (const auto& control : shown.controls()) {
            if (takesClicks(*control) && control->enabled()) {
                live.push_back(control.get());
            }
        }
        if (live.empty()) return anyControl(game);
        return click(shown, live[static_cast<std::size_t>(pick(live.size() - 1))]->name());
    }

    // A click anywhere: hidden screens and disabled controls included.
    Event anyControl(Game& game) {
        const ScreenName name =
            screens::all[static_cast<std::size_t>(pick(screens::all.size() - 1))];
        const Screen& screen = game.screen(name);
        const auto& controls = screen.controls();
        if (controls.empty()) return {.kind = Event::Kind::wait, .milliseconds = 1};
        return click(screen, controls[static_cast<std::size_t>(pick(controls.size() - 1))]->name());
    }

    // ---- Play with a purpose ----

    // The next step towards what this career is after, or nothing when the
    // shown screen offers no way on.
    std::optional<Event> plan(const Career& career, const Screen& shown) {
        const std::string_view name = shown.name();
        if (screens::frmSplash == name || screens::tv == name) return click(shown, "Command1");
        if (screens::Form6 == name) {
            // With no event of that name chosen, the summary leads nowhere.
            if (eventNamed(career.eventName) == nullptr) return std::nullopt;
            return click(shown, "Command1");
        }
        if (screens::Form1 == name) {
            if (shown.control<TextBox>("Text1").text() != name_) return typeName(name_);
            return click(shown, "Command1");
        }
        if (screens::Form2 == name || screens::Form3 == name) {
            if (unit() < 0.5) return click(shown, numbered("Option", 1 + pick(3)));
            return click(shown, "Command1");
        }
        if (screens::Form4 == name) return chooseEvent(career, shown);
        if (screens::form5 == name) return chooseTricks(career, shown, rules::kTricks);
        if (screens::Form16 == name) return chooseTricks(career, shown, rules::kXGamesTricks);
        if (isCompetition(name)) return theEnabledButton(shown);
        if (screens::Form11 == name) return office(career, shown);
        if (screens::practice == name || screens::demo == name || screens::trucks1 == name ||
            screens::wheels == name) {
            return errand(career, shown);
        }
        if (screens::bcred == name) {
            if (!askedFinalScore_) {
                askedFinalScore_ = true;
                return click(shown, "Command1");
            }
            return click(shown, "Command2");
        }
        if (screens::cred == name) {
            if (unit() < 0.5)
                return Event{.kind = Event::Kind::wait, .milliseconds = 200 * pick(5)};
            return click(shown, "Command1");
        }
        return std::nullopt;
    }

    std::optional<Event> chooseEvent(const Career& career, const Screen& shown) {
        if (career.hallOfFamePoints >= rules::kMoreEventsFrom && unit() < 0.1)
            return click(shown, "Command2");
        // "ok" with no event chosen would leave the summary screen with
        // nowhere to go.
        if (career.eventName.empty() || unit() < 0.4) {
            std::vector<std::string> open;
            for (int option = 1; option <= 8; ++option) {
                const std::string each = numbered("Option", option);
                if (shown.control<OptionButton>(each).enabled()) open.push_back(each);
            }
            return click(shown, open[static_cast<std::size_t>(pick(open.size() - 1))]);
        }
        return click(shown, "Command1");
    }

    std::optional<Event> chooseTricks(const Career& career, const Screen& shown,
                                      const rules::TrickTable& tricks) {
        if (career.tricksChosen >= 5) return click(shown, "cmdb");
        if (career.tricksChosen == 0) {
            planned_ = affordableTricks(career.skillPointsLeft, tricks);
            if (planned_.empty()) return std::nullopt;
        }
        for (int row : planned_) {
            const std::string option = numbered("Option", row);
            if (shown.control<OptionButton>(option).enabled()) return click(shown, option);
        }
        // Something else was picked meanwhile: start afresh.
        return click(shown, "Command1");
    }

    // Five rows whose costs fit the budget, drawn at random; none when no
    // five fit.
    std::vector<int> affordableTricks(int budget, const rules::TrickTable& tricks) {
        // What a player reads off the screen: each row's cost.
        const auto cost = [&tricks](int row) {
            return tricks[static_cast<std::size_t>(row - 1)].cost;
        };
        std::array<int, kTricksPerSelection> rows{1, 2, 3, 4, 5, 6, 7};
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::shuffle(rows.begin(), rows.end(), random_);
            int total = 0;
            for (std::size_t i = 0; i < 5; ++i) total += cost(rows[i]);
            if (total <= budget) return {rows.begin(), rows.begin() + 5};
        }
        // The five cheapest, when they fit.
        std::sort(rows.begin(), rows.end(), [&cost](int a, int b) { return cost(a) < cost(b); });
        int total = 0;
        for (std::size_t i = 0; i < 5; ++i) total += cost(rows[i]);
        if (total <= budget) return {rows.begin(), rows.begin() + 5};
        return {};
    }

    // A competition screen has one button enabled at a time: the next run,
    // "Final Score" (Command4) or "Continue".
    Event theEnabledButton(const Screen& shown) {
        for (int button = 1; button <= 5; ++button) {
            const std::string name = numbered("Command", button);
            if (!shown.control<CommandButton>(name).enabled()) continue;
            if (button == 4) ++competitions_;
            return click(shown, name);
        }
        return click(shown, "Command1");
    }

    // ---- The office and its errands ----

    // What the player goes to an activity screen for, and when it is done.
    struct Errand {
        ScreenName screen = screens::Form11;
        std::array<std::string_view, 2> options{};  // selected before each press
        bool (*more)(const Career&) = nullptr;      // presses again while true
        bool untilGoal = false;                     // and until the goal's refusal
    };

    static bool poorOrRich(const Career& c) { return c.cash > 0 && c.cash <= 30'000; }

    std::optional<Event> office(const Career& career, const Screen& shown) {
        const bool competed = competitions_ >= competitionsWanted_;
        const bool goalDone = goalDone_ || !goalField();
        // A few detours on the way, as players do.
        if (unit() < 0.05) return click(shown, pickFrom(std::array{"Command4"sv, "Command5"sv}));
        if (readyForTelevision() && unit() < 0.02) {
            errand_ = Errand{.screen = unit() < 0.5 ? screens::trucks1 : screens::wheels,
                             .options = {unit() < 0.5 ? "Option1"sv : "Option2"sv},
                             .more = [](const Career& c) { return c.cash > 20; }};
            return leaveFor(shown);
        }
        if (!goalDone) {
            if (auto toward = towardTheGoal(career, shown)) return toward;
        }
        if (!competed) return compete(shown);
        return towardTelevision(career, shown);
    }

    static Event compete(const Screen& shown) { return click(shown, "Command2"); }

    // Television once the TV points are there; until then demos, the practice
    // that opens them, and competitions that pay for the practice.
    Event towardTelevision(const Career& career, const Screen& shown) {
        if (career.tvPoints >= kTvForTelevision) return click(shown, "Command6");
        if (career.stylePoints >= kStyleForDemos && career.cash > 0) {
            errand_ = Errand{.screen = screens::demo,
                             .options = {"Option1", "Option8"},
                             .more = [](const Career& c) {
                                 return c.tvPoints < kTvForTelevision && c.cash > 0;
                             }};
            return leaveFor(shown);
        }
        if (career.cash > 0) {
            errand_ = Errand{
                .screen = screens::practice, .options = {"Option8"}, .more = [](const Career& c) {
                    return c.stylePoints < kStyleForDemos && c.cash > 0;
                }};
            return leaveFor(shown);
        }
        return compete(shown);
    }

    std::optional<Event> towardTheGoal(const Career& career, const Screen& shown) {
        // A goal whose errands come back empty-handed again and again is out
        // of reach: the career goes on to the X-Games instead.
        emptyErrands_ = pressed_ ? 0 : emptyErrands_ + 1;
        pressed_ = true;
        if (emptyErrands_ > 3) {
            goalDone_ = true;
            return std::nullopt;
        }
        const std::optional<Event> leave = goalErrand(career, shown);
        errand_.untilGoal = true;
        return leave;
    }

    std::optional<Event> goalErrand(const Career& career, const Screen& shown) {
        switch (strategy_) {
            case Strategy::cashLimit:
                // Demos until the cash would pass the limit; wheels when the
                // style points run short of the demo door.
                if (career.stylePoints >= kStyleForDemos) {
                    errand_ = Errand{.screen = screens::demo,
                                     .options = {"Option1", "Option8"},
                                     .more = [](const Career& c) { return c.cash > 0; }};
                } else {
                    errand_ = Errand{
                        .screen = screens::wheels,
                        .options = {"Option2"},
                        .more = [](const Career& c) { return c.cash > 0 && c.stylePoints < 500; }};
                }
                return leaveFor(shown);
            case Strategy::styleLimit:
                // Wheels pay twice their price in style points; when the
                // cash runs out, demos turn some style points back into it.
                if (career.cash > 20 || career.stylePoints < kStyleForDemos) {
                    errand_ = Errand{.screen = screens::wheels,
                                     .options = {"Option2"},
                                     .more = [](const Career& c) { return c.cash > 20; }};
                } else {
                    errand_ = Errand{.screen = screens::demo,
                                     .options = {"Option1", "Option8"},
                                     .more = [](const Career& c) {
                                         return c.cash < 2'000 && c.stylePoints > 0;
                                     }};
                }
                return leaveFor(shown);
            case Strategy::tvLimit:
                // Demos pay cash as well as TV points: spend it on trucks
                // before it could reach its own limit.
                if (career.cash > 30'000 || career.stylePoints < kStyleForDemos) {
                    errand_ = Errand{.screen = screens::trucks1,
                                     .options = {"Option4"},
                                     .more = [](const Career& c) { return c.cash > 1'000; }};
                } else {
                    errand_ = Errand{.screen = screens::demo,
                                     .options = {"Option1", "Option8"},
                                     .more = poorOrRich};
                }
                return leaveFor(shown);
            case Strategy::hallOfFameLimit:
                // Practice while there is cash and room for the style points
                // it brings; demos turn style points back into cash while
                // the TV points allow; competitions for the rest.
                if (career.cash > 0 && career.stylePoints < 32'000) {
                    errand_ = Errand{.screen = screens::practice,
                                     .options = {"Option8"},
                                     .more = [](const Career& c) {
                                         return c.cash > 0 && c.stylePoints < 32'700;
                                     }};
                    return leaveFor(shown);
                }
                if (career.tvPoints < 32'000 && career.cash > 0 &&
                    career.stylePoints >= kStyleForDemos) {
                    errand_ =
                        Errand{.screen = screens::demo,
                               .options = {"Option1", "Option8"},
                               .more = [](const Career& c) {
                                   return c.cash > 0 && c.tvPoints < 32'600 && c.stylePoints > 0;
                               }};
                    return leaveFor(shown);
                }
                return compete(shown);
            default:
                return std::nullopt;
        }
    }

    Event leaveFor(const Screen& shown) {
        pressed_ = false;
        if (screens::practice == errand_.screen) return click(shown, "Command8");
        if (screens::demo == errand_.screen) return click(shown, "Command9");
        if (screens::trucks1 == errand_.screen) return click(shown, "Command11");
        return click(shown, "Command7");
    }

    // On an activity screen: select, press while the errand wants more, then
    // back to the office. Every activity screen has its action on Command1
    // and its way back on Command2.
    std::optional<Event> errand(const Career& career, const Screen& shown) {
        const bool mine = errand_.screen == shown.name() && errand_.more != nullptr;
        // A refusal ends the errand: the player has been told why.
        if (!mine || refused_ || !errand_.more(career) || (errand_.untilGoal && goalDone_)) {
            errand_ = Errand{};
            return click(shown, "Command2");
        }
        for (std::string_view option : errand_.options) {
            if (!option.empty() && !shown.control<OptionButton>(option).value()) {
                return click(shown, option);
            }
        }
        pressed_ = true;
        return click(shown, "Command1");
    }

    std::mt19937_64 random_;
    Strategy strategy_;
    double closeRate_ = 0;
    double purpose_ = 0;
    double noise_ = 0;
    bool rich_ = true;
    std::string name_;
    int competitionsWanted_ = 1;
    int competitions_ = 0;
    bool goalDone_ = false;
    bool deadEnd_ = false;
    bool askedFinalScore_ = false;
    std::vector<int> planned_;
    Errand errand_;
    bool refused_ = false;
    bool pressed_ = true;
    int emptyErrands_ = 0;
};

}  // namespace

std::span<const Strategy> allStrategies() {
    return kStrategies;
}

std::string_view describe(Strategy strategy) {
    for (const StrategyShare& share : kShares) {
        if (share.strategy == strategy) return share.name;
    }
    return "strategy";
}

Strategy strategyFor(std::uint64_t seed) {
    // Each seed's own first draw, so that neighbouring seeds mix well.
    std::mt19937_64 draw(seed ^ 0x9e3779b97f4a7c15ULL);
    int roll = static_cast<int>(draw() % 1000);
    for (const StrategyShare& share : kShares) {
        if (roll < share.perMille) return share.strategy;
        roll -= share.perMille;
    }
    return Strategy::wander;
}

CareerRun playCareer(std::uint64_t seed, std::size_t maxEvents) {
    CareerRun run;
    Referee referee;
    Player player(seed, strategyFor(seed));
    while (!referee.ended() && run.events.size() < maxEvents) {
        run.events.push_back(player.next(referee.game()));
        if (auto broken = referee.play(run.events.back())) {
            run.violation = Violation{run.events.size() - 1, *broken};
            break;
        }
    }
    run.invariantsChecked = referee.checks();
    run.ended = referee.ended();
    run.reached = referee.reached();
    run.deadEnd = player.deadEnd();
    return run;
}

}  // namespace grindstar::soak
