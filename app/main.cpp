#include <QApplication>
#include <iostream>

#include "app/windowed_game.h"
#include "frontends/qt/display_check.h"
#include "frontends/qt/qt_look.h"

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

    grindstar::WindowedGame windowed;
    windowed.frontEnd().start();
    if (windowed.game().ended()) return 0;
    return QApplication::exec();
}
