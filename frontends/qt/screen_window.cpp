#include "frontends/qt/screen_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "frontends/qt/qt_look.h"

namespace grindstar {
namespace {

// The game owns which option of a group is selected, so a click never flips
// the button by itself: sync() sets every option to the model's value. The
// arrow keys move the focus within the option's own group (options on one
// screen may belong to different groups); Space selects.
class OptionWidget final : public QRadioButton {
public:
    OptionWidget(ScreenWindow& window, const OptionButton& option)
        : QRadioButton(&window), window_(window), option_(option) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override {}

    void keyPressEvent(QKeyEvent* event) override {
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

private:
    ScreenWindow& window_;
    const OptionButton& option_;
};

// A line runs from (x, y) to (x + width, y + height); a sunken rule three
// pixels thick is centred on it.
QRect lineGeometry(Rect rect, bool horizontal) {
    const int left = std::min(rect.x, rect.x + rect.width);
    const int top = std::min(rect.y, rect.y + rect.height);
    const int length = horizontal ? std::abs(rect.width) : std::abs(rect.height);
    if (horizontal) return {left, top - 1, std::max(length, 1), 3};
    return {left - 1, top, 3, std::max(length, 1)};
}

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

const std::string* captionOf(const Control& control) {
    switch (control.kind()) {
        case Control::Kind::label:
            return &static_cast<const Label&>(control).caption();
        case Control::Kind::button:
            return &static_cast<const CommandButton&>(control).caption();
        case Control::Kind::option:
            return &static_cast<const OptionButton&>(control).caption();
        case Control::Kind::frame:
            return &static_cast<const Frame&>(control).caption();
        default:
            return nullptr;
    }
}

QString accessibleNameOf(const Control& control) {
    if (!control.accessibleName().empty()) return toQString(control.accessibleName());
    const std::string* caption = captionOf(control);
    return caption != nullptr ? toQString(*caption) : QString();
}

bool takesFocus(const Control& control) {
    return control.kind() == Control::Kind::button || control.kind() == Control::Kind::option ||
           control.kind() == Control::Kind::textBox;
}

}  // namespace

ScreenWindow::ScreenWindow(Screen& screen, WindowInput& input) : screen_(&screen), input_(&input) {
    setObjectName(toQString(screen.name()));
    // A screen is never resized, so its title bar offers no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(screen.size().width, screen.size().height);
    for (const auto& control : screen.controls()) {
        ControlView view{.control = control.get(), .widget = makeWidget(*control)};
        if (view.widget) view.widget->setObjectName(toQString(control->name()));
        views_.push_back(std::move(view));
    }
    // Frames lie beneath everything, so the options placed over them stay
    // clickable.
    for (const ControlView& view : views_) {
        if (view.control->kind() == Control::Kind::frame) view.widget->lower();
    }
    arrangeTabOrder();
    sync();
}

// The controls go first, while this is still a whole ScreenWindow, so no
// signal of a dying child can reach a half-destroyed window.
ScreenWindow::~ScreenWindow() {
    views_.clear();
}

std::unique_ptr<QWidget> ScreenWindow::makeWidget(Control& control) {
    Control* target = &control;
    switch (control.kind()) {
        case Control::Kind::label: {
            const auto& label = static_cast<const Label&>(control);
            auto widget = std::make_unique<QLabel>(this);
            widget->setTextFormat(Qt::PlainText);
            widget->setWordWrap(label.wraps());
            widget->setAlignment(toQtAlignment(label.align()));
            widget->setFont(toQFont(label.font()));
            widget->setGeometry(toQRect(control.rect()));
            return widget;
        }
        case Control::Kind::button: {
            const auto& button = static_cast<const CommandButton&>(control);
            auto widget = std::make_unique<QPushButton>(this);
            widget->setAutoDefault(true);  // Enter presses the focused button
            widget->setFont(toQFont(button.font()));
            widget->setGeometry(toQRect(control.rect()));
            connect(widget.get(), &QPushButton::clicked, this,
                    [this, target] { input_->clicked(*target); });
            return widget;
        }
        case Control::Kind::option: {
            const auto& option = static_cast<const OptionButton&>(control);
            auto widget = std::make_unique<OptionWidget>(*this, option);
            widget->setFont(toQFont(option.font()));
            widget->setGeometry(toQRect(control.rect()));
            connect(widget.get(), &QRadioButton::clicked, this,
                    [this, target] { input_->clicked(*target); });
            return widget;
        }
        case Control::Kind::textBox: {
            const auto& textBox = static_cast<const TextBox&>(control);
            auto widget = std::make_unique<QLineEdit>(this);
            widget->setMaxLength(std::numeric_limits<int>::max());
            widget->setFont(toQFont(textBox.font()));
            widget->setGeometry(toQRect(control.rect()));
            connect(widget.get(), &QLineEdit::textEdited, this,
                    [this, target](const QString& text) { input_->typed(*target, text); });
            return widget;
        }
        case Control::Kind::frame: {
            auto widget = std::make_unique<QGroupBox>(this);
            widget->setGeometry(toQRect(control.rect()));
            return widget;
        }
        case Control::Kind::line: {
            const Rect rect = control.rect();
            const bool horizontal = std::abs(rect.width) >= std::abs(rect.height);
            auto widget = std::make_unique<QFrame>(this);
            widget->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
            widget->setFrameShadow(QFrame::Sunken);
            widget->setGeometry(lineGeometry(rect, horizontal));
            return widget;
        }
        case Control::Kind::timer:
            break;  // the front end runs timers; they have nothing to show
    }
    return nullptr;
}

void ScreenWindow::arrangeTabOrder() {
    QWidget* previous = nullptr;
    for (const ControlView& view : views_) {
        if (!view.widget || !takesFocus(*view.control)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, view.widget.get());
        previous = view.widget.get();
    }
}

void ScreenWindow::sync() {
    if (shownRevision_ == screen_->revision()) return;
    shownRevision_ = screen_->revision();
    setWindowTitle(windowTitleFor(screen_->caption()));
    setAccessibleName(toQString(screen_->accessibleName().empty() ? screen_->caption()
                                                                  : screen_->accessibleName()));
    for (ControlView& view : views_) syncControl(view);
}

void ScreenWindow::syncControl(ControlView& view) {
    Control& control = *view.control;
    if (!view.widget || view.shownRevision == control.revision()) return;
    view.shownRevision = control.revision();
    QWidget& widget = *view.widget;
    widget.setEnabled(control.enabled());
    widget.setAccessibleName(accessibleNameOf(control));
    switch (control.kind()) {
        case Control::Kind::label: {
            auto& label = static_cast<QLabel&>(widget);
            const QString text = toQString(static_cast<const Label&>(control).caption());
            if (label.text() != text) label.setText(text);
            break;
        }
        case Control::Kind::button:
            static_cast<QPushButton&>(widget).setText(
                withoutMnemonics(static_cast<const CommandButton&>(control).caption()));
            break;
        case Control::Kind::option: {
            const auto& option = static_cast<const OptionButton&>(control);
            auto& radio = static_cast<QRadioButton&>(widget);
            radio.setText(withoutMnemonics(option.caption()));
            radio.setChecked(option.value());
            break;
        }
        case Control::Kind::textBox: {
            // Only a change made by the game is written back: while the
            // player types, the two already agree and the cursor stays put.
            auto& edit = static_cast<QLineEdit&>(widget);
            const QString text = toQString(static_cast<const TextBox&>(control).text());
            if (edit.text() != text) edit.setText(text);
            break;
        }
        case Control::Kind::frame:
            static_cast<QGroupBox&>(widget).setTitle(
                withoutMnemonics(static_cast<const Frame&>(control).caption()));
            break;
        case Control::Kind::line:
        case Control::Kind::timer:
            break;
    }
}

QWidget* ScreenWindow::firstFocusable() const {
    for (const ControlView& view : views_) {
        if (!view.widget || !takesFocus(*view.control)) continue;
        if (view.widget->isEnabled() && !view.widget->isHidden()) return view.widget.get();
    }
    return nullptr;
}

void ScreenWindow::focusFirst() {
    if (QWidget* first = firstFocusable()) first->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::closeForEnd() {
    closingForEnd_ = true;
    close();
}

void ScreenWindow::moveInGroup(const OptionButton& from, int step) {
    std::vector<const ControlView*> group;
    for (const ControlView& view : views_) {
        if (view.control->kind() != Control::Kind::option) continue;
        const auto& option = static_cast<const OptionButton&>(*view.control);
        if (option.container() == from.container() && view.widget->isEnabled()) {
            group.push_back(&view);
        }
    }
    std::stable_sort(group.begin(), group.end(), [](const ControlView* a, const ControlView* b) {
        const Rect ra = a->control->rect();
        const Rect rb = b->control->rect();
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    });
    const auto at = std::find_if(group.begin(), group.end(), [&from](const ControlView* view) {
        return view->control == &from;
    });
    if (at == group.end() || group.size() < 2) return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((at - group.begin()) + step + count) % count;
    group[static_cast<std::size_t>(next)]->widget->setFocus(step > 0 ? Qt::TabFocusReason
                                                                     : Qt::BacktabFocusReason);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (closingForEnd_ || input_->closeRequested(*screen_)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace grindstar
