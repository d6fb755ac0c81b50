// What a click costs in the window with a one-megabyte skater name on the
// screen: the handler, the windows brought in line, and the window drawn.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/windowed_game.h"
#include "bench/career_script.h"
#include "frontends/qt/qt_look.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QApplication::setQuitOnLastWindowClosed(false);

    grindstar::WindowedGame windowed;
    grindstar::Game& game = windowed.game();
    windowed.frontEnd().start();
    game.click("frmSplash", "Command1");
    // The skater name is 1 << 20 'n' characters (one mebibyte), typed in before the name screen is
    // left.
    game.type("Form1", "Text1", std::string(std::size_t{1} << 20, 'n'));
    game.click("Form1", "Command1");
    // The rest of the career script is replayed up to the competition, skipping the two screens
    // already passed, so Form7 opens with the huge name in the career.
    for (const grindstar::bench::Step& step : grindstar::bench::kWholeCareer) {
        if (step.screen == "Form1" || step.screen == "frmSplash") continue;
        if (step.screen == "Form7") break;
        game.click(step.screen, step.control);
    }
    // The windows are brought in line before Form7's window is looked up; the probe returns 1 when
    // it has none or Form7 is hidden.
    windowed.frontEnd().sync();
    QWidget* window = windowed.frontEnd().window("Form7");
    if (window == nullptr || !game.screen("Form7")->visible()) return 1;
    auto& run1 =
        game.screen(grindstar::screens::Form7).control<grindstar::CommandButton>("Command1");

    std::vector<double> milliseconds;
    for (int i = 0; i < 15; ++i) {
        // Re-enables the first run button before each round so the same click is timed fifteen
        // times; this sync stays outside the clock.
        run1.setEnabled(true);
        windowed.frontEnd().sync();
        QElapsedTimer clock;
        clock.start();
        game.click("Form7", "Command1");
        windowed.frontEnd().sync();
        // repaint() draws at once rather than queueing a paint, so the drawing falls inside the
        // timed span.
        window->repaint();
        milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // Prints the median of the 15 sorted times (index 7), so a few slow rounds do not move it.
    std::printf("window_click_ms=%.3f\n", milliseconds[milliseconds.size() / 2]);
    return 0;
}
