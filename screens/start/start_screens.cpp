#include "screens/start/start_screens.h"

#include "screens/catalog.h"

namespace grindstar {

void addStartScreens(ScreenCatalog& catalog) {
    catalog.emplace("frmSplash", makeTitleScreen);
    catalog.emplace("Form1", makeNameScreen);
    catalog.emplace("Form2", makeSponsorScreen);
    catalog.emplace("Form3", makeSetupScreen);
    catalog.emplace("Form6", makeSummaryScreen);
}

}  // namespace grindstar
