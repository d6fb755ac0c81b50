/*
 * Judges each input of a headless career against a table of invariants and records which parts of
 * the game a run reached. Referee::play applies one event, then builds a Step holding the career
 * and visible screens before and after, the messages, the game's refusals, whether the program
 * ended, the one shown screen and its competition, and a prize count carried across events. Each
 * invariant reads that Step alone and answers kept, broken or not applicable; play records
 * coverage, then runs them in table order and reports the first broken one. playEvents replays a
 * list on a fresh session, and shrink cuts a failing list down while it still breaks the same
 * invariant.
 */
#include "tools/soak/referee.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/screen_names.h"
#include "screens/compete/events.h"
#include "screens/rules.h"

namespace grindstar::soak {
namespace {

// The competition screen of that name, from the event table.
const EventDescriptor* competitionOn(std::string_view screen) {
    // Ordinary events are searched first, then the X-Games; any other screen gives null, which is
    // how this code tells competition screens apart.
    for (const EventDescriptor& event : ordinaryEvents()) {
        if (event.screen == screen) return &event;
    }
    return xGamesEvent().screen == screen ? &xGamesEvent() : nullptr;
}

// Null is accepted because Step::shown is null unless exactly one screen is visible.
bool isTrickSelection(const Screen* screen) {
    return screen != nullptr &&
           (screens::form5 == screen->name() || screens::Form16 == screen->name());
}

bool has(const Step& step, RefusalKind kind) {
    return std::any_of(step.refusals.begin(), step.refusals.end(),
                       [kind](const Refusal& refusal) { return refusal.kind == kind; });
}

Verdict keptIf(bool kept) {
    return kept ? Verdict::kept : Verdict::broken;
}

// Only a Final Score click the game carried out counts, so an ignored click on a disabled button
// is neither a competition nor a prize to check.
bool isFinalScore(const Step& step) {
    return step.event.kind == Event::Kind::click && step.event.control == "Command4" &&
           step.result == InputResult::done && competitionOn(step.event.screen) != nullptr;
}

Verdict noHandlerFails(const Step& step) {
    return keptIf(std::none_of(step.messages.begin(), step.messages.end(), [](const auto& text) {
        return text.starts_with("Sorry, something went wrong");
    }));
}

Verdict anIgnoredInputChangesNothing(const Step& step) {
    // An ignored input must also show no message and raise no refusal, not just leave the career
    // and screens alone.
    if (step.result == InputResult::done) return Verdict::notApplicable;
    return keptIf(step.after == step.before && step.visibleAfter == step.visibleBefore &&
                  step.messages.empty() && step.refusals.empty());
}

Verdict everyRefusalIsTold(const Step& step) {
    if (step.refusals.empty()) return Verdict::notApplicable;
    // Counts only: two refusals with one message break it, whatever the texts say.
    return keptIf(step.messages.size() >= step.refusals.size());
}

// An input that did nothing but refuse (each message it showed is one of its
// refusals) leaves the career and the screens as they were.
Verdict aRefusedStepChangesNothing(const Step& step) {
    // Equal counts mean every message belongs to a refusal; an extra message shows something else
    // happened, and then the check does not apply. Nor does it apply when any refusal's kind may
    // change the career.
    if (step.refusals.empty() || step.messages.size() != step.refusals.size()) {
        return Verdict::notApplicable;
    }
    for (const Refusal& refusal : step.refusals) {
        if (!leavesCareerAsItWas(refusal.kind)) return Verdict::notApplicable;
    }
    return keptIf(step.after == step.before && step.visibleAfter == step.visibleBefore);
}

Verdict aRefusedTrickSelectionStartsAfresh(const Step& step) {
    if (!has(step, RefusalKind::tooManyTricks) && !has(step, RefusalKind::tooFewTricks) &&
        !has(step, RefusalKind::overBudget)) {
        return Verdict::notApplicable;
    }
    const Career& after = step.after;
    // The table is chosen by the screen the event targeted. After such a refusal the selection
    // must be back at its start: no tricks, no score, the whole budget left and nothing charged.
    const TrickFields& charged =
        screens::Form16 == step.event.screen ? after.xGamesTrickCharged : after.trickCharged;
    return keptIf(
        after.tricksChosen == 0 && after.trickScore == 0 &&
        after.skillPointsLeft == after.skillPoints &&
        std::all_of(charged.begin(), charged.end(), [](Integer each) { return each == 0; }));
}

// "Final Score" pays each part of the band's prize that fits in 16 bits, and
// refuses exactly the parts that do not.
Verdict aPrizePaysEachPartThatFits(const Step& step) {
    if (!isFinalScore(step)) return Verdict::notApplicable;
    const EventDescriptor& event = *competitionOn(step.event.screen);
    // The band comes from the competition's total after scoring; with no band the prize is all
    // zeros, so every part fits and none may be refused.
    const std::optional<std::size_t> band = rules::bandFor((step.after.*event.scores).total);
    const rules::Prize prize = band ? (*event.prizes)[*band] : rules::Prize{};
    struct Part {
        Integer Career::*field;
        int amount;
        Field name;
    };
    // The skill point part is checked against skillPointsLeft, the remaining budget, not
    // skillPoints.
    for (const Part& part :
         {Part{&Career::cash, prize.cash, Field::cash},
          Part{&Career::hallOfFamePoints, prize.hallOfFamePoints, Field::hallOfFamePoints},
          Part{&Career::skillPointsLeft, prize.skillPoints, Field::skillPoints}}) {
        // Each part is judged from its value before the step. Example: cash at kIntegerMax − 10
        // and a cash prize of 50 do not fit, so cash must stay as it was and a prizePartUnpaid
        // refusal naming cash must be present.
        const int before = step.before.*part.field;
        const bool fits = before + part.amount <= kIntegerMax;
        const bool refused = std::any_of(
            step.refusals.begin(), step.refusals.end(), [&part](const Refusal& refusal) {
                return refusal.kind == RefusalKind::prizePartUnpaid && refusal.field == part.name;
            });
        // refused == fits breaks both ways: a part that fits but was refused, or one that does not
        // fit yet has no refusal.
        if (step.after.*part.field != (fits ? before + part.amount : before) || refused == fits) {
            return Verdict::broken;
        }
    }
    return Verdict::kept;
}

// field is a pointer to a string member fixed at compile time. A wait carries an empty screen
// name, so any change to the field during a wait breaks the invariant.
template <std::string Career::*field>
Verdict onlyOneScreenWrites(const Step& step, ScreenName writer) {
    return keptIf(step.after.*field == step.before.*field || writer == step.event.screen);
}

Verdict onlyTheNameScreenNamesTheSkater(const Step& step) {
    return onlyOneScreenWrites<&Career::skaterName>(step, screens::Form1);
}
Verdict onlyTheSponsorScreenChoosesTheSponsor(const Step& step) {
    return onlyOneScreenWrites<&Career::sponsorName>(step, screens::Form2);
}
Verdict onlyTheSetupScreenChoosesTheSetup(const Step& step) {
    return onlyOneScreenWrites<&Career::setupName>(step, screens::Form3);
}
Verdict onlyEventSelectionChoosesTheEvent(const Step& step) {
    return onlyOneScreenWrites<&Career::eventName>(step, screens::Form4);
}

Verdict exactlyOneScreenIsShown(const Step& step) {
    // After the program ends no screen need be shown.
    if (step.ended) return Verdict::notApplicable;
    return keptIf(step.visibleAfter.size() == 1);
}

Verdict theGameEndsOnlyByExitOrACloseBox(const Step& step) {
    // Applies only to the step on which the program ends; every later step sees endedBefore set.
    if (!step.ended || step.endedBefore) return Verdict::notApplicable;
    return keptIf(step.event.kind == Event::Kind::close ||
                  (screens::cred == step.event.screen && step.event.control == "Command1"));
}

int tricksPicked(const Screen& screen) {
    int disabled = 0;
    // A row counts as picked when its option button is disabled.
    for (int row = 1; row <= kTricksPerSelection; ++row) {
        if (!screen.control<OptionButton>("Option" + std::to_string(row)).enabled()) ++disabled;
    }
    return disabled;
}

Verdict tricksChosenCountsTheTricksPicked(const Step& step) {
    if (!isTrickSelection(step.shown)) return Verdict::notApplicable;
    return keptIf(step.after.tricksChosen == tricksPicked(*step.shown));
}

Verdict skillPointsLeftIsTheBudgetLessTheCostsCharged(const Step& step) {
    if (!isTrickSelection(step.shown)) return Verdict::notApplicable;
    // Uses the shown screen rather than the event's screen, since a wait or a click elsewhere can
    // leave a selection screen shown.
    const TrickFields& charged = screens::Form16 == step.shown->name()
                                     ? step.after.xGamesTrickCharged
                                     : step.after.trickCharged;
    int spent = 0;
    for (Integer each : charged) spent += each;
    return keptIf(step.after.skillPointsLeft == step.after.skillPoints - spent);
}

Verdict aCompetitionScreenHasOneButtonEnabled(const Step& step) {
    if (step.shownCompetition == nullptr) return Verdict::notApplicable;
    int enabled = 0;
    // Command1 to Command5 must all be present on a competition screen.
    for (int button = 1; button <= 5; ++button) {
        if (step.shown->control<CommandButton>("Command" + std::to_string(button)).enabled()) {
            ++enabled;
        }
    }
    return keptIf(enabled == 1);
}

Verdict aCompetitionPaysItsPrizeOncePerVisit(const Step& step) {
    if (step.shownCompetition == nullptr) return Verdict::notApplicable;
    // prizesThisVisit is counted in play, where a rise in cash, hall of fame points or
    // skillPointsLeft counts as a prize.
    return keptIf(step.prizesThisVisit <= 1);
}

Verdict theOfficeNeverHoldsANegativeBudget(const Step& step) {
    if (step.shown == nullptr || !(screens::Form11 == step.shown->name())) {
        return Verdict::notApplicable;
    }
    return keptIf(step.after.skillPoints >= 0 && step.after.skillPointsLeft >= 0);
}

// Order matters: play reports the first broken invariant in this order, so a handler failure is
// named ahead of anything else broken on the same step, and shrink keeps only lists that break
// that same name.
constexpr std::array kInvariants{
    Invariant{"no handler fails", noHandlerFails},
    Invariant{"an ignored input changes nothing", anIgnoredInputChangesNothing},
    Invariant{"every refusal is told to the player", everyRefusalIsTold},
    Invariant{"a refused step changes nothing", aRefusedStepChangesNothing},
    Invariant{"a refused trick selection starts afresh", aRefusedTrickSelectionStartsAfresh},
    Invariant{"a prize pays each part that fits, and only those", aPrizePaysEachPartThatFits},
    Invariant{"only the name screen names the skater", onlyTheNameScreenNamesTheSkater},
    Invariant{"only the sponsor screen chooses the sponsor", onlyTheSponsorScreenChoosesTheSponsor},
    Invariant{"only the setup screen chooses the setup", onlyTheSetupScreenChoosesTheSetup},
    Invariant{"only event selection chooses the event", onlyEventSelectionChoosesTheEvent},
    Invariant{"exactly one screen is shown", exactlyOneScreenIsShown},
    Invariant{"the game ends only by \"exit\" or a close box", theGameEndsOnlyByExitOrACloseBox},
    Invariant{"tricksChosen equals the number of tricks picked", tricksChosenCountsTheTricksPicked},
    Invariant{"skillPointsLeft is the budget less the costs charged",
              skillPointsLeftIsTheBudgetLessTheCostsCharged},
    Invariant{"a competition screen has one button enabled", aCompetitionScreenHasOneButtonEnabled},
    Invariant{"a competition pays its prize once per visit", aCompetitionPaysItsPrizeOncePerVisit},
    Invariant{"the office never holds a negative budget", theOfficeNeverHoldsANegativeBudget},
};

}  // namespace

std::span<const Invariant> invariants() {
    return kInvariants;
}

// Starts the game at once, so the first event meets a started session.
Referee::Referee(SessionOptions options) : session_(std::move(options)) {
    session_.game().start();
}

// Pointers in the game's order; these vectors compare by the identity of the screens.
std::vector<const Screen*> Referee::visibleScreens() const {
    std::vector<const Screen*> shown;
    for (const Screen* screen : session_.game().screens()) {
        if (screen->visible()) shown.push_back(screen);
    }
    return shown;
}

std::optional<std::string> Referee::play(const Event& event) {
    Game& game = session_.game();
    const Career before = session_.career();
    const std::vector<const Screen*> visibleBefore = visibleScreens();
    // Captured so the end-of-game invariant applies only to the step that ends the program.
    const bool endedBefore = game.ended();
    InputResult result = InputResult::done;
    switch (event.kind) {
        case Event::Kind::click:
            result = game.click(event.screen, event.control);
            break;
        case Event::Kind::type:
            result = game.type(event.screen, event.control, event.text);
            break;
        case Event::Kind::close:
            result = game.close(event.screen);
            break;
        case Event::Kind::wait:
            session_.frontEnd().advance(game, event.milliseconds);
            break;
    }
    const std::vector<std::string> messages = session_.frontEnd().takeMessages();
    const std::vector<const Screen*> visibleAfter = visibleScreens();
    // Null when no screen or several are shown, which makes the screen invariants not applicable.
    const Screen* shown = visibleAfter.size() == 1 ? visibleAfter.front() : nullptr;
    const EventDescriptor* shownCompetition = shown ? competitionOn(shown->name()) : nullptr;

    // Every prize pays into the career, and nothing else on a competition
    // screen does.
    const Career& after = session_.career();
    // The reset comes before counting, so an event that moves onto a competition and pays at once
    // counts one prize. A rise in cash, hall of fame points or skillPointsLeft each counts.
    if (visibleAfter != visibleBefore) prizesThisVisit_ = 0;
    if (shownCompetition != nullptr &&
        (after.cash > before.cash || after.hallOfFamePoints > before.hallOfFamePoints ||
         after.skillPointsLeft > before.skillPointsLeft)) {
        ++prizesThisVisit_;
    }

    const Step step{
        .event = event,
        .result = result,
        .before = before,
        .after = after,
        .visibleBefore = visibleBefore,
        .visibleAfter = visibleAfter,
        .messages = messages,
        // A wait is no input of the game's: what refusals() holds
        // then belongs to the input before (and no timer refuses).
        .refusals = event.kind == Event::Kind::wait ? std::span<const Refusal>{} : game.refusals(),
        .endedBefore = endedBefore,
        .ended = game.ended(),
        .shown = shown,
        .shownCompetition = shownCompetition,
        .prizesThisVisit = prizesThisVisit_};
    // Recorded before judging, so coverage includes the step that breaks an invariant.
    record(step);
    for (const Invariant& invariant : kInvariants) {
        // Stays broken if the check throws; a logic_error is reported with its text, and other
        // exceptions leave play.
        Verdict verdict = Verdict::broken;
        try {
            verdict = invariant.check(step);
        } catch (const std::logic_error& error) {
            // A control the invariant reads is missing or of another kind.
            return std::string(invariant.name) + " (" + error.what() + ")";
        }
        // Only applicable invariants count towards checks_.
        if (verdict == Verdict::notApplicable) continue;
        ++checks_;
        if (verdict == Verdict::broken) return std::string(invariant.name);
    }
    return std::nullopt;
}

// Coverage: refusals by kind, each field seen in a refusal or held at kIntegerMax, Final Score
// clicks carried out, and whether the X-Games and credits screens were shown.
void Referee::record(const Step& step) {
    for (const Refusal& refusal : step.refusals) {
        ++reached_.refusals[refusal.kind];
        if (refusal.field) reached_.limits.insert(*refusal.field);
    }
    const Career& after = step.after;
    for (const auto& [value, field] :
         {std::pair{after.cash, Field::cash}, std::pair{after.stylePoints, Field::stylePoints},
          std::pair{after.tvPoints, Field::tvPoints},
          std::pair{after.hallOfFamePoints, Field::hallOfFamePoints}}) {
        if (value == kIntegerMax) reached_.limits.insert(field);
    }
    if (isFinalScore(step)) ++reached_.competitions;
    if (step.shown != nullptr) {
        if (screens::xgame == step.shown->name()) reached_.xGames = true;
        if (screens::cred == step.shown->name()) reached_.credits = true;
    }
}

// Events after the program ends are left out of run.events, and the coverage returned covers only
// the events played.
CareerRun playEvents(const std::vector<Event>& events, const SessionOptions& options) {
    CareerRun run;
    Referee referee(options);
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
    run.reached = referee.reached();
    return run;
}

// searchBudget caps the total number of events replayed, each candidate adding its length; the
// first replay is not charged. Once spent, every inner loop stops at once and the current list is
// returned after the halving finishes.
std::vector<Event> shrink(std::vector<Event> events, const SessionOptions& options,
                          std::uint64_t searchBudget) {
    const auto first = playEvents(events, options).violation;
    if (!first) return events;
    // A shorter list must break the same invariant, not stumble on another.
    std::uint64_t played = 0;
    // Comparing names stops a shorter list that breaks a different invariant from replacing this
    // one; a logic_error message is part of the name, so it must match too.
    auto stillFails = [&](const std::vector<Event>& candidate) {
        played += candidate.size();
        const auto violation = playEvents(candidate, options).violation;
        return violation && violation->invariant == first->invariant;
    };
    // Everything after the failing event is noise.
    events.resize(first->eventIndex + 1);
    // Example: 8 events give chunks 4, 2 and 1; at chunk 4, removing events 0 to 3 is tried, and
    // if that no longer fails, events 4 to 7.
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size() && played < searchBudget;) {
            std::vector<Event> candidate;
            candidate.reserve(events.size());
            candidate.insert(candidate.end(), events.begin(),
                             events.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t stop = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + static_cast<std::ptrdiff_t>(stop),
                             events.end());
            // After a removal start stays put, since the later events have slid into the window.
            if (stillFails(candidate)) {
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
