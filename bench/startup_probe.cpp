// The game's real start-up path (the record, the front end, the title
// screen) to its first painted frame, then quit.
#include <QApplication>

#include "app/windowed_game.h"
#include "bench/first_paint.h"
#include "frontends/qt/qt_look.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QApplication::setQuitOnLastWindowClosed(false);
    grindstar::bench::QuitAfterFirstPaint quit;

    grindstar::WindowedGame windowed;
    windowed.frontEnd().start();
    return QApplication::exec();
}
