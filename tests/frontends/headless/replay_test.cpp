/*
 * Plays small in-memory scripts through playReplay and checks its exit status and exact output.
 * Each bad line must stop the run with status 2 and a single JSON object naming the reason and the
 * line, where comments and blank lines still count. Other tests cover what happens around an
 * error: nothing after it runs, a leading byte order mark is skipped, and a failing output stream
 * stops reading. The rest check which inputs are ignored or silent, that closing a window ends the
 * program, that typed text is stored exactly, and that a state lists only loaded screens.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <nlohmann/json.hpp>

#include "frontends/headless/replay.h"

namespace grindstar {
namespace {

struct Played {
    int status;
    std::string output;
};

// Collects the status and the whole output as one string so tests can compare it byte for byte.
Played play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    const int status = playReplay(in, out);
    return {status, out.str()};
}

// Concatenates times copies of text; zero or a negative count gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// script is played whole; reason and line are the expected "error" and "line" values in the single
// output object.
struct BadLine {
    const char* name;
    std::string script;
    std::string reason;
    int line;
};

// Lets gtest show a failing case by its name and not its script, which can be a million bytes
// long.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.name;
}

class ReplayErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayErrors, StopWithTheReasonAndTheLineNumber) {
    const BadLine& bad = GetParam();
    const Played played = play(bad.script);
    EXPECT_EQ(played.status, 2);
    const nlohmann::json expected = {{"error", bad.reason}, {"line", bad.line}};
    // nlohmann's default object keeps keys sorted, so dump() writes "error" before "line"; the
    // output must be exactly that one line, with nothing printed before it.
    EXPECT_EQ(played.output, expected.dump() + "\n");
}

// Long words are quoted up to 40 bytes: "a" followed by 30 two-byte characters is 61 bytes, and
// "a" plus 19 of them is 39 bytes, because a 20th would reach 41, so the quote stops at 39 and
// adds "..." and the size. A word of exactly 40 bytes is quoted whole, with no size.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayErrors,
    testing::Values(
        BadLine{"UnknownCommand", "jump frmSplash Command1\n", "unknown command \"jump\"", 1},
        BadLine{"CommentsAndBlanksStillCount", "# hello\n\n  \nfly\n", "unknown command \"fly\"",
                4},
        BadLine{"ClickWithoutControl", "click frmSplash\n", "click takes a screen and a control",
                1},
        BadLine{"ClickWithTooMuch", "click frmSplash Command1 now\n",
                "click takes a screen and a control", 1},
        BadLine{"UnknownScreen", "click Form99 Command1\n", "unknown screen \"Form99\"", 1},
        BadLine{"UnknownControl", "click frmSplash Command9\n",
                "unknown control \"Command9\" on frmSplash", 1},
        // Names are checked before the screen's visibility: Form1 is hidden here.
        BadLine{"UnknownControlOnHiddenScreen", "click Form1 Text9\n",
                "unknown control \"Text9\" on Form1", 1},
        BadLine{"TypeIntoALabel", "type Form1 Label1 \"x\"\n", "Label1 on Form1 is not a text box",
                1},
        BadLine{"TypeWithoutQuotes", "type Form1 Text1 zorp\n",
                "the text to type must be one JSON string literal", 1},
        BadLine{"TypeWithUnclosedQuote", "type Form1 Text1 \"zorp\n",
                "the text to type must be one JSON string literal", 1},
        BadLine{"TypeWithTwoStrings", "type Form1 Text1 \"a\" \"b\"\n",
                "the text to type must be one JSON string literal", 1},
        BadLine{"TypeANumber", "type Form1 Text1 12\n",
                "the text to type must be one JSON string literal", 1},
        // Only a string is read: nested brackets are refused at the first
        // one, however deep, and so are brackets after a string.
        BadLine{"TypeDeepBrackets", "\ntype Form1 Text1 " + std::string(1'000'000, '[') + "\n",
                "the text to type must be one JSON string literal", 2},
        BadLine{"TypeAStringThenDeepBrackets",
                "type Form1 Text1 \"a\" " + std::string(1'000'000, '[') + "\n",
                "the text to type must be one JSON string literal", 1},
        BadLine{"TypeAnObject", "type Form1 Text1 {\"a\":[[[\"b\"]]]}\n",
                "the text to type must be one JSON string literal", 1},
        BadLine{"TypeWithoutText", "type Form1 Text1\n",
                "type takes a screen, a control and a quoted text", 1},
        BadLine{"WaitWithoutNumber", "wait\n",
                "wait takes a whole number of milliseconds from 0 to 3600000", 1},
        BadLine{"WaitNegative", "wait -5\n",
                "wait takes a whole number of milliseconds from 0 to 3600000", 1},
        BadLine{"WaitTooLong", "wait 3600001\n",
                "wait takes a whole number of milliseconds from 0 to 3600000", 1},
        BadLine{"WaitNotANumber", "wait 5s\n",
                "wait takes a whole number of milliseconds from 0 to 3600000", 1},
        BadLine{"CloseWithoutScreen", "close\n", "close takes a screen", 1},
        BadLine{"CloseUnknown", "close Form99\n", "unknown screen \"Form99\"", 1},
        BadLine{"StateWithArguments", "state now\n", "state takes no arguments", 1},
        // A byte order mark is skipped before the first line only.
        BadLine{"ByteOrderMarkThenUnknownCommand", "\xEF\xBB\xBFjump\n", "unknown command \"jump\"",
                1},
        BadLine{"ByteOrderMarkOnTheSecondLine",
                "\n\xEF\xBB\xBF"
                "state\n",
                "unknown command \"\xEF\xBB\xBFstate\"", 2},
        // A long word is quoted only in part, and never cut inside a character.
        BadLine{"HugeUnknownCommand", std::string(1'000'000, 'x') + "\n",
                "unknown command \"" + std::string(40, 'x') + "...\" (1000000 bytes)", 1},
        BadLine{"HugeUnknownScreen", "close " + std::string(1'000'000, 'F') + "\n",
                "unknown screen \"" + std::string(40, 'F') + "...\" (1000000 bytes)", 1},
        BadLine{"HugeUnknownControl", "click frmSplash a" + repeated("\xC3\xA9", 30) + "\n",
                "unknown control \"a" + repeated("\xC3\xA9", 19) + "...\" (61 bytes) on frmSplash",
                1},
        BadLine{"LongestQuotedWhole", "close " + std::string(40, 'F') + "\n",
                "unknown screen \"" + std::string(40, 'F') + "\"", 1}),
    [](const testing::TestParamInfo<BadLine>& row) { return row.param.name; });

TEST(Replay, NothingAfterAnErrorRuns) {
    const Played played = play("bogus\nclick frmSplash Command1\nstate\n");
    EXPECT_EQ(played.status, 2);
    EXPECT_EQ(played.output.find("state"), std::string::npos);
}

// With a byte order mark before the first line, the output is identical to the same script without
// one.
TEST(Replay, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    EXPECT_EQ(play("\xEF\xBB\xBF"
                   "click frmSplash Command1\nstate\n")
                  .output,
              play("click frmSplash Command1\nstate\n").output);
}

// Takes the first `room` bytes, then fails every write after.
class FillingUp final : public std::streambuf {
public:
    // room is the number of bytes accepted before every later write fails.
    explicit FillingUp(std::size_t room) : room_(room) {}

protected:
    // No put area is ever set, so every character passes through here; returning eof once room_
    // reaches 0 makes the ostream set badbit.
    int_type overflow(int_type c) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        return traits_type::not_eof(c);
    }

private:
    std::size_t room_;
};

TEST(Replay, OutputThatCannotBeWrittenStopsTheScript) {
    std::string script;
    // 1000 state lines, far more than the 100 bytes of room.
    for (int i = 0; i < 1000; ++i) script += "state\n";
    std::istringstream in(script);
    FillingUp full(100);
    std::ostream out(&full);
    // The status is not checked here; only the stream state and how much input was read matter.
    playReplay(in, out);
    // A write the buffer refused leaves the stream bad.
    EXPECT_TRUE(out.bad());
    // The first state line already overflows: the rest stay unread.
    std::string unread(std::istreambuf_iterator<char>(in), {});
    // Only the first line was consumed, so the runner reads one line at a time and stops before
    // reading the next line once output has failed.
    EXPECT_EQ(unread.size(), script.size() - std::string("state\n").size());
}

// Input sent to a screen that is not shown is reported as ignored, one message per line, and the
// run still ends with status 0.
TEST(Replay, HiddenScreensAndDisabledControlsAreIgnored) {
    const Played played = play("click Form1 Command1\ntype Form1 Text1 \"x\"\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output,
              "{\"ignored\":\"Form1 is not shown\"}\n{\"ignored\":\"Form1 is not shown\"}\n");
}

TEST(Replay, InputOnAHiddenScreenIsReportedWhateverItAimsAt) {
    // A label, a text box and a timer take no click, but the screen is hidden.
    const Played played = play("click Form1 Label1\nclick Form1 Text1\nclick cred TimerCaption\n");
    // Being hidden is reported first, before checking whether the control takes a click.
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output,
              "{\"ignored\":\"Form1 is not shown\"}\n{\"ignored\":\"Form1 is not shown\"}\n"
              "{\"ignored\":\"cred is not shown\"}\n");
}

// On a shown screen, clicking a label or a line is accepted silently: no ignored message and no
// output at all.
TEST(Replay, ClickingALabelOrALineDoesNothingAndPrintsNothing) {
    const Played played = play("click frmSplash Label1\nclick frmSplash Line1\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, "");
}

// After close the rest of the script is not even parsed, so "bogus" gives no error and the status
// stays 0.
TEST(Replay, ClosingAWindowEndsTheProgramAndNothingMoreRuns) {
    const Played played = play("close frmSplash\nbogus\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, "{\"ended\":true}\n");
}

TEST(Replay, TypedTextIsStoredExactlyWithWindowsLineEndings) {
    const Played played = play(
        "click frmSplash Command1\r\n"
        "type Form1 Text1 \"<b>x</b> &amp; \\u0000 \\u05d0 \\ud83d\\ude00  \"\r\n"
        "click Form1 Command1\r\n"
        "state\r\n");
    ASSERT_EQ(played.status, 0) << played.output;
    const auto state = nlohmann::json::parse(played.output)["state"];
    // The explicit length 26 keeps the NUL and the two trailing blanks: 8 + 1 + 5 + 1 + 1 + 1 + 2
    // + 1 + 4 + 2 bytes.
    EXPECT_EQ(state["career"]["skaterName"].get<std::string>(),
              std::string("<b>x</b> &amp; \0 \xd7\x90 \xf0\x9f\x98\x80  ", 26));
    // Pressing Command1 on Form1 leaves only Form2 visible.
    EXPECT_EQ(state["visible"], nlohmann::json::array({"Form2"}));
    EXPECT_EQ(state["screens"]["Form1"]["controls"]["Text1"]["enabled"], true);
    // Line controls are not listed among a screen's controls in the state.
    EXPECT_FALSE(state["screens"]["Form1"]["controls"].contains("Line1"));
}

TEST(Replay, TheStateListsOnlyLoadedScreens) {
    // Naming Form3's controls creates nothing visible and loads nothing.
    const Played played = play("click Form3 Option1\nstate\n");
    // The click on a hidden screen prints one line first; skipping past the first newline leaves
    // only the state object.
    const auto lines = played.output.substr(played.output.find('\n') + 1);
    const auto state = nlohmann::json::parse(lines)["state"];
    // Only frmSplash is loaded at the start, and naming Form3's controls did not add Form3.
    EXPECT_EQ(state["screens"].size(), 1u);
    EXPECT_TRUE(state["screens"].contains("frmSplash"));
}

}  // namespace
}  // namespace grindstar
