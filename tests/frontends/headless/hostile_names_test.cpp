/*
 * Builds replay scripts as plain text, plays them through playReplay and parses each printed line
 * as JSON to check that a typed skater name is kept byte for byte. The clicks, typeName,
 * fiveTricks and runs helpers produce script lines, and wholeCareer joins them into one full
 * career with three state snapshots. play, states and allButStates split the output into snapshots
 * and other messages. The HostileNames suite plays each odd name through the whole career and
 * compares everything but the name with a run for "Pat". TheRichName checks that only the exact
 * name "zorp" starts with 10000 cash and style points, and the last test checks that later typing
 * replaces earlier typing.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontends/headless/replay.h"

namespace grindstar {
namespace {

using nlohmann::json;

// Emits one "click <screen> <control>" line per control, in the order given; an empty list gives
// an empty string.
std::string clicks(std::string_view screen, std::initializer_list<std::string_view> controls) {
    std::string lines;
    for (std::string_view control : controls) {
        lines += "click " + std::string(screen) + " " + std::string(control) + "\n";
    }
    return lines;
}

// The name typed as one JSON string literal, with every character that JSON
// lets stand as itself (right-to-left text, emoji) left unescaped.
std::string typeName(const std::string& name) {
    // dump escapes quotes, backslashes and control characters such as tab, newline and NUL, so
    // even the ControlCharacters and EmbeddedNuls names stay on one script line.
    return "type Form1 Text1 " + json(name).dump(-1, ' ', false) + "\n";
}

// Selects Option2, Option3, Option5, Option6 and Option7 and then clicks cmdb; wholeCareer makes
// the same choice on each of its three visits to form5.
std::string fiveTricks(std::string_view screen) {
    return clicks(screen, {"Option2", "Option3", "Option5", "Option6", "Option7", "cmdb"});
}

// Clicks Command1 to Command4 in that order; wholeCareer uses it on Form7, Form8, Form10 and
// xgame.
std::string runs(std::string_view screen) {
    return clicks(screen, {"Command1", "Command2", "Command3", "Command4"});
}

// An ordinary skater's whole career, whatever the name: three competitions
// (first, first and second place), trucks and practice up to 52 style points,
// two presses of the demos for 170 TV points, the X-Games, the final score and
// the credits. The states come after the summary opens the first
// competition, after its final score, and on the final score screen.
std::string wholeCareer(const std::string& name) {
    // The script has exactly three "state" lines, so the test expects three snapshots; adding,
    // removing or moving one changes what taken[0], taken[1] and taken[2] refer to.
    return clicks("frmSplash", {"Command1"}) + typeName(name) + clicks("Form1", {"Command1"}) +
           clicks("Form2", {"Option1", "Command1"}) + clicks("Form3", {"Option4", "Command1"}) +
           clicks("Form4", {"Option1", "Command1"}) + fiveTricks("form5") +
           clicks("Form6", {"Command1"}) + "state\n" + runs("Form7") + "state\n" +
           clicks("Form7", {"Command5"}) + clicks("Form11", {"Command2"}) +
           clicks("Form4", {"Option2", "Command1"}) + fiveTricks("form5") +
           clicks("Form6", {"Command1"}) + runs("Form8") + clicks("Form8", {"Command5"}) +
           clicks("Form11", {"Command2"}) + clicks("Form4", {"Option4", "Command1"}) +
           fiveTricks("form5") + clicks("Form6", {"Command1"}) + runs("Form10") +
           clicks("Form10", {"Command5"}) + clicks("Form11", {"Command11"}) +
           clicks("trucks1", {"Option2", "Command1", "Command2"}) + clicks("Form11", {"Command8"}) +
           clicks("practice", {"Option1", "Command1", "Command1", "Command1", "Command2"}) +
           clicks("Form11", {"Command9"}) +
           clicks("demo", {"Option8", "Option1", "Command1", "Option8", "Command1", "Command2"}) +
           clicks("Form11", {"Command6"}) + clicks("tv", {"Command1"}) +
           clicks("Form16", {"Option1", "Option2", "Option3", "Option5", "Option6", "cmdb"}) +
           runs("xgame") + clicks("xgame", {"Command5"}) + clicks("bcred", {"Command1"}) +
           "state\n" + clicks("bcred", {"Command2"}) + clicks("cred", {"Command1"});
}

// The exit status of playReplay and every printed line parsed as JSON, in output order.
struct Played {
    int status;
    std::vector<json> lines;
};

Played play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    // A braced initializer evaluates its parts left to right, so playReplay has written all its
    // output before out.str() is read below.
    Played played{playReplay(in, out), {}};
    std::istringstream printed(out.str());
    // Every output line must be valid JSON, because json::parse throws on anything else and the
    // throw fails the test.
    for (std::string line; std::getline(printed, line);) played.lines.push_back(json::parse(line));
    return played;
}

// Keeps only the value under "state", in output order, so index 0 is the first snapshot the script
// asked for.
std::vector<json> states(const Played& played) {
    std::vector<json> found;
    for (const json& line : played.lines) {
        if (line.contains("state")) found.push_back(line["state"]);
    }
    return found;
}

// Every message that is not a snapshot, in order; the name test compares these between two runs.
std::vector<json> allButStates(const Played& played) {
    std::vector<json> rest;
    for (const json& line : played.lines) {
        if (!line.contains("state")) rest.push_back(line);
    }
    return rest;
}

// Expects the screen, control and caption to be present in the snapshot; get<std::string> throws
// if the caption is not a string.
std::string caption(const json& state, std::string_view screen, std::string_view control) {
    return state["screens"][std::string(screen)]["controls"][std::string(control)]["caption"]
        .get<std::string>();
}

// Appends whole copies of piece until the size reaches atLeast, so the result can be longer than
// asked; for the OneMegabyte case atLeast is 1 << 20, which is 1048576 bytes.
std::string repeated(std::string_view piece, std::size_t atLeast) {
    std::string text;
    while (text.size() < atLeast) text += piece;
    return text;
}

// label names the test case; name is a std::string so that embedded NULs survive.
struct HostileName {
    const char* label;
    std::string name;
};

// gtest prints a parameter through this, so a failure shows the label instead of a name that can
// be a megabyte long.
void PrintTo(const HostileName& hostile, std::ostream* out) {
    *out << hostile.label;
}

class HostileNames : public testing::TestWithParam<HostileName> {};

// The name must survive a whole career: stored in the career, shown in the text box and captions,
// and the script must still end normally.
TEST_P(HostileNames, AreKeptAndShownExactlyAsTypedThroughAWholeCareer) {
    const std::string& name = GetParam().name;
    const Played played = play(wholeCareer(name));
    ASSERT_EQ(played.status, 0);
    ASSERT_FALSE(played.lines.empty());
    // The credits close the program, so the last message is {"ended":true}.
    EXPECT_EQ(played.lines.back(), json({{"ended", true}}));
    const std::vector<json> taken = states(played);
    ASSERT_EQ(taken.size(), 3u);

    const json& atTheStart = taken[0];
    // Comparing with == inside EXPECT_TRUE means a failure reports only the expression and not the
    // possibly huge name.
    EXPECT_TRUE(atTheStart["career"]["skaterName"].get<std::string>() == name);
    EXPECT_TRUE(atTheStart["screens"]["Form1"]["controls"]["Text1"]["text"] == name);
    // The name already appears in captions on form5, Form6 and Form7 at the first snapshot, before
    // those screens have been used.
    EXPECT_TRUE(caption(atTheStart, "Form6", "L1") == name);
    EXPECT_TRUE(caption(atTheStart, "form5", "Lbl1") == name);
    EXPECT_TRUE(caption(atTheStart, "Form7", "p10") == name);

    // 11 (shown 10), 9 and 9: first place.
    const json& afterTheFirstEvent = taken[1];
    EXPECT_TRUE(caption(afterTheFirstEvent, "Form7", "p1") == name);
    // Placement text depends only on the scores, so it must match for every name.
    EXPECT_EQ(caption(afterTheFirstEvent, "Form7", "Label11"), "1st place");

    const json& atTheEnd = taken[2];
    EXPECT_TRUE(atTheEnd["career"]["skaterName"].get<std::string>() == name);
    for (const char* screen : {"Form7", "Form8", "Form10", "xgame"}) {
        EXPECT_TRUE(caption(atTheEnd, screen, "p10") == name) << screen;
    }
    // On the final score screen bcred is the only visible screen.
    EXPECT_EQ(atTheEnd["visible"], json::array({"bcred"}));
    // The final score and the code caption are the same for every name; a name that changed
    // scoring would fail here.
    EXPECT_EQ(caption(atTheEnd, "bcred", "Label3"), "416");
    EXPECT_EQ(caption(atTheEnd, "bcred", "code"), "not bad");

    // The name changes nothing else: the same messages, the same career.
    const Played plain = play(wholeCareer("Pat"));
    // Snapshots are left out because they contain the name; every other message must match the
    // plain run exactly.
    EXPECT_EQ(allButStates(played), allButStates(plain));
    json career = atTheEnd["career"];
    json plainCareer = states(plain).back()["career"];
    // The name is removed from both careers so that every remaining career field is compared.
    career.erase("skaterName");
    plainCareer.erase("skaterName");
    EXPECT_EQ(career, plainCareer);
}

using namespace std::string_literals;

// The last argument names each case by its label, which keeps generated test names short and made
// of letters only.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNames,
    testing::Values(
        HostileName{"Empty", ""}, HostileName{"OnlyBlanks", "   "},
        HostileName{"OneMegabyte", repeated("Kim \xc3\xa9\xd7\xa9 <&> ", 1 << 20)},
        HostileName{"Markup",
                    "<b>Kim</b> <img src=x onerror=alert(1)> &amp; &lt;i&gt; "
                    "<script>x</script>"},
        HostileName{"RightToLeft", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},  // Hebrew "shalom"
        HostileName{"MixedDirection",
                    "Kim \xd8\xb3\xd9\x83\xd9\x8a\xd8\xaa 42 \xe2\x80\xaeproz\xe2\x80\xac "
                    "\xe2\x81\xa6\xd7\x90\xe2\x81\xa9"},  // Arabic, an override, an isolate
        HostileName{"EmojiAndCombiningMarks",
                    "\xf0\x9f\x9b\xb9 \xf0\x9f\x91\xa9\xf0\x9f\x8f\xbd\xe2\x80\x8d\xf0\x9f\x9a"
                    "\x80 e\xcc\x81 Z\xcc\xb7\xcc\xa2"
                    "a\xcc\xb8 \xf0\x9f\x87\xac\xf0\x9f\x87\xa7"},
        HostileName{"ControlCharacters", "Kim\tthe\x01 \x1b[31mred\x1b[0m\r\nline two\x7f"},
        HostileName{"EmbeddedNuls", "Kim\0Lee\0"s}, HostileName{"OnlyANul", "\0"s}),
    [](const testing::TestParamInfo<HostileName>& row) { return row.param.label; });

// money is both the cash and the style points the career must hold after this name is entered.
struct NearlyZorp {
    const char* label;
    std::string name;
    int money;
};

void PrintTo(const NearlyZorp& nearly, std::ostream* out) {
    *out << nearly.label;
}

class TheRichName : public testing::TestWithParam<NearlyZorp> {};

// Only the exact name "zorp" gives 10000; a blank, NUL, tab, newline, case change, lookalike
// character, doubling or shortening gives 0.
TEST_P(TheRichName, IsMatchedExactly) {
    const NearlyZorp& typed = GetParam();
    const Played played = play(clicks("frmSplash", {"Command1"}) + typeName(typed.name) +
                               clicks("Form1", {"Command1"}) + "state\n");
    ASSERT_EQ(played.status, 0);
    const std::vector<json> taken = states(played);
    ASSERT_EQ(taken.size(), 1u);
    const json& career = taken[0]["career"];
    // The comparison includes embedded NULs, so a name cut at its first NUL would fail.
    EXPECT_TRUE(career["skaterName"] == typed.name);
    EXPECT_EQ(career["cash"], typed.money);
    EXPECT_EQ(career["stylePoints"], typed.money);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TheRichName,
    testing::Values(NearlyZorp{"Exact", "zorp", 10000}, NearlyZorp{"LeadingBlank", " zorp", 0},
                    NearlyZorp{"TrailingBlank", "zorp ", 0},
                    NearlyZorp{"TrailingNul", "zorp\0"s, 0}, NearlyZorp{"LeadingNul", "\0zorp"s, 0},
                    NearlyZorp{"NulInside", "zo\0rp"s, 0}, NearlyZorp{"TrailingTab", "zorp\t", 0},
                    NearlyZorp{"TrailingNewline", "zorp\n", 0}, NearlyZorp{"Capital", "Zorp", 0},
                    NearlyZorp{"Shouted", "ZORP", 0},
                    NearlyZorp{"ZeroWidthSpace", "zo\xe2\x80\x8brp", 0},
                    NearlyZorp{"FullWidth", "\xef\xbd\x9a\xef\xbd\x8f\xef\xbd\x92\xef\xbd\x90", 0},
                    NearlyZorp{"CombiningMark", "zorp\xcc\x81", 0},
                    NearlyZorp{"Twice", "zorpzorp", 0}, NearlyZorp{"Shorter", "zor", 0}),
    [](const testing::TestParamInfo<NearlyZorp>& row) { return row.param.label; });

// The name box takes the last text typed, not the first.
TEST(TheRichNameBox, TakesTheTextAsLastTyped) {
    // Typing twice replaces the text, so the name entered is "zorp!", which does not match and
    // leaves cash at 0.
    const Played played = play(clicks("frmSplash", {"Command1"}) + typeName("zorp") +
                               typeName("zorp!") + clicks("Form1", {"Command1"}) + "state\n");
    const std::vector<json> taken = states(played);
    ASSERT_EQ(taken.size(), 1u);
    const json& career = taken[0]["career"];
    EXPECT_EQ(career["skaterName"], "zorp!");
    EXPECT_EQ(career["cash"], 0);
}

}  // namespace
}  // namespace grindstar
