#include "screens/catalog.h"

namespace grindstar {

void addActivityScreens(ScreenCatalog&) {}

}  // namespace grindstar
