#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "core/screen_names.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar {

using Names = std::vector<std::string>;
using Messages = std::vector<std::string>;
using Screens = std::vector<ScreenName>;

inline std::ostream& operator<<(std::ostream& out, ScreenName name) {
    return out << name.view();
}

// Hands out the draws a test queued, in order. Running dry is a test fault.
class FixedDraws final : public RandomSource {
public:
    void queue(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }

    float next() override {
        if (draws_.empty()) {
            ADD_FAILURE() << "a run asked for a draw nobody queued";
            return 0.0f;
        }
        const float draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

private:
    std::deque<float> draws_;
};

// A fresh career on the headless front end. Screens are shown directly, with
// the career fields a test needs set on career() by hand; runs draw from the
// game's own generator, or from the draws a test queues.
class GameTest : public testing::Test {
protected:
    enum class Draws { game, queued };
    explicit GameTest(Draws draws = Draws::game)
        : session_(SessionOptions{.random = draws == Draws::queued ? &draws_ : nullptr}) {}

    Game& game() { return session_.game(); }
    Career& career() { return session_.career(); }

    void show(ScreenName screen) { game().show(screen); }

    void click(ScreenName screen, std::string_view control) {
        ASSERT_EQ(game().click(screen.view(), control), InputResult::done)
            << screen << ' ' << control;
    }

    void type(ScreenName screen, std::string_view control, std::string text) {
        ASSERT_EQ(game().type(screen.view(), control, std::move(text)), InputResult::done)
            << screen << ' ' << control;
    }

    void clickAll(ScreenName screen, std::initializer_list<std::string_view> controls) {
        for (std::string_view control : controls) click(screen, control);
    }

    // A control of a screen by name and kind; a missing one is a fault of
    // the test and throws.
    template <class T>
    const T& control(ScreenName screen, std::string_view name) {
        return game().screen(screen).control<T>(name);
    }

    std::string caption(ScreenName screen, std::string_view label) {
        return control<Label>(screen, label).caption();
    }

    bool enabled(ScreenName screen, std::string_view name) {
        return control<Control>(screen, name).enabled();
    }

    bool selected(ScreenName screen, std::string_view option) {
        return control<OptionButton>(screen, option).value();
    }

    bool visible(ScreenName screen) { return game().screen(screen).visible(); }

    Screens visibleScreens() {
        Screens names;
        for (const Screen* screen : game().screens()) {
            if (screen->visible()) names.emplace_back(screen->name());
        }
        return names;
    }

    Messages messages() { return session_.frontEnd().takeMessages(); }

    FixedDraws draws_;
    HeadlessSession session_;
};

// Screens whose tests need no particular draws.
class ScreenTest : public GameTest {};

// Competition screens: every run takes the next draw the test queued.
class CompeteTest : public GameTest {
protected:
    CompeteTest() : GameTest(Draws::queued) {}
};

}  // namespace grindstar
