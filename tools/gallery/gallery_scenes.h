#pragma once

#include <string_view>
#include <vector>

#include "core/screen_names.h"
#include "frontends/qt/qt_front_end.h"
#include "screens/session.h"

namespace grindstar {

// One piece of a player's input: a click on a control, or a text typed into
// a text box.
struct GalleryInput {
    ScreenName screen;
    std::string_view control;
    std::string_view typed = {};  // empty: a click
};

// A screen as the gallery shows it: the input a player gave it after it
// was first shown on a career well under way.
struct GalleryScene {
    ScreenName screen;
    std::vector<GalleryInput> input;
    Integer trickScore = 24;  // what the runs are drawn from
};

// Every screen of the game in a typical state: a competition after its
// final score, the office with both its lines, practice with a choice made.
std::vector<GalleryScene> galleryScenes();

// A fresh career with one scene played on the real windows. Nothing a scene
// does brings up a message box.
class GalleryStage {
public:
    explicit GalleryStage(const GalleryScene& scene);
    GalleryStage(const GalleryStage&) = delete;
    GalleryStage& operator=(const GalleryStage&) = delete;

    // The scene's window, or nullptr when the game left it hidden.
    ScreenWindow* window() const;

private:
    const GalleryScene& scene_;
    Session<QtFrontEnd> session_;
};

}  // namespace grindstar
