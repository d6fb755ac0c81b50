#include "frontends/qt/screen_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>
#include <algorithm>

#include "core/accessible.h"
#include "core/control_visit.h"
#include "core/game.h"
#include "frontends/qt/focus_ring.h"
#include "frontends/qt/qt_look.h"
#include "frontends/qt/screen_reader.h"

namespace grindstar {

ScreenWindow::ScreenWindow(Screen& screen, WindowInput& input) : screen_(&screen), input_(&input) {
    describeForScreenReaders();
    setObjectName(toQString(screen.name()));
    // A screen is never resized, so its title bar offers no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(screen.size().width, screen.size().height);
    for (const auto& control : screen.controls()) {
        views_.push_back(makeControlView(*control, *this, input));
    }
    announcer_ = std::make_unique<Announcer>(*this);
    focusRing_ = std::make_unique<FocusRing>(*this);
    arrangeTabOrder();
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
    if (shownRevision_ == screen_->revision()) return;
    shownRevision_ = screen_->revision();
    syncWindow();
    for (const auto& view : views_) view->sync();
    // What changed while the window was hidden is there to read when it
    // opens, and a screen tidying itself up as it leaves is not news: only
    // what changes before the player's eyes is said.
    const QString results = changedResults();
    if (isVisible() && screen_->visible() && !results.isEmpty()) announcer_->say(results);
    focusRing_->follow();
}

void ScreenWindow::syncWindow() {
    setWindowTitle(windowTitleFor(screen_->caption()));
    // A window without a caption still reads as the game's in a taskbar.
    const bool blank = screen_->caption().find_first_not_of(' ') == std::string::npos;
    setWindowIconText(blank ? toQString(std::string(kApplicationTitle)) : QString());
    const std::string& name =
        screen_->accessibleName().empty() ? screen_->caption() : screen_->accessibleName();
    if (accessibleName() != toQString(name)) setAccessibleName(toQString(name));
    const QString description = toQString(screen_->accessibleDescription());
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

QString ScreenWindow::changedResults() {
    QStringList said;
    for (const auto& view : views_) {
        const auto* label = controlAs<Label>(view->control());
        if (label == nullptr || !label->announced()) continue;
        std::string& heard = heard_[label];
        if (heard == label->caption()) continue;
        heard = label->caption();
        if (heard.empty()) continue;  // a result cleared is not news
        const std::string name = accessibleNameOf(*label);
        said << (name == heard ? toQString(heard)
                               : toQString(name) + QStringLiteral(", ") + toQString(heard));
    }
    return said.join(QStringLiteral(". "));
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

QWidget* ScreenWindow::firstFocusable() const {
    for (const auto& view : views_) {
        if (!view->takesFocus()) continue;
        if (view->widget()->isEnabled() && !view->widget()->isHidden()) return view->widget();
    }
    return nullptr;
}

void ScreenWindow::focusFirst() {
    if (QWidget* first = firstFocusable()) first->setFocus(Qt::OtherFocusReason);
    focusRing_->follow();
}

void ScreenWindow::keepFocusUsable() {
    const QWidget* current = focusWidget();
    if (current == nullptr || current == focusRing_.get() || !current->isEnabled() ||
        current->isHidden()) {
        focusFirst();
    }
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
    std::vector<const ControlView*> group;
    for (const auto& view : views_) {
        const auto* option = controlAs<OptionButton>(view->control());
        if (option != nullptr && option->container() == from.container() &&
            view->widget()->isEnabled()) {
            group.push_back(view.get());
        }
    }
    std::stable_sort(group.begin(), group.end(), [](const ControlView* a, const ControlView* b) {
        const Rect ra = a->control().rect();
        const Rect rb = b->control().rect();
        return ra.x != rb.x ? ra.x < rb.x : ra.y < rb.y;
    });
    const auto at = std::find_if(group.begin(), group.end(), [&from](const ControlView* view) {
        return &view->control() == &from;
    });
    if (at == group.end() || group.size() < 2) return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((at - group.begin()) + step + count) % count;
    group[static_cast<std::size_t>(next)]->widget()->setFocus(step > 0 ? Qt::TabFocusReason
                                                                       : Qt::BacktabFocusReason);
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
    // Results already on show when the window opens are not news.
    changedResults();
    focusRing_->follow();
}

}  // namespace grindstar
