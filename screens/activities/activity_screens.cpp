/*
 * Registers the four activity screens (practice, demo and the truck and wheel shops), each under
 * its name, with its factory.
 */
#include "screens/activities/activity_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addActivityScreens(ScreenCatalog& catalog) {
    addScreen(catalog, screens::practice, makePracticeScreen);
    addScreen(catalog, screens::demo, makeDemoScreen);
    addScreen(catalog, screens::trucks1, makeTruckShop);
    addScreen(catalog, screens::wheels, makeWheelShop);
}

}  // namespace grindstar
