/*
 * Checks that actions which grow or shrink a career field refuse, as a whole, a step that would
 * carry the field past 32767 or below -32768, while prizes, paid part by part, drop only the part
 * that would not fit. RichCareer plays a real career to the office so the roads to each screen are
 * open. Each parameterised case walks its road, sets one field to its edge, clicks once, and
 * compares the career, messages, visible screens and control state before and after. A follow-up
 * action shows the game carries on. A final test checks that a first place with cash near the
 * limit still pays skill points.
 */
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/state_json.h"
#include "screens/compete/events.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// A click to replay: the screen it is sent to and the control's name, passed to GameTest::click,
// which asserts the game handled it.
struct Click {
    ScreenName screen;
    std::string_view control;
};
using Clicks = std::vector<Click>;

// One action that would push one career field past what an Integer holds.
struct LimitCase {
    // Test name suffix, returned by the instantiation's name generator and printed by PrintTo.
    const char* name;
    Clicks road;             // from the office to the action, selections included
    Integer Career::*field;  // set to `edge` once the road is behind
    // One step short of overflow: practice adds 10 style points, so an edge of 32758 makes the
    // next click reach 32768.
    Integer edge;
    Click action;            // the refused click
    std::string_view words;  // how the refusal names the field
    // The limit as the refusal prints it: "32767" for fields that grow, "-32768" for fields that
    // fall.
    std::string_view limit;
    bool screenKept;  // the screen's own controls stay as they were too
    Clicks then;      // an ordinary action after the refusal
    // The only screen expected to be visible once `then` has been played.
    ScreenName thenShows;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LimitCase& step, std::ostream* out) {
    *out << step.name;
}

// The exact message expected for a refused action; ("cash", "32767") gives "Sorry, that would take
// your cash past 32767. Nothing was changed."
std::string refusal(std::string_view words, std::string_view limit) {
    return "Sorry, that would take your " + std::string(words) + " past " + std::string(limit) +
           ". Nothing was changed.";
}

// A rich career played through the game to the office: one competition
// (8, 6 and 6 on a trick score of 11, third place), then the world tour and
// Newcastle twice over for 180 TV points.
class RichCareer : public ScreenTest {
protected:
    // Types "zorp" so the career starts with 10000 cash and style points. The resulting 180 TV
    // points and 9820 style points are what let the office's Television door (more than 150 TV
    // points) and Sponsor Demo door (at least 50 style points) open on the roads below.
    void SetUp() override {
        game().start();
        play({{screens::frmSplash, "Command1"}});
        ASSERT_EQ(game().type(screens::Form1.view(), "Text1", "zorp"), InputResult::done);
        play({{screens::Form1, "Command1"}, {screens::Form2, "Option1"},
              {screens::Form2, "Command1"}, {screens::Form3, "Option1"},
              {screens::Form3, "Command1"}, {screens::Form4, "Option1"},
              {screens::Form4, "Command1"}, {screens::form5, "Option1"},
              {screens::form5, "Option2"},  {screens::form5, "Option3"},
              {screens::form5, "Option4"},  {screens::form5, "Option5"},
              {screens::form5, "cmdb"},     {screens::Form6, "Command1"},
              {screens::Form7, "Command1"}, {screens::Form7, "Command2"},
              {screens::Form7, "Command3"}, {screens::Form7, "Command4"},
              {screens::Form7, "Command5"}, {screens::Form11, "Command9"}});
        // Two tours from the demo screen, each with its options picked before the run; the points
        // they add are pinned by the asserts at the end.
        for (int press = 0; press < 2; ++press) {
            play({{screens::demo, "Option8"},
                  {screens::demo, "Option1"},
                  {screens::demo, "Command1"}});
        }
        play({{screens::demo, "Command2"}});
        // Drops the setup's messages so each test compares only its own.
        messages();
        // Pins the starting point, so a change to the earlier screens fails here rather than
        // inside a limit case.
        ASSERT_TRUE(visible(screens::Form11));
        ASSERT_EQ(career().cash, 10185);
        ASSERT_EQ(career().tvPoints, 180);
        ASSERT_EQ(career().stylePoints, 9820);
    }

    // Replays clicks in order. A failed ASSERT inside click returns only from click, so later
    // clicks still run.
    void play(const Clicks& clicks) {
        for (const Click& each : clicks) click(each.screen, each.control);
    }
};

// Each LimitCase runs on a fresh RichCareer, because SetUp runs again for every case.
class Limits : public RichCareer, public testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, AStepPastTheLimitChangesNothingAndTheGameGoesOn) {
    const LimitCase& step = GetParam();
    // Road clicks can themselves change career fields, so the edge is set only once they are done.
    play(step.road);
    // Clears the road's messages, leaving the refusal as the only one compared.
    messages();
    career().*step.field = step.edge;
    // A full copy: the refused click must leave every field equal to it, not just the one at the
    // edge.
    const Career before = career();
    const std::string screen(step.action.screen.view());
    // The action screen as the headless state dump renders it. When screenKept is set, it is
    // compared after the click, so selections and captions must also be unchanged.
    const nlohmann::json controlsBefore = stateJson(game())["screens"][screen];

    // A refused step still reports InputResult::done; the refusal appears only as a message.
    click(step.action.screen, step.action.control);

    EXPECT_EQ(messages(), Messages{refusal(step.words, step.limit)});
    EXPECT_EQ(career(), before) << "the whole career stays as it was";
    // The refusal keeps the player on the action's screen, with nothing opened or closed.
    EXPECT_EQ(visibleScreens(), Screens{step.action.screen});
    if (step.screenKept) {
        EXPECT_EQ(stateJson(game())["screens"][screen], controlsBefore);
    }

    // An ordinary action after the refusal must run with no messages, land on thenShows, and leave
    // the game running.
    play(step.then);
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(visibleScreens(), Screens{step.thenShows});
    EXPECT_FALSE(game().ended());
}

// Each road starts at the office, opens the action's screen, and selects the option the action
// needs first.
const Clicks kToPractice{{screens::Form11, "Command8"}, {screens::practice, "Option10"}};
const Clicks kToDemos{{screens::Form11, "Command9"}, {screens::demo, "Option8"}};
const Clicks kToTrucks{{screens::Form11, "Command11"}, {screens::trucks1, "Option4"}};
const Clicks kToWheels{{screens::Form11, "Command7"}, {screens::wheels, "Option4"}};
// Form4 is passed without picking an event. Compete keeps career().eventName, so the event chosen
// in SetUp still applies and the road ends on the trick screen.
const Clicks kToTricks{{screens::Form11, "Command2"}, {screens::Form4, "Command1"}};
// Television opens only above 150 TV points; RichCareer's 180 is enough.
const Clicks kToXGamesTricks{{screens::Form11, "Command6"}, {screens::tv, "Command1"}};
// The Supermarket Skate Comp again, on 11 + 11: 6, 7 and 17 (shown 10) make
// 23, second place, paying £8, 8 hall of fame points and 15 skill points.
const Clicks kToPrize{
    {screens::Form11, "Command2"}, {screens::Form4, "Command1"}, {screens::form5, "Option1"},
    {screens::form5, "Option2"},   {screens::form5, "Option3"},  {screens::form5, "Option4"},
    {screens::form5, "Option5"},   {screens::form5, "cmdb"},     {screens::Form6, "Command1"},
    {screens::Form7, "Command1"},  {screens::Form7, "Command2"}, {screens::Form7, "Command3"}};
// The X-Games on 11 + 13: 7, 7 and 19 (shown 10) make 24, second place,
// paying 50 of each.
const Clicks kToXGamesPrize{
    {screens::Form11, "Command6"}, {screens::tv, "Command1"},    {screens::Form16, "Option1"},
    {screens::Form16, "Option2"},  {screens::Form16, "Option3"}, {screens::Form16, "Option5"},
    {screens::Form16, "Option6"},  {screens::Form16, "cmdb"},    {screens::xgame, "Command1"},
    {screens::xgame, "Command2"},  {screens::xgame, "Command3"}};

// Each edge is one step short: 32758 + 10, 32764 + 4, 32688 + 80 and 32658 + 110 all make 32768,
// while -32689 - 80 and -32765 - 4 make -32769.
INSTANTIATE_TEST_SUITE_P(
    EveryFieldThatGrows, Limits,
    testing::Values(
        // "Rest": £10 for 10 style and 4 hall of fame points.
        LimitCase{"PracticeStyle",
                  kToPractice,
                  &Career::stylePoints,
                  32758,
                  {screens::practice, "Command1"},
                  "style points",
                  "32767",
                  true,
                  {{screens::practice, "Command2"}},
                  screens::Form11},
        LimitCase{"PracticeHallOfFame",
                  kToPractice,
                  &Career::hallOfFamePoints,
                  32764,
                  {screens::practice, "Command1"},
                  "hall of fame points",
                  "32767",
                  true,
                  {{screens::practice, "Command2"}},
                  screens::Form11},
        // "World Demo Tour": 80 cash and TV points for 80 style points.
        LimitCase{"DemoCash",
                  kToDemos,
                  &Career::cash,
                  32688,
                  {screens::demo, "Command1"},
                  "cash",
                  "32767",
                  true,
                  {{screens::demo, "Command2"}},
                  screens::Form11},
        LimitCase{"DemoTvPoints",
                  kToDemos,
                  &Career::tvPoints,
                  32688,
                  {screens::demo, "Command1"},
                  "TV points",
                  "32767",
                  true,
                  {{screens::demo, "Command2"}},
                  screens::Form11},
        LimitCase{"DemoStyleFalling",
                  kToDemos,
                  &Career::stylePoints,
                  -32689,
                  {screens::demo, "Command1"},
                  "style points",
                  "-32768",
                  true,
                  {{screens::demo, "Command2"}},
                  screens::Form11},
        // "Gloat" and "probe": £100 for 110 style points.
        LimitCase{"TruckShopStyle",
                  kToTrucks,
                  &Career::stylePoints,
                  32658,
                  {screens::trucks1, "Command1"},
                  "style points",
                  "32767",
                  true,
                  {{screens::trucks1, "Command2"}},
                  screens::Form11},
        LimitCase{"WheelShopStyle",
                  kToWheels,
                  &Career::stylePoints,
                  32658,
                  {screens::wheels, "Command1"},
                  "style points",
                  "32767",
                  true,
                  {{screens::wheels, "Command2"}},
                  screens::Form11},
        // "Ollie 360": 4 skill points for 4 on the trick score. "choose again"
        // clears the score and restores the budget, and a pick works again.
        LimitCase{"TrickScoreCarriedOver",
                  kToTricks,
                  &Career::trickScore,
                  32764,
                  {screens::form5, "Option5"},
                  "trick score",
                  "32767",
                  true,
                  {{screens::form5, "Command1"}, {screens::form5, "Option5"}},
                  screens::form5},
        LimitCase{"SkillPointsLeftFalling",
                  kToTricks,
                  &Career::skillPointsLeft,
                  -32765,
                  {screens::form5, "Option5"},
                  "skill points",
                  "-32768",
                  true,
                  {{screens::form5, "Command1"}, {screens::form5, "Option5"}},
                  screens::form5},
        LimitCase{"XGamesTrickScoreCarriedOver",
                  kToXGamesTricks,
                  &Career::trickScore,
                  32764,
                  {screens::Form16, "Option5"},
                  "trick score",
                  "32767",
                  true,
                  {{screens::Form16, "Command1"}, {screens::Form16, "Option5"}},
                  screens::Form16},
        LimitCase{"XGamesSkillPointsLeftFalling",
                  kToXGamesTricks,
                  &Career::skillPointsLeft,
                  -32765,
                  {screens::Form16, "Option5"},
                  "skill points",
                  "-32768",
                  true,
                  {{screens::Form16, "Command1"}, {screens::Form16, "Option5"}},
                  screens::Form16}),
    [](const testing::TestParamInfo<LimitCase>& row) { return row.param.name; });

// One below the edge each action lands exactly on the limit, which is allowed.
TEST_F(RichCareer, AStepThatLandsOnTheLimitIsTaken) {
    // Starts from RichCareer's office and sets each field one below its refusing edge.
    play(kToPractice);
    // 32757 + 10 and 32763 + 4 land exactly on 32767.
    career().stylePoints = 32757;
    career().hallOfFamePoints = 32763;
    click(screens::practice, "Command1");
    EXPECT_EQ(career().stylePoints, 32767);
    EXPECT_EQ(career().hallOfFamePoints, 32767);
    // Back to the office and on to the demo screen with the world tour picked.
    play({{screens::practice, "Command2"},
          {screens::Form11, "Command9"},
          {screens::demo, "Option8"}});
    // 32687 + 80 reaches 32767 and -32688 - 80 reaches -32768; both are allowed.
    career().cash = 32687;
    career().tvPoints = 32687;
    career().stylePoints = -32688;
    click(screens::demo, "Command1");
    EXPECT_EQ(career().cash, 32767);
    EXPECT_EQ(career().tvPoints, 32767);
    EXPECT_EQ(career().stylePoints, -32768);
    // Only the two actions' usual messages appear, with no refusal among them.
    EXPECT_EQ(messages(), (Messages{"thank you. you have spent £10 on practicing  You now have "
                                    "32767 style points. ",
                                    "you have +80 cash, -80 style and +80 tvs pts"}));
}

// A prize costs nothing, so it is paid part by part: a part that would take
// its field past 32767 is refused and the other parts are still paid.
struct PrizePartCase {
    const char* name;
    Clicks road;
    Click finalScore;
    Integer Career::*field;  // set to 32767 less `edge` once the road is behind
    // How far below 32767 the field starts, one less than that part of the prize, so paying it
    // would make 32768. For example, a cash edge of 7 starts at 32760, and £8 would give 32768.
    int edge;
    std::string_view words;
    // Expected growth of cash, hall of fame points and skill points left, in that order, with 0
    // for the refused part.
    rules::Prize paid;  // what the other parts paid
    Clicks then;
    ScreenName thenShows;
};

void PrintTo(const PrizePartCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case replays its road to the scoring screen on a fresh RichCareer.
class PrizeParts : public RichCareer, public testing::WithParamInterface<PrizePartCase> {};

TEST_P(PrizeParts, AreEachPaidWhenTheyFit) {
    const PrizePartCase& c = GetParam();
    play(c.road);
    messages();
    // kIntegerMax less the edge is an int, so it is narrowed back to Integer for the field.
    career().*c.field = static_cast<Integer>(kIntegerMax - c.edge);
    const Career before = career();

    // The click that shows the placing and pays the prize.
    click(c.finalScore.screen, c.finalScore.control);

    EXPECT_EQ(messages(), Messages{"Sorry, that would take your " + std::string(c.words) +
                                   " past 32767. That part of the prize was not paid."});
    // Exactly one refusal is recorded, and its kind marks an unpaid prize part rather than a
    // refused action.
    ASSERT_EQ(game().refusals().size(), 1u);
    EXPECT_EQ(game().refusals()[0].kind, RefusalKind::prizePartUnpaid);
    EXPECT_EQ(career().*c.field, before.*c.field) << "the part that did not fit";
    // Growth of a field since the snapshot taken just before the paying click.
    const auto grew = [&](Integer Career::*field) { return career().*field - before.*field; };
    // The refused field is already checked above, so its comparison is forced to 0 to match the 0
    // in paid.
    EXPECT_EQ(c.field == &Career::cash ? 0 : grew(&Career::cash), c.paid.cash);
    EXPECT_EQ(c.field == &Career::hallOfFamePoints ? 0 : grew(&Career::hallOfFamePoints),
              c.paid.hallOfFamePoints);
    EXPECT_EQ(c.field == &Career::skillPointsLeft ? 0 : grew(&Career::skillPointsLeft),
              c.paid.skillPoints);

    // Command5 leaves the scoring screen: the Supermarket cases return to the office, the X-Games
    // cases go on to bcred.
    play(c.then);
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(visibleScreens(), Screens{c.thenShows});
}

// Second place at the Supermarket pays £8, 8 hall of fame points and 15 skill
// points; at the X-Games 50 of each.
INSTANTIATE_TEST_SUITE_P(EveryPart, PrizeParts,
                         testing::Values(PrizePartCase{"Cash",
                                                       kToPrize,
                                                       {screens::Form7, "Command4"},
                                                       &Career::cash,
                                                       7,
                                                       "cash",
                                                       {0, 8, 15},
                                                       {{screens::Form7, "Command5"}},
                                                       screens::Form11},
                                         PrizePartCase{"HallOfFame",
                                                       kToPrize,
                                                       {screens::Form7, "Command4"},
                                                       &Career::hallOfFamePoints,
                                                       7,
                                                       "hall of fame points",
                                                       {8, 0, 15},
                                                       {{screens::Form7, "Command5"}},
                                                       screens::Form11},
                                         PrizePartCase{"SkillPoints",
                                                       kToPrize,
                                                       {screens::Form7, "Command4"},
                                                       &Career::skillPointsLeft,
                                                       14,
                                                       "skill points",
                                                       {8, 8, 0},
                                                       {{screens::Form7, "Command5"}},
                                                       screens::Form11},
                                         PrizePartCase{"XGamesCash",
                                                       kToXGamesPrize,
                                                       {screens::xgame, "Command4"},
                                                       &Career::cash,
                                                       49,
                                                       "cash",
                                                       {0, 50, 50},
                                                       {{screens::xgame, "Command5"}},
                                                       screens::bcred},
                                         PrizePartCase{"XGamesSkillPoints",
                                                       kToXGamesPrize,
                                                       {screens::xgame, "Command4"},
                                                       &Career::skillPointsLeft,
                                                       49,
                                                       "skill points",
                                                       {50, 50, 0},
                                                       {{screens::xgame, "Command5"}},
                                                       screens::bcred}),
                         [](const testing::TestParamInfo<PrizePartCase>& row) {
                             return row.param.name;
                         });

}  // namespace
}  // namespace grindstar

namespace grindstar {
namespace {

// A long career of sponsor demos took the cash to the edge. A first place
// must still pay the skill points that the next trick selection needs, or
// five tricks would cost more than any budget and "ok" would refuse forever.
TEST_F(CompeteTest, ACareerRichInCashCanStillChooseItsNextTricks) {
    // A new career played from the title screen, with each run's draw queued by the test.
    game().start();
    click(screens::frmSplash, "Command1");
    type(screens::Form1, "Text1", "zorp");
    clickAll(screens::Form1, {"Command1"});
    clickAll(screens::Form2, {"Command1"});
    clickAll(screens::Form3, {"Command1"});
    clickAll(screens::Form4, {"Option1", "Command1"});
    // 15 of the 16 skill points: a trick score of 15.
    clickAll(screens::form5, {"Option1", "Option2", "Option5", "Option6", "Option7", "cmdb"});
    click(screens::Form6, "Command1");
    draws_.queue({0.4f, 0.4f, 0.4f});  // 6, 6 and 6: third place, £5
    clickAll(screens::Form7, {"Command1", "Command2", "Command3", "Command4", "Command5"});
    // 10000 from the name plus £5 for third place.
    ASSERT_EQ(career().cash, 10005);

    click(screens::Form11, "Command9");
    // 284 tours at 80 cash each take 10005 to 32725, and the Option4 tour then brings it to 32765.
    // That is two short of the limit, so a first-place cash prize cannot fit.
    for (int tour = 0; tour < 284; ++tour) clickAll(screens::demo, {"Option8", "Command1"});
    clickAll(screens::demo, {"Option4", "Command1", "Command2"});
    ASSERT_EQ(career().cash, 32765);
    // Clears the tour messages so only the prize's refusal is compared.
    messages();

    clickAll(screens::Form11, {"Command2"});
    clickAll(screens::Form4, {"Option1", "Command1"});
    // Five tricks this time, which the skill-point budget must allow.
    clickAll(screens::form5, {"Option1", "Option2", "Option3", "Option4", "Option5", "cmdb"});
    click(screens::Form6, "Command1");
    draws_.queue({0.99f, 0.99f, 0.99f});  // 10, 10 and 10: first place
    // Snapshot after the tricks are chosen, so only the prize's growth is compared.
    const Career before = career();
    clickAll(screens::Form7, {"Command1", "Command2", "Command3", "Command4"});

    EXPECT_EQ(caption(screens::Form7, "Label11"), "1st place");
    EXPECT_EQ(messages(), Messages{"Sorry, that would take your cash past 32767. That part of "
                                   "the prize was not paid."});
    // The cash part is refused, while hall of fame (+10) and skill points (+20) are still paid.
    EXPECT_EQ(career().cash, 32765);
    EXPECT_EQ(career().hallOfFamePoints, before.hallOfFamePoints + 10);
    EXPECT_EQ(career().skillPointsLeft, before.skillPointsLeft + 20);

    // Back to the office and a third competition: five tricks must be accepted again, which is
    // what the 20 paid skill points are for.
    click(screens::Form7, "Command5");
    clickAll(screens::Form11, {"Command2"});
    clickAll(screens::Form4, {"Option1", "Command1"});
    clickAll(screens::form5, {"Option1", "Option2", "Option3", "Option4", "Option5", "cmdb"});
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(visibleScreens(), Screens{screens::Form6}) << "five tricks were accepted";
}

}  // namespace
}  // namespace grindstar
