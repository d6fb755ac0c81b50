#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/career.h"
#include "core/game.h"
#include "frontends/qt/qt_front_end.h"
#include "screens/catalog.h"
#include "screens/session.h"

// Runs one step of a test function that asserts inside helpers, and leaves
// the test function as soon as the step has failed.
#define STEP(expression)                        \
    do {                                        \
        expression;                             \
        if (QTest::currentTestFailed()) return; \
    } while (false)

namespace grindstar {

// One run of the program on the real window front end: a fresh career, the
// given screens (the game's own unless told), the Qt front end and the game.
class QtRig {
public:
    explicit QtRig(SessionOptions options = {}) : session_(std::move(options)) {}
    QtRig(const QtRig&) = delete;
    QtRig& operator=(const QtRig&) = delete;

    Career& career() { return session_.career(); }
    Game& game() { return session_.game(); }
    QtFrontEnd& frontEnd() { return session_.frontEnd(); }
    const QtFrontEnd& frontEnd() const { return session_.frontEnd(); }

    // Shows a screen as a handler would, then brings the windows in line.
    void show(std::string_view screen) {
        game().show(ScreenName(screen));
        frontEnd().sync();
    }

    ScreenWindow* window(std::string_view screen) const { return frontEnd().window(screen); }

    // The widget of a control, once its screen has a window.
    template <class W>
    W* widget(std::string_view screen, std::string_view control) const {
        ScreenWindow* owner = window(screen);
        if (owner == nullptr) return nullptr;
        return owner->findChild<W*>(QString::fromUtf8(control.data(), qsizetype(control.size())),
                                    Qt::FindDirectChildrenOnly);
    }

    template <class C>
    C& control(std::string_view screen, std::string_view name) {
        return game().screen(ScreenName(screen)).template control<C>(name);
    }

    bool shown(std::string_view screen) const {
        ScreenWindow* owner = window(screen);
        return owner != nullptr && owner->isVisible();
    }

private:
    Session<QtFrontEnd> session_;
};

// Where a player clicks: the middle of a button, the circle of an option (an
// option answers only on its circle and its caption, and its widget may run
// well past a short caption).
inline QPoint clickPoint(const QAbstractButton& button) {
    if (qobject_cast<const QRadioButton*>(&button) == nullptr) return button.rect().center();
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button)
        .center();
}

// A player's click on a button or an option that must be there to click.
inline void click(QtRig& rig, std::string_view screen, std::string_view control) {
    const QByteArray where = QByteArray(screen.data(), qsizetype(screen.size())) + '/' +
                             QByteArray(control.data(), qsizetype(control.size()));
    auto* button = rig.widget<QAbstractButton>(screen, control);
    QVERIFY2(button != nullptr, where.constData());
    QVERIFY2(button->isVisible() && button->isEnabled(),
             (where + " is not there to click").constData());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(*button));
}

// Whether an option shows as chosen.
inline bool isChecked(const QtRig& rig, std::string_view screen, std::string_view option) {
    const auto* widget = rig.widget<QRadioButton>(screen, option);
    return widget != nullptr && widget->isChecked();
}

// Answers every message box that comes up while it lives: runs the test's
// check on it, keeps its text, and dismisses it as the test plays, with a
// click on OK or with Enter on whatever has the focus.
class MessageBoxAnswerer {
public:
    enum class Answer { click, enter };

    explicit MessageBoxAnswerer(Answer answer = Answer::click,
                                std::function<void(QMessageBox&)> check = {})
        : answer_(answer), check_(std::move(check)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        poll_.start(5);
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    int seen() const { return int(texts_.size()); }
    const QStringList& texts() const { return texts_; }
    // Boxes whose text Qt would have read as markup.
    int richBoxes() const { return richBoxes_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == answered_) return;
        answered_ = box;
        texts_ << box->text();
        if (box->textFormat() != Qt::PlainText) ++richBoxes_;
        // A failed check still dismisses the box, so the test cannot hang.
        if (check_) check_(*box);
        if (answer_ == Answer::enter) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr && focused->window() == box ? focused : box,
                            Qt::Key_Return);
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    }

    Answer answer_;
    std::function<void(QMessageBox&)> check_;
    QTimer poll_;
    QStringList texts_;
    int richBoxes_ = 0;
    QPointer<QMessageBox> answered_;
};

}  // namespace grindstar
