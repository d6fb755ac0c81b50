/*
 * Finds captions that do not fit their controls. For each direct child of a window that is a
 * label, push button, radio button or group box, it estimates the pixels the caption needs from
 * the widget's font and style, then compares that with the widget's current size. Any shortfall is
 * recorded as a Clipping, and describe turns one record into a single readable line. Group boxes
 * are checked across only. The results depend on the sizes the widgets have at the moment of the
 * call.
 */
#include "tests/qt/layout_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace grindstar {
namespace {

// What a button's caption needs: its text plus the style's margins and
// frame on both sides.
QSize buttonNeeds(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    const QStyle& style = *button.style();
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QString text = QString(button.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    // A doubled ampersand shows as one, so it is measured as one. Example: with a button margin of
    // 6 and a frame of 2, the text gets 2 * (3 + 2) = 10 extra pixels across.
    return {metrics.horizontalAdvance(text) + 2 * (margin / 2 + frame),
            metrics.height() + 2 * frame};
}

QSize groupTitleNeeds(const QGroupBox& frame) {
    const QFontMetrics metrics(frame.font());
    const QString text = QString(frame.title()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return {metrics.horizontalAdvance(text) + 16, metrics.height()};
}

QSize labelNeeds(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        // Whole words move to the next line; only a word longer than the
        // label runs across.
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, label.width(), 100000), Qt::TextWordWrap | label.alignment(), label.text());
        // Height grows with the number of wrapped lines. Width exceeds the label's own width only
        // when one word is too long for it, and only then is a shortfall across reported.
        return {wrapped.width(), wrapped.height()};
    }
    // An empty label needs no height, so it is never reported as short.
    return {metrics.horizontalAdvance(label.text()), label.text().isEmpty() ? 0 : metrics.height()};
}

QString captionOf(const QWidget& widget) {
    // Returns the caption as written, with any doubled ampersands kept, for the report.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    return {};
}

}  // namespace

std::vector<Clipping> clippedCaptions(const QWidget& window) {
    std::vector<Clipping> found;
    // Only direct children are checked, so a control placed inside a group box is not measured
    // here.
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QSize needs;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            needs = labelNeeds(*label);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            needs = buttonNeeds(*button);
        } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
            // The radio button's own size hint already includes its indicator.
            needs = option->sizeHint();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            needs = groupTitleNeeds(*frame);
            // Zeroing the height leaves only the title's width to be judged.
            needs.setHeight(0);
        } else {
            continue;
        }
        // Each shortfall is clamped at zero. Example: a need of 120 against a width of 100 gives
        // 20, and a width of 130 gives 0.
        const int missingWidth = std::max(0, needs.width() - widget->width());
        const int missingHeight = std::max(0, needs.height() - widget->height());
        if (missingWidth > 0 || missingHeight > 0) {
            found.push_back(
                {widget->objectName(), captionOf(*widget), missingWidth, missingHeight});
        }
    }
    return found;
}

QString describe(const Clipping& clipping) {
    QString text = clipping.control + QStringLiteral(" \"") + clipping.caption +
                   QStringLiteral("\" is short by");
    // Either part or both may follow; the list above only holds records with at least one part
    // above zero.
    if (clipping.missingWidth > 0)
        text += QStringLiteral(" %1 px across").arg(clipping.missingWidth);
    if (clipping.missingHeight > 0)
        text += QStringLiteral(" %1 px down").arg(clipping.missingHeight);
    return text;
}

}  // namespace grindstar
