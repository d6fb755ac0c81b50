/*
 * Draws a ring round the focused control of its parent window, moving on every focus change in the
 * application.
 */
#include "frontends/qt/focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <QPen>

namespace grindstar {

FocusRing::FocusRing(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Any focus change anywhere triggers follow, which looks only at this window.
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
}

void FocusRing::follow() {
    const QWidget* focused = parentWidget()->focusWidget();
    if (focused == nullptr || focused == this || !focused->isVisible()) {
        hide();
        return;
    }
    const int reach = kGap + kWidth;
    // Reach is 3, so an 80x24 button gets an 86x30 ring.
    setGeometry(focused->geometry().adjusted(-reach, -reach, reach, reach));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kColour, kWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kWidth / 2.0;
    // Inset by half the pen so the 2-pixel stroke lies wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}

}  // namespace grindstar
