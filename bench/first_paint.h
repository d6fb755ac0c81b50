#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <cstdlib>

namespace grindstar::bench {

// Quits the event loop with the first paint event of any widget: that paint
// and its flush to the screen finish, then the loop returns. What a start-up
// probe measures is the way to the first frame; work a program leaves for
// after its first frame (timers, queued calls) is not part of it.
class QuitAfterFirstPaint final : public QObject {
public:
    QuitAfterFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

// Runs the event loop to the first frame, then ends the process there: how
// a program takes itself down is no part of its start-up, and the one with
// more windows and more objects would be charged for it. Both probes end
// this way.
[[noreturn]] inline void runToFirstFrame() {
    QApplication::exec();
    std::_Exit(0);
}

}  // namespace grindstar::bench
