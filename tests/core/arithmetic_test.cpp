/*
 * Tests the core's signed 16-bit arithmetic. CareerChange steps must either store every value or
 * refuse and store nothing. numberToText must write plain decimal. realToNumber and textToNumber
 * must round half to even and throw OverflowError or TypeMismatchError. UnseededRandom must give
 * the same sequence from every start and stay in [0, 1). Parameterised suites cover the edges at
 * 32767 and -32768.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/career.h"
#include "core/career_change.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/integer.h"
#include "core/random_source.h"

namespace grindstar {
namespace {

// Expected results of a + b and a - b, where nullopt means the step must be refused.
struct SumCase {
    int a;
    int b;
    std::optional<int> sum;
    std::optional<int> difference;
};

// Lets gtest name a failing case by its two operands.
void PrintTo(const SumCase& c, std::ostream* out) {
    *out << c.a << " and " << c.b;
}

// Adds b to a field holding a, or takes b from it, as one career step.
std::optional<int> stepped(int a, int b, bool adding) {
    // Each call uses a fresh career, so the two steps in one test case cannot affect each other.
    Career career;
    career.cash = static_cast<Integer>(a);
    CareerChange change;
    // A difference is made by adding -b: for {0, -32768} that adds 32768, which passes 32767 and
    // must be refused.
    change.add(career.cash, adding ? b : -b, Field::cash);
    // A truthy commit result means the step was refused, and the field must still hold a.
    if (change.commit()) {
        EXPECT_EQ(career.cash, a) << "a refused step stored something";
        return std::nullopt;
    }
    return career.cash;
}

class CheckedArithmetic : public testing::TestWithParam<SumCase> {};

TEST_P(CheckedArithmetic, StaysInsideSixteenBits) {
    const SumCase& c = GetParam();
    EXPECT_EQ(stepped(c.a, c.b, true), c.sum);
    EXPECT_EQ(stepped(c.a, c.b, false), c.difference);
}

// Each edge is one step past the range: 32767 + 1 and -32768 - 1 are refused, while 100 - (-250)
// gives 350 well inside it.
INSTANTIATE_TEST_SUITE_P(
    Edges, CheckedArithmetic,
    testing::Values(SumCase{32766, 1, 32767, 32765}, SumCase{32767, 1, std::nullopt, 32766},
                    SumCase{-32768, 1, -32767, std::nullopt}, SumCase{-32767, -1, -32768, -32766},
                    SumCase{-32768, -1, std::nullopt, -32767},
                    SumCase{0, -32768, -32768, std::nullopt}, SumCase{100, -250, -150, 350}));

TEST(NumberToText, PlainDecimalWithMinusAndNoLeadingBlank) {
    EXPECT_EQ(numberToText(0), "0");
    EXPECT_EQ(numberToText(46), "46");
    EXPECT_EQ(numberToText(-9), "-9");
    EXPECT_EQ(numberToText(-32768), "-32768");
    EXPECT_EQ(numberToText(40000), "40000");
}

struct RoundCase {
    double value;
    int expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value;
}

class RealToNumber : public testing::TestWithParam<RoundCase> {};

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
TEST_P(RealToNumber, RoundsHalfToEven) {
    EXPECT_EQ(realToNumber(GetParam().value), GetParam().expected);
}

// -32768.5 rounds to the even -32768 and so stays in range, while 32767.5 rounds to 32768 and
// overflows, as the next test checks.
INSTANTIATE_TEST_SUITE_P(Halves, RealToNumber,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                         RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{-3.5, -4}, RoundCase{2.4999, 2},
                                         RoundCase{2.5001, 3}, RoundCase{32767.4, 32767},
                                         RoundCase{-32768.5, -32768}));

TEST(RealToNumber, OutOfRangeIsOverflow) {
    EXPECT_THROW(realToNumber(32767.5), OverflowError);
    EXPECT_THROW(realToNumber(-32768.6), OverflowError);
    EXPECT_THROW(realToNumber(1e300), OverflowError);
}

// Surrounding blanks are allowed, and decimals round half to even, just as in realToNumber.
TEST(TextToNumber, ReadsWhatNumberToTextWrote) {
    EXPECT_EQ(textToNumber("10"), 10);
    EXPECT_EQ(textToNumber("-4"), -4);
    EXPECT_EQ(textToNumber("0"), 0);
    EXPECT_EQ(textToNumber(" 7 "), 7);
    EXPECT_EQ(textToNumber("2.5"), 2);
    EXPECT_EQ(textToNumber("3.5"), 4);
    EXPECT_EQ(textToNumber("32767"), 32767);
    EXPECT_EQ(textToNumber("-32768"), -32768);
}

TEST(TextToNumber, EmptyOrNonNumericIsTypeMismatch) {
    // Empty or blank text, trailing letters, a lone sign, an inner blank and a lone point are each
    // a type mismatch, not zero.
    for (const char* text : {"", " ", "ten", "1x", "-", "1 2", "."}) {
        EXPECT_THROW(textToNumber(text), TypeMismatchError) << '"' << text << '"';
    }
}

TEST(TextToNumber, OutOfRangeIsOverflow) {
    EXPECT_THROW(textToNumber("32768"), OverflowError);
    EXPECT_THROW(textToNumber("-32769"), OverflowError);
    // A very long run of digits must still be reported as overflow rather than a type mismatch.
    EXPECT_THROW(textToNumber(std::string(400, '9')), OverflowError);
}

TEST(UnseededRandom, EveryStartGivesTheSameSequence) {
    UnseededRandom random;
    // The first values every fresh generator must produce; the second instance below must start
    // over at the first of them.
    const float expected[] = {0.7055475f, 0.5334240f, 0.5795186f, 0.2895625f, 0.3019480f};
    for (float value : expected) EXPECT_NEAR(random.next(), value, 1e-7);
    UnseededRandom again;
    EXPECT_FLOAT_EQ(again.next(), 0.7055475f);
}

TEST(UnseededRandom, StaysInsideTheUnitInterval) {
    UnseededRandom random;
    // 20000 draws must all lie in [0, 1), never reaching 1.
    for (int i = 0; i < 20000; ++i) {
        const float value = random.next();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(CareerChange, StoresEveryValueWhenAllFit) {
    Career career;
    career.cash = 10;
    CareerChange change;
    // add returns the change, so several steps can be chained and committed together.
    change.add(career.cash, -4, Field::cash)
        .add(career.stylePoints, 6, Field::stylePoints)
        .add(career.hallOfFamePoints, 2, Field::hallOfFamePoints);
    EXPECT_FALSE(change.commit());
    EXPECT_EQ(career.cash, 6);
    EXPECT_EQ(career.stylePoints, 6);
    EXPECT_EQ(career.hallOfFamePoints, 2);
}

TEST(CareerChange, StoresNothingWhenOneWouldOverflow) {
    Career career;
    career.cash = 100;
    career.stylePoints = 32767;
    // The snapshot lets the whole career be compared after the refused commit.
    const Career before = career;
    CareerChange change;
    // The cash step would fit, but the style step passes 32767, so neither value may be stored.
    change.add(career.cash, -10, Field::cash).add(career.stylePoints, 10, Field::stylePoints);
    const std::optional<Overflow> overflow = change.commit();
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->refusal(),
              "Sorry, that would take your style points past 32767. Nothing was changed.");
    EXPECT_EQ(career, before);
}

TEST(CareerChange, NamesTheLowerLimitGoingDown) {
    Career career;
    // -32760 - 80 would give -32840, so the message must name the lower limit.
    career.stylePoints = -32760;
    CareerChange change;
    change.add(career.stylePoints, -80, Field::stylePoints);
    const std::optional<Overflow> overflow = change.commit();
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->refusal(),
              "Sorry, that would take your style points past -32768. Nothing was changed.");
    EXPECT_EQ(career.stylePoints, -32760);
}

TEST(CareerChange, TwoAdditionsToOneFieldCountTogether) {
    Career career;
    // Two steps to one field are summed: 32750 + 8 + 8 gives 32766, which fits.
    career.hallOfFamePoints = 32750;
    CareerChange change;
    change.add(career.hallOfFamePoints, 8, Field::hallOfFamePoints)
        .add(career.hallOfFamePoints, 8, Field::hallOfFamePoints);
    EXPECT_FALSE(change.commit());
    EXPECT_EQ(career.hallOfFamePoints, 32766);
}

}  // namespace
}  // namespace grindstar
