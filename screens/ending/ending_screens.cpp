/*
 * Registers the two closing screens, final score (bcred) and credits (cred), in the screen
 * catalog.
 */
#include "screens/ending/ending_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addEndingScreens(ScreenCatalog& catalog) {
    addScreen(catalog, screens::bcred, makeFinalScoreScreen);
    addScreen(catalog, screens::cred, makeCreditsScreen);
}

}  // namespace grindstar
