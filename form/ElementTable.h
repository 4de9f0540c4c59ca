// SPDX-License-Identifier: MIT
// Torvane — the window's elements as constant data: one row each, in stacking order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace torvane::form {

// Every element of the window, in table order: earlier rows are drawn over later ones.
// clang-format off
enum class Element {
    // The enumerators have no explicit values, so each one's value is its position, 0 to 38, and
    // kElementCount must stay 39. Title is drawn over everything sharing its place, such as Ikuze,
    // Win, Lose and End1 to End4 at about {224, 8, 304, 204}, so which one shows depends on their
    // Visible flags.
    Title, Right5, Frame1, Option4, Option3, Option2, Option1, KillTimer, MukaTimer, mukaoption,
    TextLose, TextWin, Left1, Right1, Ikuze, Left3, Left2, Right3, Right2, Aiko,
    Win, Lose, Right4, End1, End2, End4, End3, Left4, Text1, やるぜ,
    Timer1, ぱあ, ちょき, ぐう, Watasi, Mi, Wasi, Ore, Teki,
};
// clang-format on
inline constexpr std::size_t kElementCount = 39;

// Decides which Screen member type Bindings.h must bind, and which events Form passes on: clicks
// only to CommandButton and OptionButton, ticks only to Timer.
enum class Kind { PictureBox, TextBox, CommandButton, OptionButton, Frame, Timer };

// Left and top are offsets from the container's top-left corner. Option1 at {8, 24} inside Frame1
// at {560, 288} lands at 568, 312 on the client area.
struct Pixels {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One element's fixed layout and texts. kElements holds exactly one per Element.
struct ElementRow {
    Element element;
    std::string_view name; // a picture box shows the built-in picture of this name
    Kind kind;
    // The four options name Frame1 here, and Form::click compares this field to find the options
    // that clear each other.
    std::optional<Element> container; // empty: the window's client area
    Pixels pixels;                    // within the container; timers have no size
    int tabIndex;                     // -1: timers, which take no focus
    std::string_view caption;
    int fontPixels; // 0: the window's font
    std::string_view toolTip;
};

// These named sentinels let rows read kWindow, kWindowFont and kNoTab instead of bare nullopt, 0
// and -1.
inline constexpr std::optional<Element> kWindow = std::nullopt;
inline constexpr int kWindowFont = 0;
inline constexpr int kNoTab = -1;

inline constexpr std::string_view kWindowCaption = "Torvane Ver.2.0       By Quillby";
// Every row placed on the window fits this client area. Right5 ends at 536 + 204 = 740 across, and
// Frame1 ends at 288 + 121 = 409 down.
inline constexpr int kClientWidth = 751;
inline constexpr int kClientHeight = 417;
inline constexpr std::string_view kFontFamily = "ＭＳ Ｐゴシック";
// 21.75 × 96 / 72 = 29 pixels.
inline constexpr int kWindowFontPixels = 29; // 21.75 pt at 96 dpi

namespace table {
using enum Element;
using enum Kind;

// clang-format off
inline constexpr std::array<ElementRow, kElementCount> kElements{{
    // element  name  kind  in  {left, top, width, height}  tab  caption  font px  tooltip
    {Title,      "Title",      PictureBox,    kWindow, {224,   8, 304, 204}, 35, "", 0, ""},
    {Right5,     "Right5",     PictureBox,    kWindow, {536,   8, 204, 204}, 34, "", 0, ""},
    {Frame1,     "Frame1",     Frame,         kWindow, {560, 288, 177, 121}, 29, "じぶんのよびかた", 21, ""},
    {Option4,    "Option4",    OptionButton,  Frame1,  {  8,  96, 121,  20}, 33, "わし", 24, ""},
    {Option3,    "Option3",    OptionButton,  Frame1,  {  8,  72, 113,  20}, 32, "ミー", 24, ""},
    {Option2,    "Option2",    OptionButton,  Frame1,  {  8,  48, 113,  20}, 31, "わたし", 24, ""},
    {Option1,    "Option1",    OptionButton,  Frame1,  {  8,  24, 105,  24}, 30, "おれ", 24, ""},
    {KillTimer,  "KillTimer",  Timer,         kWindow, {712, 256,   0,   0}, kNoTab, "", 0, ""},
    {MukaTimer,  "MukaTimer",  Timer,         kWindow, { 88, 312,   0,   0}, kNoTab, "", 0, ""},
    {mukaoption, "mukaoption", CommandButton, kWindow, {  8, 304, 185, 105},  4, "", 37, "テンキーの「０」でもころすぜ！"},
    {TextLose,   "TextLose",   TextBox,       kWindow, {216, 232,  71,  46}, 28, "", 37, ""},
    {TextWin,    "TextWin",    TextBox,       kWindow, {463, 232,  71,  46}, 27, "", 37, ""},
    {Left1,      "Left1",      PictureBox,    kWindow, {  8,   8, 204, 204}, 26, "", 0, ""},
    {Right1,     "Right1",     PictureBox,    kWindow, {537,   8, 204, 204}, 25, "", 0, ""},
    {Ikuze,      "Ikuze",      PictureBox,    kWindow, {225,   8, 304, 204}, 24, "", 0, ""},
    {Left3,      "Left3",      PictureBox,    kWindow, {  9,   8, 204, 204}, 23, "", 0, ""},
    {Left2,      "Left2",      PictureBox,    kWindow, {  9,   8, 204, 204}, 22, "", 0, ""},
    {Right3,     "Right3",     PictureBox,    kWindow, {537,   8, 204, 204}, 21, "", 0, ""},
    {Right2,     "Right2",     PictureBox,    kWindow, {536,   8, 204, 204}, 20, "", 0, ""},
    {Aiko,       "Aiko",       PictureBox,    kWindow, {225,   8, 304, 204}, 19, "", 0, ""},
    {Win,        "Win",        PictureBox,    kWindow, {224,   8, 304, 204}, 18, "", 0, ""},
    {Lose,       "Lose",       PictureBox,    kWindow, {224,   8, 304, 204}, 17, "", 0, ""},
    {Right4,     "Right4",     PictureBox,    kWindow, {537,   8, 204, 204}, 16, "", 0, ""},
    {End1,       "End1",       PictureBox,    kWindow, {224,   8, 304, 204}, 15, "", 0, ""},
    {End2,       "End2",       PictureBox,    kWindow, {225,   8, 304, 204}, 14, "", 0, ""},
    {End4,       "End4",       PictureBox,    kWindow, {225,   8, 304, 204}, 13, "", 0, ""},
    {End3,       "End3",       PictureBox,    kWindow, {225,   8, 304, 204}, 12, "", 0, ""},
    {Left4,      "Left4",      PictureBox,    kWindow, {  9,   8, 204, 204}, 11, "", 0, ""},
    {Text1,      "Text1",      TextBox,       kWindow, { 24, 224,  20,  38}, 10, "", kWindowFont, ""},
    {やるぜ,     "やるぜ",     CommandButton, kWindow, {200, 216, 353,  81},  0, "いくぜ！", kWindowFont, "テンキーの「ピリオド」でもいくぜ！"},
    {Timer1,     "Timer1",     Timer,         kWindow, {  8, 264,   0,   0}, kNoTab, "", 0, ""},
    {ぱあ,       "ぱあ",       CommandButton, kWindow, {440, 304, 113, 105},  3, "ぱあ", kWindowFont, "テンキー３でも「ぱあ」だぜ！"},
    {ちょき,     "ちょき",     CommandButton, kWindow, {320, 304, 113, 105},  2, "ちょき", kWindowFont, "テンキー２でも「ちょき」だぜ！"},
    {ぐう,       "ぐう",       CommandButton, kWindow, {200, 304, 113, 105},  1, "ぐう", kWindowFont, "テンキー１でも「ぐう」だぜ！"},
    {Watasi,     "Watasi",     PictureBox,    kWindow, {591, 224, 104,  54},  9, "", 0, ""},
    {Mi,         "Mi",         PictureBox,    kWindow, {590, 224, 104,  54},  8, "", 0, ""},
    {Wasi,       "Wasi",       PictureBox,    kWindow, {590, 224, 104,  54},  7, "", 0, ""},
    {Ore,        "Ore",        PictureBox,    kWindow, {590, 224, 104,  54},  6, "", 0, ""},
    {Teki,       "Teki",       PictureBox,    kWindow, { 55, 224, 104,  54},  5, "", 0, ""},
}};
// clang-format on
} // namespace table

using table::kElements;

// Casts the enum's underlying value. It is a valid row index only because the enumerators run
// consecutively from 0 and the table keeps their order.
constexpr std::size_t indexOf(Element element) { return static_cast<std::size_t>(element); }
// Indexes without a bounds check, so the element must be one of the declared enumerators.
constexpr const ElementRow& row(Element element) { return kElements[indexOf(element)]; }

// Rows are looked up by their enum value, so each must stand at its own index.
static_assert([] {
    // If two rows were swapped, such as Option4 and Option3, row(Option3) would return Option4's
    // data. This loop fails compilation instead.
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        if (indexOf(kElements[i].element) != i)
            return false;
    }
    return true;
}());

// Every tab index from 0 to 35 is used exactly once.
static_assert([] {
    // 36 slots: the 39 elements minus the three timers KillTimer, MukaTimer and Timer1 leave 36
    // focusable ones, numbered 0 to 35.
    std::array<int, 36> uses{};
    for (const ElementRow& r : kElements) {
        if (r.tabIndex == kNoTab)
            continue;
        // Any negative index other than -1, or any index of 36 or more, fails before indexing, so
        // uses is never read out of range.
        if (r.tabIndex < 0 || r.tabIndex >= static_cast<int>(uses.size()))
            return false;
        ++uses[static_cast<std::size_t>(r.tabIndex)];
    }
    // A count of 0 means a gap and 2 a duplicate. If Frame1 took 30 instead of 29, slot 30 would
    // count 2 and slot 29 would count 0.
    for (int count : uses) {
        if (count != 1)
            return false;
    }
    return true;
}());

} // namespace torvane::form
