#pragma once

#include "core/game.h"

namespace grindstar {

// Adds one screen under the name it bears.
void addScreen(ScreenCatalog& catalog, ScreenName name, ScreenFactory factory);

// Every screen of the game, by the name it bears.
ScreenCatalog gameScreens();

// Each family of screens adds its own.
void addStartScreens(ScreenCatalog& catalog);
void addOfficeScreens(ScreenCatalog& catalog);
void addCompeteScreens(ScreenCatalog& catalog);
void addActivityScreens(ScreenCatalog& catalog);
void addEndingScreens(ScreenCatalog& catalog);

}  // namespace grindstar
