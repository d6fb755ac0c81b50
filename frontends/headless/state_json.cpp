#include "frontends/headless/state_json.h"

#include <algorithm>
#include <string>
#include <vector>

namespace grindstar {
namespace {

nlohmann::json runScoresJson(const RunScores& scores) {
    return {{"run1", scores.run1},
            {"run2", scores.run2},
            {"run3", scores.run3},
            {"total", scores.total}};
}

nlohmann::json controlJson(const Control& control) {
    switch (control.kind()) {
        case Control::Kind::label:
            return {{"caption", static_cast<const Label&>(control).caption()}};
        case Control::Kind::frame:
            return {{"caption", static_cast<const Frame&>(control).caption()}};
        case Control::Kind::button:
            return {{"caption", static_cast<const CommandButton&>(control).caption()},
                    {"enabled", control.enabled()}};
        case Control::Kind::option: {
            const auto& option = static_cast<const OptionButton&>(control);
            return {{"caption", option.caption()},
                    {"enabled", option.enabled()},
                    {"value", option.value()}};
        }
        case Control::Kind::textBox:
            return {{"text", static_cast<const TextBox&>(control).text()},
                    {"enabled", control.enabled()}};
        case Control::Kind::timer:
            return {{"enabled", control.enabled()},
                    {"interval", static_cast<const Timer&>(control).interval()}};
        case Control::Kind::line:
            break;
    }
    return nullptr;
}

}  // namespace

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
        if (!screen->loaded()) continue;
        if (screen->visible()) visible.push_back(screen->name());
        nlohmann::json controls = nlohmann::json::object();
        for (const auto& control : screen->controls()) {
            if (control->kind() == Control::Kind::line) continue;
            controls[control->name()] = controlJson(*control);
        }
        screens[screen->name()] = {{"caption", screen->caption()}, {"controls", controls}};
    }
    std::sort(visible.begin(), visible.end());
    return {{"visible", visible}, {"screens", screens}, {"career", careerJson(game.career())}};
}

}  // namespace grindstar
