#include "frontends/qt/after_next_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <memory>
#include <utility>

namespace grindstar {
namespace {

// Watches the whole application for its next paint, then waits on a
// zero-timer: that fires only once the window system's events and the work
// queued with that frame have been handled.
class NextFrameWatch final : public QObject {
public:
    NextFrameWatch(QObject& owner, std::function<void()> work)
        : QObject(&owner), work_(std::move(work)) {
        idle_.setSingleShot(true);
        idle_.setInterval(0);
        connect(&idle_, &QTimer::timeout, this, [this] {
            deleteLater();
            work_();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            idle_.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> work_;
    QTimer idle_;
};

}  // namespace

void afterNextFrame(QObject& owner, std::function<void()> work) {
    // The owner holds the watch as its child.
    std::make_unique<NextFrameWatch>(owner, std::move(work)).release();
}

}  // namespace grindstar
