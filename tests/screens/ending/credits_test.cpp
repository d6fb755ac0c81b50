/*
 * Tests the cred screen. A 200 ms timer moves the window caption left by two characters per tick
 * and wraps it around. The exit button ends the game, after which the timer no longer changes the
 * caption. The label texts and fonts are the ones the game ships.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class Credits : public ScreenTest {
protected:
    Credits() { show(screens::cred); }

    // Advancing by exactly one interval fires exactly one tick.
    void tick() { session_.frontEnd().advance(game(), 200); }
    const Screen& screen() { return game().screen(screens::cred); }
    const Timer& timer() { return control<Timer>(screens::cred, "TimerCaption"); }
};

TEST_F(Credits, LoadsWithItsOwnCaptionAndTheTimerRunning) {
    EXPECT_EQ(screen().caption(), "Grindstar ");
    EXPECT_TRUE(timer().running());
    EXPECT_EQ(timer().interval(), 200);
    // 199 ms is one short of the interval, so no tick may fire yet.
    session_.frontEnd().advance(game(), 199);
    EXPECT_EQ(screen().caption(), "Grindstar ") << "nothing moves before the first tick";
}

// "Grindstar the Grindstar team " is 29 characters: rotations by 1, 3 .. 27,
// then once unrotated, then round again.
TEST_F(Credits, TheCaptionScrollsByTwoEveryTickAndWrapsAround) {
    const std::vector<std::string> cycle{
        "rindstar the Grindstar team G", "ndstar the Grindstar team Gri",
        "star the Grindstar team Grind", "ar the Grindstar team Grindst",
        " the Grindstar team Grindstar", "he Grindstar team Grindstar t",
        " Grindstar team Grindstar the", "rindstar team Grindstar the G",
        "ndstar team Grindstar the Gri", "star team Grindstar the Grind",
        "ar team Grindstar the Grindst", " team Grindstar the Grindstar",
        "eam Grindstar the Grindstar t", "m Grindstar the Grindstar tea",
        "Grindstar the Grindstar team ",
    };
    // The second round expects the same 15 captions, so after the unrotated caption the scroll
    // starts again at a rotation of 1.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            tick();
            EXPECT_EQ(screen().caption(), cycle[i]) << "round " << round << " tick " << i + 1;
        }
    }
}

TEST_F(Credits, ExitEndsTheProgramWhileTheTimerRuns) {
    tick();
    tick();
    // The caption is captured after two ticks. Ten more intervals after exit must leave it
    // unchanged.
    const std::string shown = screen().caption();
    click(screens::cred, "Command1");
    EXPECT_TRUE(game().ended());
    EXPECT_FALSE(visible(screens::cred));
    session_.frontEnd().advance(game(), 2000);
    EXPECT_EQ(screen().caption(), shown) << "no tick after the end";
}

// Uses a session of its own rather than the fixture, so it reads the screen without showing it. A
// control of the wrong type makes the dynamic_cast to a reference throw std::bad_cast.
TEST(CreditsScreen, TextsAreTheGamesOwn) {
    HeadlessSession session;
    Screen* screen = &session.game().screen(screens::cred);
    const auto label = [&](const char* name) -> const Label& {
        return dynamic_cast<const Label&>(*screen->find(name));
    };
    EXPECT_EQ(label("Label1").caption(), "       Credits");
    EXPECT_EQ(label("Label1").font().family, "Arial");
    EXPECT_EQ(dynamic_cast<const CommandButton&>(*screen->find("Command1")).caption(), "exit");
    // Each contact label must contain the expected domain, and Label4 and Label5 must hold
    // different text.
    for (const char* contact : {"Label3", "Label4", "Label5"}) {
        EXPECT_NE(label(contact).caption().find("example.org"), std::string::npos) << contact;
    }
    EXPECT_NE(label("Label4").caption(), label("Label5").caption());
}

}  // namespace
}  // namespace grindstar
