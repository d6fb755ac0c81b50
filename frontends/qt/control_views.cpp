#include "frontends/qt/control_views.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <cstdlib>
#include <functional>
#include <limits>

#include "core/accessible.h"
#include "core/control_visit.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/screen_window.h"
#include "presenter/presenter.h"

namespace grindstar {
namespace {

QRect toQRect(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Qt::Alignment toQtAlignment(Align align) {
    switch (align) {
        case Align::center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Align::right:
            return Qt::AlignRight | Qt::AlignTop;
        case Align::left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A line runs from (x, y) to (x + width, y + height); a sunken rule three
// pixels thick is centred on it.
QRect lineGeometry(Rect rect, bool horizontal) {
    const int left = std::min(rect.x, rect.x + rect.width);
    const int top = std::min(rect.y, rect.y + rect.height);
    const int length = horizontal ? std::abs(rect.width) : std::abs(rect.height);
    if (horizontal) return {left, top - 1, std::max(length, 1), 3};
    return {left - 1, top, 3, std::max(length, 1)};
}

void setAccessibleNameIfChanged(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

// A label that keeps its whole text (for screen readers and for anyone who
// reads text()) but draws no more of a very long one than can ever be seen:
// laying out a megabyte of skater name on every repaint would stall the
// window for half a second a click. A line too long for the label ends in an
// ellipsis. A click on it is passed on, for a label that names an option.
class CaptionLabel final : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

    std::function<void()> onClick;

    // What is drawn of the text, before any ellipsis.
    QString drawnText() const { return text().left(kLongestDrawn); }

    // True when a single line is too long for the label and is cut short.
    bool cutShort() const {
        return !wordWrap() && fontMetrics().horizontalAdvance(drawnText()) > contentsRect().width();
    }

protected:
    // A line cut short shows whole in its tooltip, as plain text. It is
    // worked out as the label is drawn, which is when its text is measured
    // anyway: a window opens without waiting for the fonts.
    void showWholeInTooltip(bool cut) {
        const QString tip = cut ? QStringLiteral("<p style=\"white-space:pre-wrap\">") +
                                      drawnText().toHtmlEscaped() + QStringLiteral("</p>")
                                : QString();
        if (toolTip() != tip) setToolTip(tip);
    }

    void paintEvent(QPaintEvent* event) override {
        const bool cut = cutShort();
        showWholeInTooltip(cut);
        if (!cut && text().size() <= kLongestDrawn) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
        const QString shown =
            cut ? fontMetrics().elidedText(drawnText(), Qt::ElideRight, contentsRect().width())
                : drawnText();
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | wrap,
                              palette(), isEnabled(), shown, foregroundRole());
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = onClick && event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        QLabel::mouseReleaseEvent(event);
        if (click) onClick();
    }

private:
    // Far more characters than the widest label holds.
    static constexpr qsizetype kLongestDrawn = 4096;
    bool pressed_ = false;
};

// A label. One that names a captionless option or a text box reads as part of
// it: greyed with it, and a click on it works as a click on the option.
class LabelView final : public ControlView {
public:
    LabelView(Label& label, ScreenWindow& window)
        : ControlView(label, std::make_unique<CaptionLabel>(&window)),
          label_(label),
          named_(namedBy(label)),
          widget_(static_cast<CaptionLabel&>(*widget())) {
        widget_.setTextFormat(Qt::PlainText);
        widget_.setWordWrap(label.wraps());
        widget_.setAlignment(toQtAlignment(label.align()));
        widget_.setFont(toQFont(label.font()));
        widget_.setGeometry(toQRect(label.rect()));
        if (named_ != nullptr) {
            Control* named = named_;
            widget_.onClick = [&window, named] { window.actOnBehalfOf(*named); };
        }
    }

protected:
    std::uint64_t revision() const override {
        // Both only ever grow, so their sum changes whenever either does.
        return label_.revision() + (named_ != nullptr ? named_->revision() : 0);
    }

    void syncWidget() override {
        const QString text = toQString(label_.caption());
        if (widget_.text() != text) widget_.setText(text);
        widget_.setEnabled(label_.enabled() && (named_ == nullptr || named_->enabled()));
    }

private:
    Label& label_;
    Control* named_;
    CaptionLabel& widget_;
};

class ButtonView final : public ControlView {
public:
    ButtonView(CommandButton& button, ScreenWindow& window, WindowInput& input)
        : ControlView(button, std::make_unique<QPushButton>(&window)),
          button_(button),
          widget_(static_cast<QPushButton&>(*widget())) {
        widget_.setAutoDefault(true);  // Enter presses the focused button
        widget_.setFont(toQFont(button.font()));
        widget_.setGeometry(toQRect(button.rect()));
        QObject::connect(&widget_, &QPushButton::clicked, &window,
                         [&input, &button] { input.clicked(button); });
    }

    bool takesFocus() const override { return true; }

protected:
    void syncWidget() override { widget_.setText(withoutMnemonics(button_.caption())); }

private:
    CommandButton& button_;
    QPushButton& widget_;
};

class OptionView final : public ControlView {
public:
    OptionView(OptionButton& option, ScreenWindow& window, WindowInput& input)
        : ControlView(option, std::make_unique<OptionWidget>(window, option)),
          option_(option),
          widget_(static_cast<QRadioButton&>(*widget())) {
        widget_.setFont(toQFont(option.font()));
        widget_.setGeometry(toQRect(option.rect()));
        QObject::connect(&widget_, &QRadioButton::clicked, &window,
                         [&input, &option] { input.clicked(option); });
    }

    bool takesFocus() const override { return true; }

protected:
    void syncWidget() override {
        widget_.setText(withoutMnemonics(option_.caption()));
        widget_.setChecked(option_.value());
    }

private:
    OptionButton& option_;
    QRadioButton& widget_;
};

class TextBoxView final : public ControlView {
public:
    TextBoxView(TextBox& textBox, ScreenWindow& window, WindowInput& input)
        : ControlView(textBox, std::make_unique<QLineEdit>(&window)),
          textBox_(textBox),
          widget_(static_cast<QLineEdit&>(*widget())) {
        widget_.setMaxLength(std::numeric_limits<int>::max());
        widget_.setFont(toQFont(textBox.font()));
        widget_.setGeometry(toQRect(textBox.rect()));
        // Every change reaches the game, the player's typing and a screen
        // reader's alike; only the game's own writing is already there.
        QObject::connect(&widget_, &QLineEdit::textChanged, &window,
                         [&input, &textBox](const QString& text) {
                             if (text != toQString(textBox.text())) input.typed(textBox, text);
                         });
        // Enter in the box presses the window's button, as in any dialog.
        QObject::connect(&widget_, &QLineEdit::returnPressed, &window,
                         [&window] { window.pressDefaultButton(); });
    }

    bool takesFocus() const override { return true; }

protected:
    void syncWidget() override {
        // Only a change made by the game is written back: while the player
        // types, the two already agree and the cursor stays put.
        const QString text = toQString(textBox_.text());
        if (widget_.text() != text) widget_.setText(text);
    }

private:
    TextBox& textBox_;
    QLineEdit& widget_;
};

class FrameView final : public ControlView {
public:
    FrameView(Frame& frame, ScreenWindow& window)
        : ControlView(frame, std::make_unique<QGroupBox>(&window)),
          frame_(frame),
          widget_(static_cast<QGroupBox&>(*widget())) {
        widget_.setGeometry(toQRect(frame.rect()));
        // Frames lie beneath everything, so the options placed over them
        // stay clickable.
        widget_.lower();
    }

protected:
    void syncWidget() override { widget_.setTitle(withoutMnemonics(frame_.caption())); }

private:
    Frame& frame_;
    QGroupBox& widget_;
};

class LineView final : public ControlView {
public:
    LineView(Line& line, ScreenWindow& window)
        : ControlView(line, std::make_unique<QFrame>(&window)) {
        const Rect rect = line.rect();
        const bool horizontal = std::abs(rect.width) >= std::abs(rect.height);
        auto& widget = static_cast<QFrame&>(*this->widget());
        widget.setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        widget.setFrameShadow(QFrame::Sunken);
        widget.setGeometry(lineGeometry(rect, horizontal));
    }

protected:
    void syncWidget() override {}
};

// The front end runs timers; they have nothing to show.
class TimerView final : public ControlView {
public:
    explicit TimerView(Timer& timer) : ControlView(timer, nullptr) {}

protected:
    void syncWidget() override {}
};

}  // namespace

ControlView::ControlView(Control& control, std::unique_ptr<QWidget> widget)
    : control_(&control), widget_(std::move(widget)) {
    if (widget_) widget_->setObjectName(toQString(control.name()));
}

void ControlView::sync(const Presenter& presenter) {
    const std::uint64_t now = revision();
    if (shownRevision_ == now) return;
    shownRevision_ = now;
    if (widget_) {
        widget_->setEnabled(control_->enabled());
        setAccessibleNameIfChanged(*widget_, toQString(presenter.accessibleNameOf(*control_)));
    }
    syncWidget();
}

std::unique_ptr<ControlView> makeControlView(Control& control, ScreenWindow& window,
                                             WindowInput& input) {
    return visit(control,
                 Overloaded{
                     [&window](Label& label) -> std::unique_ptr<ControlView> {
                         return std::make_unique<LabelView>(label, window);
                     },
                     [&window, &input](CommandButton& button) -> std::unique_ptr<ControlView> {
                         return std::make_unique<ButtonView>(button, window, input);
                     },
                     [&window, &input](OptionButton& option) -> std::unique_ptr<ControlView> {
                         return std::make_unique<OptionView>(option, window, input);
                     },
                     [&window, &input](TextBox& textBox) -> std::unique_ptr<ControlView> {
                         return std::make_unique<TextBoxView>(textBox, window, input);
                     },
                     [&window](Frame& frame) -> std::unique_ptr<ControlView> {
                         return std::make_unique<FrameView>(frame, window);
                     },
                     [&window](Line& line) -> std::unique_ptr<ControlView> {
                         return std::make_unique<LineView>(line, window);
                     },
                     [](Timer& timer) -> std::unique_ptr<ControlView> {
                         return std::make_unique<TimerView>(timer);
                     },
                 });
}

OptionWidget::OptionWidget(ScreenWindow& window, const OptionButton& option)
    : QRadioButton(&window), window_(window), option_(option) {
    setAutoExclusive(false);
}

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            window_.moveInGroup(option_, 1);
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            window_.moveInGroup(option_, -1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
    }
}

}  // namespace grindstar
