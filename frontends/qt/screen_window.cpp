#include "frontends/qt/screen_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "frontends/qt/qt_look.h"

namespace grindstar {
namespace {

// A label that keeps its whole text (for screen readers and for anyone who
// reads text()) but draws no more of a very long one than can ever be seen:
// laying out a megabyte of skater name on every repaint would stall the
// window for half a second a click.
class CaptionLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (text().size() <= kLongestDrawn) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | wrap,
                              palette(), isEnabled(), text().left(kLongestDrawn), foregroundRole());
    }

private:
    // Far more characters than the widest label holds.
    static constexpr qsizetype kLongestDrawn = 4096;
};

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

// What a screen reader is told of an option. The game keeps its own groups,
// so Qt's button does not know it is one of a group and would call itself a
// check box; it is an option button, pressed by its action like any other.
class OptionAccessible final : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton& option)
        : QAccessibleWidget(&option, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            if (option().isEnabled()) option().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton& option() const { return static_cast<QRadioButton&>(*widget()); }
};

// A widget in a role of its own choosing.
class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget& widget, QAccessible::Role role) : QAccessibleWidget(&widget, role) {}
};

bool isLineWidget(const QObject& object) {
    const auto* frame = qobject_cast<const QFrame*>(&object);
    return frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject &&
           (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// Screens are windows, options are option buttons and lines are separators,
// which a screen reader passes over. Qt owns what this returns.
QAccessibleInterface* describeForScreenReaders(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<ScreenWindow*>(widget)) {
        return std::make_unique<RoleAccessible>(*window, QAccessible::Window).release();
    }
    if (dynamic_cast<ScreenWindow*>(widget->parentWidget()) == nullptr) return nullptr;
    if (auto* option = dynamic_cast<OptionWidget*>(widget)) {
        return std::make_unique<OptionAccessible>(*option).release();
    }
    if (isLineWidget(*widget)) {
        return std::make_unique<RoleAccessible>(*widget, QAccessible::Separator).release();
    }
    return nullptr;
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

// How far a label may stand from the text box it names: just above it, or
// just before it on the same row.
constexpr int kNamingDistance = 32;

// The distance from a label to a text box it could name, or nothing when
// the label stands elsewhere.
std::optional<int> namingDistance(Rect label, Rect box) {
    const bool overlapsAcross = label.x < box.x + box.width && box.x < label.x + label.width;
    const bool overlapsDown = label.y < box.y + box.height && box.y < label.y + label.height;
    const int above = box.y - (label.y + label.height);
    if (overlapsAcross && above >= 0 && above <= kNamingDistance) return above;
    const int before = box.x - (label.x + label.width);
    if (overlapsDown && before >= 0 && before <= kNamingDistance) return before;
    return std::nullopt;
}

bool takesFocus(const Control& control) {
    return control.kind() == Control::Kind::button || control.kind() == Control::Kind::option ||
           control.kind() == Control::Kind::textBox;
}

}  // namespace

ScreenWindow::ScreenWindow(Screen& screen, WindowInput& input) : screen_(&screen), input_(&input) {
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(describeForScreenReaders);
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
    nameTextBoxes();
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
            auto widget = std::make_unique<CaptionLabel>(this);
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
            // Every change reaches the game, the player's typing and a screen
            // reader's alike; only the game's own writing is already there.
            const TextBox* model = &textBox;
            connect(widget.get(), &QLineEdit::textChanged, this,
                    [this, target, model](const QString& text) {
                        if (text != toQString(model->text())) input_->typed(*target, text);
                    });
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

// A screen reader reads a text box by the label that names it ("Skater
// Name"), as a sighted player does.
void ScreenWindow::nameTextBoxes() {
    for (ControlView& box : views_) {
        if (box.control->kind() != Control::Kind::textBox) continue;
        std::optional<int> nearest;
        for (const ControlView& view : views_) {
            if (view.control->kind() != Control::Kind::label) continue;
            const std::optional<int> distance =
                namingDistance(view.control->rect(), box.control->rect());
            if (!distance || (nearest && *nearest <= *distance)) continue;
            nearest = distance;
            box.namingLabel = static_cast<const Label*>(view.control);
        }
    }
}

QString ScreenWindow::accessibleNameOf(const ControlView& view) const {
    const Control& control = *view.control;
    if (!control.accessibleName().empty()) return toQString(control.accessibleName());
    if (const std::string* caption = captionOf(control)) return toQString(*caption);
    if (view.namingLabel != nullptr) return toQString(view.namingLabel->caption());
    return {};
}

void ScreenWindow::sync() {
    if (shownRevision_ == screen_->revision()) return;
    shownRevision_ = screen_->revision();
    setWindowTitle(windowTitleFor(screen_->caption()));
    setAccessibleName(toQString(screen_->accessibleName().empty() ? screen_->caption()
                                                                  : screen_->accessibleName()));
    for (ControlView& view : views_) syncControl(view);
    for (ControlView& view : views_) {
        if (view.namingLabel == nullptr) continue;
        const QString name = accessibleNameOf(view);
        if (view.widget->accessibleName() != name) view.widget->setAccessibleName(name);
    }
}

void ScreenWindow::syncControl(ControlView& view) {
    Control& control = *view.control;
    if (!view.widget || view.shownRevision == control.revision()) return;
    view.shownRevision = control.revision();
    QWidget& widget = *view.widget;
    widget.setEnabled(control.enabled());
    widget.setAccessibleName(accessibleNameOf(view));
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

void ScreenWindow::keepFocusUsable() {
    const QWidget* current = focusWidget();
    if (current == nullptr || !current->isEnabled() || current->isHidden()) focusFirst();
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
        return ra.x != rb.x ? ra.x < rb.x : ra.y < rb.y;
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
