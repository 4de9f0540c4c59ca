// SPDX-License-Identifier: MIT
// The stored-text conversions the score and the roulette counter depend on.
#include "Conversions.h"
#include "HandTables.h"
#include "Roulette.h"
#include "TextProperty.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

// Reads the number at the front of the text: an empty text gives 0, a minus sign is kept, and
// anything after the digits is dropped, so "12abc" gives 12.
TEST(Conversions, TextToNumberReadsTheLeadingWholeNumber)
{
    EXPECT_EQ(TextToNumber("9"), 9);
    EXPECT_EQ(TextToNumber("100"), 100);
    EXPECT_EQ(TextToNumber("0"), 0);
    EXPECT_EQ(TextToNumber("-5"), -5);
    EXPECT_EQ(TextToNumber(""), 0);
    EXPECT_EQ(TextToNumber("12abc"), 12);
}

TEST(Conversions, NumberToTextHasNoBlankAndNoFraction)
{
    EXPECT_EQ(NumberToText(10), "10");
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(100), "100");
    EXPECT_EQ(NumberToText(-5), "-5");
    EXPECT_EQ(NumberToText(1234567), "1234567");
}

TEST(Conversions, NumberToIntegerRoundsToNearestAndSaturates)
{
    EXPECT_EQ(NumberToInteger(-5), -5);
    EXPECT_EQ(NumberToInteger(4.4), 4);
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; values beyond the 32-bit
    // range are clamped to its limits.
    EXPECT_EQ(NumberToInteger(2.5), 2); // halves go to even
    EXPECT_EQ(NumberToInteger(3.5), 4);
    EXPECT_EQ(NumberToInteger(1e12), 2147483647);
    EXPECT_EQ(NumberToInteger(-1e12), -2147483647 - 1);
}

TEST(TextProperty, OneCharacterLimitKeepsTheFirstCharacter)
{
    // A limit of 1 keeps only the first character of whatever is assigned; assigning "10" leaves
    // "1".
    TextProperty counter{"0", 1};
    counter = "10";
    EXPECT_EQ(counter, "1");
    counter = "";
    EXPECT_EQ(counter, "");
    // The limit counts whole characters, not UTF-8 bytes, so the multi-byte ぐ is kept whole.
    counter = "ぐう"; // a character, not a byte
    EXPECT_EQ(counter, "ぐ");

    TextProperty unlimited{"0"};
    unlimited = "100";
    EXPECT_EQ(unlimited, "100");
}

TEST(Roulette, CounterDigitsCycleRockScissorsPaperAndNothingElseIsAHand)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(handOfCounter(std::string(1, digit)), test::kHandOfDigit[digit - '0']) << digit;
    // Only a single digit gives a hand; an empty text, two digits or a letter all give 0.
    for (const char* none : {"", "10", "a"})
        EXPECT_EQ(handOfCounter(none), 0) << none;
}

} // namespace
} // namespace torvane
