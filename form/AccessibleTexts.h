// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says for each element: its name and description, in Japanese.
#pragma once

#include "ElementTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvane::form {

struct AccessibleText {
    form::Element element;
    std::string_view name;        // empty: the caption, as said (spokenName), names it
    std::string_view description; // empty: the tooltip, as said (spokenDescription), describes it
};

namespace spoken {

// Words run together into one phrase at compile time; the result lives as long as the program.
template <const std::string_view&... Words>
class Joined {
    static constexpr std::size_t kSize = (Words.size() + ...);
    static constexpr std::array<char, kSize> kChars = [] {
        std::array<char, kSize> out{};
        std::size_t at = 0;
        for (std::string_view word : {Words...}) {
            for (char c : word)
                out[at++] = c;
        }
        return out;
    }();

public:
    static constexpr std::string_view value{kChars.data(), kSize};
};
template <const std::string_view&... Words>
inline constexpr std::string_view joined = Joined<Words...>::value;

// The words that names, descriptions and notices share, each written here alone. Everything a reader is
// handed is kana: Japanese voices without a dictionary (espeak-ng's) spell a kanji as "Chinese letter".
// Phrases are parted by a space, the one pause mark a reader at its default punctuation level leaves
// unsaid (「 」 、 。 ！ are said as words); within a phrase words run together, since Open JTalk pauses
// at every space.
inline constexpr std::string_view kOpponent = "あいて";
inline constexpr std::string_view kOpponents = "あいての";
inline constexpr std::string_view kSelf = "じぶん";
inline constexpr std::string_view kOwn = "じぶんの";
// Lettered as on the pictures: the opponent's long vowels are bars, the player's are not.
inline constexpr std::string_view kRockBar = "ぐー";
inline constexpr std::string_view kScissors = "ちょき";
inline constexpr std::string_view kPaperBar = "ぱー";
inline constexpr std::string_view kRock = "ぐう";
inline constexpr std::string_view kPaper = "ぱあ";
inline constexpr std::string_view kNoHand = "なし";
inline constexpr std::string_view kNoContest = "しょうぶなし";
inline constexpr std::string_view kWith = "で"; // hands, then the outcome they make
inline constexpr std::string_view kFinisher = "とどめ";
inline constexpr std::string_view kFinishers = "とどめの";
inline constexpr std::string_view kButton = "ボタン";
inline constexpr std::string_view kNotice = "おしらせ"; // a notice before it has said anything

// Indexed by hand code; 0 is none.
inline constexpr std::array<std::string_view, 4> kOpponentHands{kNoHand, kRockBar, kScissors, kPaperBar};
inline constexpr std::array<std::string_view, 4> kPlayerHands{kNoHand, kRock, kScissors, kPaper};

using enum form::Element;

// clang-format off
inline constexpr std::array<AccessibleText, form::kElementCount> kAccessibleTexts{{
    {Title,      "タイトル",                     "ゲームの なまえ トーベイン"},
    {Right5,     "じぶんのわらうかお",           "とどめのあとのじぶん"},
    {Frame1,     "",                             "じぶんのよびかたをえらぶ"},
    {Option4,    "",                             "じぶんのよびかた"},
    {Option3,    "",                             "じぶんのよびかた"},
    {Option2,    "",                             "じぶんのよびかた"},
    {Option1,    "",                             "じぶんのよびかた"},
    {KillTimer,  "",                             ""},
    {MukaTimer,  "",                             ""},
    {mukaoption, joined<kFinishers, kButton>,    ""},
    {TextLose,   "まけ",                         "まけたかず"},
    {TextWin,    "かち",                         "かったかず"},
    {Left1,      joined<kOpponents, kRockBar>,   "あいてのて"},
    {Right1,     joined<kOwn, kRock>,            "じぶんのて"},
    {Ikuze,      "いくぜ",                       "しょうぶのはじまり"},
    {Left3,      joined<kOpponents, kPaperBar>,  "あいてのて"},
    {Left2,      joined<kOpponents, kScissors>,  "あいてのて"},
    {Right3,     joined<kOwn, kPaper>,           "じぶんのて"},
    {Right2,     joined<kOwn, kScissors>,        "じぶんのて"},
    {Aiko,       "あいこ",                       "しょうぶのけっか"},
    {Win,        "かち",                         "しょうぶのけっか"},
    {Lose,       "まけ",                         "しょうぶのけっか"},
    {Right4,     "じぶんのすごむかお",           "とどめをさすじぶん"},
    {End1,       "ばくだん",                     kFinisher},
    {End2,       "ばくはつ",                     kFinisher},
    {End4,       "かん",                         kFinisher},
    {End3,       "だいしょうり",                 kFinisher},
    {Left4,      "あいてのさいご",               "とどめのあとのあいて"},
    {Text1,      "ルーレット",                   "ルーレットのカウンター"},
    {やるぜ,        "",                             ""},
    {Timer1,     "",                             ""},
    {ぱあ,         "",                             ""},
    {ちょき,        "",                             ""},
    {ぐう,         "",                             ""},
    {Watasi,     "わたし",                       kSelf},
    {Mi,         "ミー",                         kSelf},
    {Wasi,       "わし",                         kSelf},
    {Ore,        "おれ",                         kSelf},
    {Teki,       "てき",                         kOpponent},
}};
// clang-format on
} // namespace spoken

using spoken::kAccessibleTexts;

constexpr const AccessibleText& accessibleText(form::Element element)
{
    return kAccessibleTexts[form::indexOf(element)];
}

// A text the player sees, as a reader is handed it: 「 」 、 。 ！ part words instead of being said as
// words, and full-width digits, which some voices drop without a sound, become ASCII digits.
std::string spokenForm(std::string_view shown);

// A whole number written in decimal digits, as a Japanese speaker says it, in kana ("100" → ひゃく):
// voices read digit strings in their own ways, espeak-ng's Japanese one 100 as いちひゃく. Numbers of more
// than eight digits, and anything but digits, are handed on as they are.
std::string spokenNumber(std::string_view digits);

// The element's name as said: the table's, or else its caption's (`caption`: the one it shows now).
std::string spokenName(form::Element element, std::string_view caption);

// The element's description as said: the table's, or else its tooltip's.
std::string spokenDescription(form::Element element);

// Looked up by enum value like the element table, so each row stands at its element's index.
static_assert(std::ranges::all_of(form::kElements,
    [](const form::ElementRow& r) { return kAccessibleTexts[form::indexOf(r.element)].element == r.element; }));

// Every element a player can meet is named and described; timers, never drawn, are neither.
static_assert(std::ranges::all_of(form::kElements, [](const form::ElementRow& r) {
    const AccessibleText& t = kAccessibleTexts[form::indexOf(r.element)];
    if (r.kind == form::Kind::Timer)
        return t.name.empty() && t.description.empty();
    const bool named = !t.name.empty() || r.kind == form::Kind::CommandButton || !r.caption.empty();
    const bool described = !t.description.empty() || !r.toolTip.empty();
    return named && described;
}));

} // namespace torvane::form
