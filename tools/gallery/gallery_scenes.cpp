/*
 * Builds the list of scenes the gallery draws and plays each one on a fresh session. galleryScenes
 * lists the non-competition screens with the clicks or typing that bring each to a typical state.
 * It then appends every competition screen with its four buttons clicked and a trick score of its
 * own. GalleryStage fills the career with fixed values, sets the scene's trick score, shows the
 * screen, replays its input in order, and syncs the front end so window() can return the drawn
 * window.
 */
#include "tools/gallery/gallery_scenes.h"

#include <utility>

namespace grindstar {
namespace {

// A career some way in: a name, a sponsor and a setup, money and points in
// every field, and a trick score that skates well.
void fillCareer(Career& career) {
    // Fixed values, so each picture comes out the same on every run.
    career.skaterName = "Jo Kickturn";
    career.sponsorName = "Kelbury Shoes";
    career.setupName = "black";
    career.eventName = "Vert Comp";
    career.cash = 1250;
    career.stylePoints = 340;
    career.tvPoints = 160;
    career.hallOfFamePoints = 45;
    // Left equals the total, so the office starts with nothing spent.
    career.skillPoints = 16;
    career.skillPointsLeft = 16;
}

// Three runs and the final score.
std::vector<GalleryInput> skated(ScreenName screen) {
    // Command1 to Command4 are clicked in that order.
    return {{screen, "Command1"}, {screen, "Command2"}, {screen, "Command3"}, {screen, "Command4"}};
}

}  // namespace

std::vector<GalleryScene> galleryScenes() {
    std::vector<GalleryScene> scenes{
        {screens::frmSplash, {}},
        {screens::Form1, {{screens::Form1, "Text1", "Jo Kickturn"}}},
        {screens::Form2, {{screens::Form2, "Option4"}}},
        {screens::Form3, {{screens::Form3, "Option3"}}},
        {screens::Form4, {{screens::Form4, "Command2"}, {screens::Form4, "Option4"}}},
        {screens::form5,
         {{screens::form5, "Option1"}, {screens::form5, "Option2"}, {screens::form5, "Option5"}}},
        {screens::Form6, {}},
        {screens::Form11, {{screens::Form11, "Command4"}, {screens::Form11, "Command5"}}},
        {screens::practice, {{screens::practice, "Option3"}}},
        {screens::demo, {{screens::demo, "Option1"}, {screens::demo, "Option6"}}},
        {screens::trucks1, {{screens::trucks1, "Option2"}}},
        {screens::wheels, {{screens::wheels, "Option3"}}},
        {screens::tv, {}},
        {screens::Form16, {{screens::Form16, "Option2"}, {screens::Form16, "Option5"}}},
        {screens::bcred, {{screens::bcred, "Command1"}}},
        {screens::cred, {}},
    };
    // Trick scores from poor to grand, so the tables show every kind of result.
    const std::pair<ScreenName, Integer> competitions[] = {
        {screens::Form7, 6},   {screens::Form8, 9},   {screens::Form9, 12},
        {screens::Form10, 20}, {screens::Form12, 14}, {screens::Form13, 16},
        {screens::Form14, 18}, {screens::Form15, 22}, {screens::xgame, 28}};
    // Each competition gets its score from the table above; the other scenes keep the header's
    // default of 24.
    for (const auto& [screen, trickScore] : competitions) {
        scenes.push_back({screen, skated(screen), trickScore});
    }
    return scenes;
}

GalleryStage::GalleryStage(const GalleryScene& scene) : scene_(scene) {
    Game& game = session_.game();
    fillCareer(session_.career());
    // Set before any input is replayed, since the runs are drawn from it.
    session_.career().trickScore = scene_.trickScore;
    // Shown before the input, so the clicks and typing land on the scene's own screen.
    game.show(scene_.screen);
    for (const GalleryInput& input : scene_.input) {
        // An empty typed text means a click.
        if (input.typed.empty()) {
            game.click(input.screen.view(), input.control);
        } else {
            game.type(input.screen.view(), input.control, std::string(input.typed));
        }
    }
    // Synced once after all input, so the window reflects the final state when window() is asked
    // for it.
    session_.frontEnd().sync();
}

ScreenWindow* GalleryStage::window() const {
    // Looked up by the scene's screen name; this is null when the game left that screen hidden.
    return session_.frontEnd().window(scene_.screen.view());
}

}  // namespace grindstar
