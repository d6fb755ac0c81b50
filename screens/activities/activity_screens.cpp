#include "screens/activities/activity_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addActivityScreens(ScreenCatalog& catalog) {
    catalog.emplace("practice", makePracticeScreen);
    catalog.emplace("demo", makeDemoScreen);
    catalog.emplace("trucks1", makeTruckShop);
    catalog.emplace("wheels", makeWheelShop);
}

}  // namespace grindstar
