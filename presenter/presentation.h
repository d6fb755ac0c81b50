#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/screen.h"

namespace grindstar {

struct Career;

// A label that shows a result: its changes are news the player hears, and it
// is read with its spoken name ("run 1 score, 8") so it can be heard again.
struct ResultLabel {
    std::string_view control;
    std::string_view spokenName = {};  // empty: the caption says it all
};

// How one screen is presented to a player who cannot see it: what assistive
// technology calls it, what it asks of the player at this moment, its
// results, and where the focus goes.
struct ScreenPresentation {
    ScreenName screen;
    std::string_view name;
    // One sentence (or two) on what to do, with the numbers that matter now.
    std::string (*brief)(const Screen&, const Career&);
    std::span<const ResultLabel> results = {};
    // Where the focus goes when the screen opens; empty: the first control in
    // tab order that takes it.
    std::string_view openingFocus = {};
    // A control that focus never moves to on its own after an input (the
    // trick selection's blank choice): the player can still reach it.
    std::string_view passedOver = {};
    // A trick selection: after each pick, how many of this many are left.
    int picks = 0;
};

// The presentation of that screen; nullptr for a screen that is not the
// game's own (a test's).
const ScreenPresentation* presentationOf(const Screen& screen);

}  // namespace grindstar
