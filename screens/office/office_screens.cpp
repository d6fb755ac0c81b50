#include "screens/office/office_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addOfficeScreens(ScreenCatalog& catalog) {
    catalog.emplace("Form11", makeOffice);
}

}  // namespace grindstar
