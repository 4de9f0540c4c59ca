// SPDX-License-Identifier: MIT
// Torvane — element colours as the game stores them.
#pragma once

#include <cstdint>

namespace torvane {

// A colour as &HBBGGRR, or a system colour (high bit set) that the runtime resolves.
struct Colour {
    std::uint32_t value = 0;

    constexpr bool isSystemColour() const { return (value & 0x80000000u) != 0; }
    constexpr int red() const { return static_cast<int>(value & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFFu); }

    friend constexpr bool operator==(Colour, Colour) = default;
};

// The button to press next.
inline constexpr Colour Pink{0xFF80FF};
// The hand the player chose in the last round.
inline constexpr Colour LightBlue{0xFF8080};
// The system's button face: not an RGB value.
inline constexpr Colour vbButtonFace{0x8000000F};

} // namespace torvane
