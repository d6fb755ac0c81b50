// The game's real start-up path (the record, the front end, the title
// screen) to its first painted frame, then quit.
#include <QApplication>

#include "bench/first_paint.h"
#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "frontends/qt/qt_front_end.h"
#include "frontends/qt/qt_look.h"
#include "screens/catalog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QApplication::setQuitOnLastWindowClosed(false);
    grindstar::bench::QuitAfterFirstPaint quit;

    grindstar::Career career;
    grindstar::UnseededRandom random;
    const grindstar::ScreenCatalog catalog = grindstar::gameScreens();
    grindstar::QtFrontEnd frontEnd;
    grindstar::Game game(career, frontEnd, catalog, random);
    frontEnd.attach(game);
    frontEnd.start();
    return QApplication::exec();
}
