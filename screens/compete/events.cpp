#include "screens/compete/events.h"

#include <algorithm>

namespace grindstar {
namespace {

// cash / hall of fame / skill points, by band: up to 10, 15, 20, 25, 30.
constexpr PrizeTable kOrdinaryPrizes{
    {{0, 0, 10}, {0, 0, 10}, {5, 5, 12}, {8, 8, 15}, {10, 10, 20}}};
// "Vert Comp" pays second place's hall of fame points twice.
constexpr PrizeTable kVertPrizes{{{0, 0, 10}, {0, 0, 10}, {5, 5, 12}, {8, 16, 15}, {10, 10, 20}}};
constexpr PrizeTable kXGamesPrizes{
    {{0, 0, 10}, {0, 0, 10}, {40, 40, 40}, {50, 50, 50}, {100, 100, 100}}};

constexpr std::array<EventDescriptor, 8> kOrdinaryEvents{{
    {"Form7", "Supermarket Skate Comp", "Supermarket Skate Comp", false, "Supermarket", 36,
     "Skate Competition", 0, &Career::supermarketScores, &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form8", "Local Skate Comp", "Local Skate Comp", false, "Local Skate", 43, "Comp", 0,
     &Career::localScores, &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form9", "Skate Jam", "Skate Jam ", false, "Skate Park", 45, "Jam", 0, &Career::skateJamScores,
     &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form10", "Vert Comp", "Vert Comp", false, "Vert Comp", 45, "Jam", 0, &Career::vertScores,
     &kVertPrizes, "Label11", "Form11"},
    {"Form12", "Semi- Pro Comp", "Semi- Pro Comp", true, "Semi-Pro", 36, "Skate Competition", 0,
     &Career::semiProScores, &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form13", "Skate Mag Comp", "Skate Mag Comp", true, "Skate Mag ", 36, "Skate Competition", 0,
     &Career::skateMagScores, &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form14", "Regional Finals", "Regional Finals", true, "Regional", 44, "Finals", 4,
     &Career::regionalScores, &kOrdinaryPrizes, "Label11", "Form11"},
    {"Form15", "English Vert Championships", "English Vert Championships", true, "English ", 36,
     "Vert Championships", 0, &Career::englishVertScores, &kOrdinaryPrizes, "Label11", "Form11"},
}};

// The X-Games: opened by its own trick selection, not by an event name; a
// podium message goes into the blank line under "X-Games".
constexpr EventDescriptor kXGames{.screen = "xgame",
                                  .eventName = "",
                                  .optionCaption = "",
                                  .gated = false,
                                  .label = "X-Games",
                                  .subtitleLeftBlanks = 27,
                                  .subtitleText = "",
                                  .subtitleRightBlanks = 0,
                                  .scores = &Career::xGamesScores,
                                  .prizes = &kXGamesPrizes,
                                  .podiumMessageLabel = "Label12",
                                  .next = "bcred"};

}  // namespace

std::span<const EventDescriptor> ordinaryEvents() {
    return kOrdinaryEvents;
}

const EventDescriptor& xGamesEvent() {
    return kXGames;
}

const EventDescriptor* eventNamed(std::string_view eventName) {
    auto found = std::find_if(kOrdinaryEvents.begin(), kOrdinaryEvents.end(),
                              [&](const EventDescriptor& e) { return e.eventName == eventName; });
    return found == kOrdinaryEvents.end() ? nullptr : &*found;
}

std::string subtitle(const EventDescriptor& event) {
    return std::string(event.subtitleLeftBlanks, ' ') + std::string(event.subtitleText) +
           std::string(event.subtitleRightBlanks, ' ');
}

}  // namespace grindstar
