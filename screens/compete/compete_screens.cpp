#include "screens/catalog.h"

namespace grindstar {

void addCompeteScreens(ScreenCatalog&) {}

}  // namespace grindstar
