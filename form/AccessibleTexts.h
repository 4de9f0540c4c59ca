// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says for each element: its name and description, in Japanese.
#pragma once

#include "ElementTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace torvane::form {

struct AccessibleText {
    form::Element element;
    std::string_view name;        // empty: the caption names it; a button's caption, once it has one, overrides this
    std::string_view description; // empty: the tooltip describes it
};

namespace spoken {
using enum form::Element;

// clang-format off
inline constexpr std::array<AccessibleText, form::kElementCount> kAccessibleTexts{{
    {Title,      "タイトル",           "ゲームのなまえ「Torvane」"},
    {Right5,     "じぶんのわらう顔",   "とどめのあとのじぶん"},
    {Frame1,     "",                   "じぶんのよびかたをえらぶ"},
    {Option4,    "",                   "じぶんのよびかた"},
    {Option3,    "",                   "じぶんのよびかた"},
    {Option2,    "",                   "じぶんのよびかた"},
    {Option1,    "",                   "じぶんのよびかた"},
    {KillTimer,  "",                   ""},
    {MukaTimer,  "",                   ""},
    {mukaoption, "とどめのボタン",     ""},
    {TextLose,   "まけ",               "まけたかず"},
    {TextWin,    "かち",               "かったかず"},
    {Left1,      "あいての「ぐー」",   "あいてのて"},
    {Right1,     "じぶんの「ぐう」",   "じぶんのて"},
    {Ikuze,      "いくぜ！",           "しょうぶのはじまり"},
    {Left3,      "あいての「ぱー」",   "あいてのて"},
    {Left2,      "あいての「ちょき」", "あいてのて"},
    {Right3,     "じぶんの「ぱあ」",   "じぶんのて"},
    {Right2,     "じぶんの「ちょき」", "じぶんのて"},
    {Aiko,       "あいこ",             "しょうぶのけっか"},
    {Win,        "かち",               "しょうぶのけっか"},
    {Lose,       "まけ",               "しょうぶのけっか"},
    {Right4,     "じぶんのすごむ顔",   "とどめをさすじぶん"},
    {End1,       "ばくだん",           "とどめ"},
    {End2,       "ばくはつ",           "とどめ"},
    {End4,       "完",                 "とどめ"},
    {End3,       "大勝利",             "とどめ"},
    {Left4,      "あいての最期",       "とどめのあとのあいて"},
    {Text1,      "ルーレット",         "ルーレットのカウンター"},
    {やるぜ,     "",                   ""},
    {Timer1,     "",                   ""},
    {ぱあ,       "",                   ""},
    {ちょき,     "",                   ""},
    {ぐう,       "",                   ""},
    {Watasi,     "わたし",             "じぶん"},
    {Mi,         "ミー",               "じぶん"},
    {Wasi,       "わし",               "じぶん"},
    {Ore,        "おれ",               "じぶん"},
    {Teki,       "てき",               "あいて"},
}};
// clang-format on
} // namespace spoken

using spoken::kAccessibleTexts;

constexpr const AccessibleText& accessibleText(form::Element element)
{
    return kAccessibleTexts[form::indexOf(element)];
}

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
