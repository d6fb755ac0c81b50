/*
 * Registers the office screen in the screen catalog under Form11, with makeOffice as its factory.
 */
#include "screens/office/office_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addOfficeScreens(ScreenCatalog& catalog) {
    addScreen(catalog, screens::Form11, makeOffice);
}

}  // namespace grindstar
