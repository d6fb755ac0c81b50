/*
 * Registers the five start screens, from the title screen through the summary, pairing each screen
 * name with its factory from start_screens.h.
 */
#include "screens/start/start_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addStartScreens(ScreenCatalog& catalog) {
    addScreen(catalog, screens::frmSplash, makeTitleScreen);
    addScreen(catalog, screens::Form1, makeNameScreen);
    addScreen(catalog, screens::Form2, makeSponsorScreen);
    addScreen(catalog, screens::Form3, makeSetupScreen);
    addScreen(catalog, screens::Form6, makeSummaryScreen);
}

}  // namespace grindstar
