#include "screens/catalog.h"

namespace grindstar {

void addOfficeScreens(ScreenCatalog&) {}

}  // namespace grindstar
