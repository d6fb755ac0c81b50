#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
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

}  // namespace grindstar
