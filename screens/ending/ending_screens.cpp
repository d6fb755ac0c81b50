#include "screens/catalog.h"

namespace grindstar {

void addEndingScreens(ScreenCatalog&) {}

}  // namespace grindstar
