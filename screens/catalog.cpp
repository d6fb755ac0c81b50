/*
 * Builds the game's screen catalog by letting each of the five screen families add its own
 * screens, keyed by name.
 */
#include "screens/catalog.h"

#include <string>
#include <utility>

namespace grindstar {

void addScreen(ScreenCatalog& catalog, ScreenName name, ScreenFactory factory) {
    // The key is the name's text copied into its own string.
    catalog.emplace(std::string(name.view()), std::move(factory));
}

ScreenCatalog gameScreens() {
    ScreenCatalog catalog;
    addStartScreens(catalog);
    addOfficeScreens(catalog);
    addCompeteScreens(catalog);
    addActivityScreens(catalog);
    addEndingScreens(catalog);
    return catalog;
}

}  // namespace grindstar
