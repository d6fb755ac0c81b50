#include "screens/catalog.h"

namespace grindstar {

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
