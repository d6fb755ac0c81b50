// Counts what the game does while it waits on the office screen: timer
// events and wake-ups of the event loop over a stretch of idle time.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/windowed_game.h"
#include "bench/career_script.h"
#include "frontends/qt/qt_look.h"

namespace {

// Counts timer events to every object but the probe's own stop watch.
class TimerEventCounter final : public QObject {
public:
    explicit TimerEventCounter(const QObject& ownTimer) : ownTimer_(&ownTimer) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && watched != ownTimer_) ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject* ownTimer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QApplication::setQuitOnLastWindowClosed(false);

    grindstar::WindowedGame windowed;
    grindstar::Game& game = windowed.game();
    windowed.frontEnd().start();
    for (const grindstar::bench::Step& step : grindstar::bench::kWholeCareer) {
        if (step.screen == "Form11") break;
        if (step.text.empty()) {
            game.click(step.screen, step.control);
        } else {
            game.type(step.screen, step.control, std::string(step.text));
        }
    }
    windowed.frontEnd().sync();
    const bool atOffice = game.screen("Form11") != nullptr && game.screen("Form11")->visible();

    // Let the windows settle (first paints, window manager) before counting.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QTimer stopWatch;
    stopWatch.setSingleShot(true);
    QObject::connect(&stopWatch, &QTimer::timeout, [] { QCoreApplication::quit(); });
    TimerEventCounter timers(stopWatch);
    app.installEventFilter(&timers);
    int wakeups = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&wakeups] { ++wakeups; });
    // The wake-up of the stop watch that ends the measurement is left out of
    // the figures below.
    stopWatch.start(seconds * 1000);
    QApplication::exec();
    std::printf("office=%s seconds=%d timer_events=%d wakeups=%d\n", atOffice ? "yes" : "no",
                seconds, timers.count, std::max(0, wakeups - 1));
    return atOffice ? 0 : 1;
}
