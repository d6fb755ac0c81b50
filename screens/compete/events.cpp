/*
 * Holds the fixed table of the eight ordinary competitions and the separate X-Games descriptor,
 * and gives read-only access to them. Event selection builds its option buttons from
 * ordinaryEvents() in table order and stores the clicked event's eventName in the career;
 * eventNamed later turns that stored text back into a descriptor. subtitle builds a competition
 * screen's padded Label12 text from a descriptor's blank counts. All the data is constexpr with
 * static storage, so the returned span, reference and pointers stay valid for the life of the
 * program.
 */
#include "screens/compete/events.h"

#include <algorithm>

namespace grindstar {
namespace {

using rules::kOrdinaryPrizes;
using rules::kVertPrizes;
using rules::kXGamesPrizes;

// Each pays its prize and hands on to the office; its placing message goes
// where the event's name stood.
constexpr std::array<EventDescriptor, 8> kOrdinaryEvents{{
    {.screen = screens::Form7,
     .eventName = "Supermarket Skate Comp",
     .optionCaption = "Supermarket Skate Comp",
     .label = "Supermarket",
     .subtitleLeftBlanks = 36,
     .subtitleText = "Skate Competition",
     .scores = &Career::supermarketScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form8,
     .eventName = "Local Skate Comp",
     .optionCaption = "Local Skate Comp",
     .label = "Local Skate",
     .subtitleLeftBlanks = 43,
     .subtitleText = "Comp",
     .scores = &Career::localScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form9,
     .eventName = "Skate Jam",
     .optionCaption = "Skate Jam ",
     .label = "Skate Park",
     .subtitleLeftBlanks = 45,
     .subtitleText = "Jam",
     .scores = &Career::skateJamScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form10,
     .eventName = "Vert Comp",
     .optionCaption = "Vert Comp",
     .label = "Vert Comp",
     .subtitleLeftBlanks = 45,
     .subtitleText = "Jam",
     .scores = &Career::vertScores,
     .prizes = &kVertPrizes},
    {.screen = screens::Form12,
     .eventName = "Semi- Pro Comp",
     .optionCaption = "Semi- Pro Comp",
     .gated = true,
     .label = "Semi-Pro",
     .subtitleLeftBlanks = 36,
     .subtitleText = "Skate Competition",
     .scores = &Career::semiProScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form13,
     .eventName = "Skate Mag Comp",
     .optionCaption = "Skate Mag Comp",
     .gated = true,
     .label = "Skate Mag ",
     .subtitleLeftBlanks = 36,
     .subtitleText = "Skate Competition",
     .scores = &Career::skateMagScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form14,
     .eventName = "Regional Finals",
     .optionCaption = "Regional Finals",
     .gated = true,
     .label = "Regional",
     .subtitleLeftBlanks = 44,
     .subtitleText = "Finals",
     .subtitleRightBlanks = 4,
     .scores = &Career::regionalScores,
     .prizes = &kOrdinaryPrizes},
    {.screen = screens::Form15,
     .eventName = "English Vert Championships",
     .optionCaption = "English Vert Championships",
     .gated = true,
     .label = "English ",
     .subtitleLeftBlanks = 36,
     .subtitleText = "Vert Championships",
     .scores = &Career::englishVertScores,
     .prizes = &kOrdinaryPrizes},
}};

// The X-Games: opened by its own trick selection, not by an event name; a
// podium message goes into the blank line under "X-Games".
constexpr EventDescriptor kXGames{.screen = screens::xgame,
                                  .label = "X-Games",
                                  .subtitleLeftBlanks = 27,
                                  .scores = &Career::xGamesScores,
                                  .prizes = &kXGamesPrizes,
                                  .podiumMessageLabel = "Label12",
                                  .next = screens::bcred};

}  // namespace

// The order is part of the contract: event selection puts the first half in the left column and
// indexes its options_ by these same positions when "Check for others" re-enables them.
std::span<const EventDescriptor> ordinaryEvents() {
    return kOrdinaryEvents;
}

const EventDescriptor& xGamesEvent() {
    return kXGames;
}

// A linear search over the eight entries only; the X-Games descriptor is not in the table, so it
// is never returned here.
const EventDescriptor* eventNamed(std::string_view eventName) {
    // The comparison is exact, blanks included: "Skate Jam" finds the Form9 entry, but its option
    // caption "Skate Jam " with the trailing blank finds nothing.
    auto found = std::find_if(kOrdinaryEvents.begin(), kOrdinaryEvents.end(),
                              [&](const EventDescriptor& e) { return e.eventName == eventName; });
    // Any name not in the table, the empty string among them, gives nullptr.
    return found == kOrdinaryEvents.end() ? nullptr : &*found;
}

std::string subtitle(const EventDescriptor& event) {
    // For Regional Finals this is 44 blanks, "Finals", then 4 blanks, 54 characters in all; for
    // the X-Games it is 27 blanks and nothing else.
    return std::string(event.subtitleLeftBlanks, ' ') + std::string(event.subtitleText) +
           std::string(event.subtitleRightBlanks, ' ');
}

}  // namespace grindstar
