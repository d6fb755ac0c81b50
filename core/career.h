#pragma once

#include <array>
#include <string>

#include "core/integer.h"

namespace grindstar {

// The three runs and the total of one competition screen.
struct RunScores {
    Integer run1 = 0;
    Integer run2 = 0;
    Integer run3 = 0;
    Integer total = 0;

    bool operator==(const RunScores&) const = default;
};

inline constexpr int kTricksPerSelection = 7;
using TrickFields = std::array<Integer, kTricksPerSelection>;

// The whole state of one career. It lives as long as the program, is owned by
// the application and is handed to every screen; screens meet only here.
struct Career {
    // Identity and choices.
    std::string skaterName;
    std::string sponsorName;
    std::string setupName;
    std::string eventName;

    // Money and points.
    Integer cash = 0;
    Integer stylePoints = 0;
    Integer tvPoints = 0;
    Integer hallOfFamePoints = 0;

    // Skill points and the trick selection.
    Integer skillPoints = 0;
    Integer skillPointsLeft = 0;
    Integer trickScore = 0;
    Integer tricksChosen = 0;
    TrickFields trickCost{};
    TrickFields trickCharged{};
    TrickFields xGamesTrickCost{};
    TrickFields xGamesTrickCharged{};

    // One record per competition screen.
    RunScores supermarketScores;
    RunScores localScores;
    RunScores skateJamScores;
    RunScores vertScores;
    RunScores semiProScores;
    RunScores skateMagScores;
    RunScores regionalScores;
    RunScores englishVertScores;
    RunScores xGamesScores;

    // The three shown run scores that the last "Final Score" read back.
    Integer finalRun1 = 0;
    Integer finalRun2 = 0;
    Integer finalRun3 = 0;

    bool operator==(const Career&) const = default;
};

}  // namespace grindstar
