#include "frontends/qt/screen_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>

#include "core/control_visit.h"
#include "core/game.h"
#include "frontends/qt/focus_ring.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/screen_reader.h"
#include "presenter/presenter.h"

namespace grindstar {

ScreenWindow::ScreenWindow(Screen& screen, WindowInput& input, const Presenter& presenter)
    : screen_(&screen), input_(&input), presenter_(&presenter) {
    describeForScreenReaders();
    setObjectName(toQString(screen.name()));
    // A screen is never resized, so its title bar offers no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(screen.size().width, screen.size().height);
    // The title bar reads right from the moment the window appears.
    setWindowTitle(windowTitleFor(screen.caption()));
}

void ScreenWindow::open() {
    show();
    // A window shown again keeps its old place among the others, so it is
    // raised. One shown for the first time is made above them all already:
    // raising it too only asks the window system more questions before its
    // first frame.
    if (built_) {
        raise();
        return;
    }
    built_ = true;
    for (const auto& control : screen_->controls()) {
        views_.push_back(makeControlView(*control, *this, *input_));
    }
    announcer_ = std::make_unique<Announcer>(*this);
    focusRing_ = std::make_unique<FocusRing>(*this);
    arrangeTabOrder();
    // Children that come to a window already shown are shown one by one,
    // as the toolkit would have shown them with the window.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            child->show();
        }
    }
    sync();
}

// The controls go first, while this is still a whole ScreenWindow, so no
// signal of a dying child can reach a half-destroyed window.
ScreenWindow::~ScreenWindow() {
    focusRing_.reset();
    views_.clear();
}

void ScreenWindow::arrangeTabOrder() {
    QWidget* previous = nullptr;
    for (const auto& view : views_) {
        if (!view->takesFocus()) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, view->widget());
        previous = view->widget();
    }
}

void ScreenWindow::sync() {
    if (!built_) return;
    // The brief counts what the career holds now, which any screen may have
    // changed, so it is asked for every time.
    syncWindow();
    if (shownRevision_ == screen_->revision()) return;
    shownRevision_ = screen_->revision();
    setWindowTitle(windowTitleFor(screen_->caption()));
    // A window without a caption still reads as the game's in a taskbar.
    const bool blank = screen_->caption().find_first_not_of(' ') == std::string::npos;
    setWindowIconText(blank ? toQString(std::string(kApplicationTitle)) : QString());
    for (const auto& view : views_) view->sync(*presenter_);
    focusRing_->follow();
}

void ScreenWindow::syncWindow() {
    const QString name = toQString(presenter_->nameOf(*screen_));
    if (accessibleName() != name) setAccessibleName(name);
    const QString brief = toQString(presenter_->briefOf(*screen_));
    if (accessibleDescription() != brief) setAccessibleDescription(brief);
}

void ScreenWindow::say(const QString& text) {
    announcer_->say(text);
}

QString ScreenWindow::lastAnnouncement() const {
    return announcer_->accessibleName();
}

ControlView* ScreenWindow::viewOf(const Control& control) const {
    for (const auto& view : views_) {
        if (&view->control() == &control) return view.get();
    }
    return nullptr;
}

QWidget* ScreenWindow::widgetOf(const Control& control) const {
    const ControlView* view = viewOf(control);
    return view != nullptr ? view->widget() : nullptr;
}

const Control* ScreenWindow::controlOf(const QWidget* widget) const {
    for (const auto& view : views_) {
        if (widget != nullptr && view->widget() == widget) return &view->control();
    }
    return nullptr;
}

void ScreenWindow::focus(const Control* control, Qt::FocusReason reason) {
    QWidget* widget = control != nullptr ? widgetOf(*control) : nullptr;
    if (widget != nullptr && focusWidget() != widget) widget->setFocus(reason);
    focusRing_->follow();
}

QWidget* ScreenWindow::openingFocus() const {
    const Control* control = presenter_->openingFocus(*screen_);
    return control != nullptr ? widgetOf(*control) : nullptr;
}

void ScreenWindow::focusOpening() {
    focus(presenter_->openingFocus(*screen_), Qt::OtherFocusReason);
}

const Control* ScreenWindow::focusedControl() const {
    return controlOf(focusWidget());
}

void ScreenWindow::focusAfterInput(const Control* had) {
    focus(presenter_->focusAfterInput(*screen_, had), Qt::OtherFocusReason);
}

void ScreenWindow::actOnBehalfOf(Control& named) {
    QWidget* widget = widgetOf(named);
    if (widget == nullptr || !widget->isEnabled()) return;
    widget->setFocus(Qt::MouseFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->click();
}

void ScreenWindow::pressDefaultButton() {
    for (const auto& view : views_) {
        auto* button = qobject_cast<QPushButton*>(view->widget());
        if (button != nullptr && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void ScreenWindow::closeForEnd() {
    closingForEnd_ = true;
    close();
}

void ScreenWindow::moveInGroup(const OptionButton& from, int step) {
    focus(presenter_->nextOption(from, step),
          step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (closingForEnd_ || input_->closeRequested(*screen_)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focusRing_) focusRing_->follow();
}

// A notification left up would be said again, as news, the next time the
// window opens.
void ScreenWindow::hideEvent(QHideEvent* event) {
    if (announcer_) announcer_->hide();
    QWidget::hideEvent(event);
}

}  // namespace grindstar
