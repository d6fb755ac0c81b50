/*
 * Registers the competition screens: event selection, trick selection, X-Games trick selection,
 * television, and one competition screen for each ordinary event and for the X-Games.
 */
#include "screens/compete/compete_screens.h"

#include <string>

#include "screens/catalog.h"

namespace grindstar {

void addCompeteScreens(ScreenCatalog& catalog) {
    addScreen(catalog, screens::Form4, makeEventSelection);
    addScreen(catalog, screens::form5, makeTrickSelection);
    addScreen(catalog, screens::Form16, makeXGamesTrickSelection);
    addScreen(catalog, screens::tv, makeTelevision);
    for (const EventDescriptor& event : ordinaryEvents()) {
        // Each factory holds its event by reference, so the descriptor must outlive the catalog.
        addScreen(catalog, event.screen,
                  [&event](Game& game) { return makeCompetition(game, event); });
    }
    const EventDescriptor& xGames = xGamesEvent();
    addScreen(catalog, xGames.screen,
              [&xGames](Game& game) { return makeCompetition(game, xGames); });
}

}  // namespace grindstar
