#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/career.h"

// The numbers the game plays by, where the screens that apply them and the
// soak that checks them both read them: what each trick costs, the office's
// doors, the results bands and the prizes.
namespace grindstar::rules {

// One trick on offer: its caption, its option button, what it costs in
// skill points and what it adds to the trick score.
struct Trick {
    std::string_view caption;
    std::string_view option;
    std::string_view costCaption;
    int cost;
    int score;
};
using TrickTable = std::array<Trick, kTricksPerSelection>;

inline constexpr TrickTable kTricks{{{"Ollie", "Option1", "1 point", 1, 1},
                                     {"Kickflip", "Option2", "2 points", 2, 2},
                                     {"heelflip", "Option3", "2 points", 2, 2},
                                     {"Ollie 180", "Option4", "2 points", 2, 2},
                                     {"Ollie 360", "Option5", "4 points", 4, 4},
                                     {"Varial Heelflip", "Option6", "4 points", 4, 4},
                                     {"Varial Kickflip", "Option7", "4 points", 4, 4}}};
inline constexpr TrickTable kXGamesTricks{{{"360 spin", "Option1", "1 point", 1, 1},
                                           {"540 spin", "Option2", "2 points", 2, 2},
                                           {"720 spin", "Option3", "2 points", 2, 2},
                                           {"900 spin", "Option4", "5 points", 5, 5},
                                           {"Double HFlip", "Option5", "4 points", 4, 4},
                                           {"Double KFlip", "Option6", "4 points", 4, 4},
                                           {"KFlip Mctwist", "Option7", "4 points", 4, 4}}};
// The X-Games budget, whatever the career held.
inline constexpr int kXGamesBudget = 16;

// Television needs more than this many TV points.
inline constexpr int kTelevisionAbove = 150;
// Sponsor demos need at least this many style points.
inline constexpr int kDemosFrom = 50;
// "Check for others" opens the last four events from this many hall of fame
// points.
inline constexpr int kMoreEventsFrom = 40;

// A results table from 1st to 10th: 0 is the skater, 1 to 9 are R1 to R9.
inline constexpr int kPlaces = 10;
using Arrangement = std::array<int, kPlaces>;

// A final placing by total: the totals up to its top, the fixed table they
// show (a list of its own, not the roster with the skater slotted in), the
// message and whether it is a podium message.
struct Band {
    int top;
    Arrangement table;
    std::string_view message;
    bool podium;
};
inline constexpr std::array<Band, 5> kBands{{
    {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, "unlucky", false},
    {15, {1, 2, 3, 4, 5, 6, 0, 8, 9, 7}, "unlucky", false},
    {20, {1, 2, 0, 4, 5, 6, 3, 8, 9, 7}, "3rd place", true},
    {25, {1, 0, 2, 4, 5, 6, 3, 8, 9, 7}, "2nd place", true},
    {30, {0, 2, 1, 4, 5, 6, 3, 8, 9, 7}, "1st place", true},
}};

// Which band a total falls in: the first whose top it does not pass; none
// above 30.
constexpr std::optional<std::size_t> bandFor(int total) {
    for (std::size_t band = 0; band < kBands.size(); ++band) {
        if (total <= kBands[band].top) return band;
    }
    return std::nullopt;
}

// What one band pays into the career.
struct Prize {
    int cash = 0;
    int hallOfFamePoints = 0;
    int skillPoints = 0;
};
// By band, in the order of kBands.
using PrizeTable = std::array<Prize, kBands.size()>;

inline constexpr PrizeTable kOrdinaryPrizes{
    {{0, 0, 10}, {0, 0, 10}, {5, 5, 12}, {8, 8, 15}, {10, 10, 20}}};
// "Vert Comp" pays second place's hall of fame points twice.
inline constexpr PrizeTable kVertPrizes{
    {{0, 0, 10}, {0, 0, 10}, {5, 5, 12}, {8, 16, 15}, {10, 10, 20}}};
inline constexpr PrizeTable kXGamesPrizes{
    {{0, 0, 10}, {0, 0, 10}, {40, 40, 40}, {50, 50, 50}, {100, 100, 100}}};

}  // namespace grindstar::rules
