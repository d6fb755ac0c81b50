#include "frontends/qt/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <memory>
#include <utility>

#include "frontends/qt/control_views.h"
#include "frontends/qt/screen_window.h"

namespace grindstar {
namespace {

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

// Qt owns what this returns.
QAccessibleInterface* describe(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<ScreenWindow*>(widget)) {
        return std::make_unique<RoleAccessible>(*window, QAccessible::Window).release();
    }
    if (dynamic_cast<ScreenWindow*>(widget->parentWidget()) == nullptr) return nullptr;
    if (auto* option = dynamic_cast<OptionWidget*>(widget)) {
        return std::make_unique<OptionAccessible>(*option).release();
    }
    if (dynamic_cast<Announcer*>(widget) != nullptr) {
        return std::make_unique<RoleAccessible>(*widget, QAccessible::Notification).release();
    }
    if (isLineWidget(*widget)) {
        return std::make_unique<RoleAccessible>(*widget, QAccessible::Separator).release();
    }
    return nullptr;
}

}  // namespace

void describeForScreenReaders() {
    QAccessible::installFactory(describe);
}

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

// Each showing is a new notification; the text rides on its name.
void Announcer::say(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}

ScreenReaderCatchUp::ScreenReaderCatchUp(Tell tell) : tell_(std::move(tell)) {
    QAccessible::installActivationObserver(this);
}

ScreenReaderCatchUp::~ScreenReaderCatchUp() {
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderCatchUp::tellScreenReaders(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

void ScreenReaderCatchUp::accessibilityActiveChanged(bool active) {
    if (!active) return;
    const QPointer<QWidget> window = QApplication::activeWindow();
    if (window == nullptr) return;
    // The toolkit makes its link just after it tells its observers, so the
    // window is told on the next turn of the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            if (window == nullptr || !window->isActiveWindow()) return;
            QAccessible::State activated;
            activated.active = true;
            QAccessibleStateChangeEvent activation(window.data(), activated);
            tell_(activation);
            if (QWidget* focused = window->focusWidget()) {
                QAccessibleEvent focus(focused, QAccessible::Focus);
                tell_(focus);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace grindstar
