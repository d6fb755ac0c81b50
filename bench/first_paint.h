#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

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

}  // namespace grindstar::bench
