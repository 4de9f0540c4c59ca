// SPDX-License-Identifier: MIT
// Torvane drawing program — the 256-colour table every picture carries, and colour names.
#pragma once

#include <array>
#include <cstdint>

namespace torvane::draw {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Cube the most pictures use; the variant changes two entries for Win, Lose and End2.
enum class PaletteKind { Standard, Variant };

using Palette = std::array<Rgb, 256>;

Palette palette(PaletteKind kind);

// Cube entry of the levels 0..5 (00, 33, 66, 99, CC, FF); green varies slowest.
constexpr std::uint8_t cube(int red, int green, int blue)
{
    return static_cast<std::uint8_t>(36 * green + 6 * red + blue);
}

inline constexpr std::uint8_t kBlack = cube(0, 0, 0);
inline constexpr std::uint8_t kWhite = cube(5, 5, 5);
inline constexpr std::uint8_t kRed = cube(5, 0, 0);       // #FF0000
inline constexpr std::uint8_t kLightRed = cube(5, 1, 1);  // #FF3333
inline constexpr std::uint8_t kOrangeRed = cube(5, 1, 0); // #FF3300
inline constexpr std::uint8_t kCrimson = cube(5, 0, 1);   // #FF0033
inline constexpr std::uint8_t kPinkRed = cube(5, 0, 2);   // #FF0066
inline constexpr std::uint8_t kBlue = cube(0, 0, 5);      // #0000FF
inline constexpr std::uint8_t kYellow = cube(5, 5, 0);    // #FFFF00
inline constexpr std::uint8_t kSeaGreen = cube(2, 4, 3);  // #66CC99
inline constexpr std::uint8_t kOchre = cube(4, 3, 1);     // #CC9933
inline constexpr std::uint8_t kCyan = cube(1, 5, 5);      // #33FFFF
// Entries the variant palette changes: #8484FF and #FFFF06 there, #3333FF and #FFFF33 elsewhere.
inline constexpr std::uint8_t kLavender = cube(1, 1, 5);
inline constexpr std::uint8_t kStarYellow = cube(5, 5, 1);

} // namespace torvane::draw
