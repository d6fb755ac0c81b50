#include "screens/ending/ending_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addEndingScreens(ScreenCatalog& catalog) {
    catalog.emplace("bcred", makeFinalScoreScreen);
    catalog.emplace("cred", makeCreditsScreen);
}

}  // namespace grindstar
