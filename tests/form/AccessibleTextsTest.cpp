// SPDX-License-Identifier: MIT
// Torvane tests — texts as a reader is handed them: visible texts without the marks said as words, numbers in kana.
#include "AccessibleTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace torvane::test {
namespace {

struct Said {
    const char* written;
    const char* said;
};

void PrintTo(const Said& s, std::ostream* out) { *out << s.written; }

class SpokenNumber : public testing::TestWithParam<Said> { };

TEST_P(SpokenNumber, IsReadAsAJapaneseSpeakerSaysIt)
{
    EXPECT_EQ(form::spokenNumber(GetParam().written), GetParam().said);
}

// The places' sound changes (さんびゃく, ろっぴゃく, はっせん) and the ones left unsaid (ひゃく, not いちひゃく).
INSTANTIATE_TEST_SUITE_P(Numbers, SpokenNumber,
    testing::Values(Said{"0", "ゼロ"}, Said{"1", "いち"}, Said{"5", "ご"}, Said{"9", "きゅう"}, Said{"10", "じゅう"},
        Said{"11", "じゅういち"}, Said{"24", "にじゅうよん"}, Said{"99", "きゅうじゅうきゅう"}, Said{"100", "ひゃく"},
        Said{"101", "ひゃくいち"}, Said{"300", "さんびゃく"}, Said{"600", "ろっぴゃく"}, Said{"800", "はっぴゃく"},
        Said{"1000", "せん"}, Said{"3000", "さんぜん"}, Said{"8000", "はっせん"}, Said{"10000", "いちまん"},
        Said{"10000000", "いっせんまん"},
        Said{"12345678", "いっせんにひゃくさんじゅうよんまんごせんろっぴゃくななじゅうはち"}, Said{"007", "なな"},
        // Beyond what the game can count, or not a number: handed on as written.
        Said{"123456789", "123456789"}, Said{"1.5", "1.5"}, Said{"", ""}));

class SpokenForm : public testing::TestWithParam<Said> { };

TEST_P(SpokenForm, PartsPhrasesWhereTheMarksStoodAndTurnsFullWidthDigitsToASCII)
{
    EXPECT_EQ(form::spokenForm(GetParam().written), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(ShownTexts, SpokenForm,
    testing::Values(Said{"いくぜ！", "いくぜ"}, Said{"むかつくぜころす！！", "むかつくぜころす"},
        Said{"テンキー３でも「ぱあ」だぜ！", "テンキー3でも ぱあだぜ"},
        Said{"テンキーの「０」でもころすぜ！", "テンキーの 0でもころすぜ"},
        Said{"あいて「ぱー」、じぶん。かち12", "あいて ぱー じぶん かち12"},
        Said{"じぶんのよびかた", "じぶんのよびかた"}, Said{"「」", ""}, Said{"いくぜ！ いくぜ", "いくぜ いくぜ"}));

TEST(SpokenTexts, AButtonIsNamedByTheCaptionItShowsAsSaidOrElseByTheTable)
{
    EXPECT_EQ(form::spokenName(form::Element::やるぜ, "いくぜ！"), "いくぜ");
    EXPECT_EQ(form::spokenName(form::Element::mukaoption, ""), "とどめのボタン");
    EXPECT_EQ(form::spokenName(form::Element::Right5, ""), "じぶんのわらうかお");
    EXPECT_EQ(form::spokenDescription(form::Element::ぐう), "テンキー1でも ぐうだぜ");
    EXPECT_EQ(form::spokenDescription(form::Element::TextWin), "かったかず");
}

} // namespace
} // namespace torvane::test
