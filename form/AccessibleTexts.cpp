// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says for each element: its name and description, in Japanese.
#include "AccessibleTexts.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace torvane::form {

namespace {

// The marks a reader at its default punctuation level says as words (カギ, テン, マル, カンタンフ), where a
// phrase ends; a closing bracket does not: the particle after it belongs to the quoted word's phrase.
constexpr std::array<std::string_view, 5> kPhraseEnds{"「", "、", "。", "！", "!"};
constexpr std::string_view kClosingBracket = "」";
constexpr std::string_view kFullWidthZero = "０"; // U+FF10; the digits run on to U+FF19

// Readings of one digit in each place of a group of four, hundreds and thousands with their sound changes.
constexpr std::array<std::string_view, 10> kOnes{
    "", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"};
constexpr std::array<std::string_view, 10> kTens{"", "じゅう", "にじゅう", "さんじゅう", "よんじゅう", "ごじゅう",
    "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう"};
constexpr std::array<std::string_view, 10> kHundreds{"", "ひゃく", "にひゃく", "さんびゃく", "よんひゃく", "ごひゃく",
    "ろっぴゃく", "ななひゃく", "はっぴゃく", "きゅうひゃく"};
constexpr std::array<std::string_view, 10> kThousands{
    "", "せん", "にせん", "さんぜん", "よんせん", "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"};
constexpr std::string_view kZero = "ゼロ";
constexpr std::string_view kTenThousand = "まん";
constexpr std::string_view kOneThousandBeforeUnit = "いっせん"; // as in いっせんまん

// Four digits, leading ones already padded with '0'.
std::string group(std::string_view four, bool beforeUnit)
{
    std::string said;
    const auto digit = [&](std::size_t i) { return static_cast<std::size_t>(four[i] - '0'); };
    said += beforeUnit && digit(0) == 1 ? kOneThousandBeforeUnit : kThousands[digit(0)];
    said += kHundreds[digit(1)];
    said += kTens[digit(2)];
    said += kOnes[digit(3)];
    return said;
}

} // namespace

std::string spokenForm(std::string_view shown)
{
    std::string said;
    bool phraseEnded = false;
    for (std::size_t at = 0; at < shown.size();) {
        const std::string_view rest = shown.substr(at);
        const auto end = std::ranges::find_if(kPhraseEnds, [&](std::string_view m) { return rest.starts_with(m); });
        if (end != kPhraseEnds.end() || rest[0] == ' ') {
            phraseEnded = !said.empty();
            at += end != kPhraseEnds.end() ? end->size() : 1;
            continue;
        }
        if (rest.starts_with(kClosingBracket)) {
            at += kClosingBracket.size();
            continue;
        }
        if (phraseEnded)
            said += ' ';
        phraseEnded = false;
        // U+FF10 to U+FF19 are EF BC 90 to EF BC 99 in UTF-8.
        if (rest.size() >= 3 && rest.substr(0, 2) == kFullWidthZero.substr(0, 2)
            && static_cast<unsigned char>(rest[2]) >= 0x90 && static_cast<unsigned char>(rest[2]) <= 0x99) {
            said += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));
            at += 3;
            continue;
        }
        // One whole UTF-8 character: its lead byte says how long it is.
        const auto lead = static_cast<unsigned char>(rest[0]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        said += rest.substr(0, length);
        at += length;
    }
    return said;
}

std::string spokenNumber(std::string_view digits)
{
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(digits);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return std::string(kZero);
    if (digits.size() > 8)
        return std::string(digits);
    const std::string padded = std::string(8 - digits.size(), '0') + std::string(digits);
    const std::string_view all = padded;
    std::string said;
    if (all.substr(0, 4) != "0000")
        said = group(all.substr(0, 4), true) + std::string(kTenThousand);
    return said + group(all.substr(4), false);
}

std::string spokenName(form::Element element, std::string_view caption)
{
    return caption.empty() ? std::string(accessibleText(element).name) : spokenForm(caption);
}

std::string spokenDescription(form::Element element)
{
    const std::string_view own = accessibleText(element).description;
    return own.empty() ? spokenForm(row(element).toolTip) : std::string(own);
}

} // namespace torvane::form
