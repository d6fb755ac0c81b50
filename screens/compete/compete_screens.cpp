#include "screens/compete/compete_screens.h"

#include <string>

#include "screens/catalog.h"

namespace grindstar {

void addCompeteScreens(ScreenCatalog& catalog) {
    catalog.emplace("Form4", makeEventSelection);
    catalog.emplace("form5", makeTrickSelection);
    catalog.emplace("Form16", makeXGamesTrickSelection);
    catalog.emplace("tv", makeTelevision);
    for (const EventDescriptor& event : ordinaryEvents()) {
        catalog.emplace(std::string(event.screen),
                        [&event](Game& game) { return makeCompetition(game, event); });
    }
    const EventDescriptor& xGames = xGamesEvent();
    catalog.emplace(std::string(xGames.screen),
                    [&xGames](Game& game) { return makeCompetition(game, xGames); });
}

}  // namespace grindstar
