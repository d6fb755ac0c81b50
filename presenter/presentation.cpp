/*
 * Maps each of the game's screens to what a player who cannot see it is told: a spoken name, a
 * function that writes the brief, the labels whose captions count as results, and hints for the
 * focus. The brief functions read either the career's numbers or the current captions of the
 * screen's own controls, so each brief is built afresh whenever it is asked for. presentationOf
 * finds an entry by comparing the screen's name with each entry in turn. A static_assert ties the
 * table's size to the count of screens.
 */
#include "presenter/presentation.h"

#include <algorithm>
#include <array>

#include "core/career.h"
#include "core/controls.h"
#include "core/convert.h"

namespace grindstar {
namespace {

// Looks the control up by name as a CaptionedControl, so a brief can speak what a label shows
// right now rather than a number from the career.
std::string captionOf(const Screen& screen, std::string_view control) {
    return screen.control<CaptionedControl>(control).caption();
}

// Puts the sign into words before the currency mark, so -250 gives "minus £" followed by the text
// of 250, not "£" followed by a minus.
std::string pounds(Integer amount) {
    return amount < 0 ? "minus £" + numberToText(-amount) : "£" + numberToText(amount);
}

// Takes the singular only when amount is exactly 1: (1, "skill") ends in "skill point", while (0,
// "skill") and (3, "skill") end in "skill points".
std::string points(Integer amount, std::string_view what) {
    return numberToText(amount) + " " + std::string(what) + (amount == 1 ? " point" : " points");
}

std::string titleBrief(const Screen&, const Career&) {
    return "A skateboarding career. Press Play to start.";
}

std::string nameBrief(const Screen&, const Career&) {
    return "Type your skater's name, then press ok.";
}

std::string choiceBrief(const Screen&, const Career&) {
    return "Pick one of the four, then press ok.";
}

// Speaks the player's current hall of fame points so they can be weighed against the 40 the
// sentence names.
std::string eventBrief(const Screen&, const Career& c) {
    return "Pick an event, then press ok. Check for others opens four more from 40 hall of fame "
           "points; you have " +
           numberToText(c.hallOfFamePoints) + ".";
}

std::string trickBrief(const Screen&, const Career& c) {
    return c.eventName + ": pick five tricks, then press ok. You have " +
           points(c.skillPointsLeft, "skill") + " to spend.";
}

std::string xGamesTrickBrief(const Screen&, const Career& c) {
    return "The X-Games: pick five tricks, then press ok. You have " +
           points(c.skillPointsLeft, "skill") + " to spend.";
}

// Three captions come from the screen's labels and the event from the career, so the summary
// matches what the screen shows.
std::string summaryBrief(const Screen& screen, const Career& c) {
    return "Skater " + captionOf(screen, "L1") + ", sponsor " + captionOf(screen, "L2") +
           ", setup " + captionOf(screen, "L3") + ", event " + c.eventName +
           ". Press click to Go skate.";
}

// What the one enabled button of a competition asks for next.
struct NextStep {
    // Name of the CommandButton whose enabled state picks this step.
    std::string_view button;
    // The sentence returned as the brief when that button is the first enabled one.
    std::string_view words;
};
// competitionBrief checks these in this order and stops at the first enabled button, so if two
// were enabled at once, the earlier step's words would be spoken.
constexpr std::array<NextStep, 5> kCompetitionSteps{{
    {"Command1", "Press run 1 for your first run."},
    {"Command2", "Press run 2 for your second run."},
    {"Command3", "Press run 3 for your last run."},
    {"Command4", "Press Final Score for your placing."},
    {"Command5", "Press Continue."},
}};

// The screen's name says the event; the brief says what comes next.
std::string competitionBrief(const Screen& screen, const Career&) {
    // With no button enabled, the brief is empty, and Presenter::takeNews then speaks only the
    // screen's name when the screen opens.
    for (const NextStep& step : kCompetitionSteps) {
        if (screen.control<CommandButton>(step.button).enabled()) return std::string(step.words);
    }
    return {};
}

// Cash and hall of fame points are read at the moment of asking, so the brief follows purchases
// and results.
std::string officeBrief(const Screen&, const Career& c) {
    return "You have " + pounds(c.cash) + " and " + points(c.hallOfFamePoints, "hall of fame") +
           ". Compete, practise, do a sponsor demo, shop, or go on television.";
}

std::string televisionBrief(const Screen&, const Career&) {
    return "The X-Games are the last competition of your career. Press Compete to enter them.";
}

std::string practiceBrief(const Screen&, const Career& c) {
    return "Pick a practice, then press Learn Trick. You have " + pounds(c.cash) + ".";
}

std::string demoBrief(const Screen&, const Career& c) {
    return "Pick a demo, then press do demo. You have " + points(c.stylePoints, "style") + ".";
}

std::string shopBrief(const Screen&, const Career& c) {
    return "Pick one, then press buy. You have " + pounds(c.cash) + ".";
}

// An empty Label3 means the score has not been asked for yet, so the brief asks for it. Once
// Label3 has a caption, the brief reads it together with the caption of "code".
std::string finalScoreBrief(const Screen& screen, const Career&) {
    const std::string score = captionOf(screen, "Label3");
    if (score.empty()) return "You completed the game. Press Click here to get your final score.";
    return "Your final score is " + score + ", rank " + captionOf(screen, "code") +
           ". Press Continue.";
}

std::string creditsBrief(const Screen&, const Career&) {
    return "Made by the Grindstar team. Press exit to end the game.";
}

// No spokenName: a change to Lbl is news spoken as its caption alone.
constexpr std::array<ResultLabel, 1> kBudget{{{"Lbl"}}};
// Presenter::newsOf walks results in this order, so when several change after one input, for
// example a run score and the total, they are spoken in this order.
constexpr std::array<ResultLabel, 5> kCompetitionResults{{
    {"Label11", "placing"},
    {"run1", "run 1 score"},
    {"run2", "run 2 score"},
    {"run3", "run 3 score"},
    {"scorelbl", "total"},
}};
// The X-Games put a podium placing under the event's name.
constexpr std::array<ResultLabel, 6> kXGamesResults{{
    {"Label11", "placing"},
    {"Label12", "placing"},
    {"run1", "run 1 score"},
    {"run2", "run 2 score"},
    {"run3", "run 3 score"},
    {"scorelbl", "total"},
}};
// Both lines lack a spoken name, so their captions are spoken as they stand when they change.
constexpr std::array<ResultLabel, 2> kOfficeLines{{{"Label1"}, {"Label2"}}};
// Label3 is also what finalScoreBrief tests to tell whether the score has been given yet.
constexpr std::array<ResultLabel, 2> kFinalScore{
    {{"Label3", "final score"}, {"code", "Grindstar rank"}}};

// Every competition shares competitionBrief and kCompetitionResults and has no openingFocus, so
// focus opens on the first enabled control that takes it.
constexpr ScreenPresentation competition(ScreenName screen, std::string_view name) {
    return {
        .screen = screen, .name = name, .brief = competitionBrief, .results = kCompetitionResults};
}

// presentationOf scans this in order and returns the first match. Only the two trick selections
// set picks and passedOver, which drive the "more to pick" news and the skipping of Option8 after
// a pick.
constexpr std::array kPresentations{
    ScreenPresentation{.screen = screens::frmSplash, .name = "Grindstar", .brief = titleBrief},
    ScreenPresentation{.screen = screens::Form1,
                       .name = "Skater name",
                       .brief = nameBrief,
                       .openingFocus = "Text1"},
    ScreenPresentation{.screen = screens::Form2,
                       .name = "Choose a sponsor",
                       .brief = choiceBrief,
                       .openingFocus = "Option1"},
    ScreenPresentation{.screen = screens::Form3,
                       .name = "Choose a setup",
                       .brief = choiceBrief,
                       .openingFocus = "Option1"},
    ScreenPresentation{.screen = screens::Form4,
                       .name = "Event selection",
                       .brief = eventBrief,
                       .openingFocus = "Option1"},
    ScreenPresentation{.screen = screens::form5,
                       .name = "Trick selection",
                       .brief = trickBrief,
                       .results = kBudget,
                       .openingFocus = "Option1",
                       .passedOver = "Option8",
                       .picks = 5},
    ScreenPresentation{.screen = screens::Form16,
                       .name = "X-Games trick selection",
                       .brief = xGamesTrickBrief,
                       .results = kBudget,
                       .openingFocus = "Option1",
                       .passedOver = "Option8",
                       .picks = 5},
    ScreenPresentation{.screen = screens::Form6, .name = "Ready to skate", .brief = summaryBrief},
    competition(screens::Form7, "Supermarket Skate Comp"),
    competition(screens::Form8, "Local Skate Comp"),
    competition(screens::Form9, "Skate Jam"),
    competition(screens::Form10, "Vert Comp"),
    competition(screens::Form12, "Semi-Pro Comp"),
    competition(screens::Form13, "Skate Mag Comp"),
    competition(screens::Form14, "Regional Finals"),
    competition(screens::Form15, "English Vert Championships"),
    ScreenPresentation{.screen = screens::xgame,
                       .name = "The X-Games",
                       .brief = competitionBrief,
                       .results = kXGamesResults},
    ScreenPresentation{
        .screen = screens::Form11, .name = "Office", .brief = officeBrief, .results = kOfficeLines},
    ScreenPresentation{.screen = screens::tv, .name = "Television", .brief = televisionBrief},
    ScreenPresentation{.screen = screens::practice, .name = "Practice", .brief = practiceBrief},
    ScreenPresentation{.screen = screens::demo, .name = "Sponsor demos", .brief = demoBrief},
    ScreenPresentation{.screen = screens::trucks1, .name = "Trucks shop", .brief = shopBrief},
    ScreenPresentation{.screen = screens::wheels, .name = "Wheel shop", .brief = shopBrief},
    ScreenPresentation{.screen = screens::bcred,
                       .name = "Final score",
                       .brief = finalScoreBrief,
                       .results = kFinalScore},
    ScreenPresentation{.screen = screens::cred, .name = "Credits", .brief = creditsBrief},
};
// Compares sizes only, so it cannot tell which screen an entry names. presentationOf still returns
// nullptr for any screen it does not find.
static_assert(kPresentations.size() == screens::all.size(), "every screen is presented");

}  // namespace

// The returned pointer points into the namespace-scope constexpr table, which has static storage,
// so it stays valid for the rest of the program.
const ScreenPresentation* presentationOf(const Screen& screen) {
    const auto found = std::find_if(
        kPresentations.begin(), kPresentations.end(),
        [&screen](const ScreenPresentation& each) { return each.screen == screen.name(); });
    return found != kPresentations.end() ? &*found : nullptr;
}

}  // namespace grindstar
