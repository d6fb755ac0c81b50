#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/windowed_game.h"
#include "frontends/qt/display_check.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/session_bus.h"

// Standard error is written with stdio: the iostreams would cost every start
// their set-up for two lines that are seldom written.
int main(int argc, char*[]) {
    // The game has no options, and the toolkit must not take its own from
    // the command line either (a style sheet, a platform, a display).
    if (argc > 1) {
        std::fputs("usage: grindstar (the game takes no arguments)\n", stderr);
        return 64;
    }

    // Without a display Qt would abort with a message about plugins; say
    // what is missing instead.
    const grindstar::DisplaySettings display = grindstar::displaySettings();
    if (const auto missing = grindstar::missingDisplay(display)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    grindstar::keepToolkitFromStartingABus();

    char programName[] = "grindstar";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    // An X display that does not answer, or a platform that cannot start,
    // would make Qt abort as well.
    std::optional<grindstar::StartWatch> watch(std::in_place, display);
    QApplication app(toolkitArgc, toolkitArgv);
    watch.reset();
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
