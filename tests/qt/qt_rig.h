#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "frontends/qt/qt_front_end.h"
#include "screens/catalog.h"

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
    explicit QtRig(ScreenCatalog catalog = gameScreens()) : catalog_(std::move(catalog)) {
        frontEnd_.attach(game_);
    }
    QtRig(const QtRig&) = delete;
    QtRig& operator=(const QtRig&) = delete;

    Career& career() { return career_; }
    Game& game() { return game_; }
    QtFrontEnd& frontEnd() { return frontEnd_; }

    // Shows a screen as a handler would, then brings the windows in line.
    void show(std::string_view screen) {
        game_.show(screen);
        frontEnd_.sync();
    }

    ScreenWindow* window(std::string_view screen) const { return frontEnd_.window(screen); }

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
        Screen* owner = game_.screen(screen);
        auto* found = owner != nullptr ? dynamic_cast<C*>(owner->find(name)) : nullptr;
        if (found == nullptr) throw std::logic_error("no control " + std::string(name));
        return *found;
    }

    bool shown(std::string_view screen) const {
        ScreenWindow* owner = window(screen);
        return owner != nullptr && owner->isVisible();
    }

private:
    Career career_;
    UnseededRandom random_;
    ScreenCatalog catalog_;
    QtFrontEnd frontEnd_;
    Game game_{career_, frontEnd_, catalog_, random_};
};

}  // namespace grindstar
