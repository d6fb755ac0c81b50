/*
 * Measures a window's direct child controls against their captions and against each other, and
 * returns findings for a test to report. clippedCaptions compares what a label, push button, radio
 * button or group-box title needs, from font and style metrics, with the control's current size.
 * crowdedControls gathers the drawn rectangles of shown controls that take clicks, then checks
 * each against the window's inner margin and against every other. misalignedLabels pairs each
 * radio button with nearby text labels on its row and compares their vertical middles. Each
 * finding type has a describe overload that builds a one-line message, and wrappedLines lays out a
 * label's text to list its lines.
 */
#include "tests/frontends/qt/layout_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>

namespace grindstar {
namespace {

// What a button's caption needs: its text plus the style's margins and
// frame on both sides.
QSize buttonNeeds(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    const QStyle& style = *button.style();
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // A doubled ampersand draws as one, so it is measured as one.
    const QString text = QString(button.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    // Each side gets half the button margin plus the frame, with integer division. For example,
    // margin 6 and frame 2 add 5 px per side, 10 px in all.
    return {metrics.horizontalAdvance(text) + 2 * (margin / 2 + frame),
            metrics.height() + 2 * frame};
}

QSize groupTitleNeeds(const QGroupBox& frame) {
    const QFontMetrics metrics(frame.font());
    const QString text = QString(frame.title()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    // The title gets a fixed 16 px beyond its text and one line of height. The caller drops the
    // height, so only the width counts.
    return {metrics.horizontalAdvance(text) + 16, metrics.height()};
}

QSize labelNeeds(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        // Whole words move to the next line; only a word longer than the
        // label runs across.
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, label.width(), 100000), Qt::TextWordWrap | label.alignment(), label.text());
        return {wrapped.width(), wrapped.height()};
    }
    // An empty label needs no height, so a zero-height empty label is never reported.
    return {metrics.horizontalAdvance(label.text()), label.text().isEmpty() ? 0 : metrics.height()};
}

QString captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    return {};
}

// How many free pixels a line keeps from the controls it separates.
constexpr int kLineClearance = 3;
// How many free pixels every control keeps from the window's edges.
constexpr int kEdgeClearance = 4;
// How far a label may stand from the option it belongs to.
constexpr int kBesideDistance = 24;

bool isLine(const QWidget& widget) {
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    // QLabel derives from QFrame, so labels are excluded by name even if they carry a line shape.
    return frame != nullptr && qobject_cast<const QLabel*>(&widget) == nullptr &&
           (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

int labelFlags(const QLabel& label) {
    return int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// Where a label's text is drawn; nothing for an empty label.
std::optional<QRect> labelTextRect(const QLabel& label) {
    if (label.text().isEmpty()) return std::nullopt;
    // contentsRect is in the label's own coordinates. Shifting it by pos puts it in the parent's
    // coordinates, like the siblings' geometry, so the rectangles compare directly.
    const QRect inside = label.contentsRect().translated(label.pos());
    return label.style()->itemTextRect(QFontMetrics(label.font()), inside, labelFlags(label),
                                       label.isEnabled(), label.text());
}

// What of a control the player sees: a label's text, a line's rule, and
// the whole of anything else.
std::optional<QRect> drawnRect(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return labelTextRect(*label);
    return widget.geometry();
}

}  // namespace

std::vector<Clipping> clippedCaptions(const QWidget& window) {
    std::vector<Clipping> found;
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QSize needs;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            needs = labelNeeds(*label);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            needs = buttonNeeds(*button);
        } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
            // The style's size hint covers the indicator and its spacing as well as the text.
            needs = option->sizeHint();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            needs = groupTitleNeeds(*frame);
            // Group boxes are judged on title width alone.
            needs.setHeight(0);
        } else {
            continue;
        }
        // Shortfalls clamp at zero in each direction separately. Needs of 120x20 in a 100x24
        // control give 20 across and 0 down.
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
    // Only nonzero directions are appended, for example: L1 "name" is short by 20 px across.
    QString text = clipping.control + QStringLiteral(" \"") + clipping.caption +
                   QStringLiteral("\" is short by");
    if (clipping.missingWidth > 0)
        text += QStringLiteral(" %1 px across").arg(clipping.missingWidth);
    if (clipping.missingHeight > 0)
        text += QStringLiteral(" %1 px down").arg(clipping.missingHeight);
    return text;
}

std::vector<Crowding> crowdedControls(const QWidget& window) {
    struct Drawn {
        const QWidget* widget;
        QRect rect;
        bool line;
        bool frame;
    };
    std::vector<Drawn> drawn;
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The focus ring is drawn round a control on purpose, and the
        // announcer draws nothing; neither takes a click.
        if (widget->isHidden() || widget->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        const std::optional<QRect> rect = drawnRect(*widget);
        // Empty labels and zero-size rectangles are dropped, so they can never crowd anything.
        if (!rect || rect->isEmpty()) continue;
        drawn.push_back(
            {widget, *rect, isLine(*widget), qobject_cast<const QGroupBox*>(widget) != nullptr});
    }
    std::vector<Crowding> found;
    // Every drawn rectangle must lie inside the window shrunk by 4 px on each side. A control
    // starting at x=2 is reported against the edge.
    const QRect inside = window.rect().marginsRemoved(
        QMargins(kEdgeClearance, kEdgeClearance, kEdgeClearance, kEdgeClearance));
    for (const Drawn& each : drawn) {
        if (!inside.contains(each.rect)) {
            found.push_back({each.widget->objectName(), QStringLiteral("the window's edge")});
        }
    }
    // Starting j after i visits each unordered pair once, so a clash is reported once.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            if (a.line && b.line) continue;
            // Only a group box that wholly contains the other control is excused. A partial
            // overlap is still reported.
            if ((a.frame && a.rect.contains(b.rect)) || (b.frame && b.rect.contains(a.rect))) {
                continue;
            }
            // Ordinary controls only need not to overlap; a line must also keep 3 px clear.
            const int clearance = (a.line || b.line) ? kLineClearance : 0;
            const QMargins room(clearance, clearance, clearance, clearance);
            // Growing one rectangle by 3 px on each side means a button 2 px from a line counts as
            // crowding it.
            if (a.rect.marginsAdded(room).intersects(b.rect)) {
                found.push_back({a.widget->objectName(), b.widget->objectName()});
            }
        }
    }
    return found;
}

QString describe(const Crowding& crowding) {
    return crowding.first + QStringLiteral(" crowds ") + crowding.second;
}

std::vector<Misalignment> misalignedLabels(const QWidget& window) {
    std::vector<Misalignment> found;
    const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        const auto* option = qobject_cast<const QRadioButton*>(child);
        if (option == nullptr) continue;
        QStyleOptionButton style;
        style.initFrom(option);
        // The indicator rectangle comes in the button's own coordinates and is moved into the
        // parent's, like the label geometry it is compared with.
        const QRect mark = option->style()
                               ->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option)
                               .translated(option->pos());
        // Kept as a double so half pixels survive. A top of 10 and a height of 13 give a middle of
        // 16.5.
        const double markMiddle = mark.top() + mark.height() / 2.0;
        for (const QWidget* other : children) {
            const auto* label = qobject_cast<const QLabel*>(other);
            if (label == nullptr || label->text().isEmpty()) continue;
            const QRect o = option->geometry();
            const QRect l = label->geometry();
            // The row test is inclusive overlap of the two vertical spans.
            const bool sameRow = l.top() <= o.bottom() && o.top() <= l.bottom();
            // QRect::right is inclusive, hence the minus one. An option ending at 99 and a label
            // starting at 104 leave a gap of 4. Overlapping boxes give a negative gap and are
            // skipped.
            const int gap = std::max(l.left() - o.right(), o.left() - l.right()) - 1;
            if (!sameRow || gap < 0 || gap > kBesideDistance) continue;
            // The middle of the text's first line.
            const double textMiddle =
                labelTextRect(*label)->top() + QFontMetrics(label->font()).height() / 2.0;
            // One pixel either way is tolerated. A text middle of 18.6 against a mark middle of
            // 16.5 rounds to 2 and is reported.
            const int offset = int(std::lround(textMiddle - markMiddle));
            if (std::abs(offset) > 1) {
                found.push_back({label->objectName(), option->objectName(), offset});
            }
        }
    }
    return found;
}

QString describe(const Misalignment& misalignment) {
    // The sign picks the word, so an offset of 2 gives "stands 2 px below".
    return QStringLiteral("%1 stands %2 px %3 %4")
        .arg(misalignment.label)
        .arg(std::abs(misalignment.offset))
        .arg(misalignment.offset > 0 ? QStringLiteral("below") : QStringLiteral("above"))
        .arg(misalignment.option);
}

QStringList wrappedLines(const QLabel& label) {
    QTextOption wrapping(label.alignment());
    // Without word wrap the text is not broken at the label's width.
    wrapping.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout(label.text(), label.font());
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the label's content width before the next one is created, matching the
        // width the label draws in.
        line.setLineWidth(label.contentsRect().width());
        // Lines are sliced from the text by start and length, so blanks the layout gives a line
        // stay in it.
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    // endLayout closes the beginLayout above.
    layout.endLayout();
    return lines;
}

}  // namespace grindstar
