#include <QApplication>
#include <iostream>

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "frontends/qt/display_check.h"
#include "frontends/qt/qt_front_end.h"
#include "frontends/qt/qt_look.h"
#include "screens/catalog.h"

int main(int argc, char* argv[]) {
    // Without a display Qt would abort with a message about plugins; say
    // what is missing instead.
    if (const auto missing = grindstar::missingDisplay(grindstar::displaySettings(argc, argv))) {
        std::cerr << *missing << '\n';
        return 1;
    }

    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("grindstar"));
    // Screens come and go; the program ends only when the game ends.
    QApplication::setQuitOnLastWindowClosed(false);

    grindstar::Career career;
    grindstar::UnseededRandom random;
    const grindstar::ScreenCatalog catalog = grindstar::gameScreens();
    grindstar::QtFrontEnd frontEnd;
    grindstar::Game game(career, frontEnd, catalog, random);
    frontEnd.attach(game);
    frontEnd.start();
    if (game.ended()) return 0;
    return QApplication::exec();
}
