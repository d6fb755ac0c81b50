#include "tools/gallery/gallery_scenes.h"

#include <utility>

#include "screens/catalog.h"

namespace grindstar {
namespace {

// A career some way in: a name, a sponsor and a setup, money and points in
// every field, and a trick score that skates well.
void fillCareer(Career& career) {
    career.skaterName = "Jo Kickturn";
    career.sponsorName = "Kelbury Shoes";
    career.setupName = "black";
    career.eventName = "Vert Comp";
    career.cash = 1250;
    career.stylePoints = 340;
    career.tvPoints = 160;
    career.hallOfFamePoints = 45;
    career.skillPoints = 16;
    career.skillPointsLeft = 16;
}

// Three runs and the final score.
std::vector<GalleryInput> skated(std::string_view screen) {
    return {{screen, "Command1"}, {screen, "Command2"}, {screen, "Command3"}, {screen, "Command4"}};
}

}  // namespace

std::vector<GalleryScene> galleryScenes() {
    std::vector<GalleryScene> scenes{
        {"frmSplash", {}},
        {"Form1", {{"Form1", "Text1", "Jo Kickturn"}}},
        {"Form2", {{"Form2", "Option4"}}},
        {"Form3", {{"Form3", "Option3"}}},
        {"Form4", {{"Form4", "Command2"}, {"Form4", "Option4"}}},
        {"form5", {{"form5", "Option1"}, {"form5", "Option2"}, {"form5", "Option5"}}},
        {"Form6", {}},
        {"Form11", {{"Form11", "Command4"}, {"Form11", "Command5"}}},
        {"practice", {{"practice", "Option3"}}},
        {"demo", {{"demo", "Option1"}, {"demo", "Option6"}}},
        {"trucks1", {{"trucks1", "Option2"}}},
        {"wheels", {{"wheels", "Option3"}}},
        {"tv", {}},
        {"Form16", {{"Form16", "Option2"}, {"Form16", "Option5"}}},
        {"bcred", {{"bcred", "Command1"}}},
        {"cred", {}},
    };
    // Trick scores from poor to grand, so the tables show every kind of result.
    const std::pair<std::string_view, Integer> competitions[] = {
        {"Form7", 6},   {"Form8", 9},   {"Form9", 12},  {"Form10", 20}, {"Form12", 14},
        {"Form13", 16}, {"Form14", 18}, {"Form15", 22}, {"xgame", 28}};
    for (const auto& [screen, trickScore] : competitions) {
        scenes.push_back({screen, skated(screen), trickScore});
    }
    return scenes;
}

GalleryStage::GalleryStage(const GalleryScene& scene)
    : scene_(scene), catalog_(gameScreens()), game_(career_, frontEnd_, catalog_, random_) {
    frontEnd_.attach(game_);
    fillCareer(career_);
    career_.trickScore = scene_.trickScore;
    game_.show(scene_.screen);
    for (const GalleryInput& input : scene_.input) {
        if (input.typed.empty()) {
            game_.click(input.screen, input.control);
        } else {
            game_.type(input.screen, input.control, std::string(input.typed));
        }
    }
    frontEnd_.sync();
}

ScreenWindow* GalleryStage::window() const {
    return frontEnd_.window(scene_.screen);
}

}  // namespace grindstar
