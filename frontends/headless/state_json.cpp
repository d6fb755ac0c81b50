/*
 * Turns a game into JSON for the replay's state line. The output holds each loaded screen's
 * caption and the fields chosen for each control's kind, plus every career field. stateJson walks
 * the game's screens, skipping any not yet loaded, and collects the names of visible ones. It then
 * appends careerJson. runScoresJson and controlJson are the helpers these share.
 */
#include "frontends/headless/state_json.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/control_visit.h"

namespace grindstar {
namespace {

// Gives one competition's three runs and their total as four numbers under fixed keys.
nlohmann::json runScoresJson(const RunScores& scores) {
    return {{"run1", scores.run1},
            {"run2", scores.run2},
            {"run3", scores.run3},
            {"total", scores.total}};
}

// What the runner shows of each kind of control; lines show nothing.
nlohmann::json controlJson(const Control& control) {
    // visit picks the lambda for the control's concrete kind. A Line gives JSON null, which
    // stateJson drops, so lines never appear.
    return visit(
        control,
        Overloaded{[](const Label& label) -> nlohmann::json {
                       return {{"caption", label.caption()}};
                   },
                   [](const Frame& frame) -> nlohmann::json {
                       return {{"caption", frame.caption()}};
                   },
                   [](const CommandButton& button) -> nlohmann::json {
                       return {{"caption", button.caption()}, {"enabled", button.enabled()}};
                   },
                   [](const OptionButton& option) -> nlohmann::json {
                       return {{"caption", option.caption()},
                               {"enabled", option.enabled()},
                               {"value", option.value()}};
                   },
                   [](const TextBox& box) -> nlohmann::json {
                       return {{"text", box.text()}, {"enabled", box.enabled()}};
                   },
                   [](const Timer& timer) -> nlohmann::json {
                       // A timer reports enabled and interval, not whether it is running.
                       return {{"enabled", timer.enabled()}, {"interval", timer.interval()}};
                   },
                   [](const Line&) -> nlohmann::json { return nullptr; }});
}

}  // namespace

// Each key repeats the field's name as a string literal, so a new Career field appears here only
// when it is added by hand.
nlohmann::json careerJson(const Career& c) {
    return {
        {"skaterName", c.skaterName},
        {"sponsorName", c.sponsorName},
        {"setupName", c.setupName},
        {"eventName", c.eventName},
        {"cash", c.cash},
        {"stylePoints", c.stylePoints},
        {"tvPoints", c.tvPoints},
        {"hallOfFamePoints", c.hallOfFamePoints},
        {"skillPoints", c.skillPoints},
        {"skillPointsLeft", c.skillPointsLeft},
        {"trickScore", c.trickScore},
        {"tricksChosen", c.tricksChosen},
        {"trickCost", c.trickCost},
        {"trickCharged", c.trickCharged},
        {"xGamesTrickCost", c.xGamesTrickCost},
        {"xGamesTrickCharged", c.xGamesTrickCharged},
        {"supermarketScores", runScoresJson(c.supermarketScores)},
        {"localScores", runScoresJson(c.localScores)},
        {"skateJamScores", runScoresJson(c.skateJamScores)},
        {"vertScores", runScoresJson(c.vertScores)},
        {"semiProScores", runScoresJson(c.semiProScores)},
        {"skateMagScores", runScoresJson(c.skateMagScores)},
        {"regionalScores", runScoresJson(c.regionalScores)},
        {"englishVertScores", runScoresJson(c.englishVertScores)},
        {"xGamesScores", runScoresJson(c.xGamesScores)},
        {"finalRun1", c.finalRun1},
        {"finalRun2", c.finalRun2},
        {"finalRun3", c.finalRun3},
    };
}

nlohmann::json stateJson(const Game& game) {
    std::vector<std::string> visible;
    nlohmann::json screens = nlohmann::json::object();
    for (const Screen* screen : game.screens()) {
        // Screens not yet loaded are left out of both the screens object and the visible list.
        if (!screen->loaded()) continue;
        if (screen->visible()) visible.push_back(screen->name());
        nlohmann::json controls = nlohmann::json::object();
        for (const auto& control : screen->controls()) {
            // Controls are keyed by name, so when two controls share a name only the later one is
            // kept.
            if (nlohmann::json shown = controlJson(*control); !shown.is_null()) {
                controls[control->name()] = std::move(shown);
            }
        }
        // nlohmann::json's default object keeps its keys sorted, so the order of game.screens()
        // does not change the output.
        screens[screen->name()] = {{"caption", screen->caption()}, {"controls", controls}};
    }
    // Sorting keeps the visible list independent of the order in which game.screens() returns the
    // screens.
    std::sort(visible.begin(), visible.end());
    return {{"visible", visible}, {"screens", screens}, {"career", careerJson(game.career())}};
}

}  // namespace grindstar
