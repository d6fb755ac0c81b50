/*
 * Wraps one HeadlessSession in a gtest fixture so tests can show a screen, click its controls and
 * read them back by screen and control name. Every lookup goes through game(). control<T> finds
 * the screen, then the named control, and checks its type by dynamic_cast, so a wrong name or type
 * fails loudly instead of reading the wrong control. messages() hands over what the front end has
 * collected, and the tests count on each call returning only what arrived since the previous one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/career.h"
#include "core/game.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar {

// A fresh career on the headless front end, with the screen under test shown
// directly: the career fields a test needs are set on career() by hand.
class ScreenTest : public testing::Test {
protected:
    Game& game() { return session_.game(); }
    Career& career() { return session_.career(); }

    void open(std::string_view screen) { game().show(screen); }

    void click(std::string_view screen, std::string_view control) {
        // A fatal assertion in a helper ends only this helper, not the calling test. The streamed
        // screen and control names label the failure.
        ASSERT_EQ(game().click(screen, control), InputResult::done) << screen << ' ' << control;
    }

    template <class T>
    const T& control(std::string_view screen, std::string_view name) {
        Screen* target = game().screen(screen);
        // Throws rather than asserting because the function must return a reference and so cannot
        // simply return on failure.
        if (target == nullptr) throw std::logic_error("no screen " + std::string(screen));
        // dynamic_cast of a null pointer gives null, and so does a control of another type, so a
        // missing control and a mistyped one both reach the same error below.
        const auto* typed = dynamic_cast<const T*>(target->find(name));
        if (typed == nullptr) {
            throw std::logic_error(std::string(screen) + " has no such " + std::string(name));
        }
        return *typed;
    }

    bool selected(std::string_view screen, std::string_view option) {
        return control<OptionButton>(screen, option).value();
    }

    std::string caption(std::string_view screen, std::string_view label) {
        return control<Label>(screen, label).caption();
    }

    bool visible(std::string_view screen) {
        // Unlike control<T>, an unknown screen name counts as not visible instead of throwing.
        const Screen* target = game().screen(screen);
        return target != nullptr && target->visible();
    }

    std::vector<std::string> messages() { return session_.frontEnd().takeMessages(); }

    // gtest builds a new fixture for each test, so every test starts from a fresh session and
    // career.
    HeadlessSession session_;
};

using Messages = std::vector<std::string>;

}  // namespace grindstar
