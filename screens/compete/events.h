#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/screen_names.h"
#include "screens/rules.h"

namespace grindstar {

// Everything that sets one competition screen apart from the others.
struct EventDescriptor {
    ScreenName screen;                // the competition screen
    std::string_view eventName = {};  // the exact eventName that opens it; empty for the X-Games
    std::string_view optionCaption = {};  // its caption on event selection; empty for the X-Games
    bool gated = false;                   // opened by "Check for others" only
    std::string_view label = {};          // Label11 at load and after "Continue"
    int subtitleLeftBlanks = 0;           // Label12: blanks, text, blanks
    std::string_view subtitleText = {};
    int subtitleRightBlanks = 0;
    RunScores Career::*scores;  // the run-score record it writes
    const rules::PrizeTable* prizes;
    std::string_view podiumMessageLabel = "Label11";  // where "3rd place" .. "1st place" go
    ScreenName next = screens::Form11;                // the screen "Continue" opens
};

// The eight ordinary events, in the order event selection lists them.
std::span<const EventDescriptor> ordinaryEvents();
const EventDescriptor& xGamesEvent();

// The ordinary event whose name equals eventName exactly, or nullptr.
const EventDescriptor* eventNamed(std::string_view eventName);

std::string subtitle(const EventDescriptor& event);

}  // namespace grindstar
