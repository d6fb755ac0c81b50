// The game's real start-up path (as app/main.cpp takes it: the bus, the
// look, the record, the front end, the title screen) to its first painted
// frame, then quit.
#include <QApplication>

#include "app/windowed_game.h"
#include "bench/first_paint.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/session_bus.h"

int main(int argc, char* argv[]) {
    grindstar::keepToolkitFromStartingABus();
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("grindstar"));
    QApplication::setQuitOnLastWindowClosed(false);
    grindstar::bench::QuitAfterFirstPaint quit;

    grindstar::WindowedGame windowed;
    windowed.frontEnd().start();
    grindstar::bench::runToFirstFrame();
}
