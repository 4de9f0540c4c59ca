// SPDX-License-Identifier: MIT
// Torvane — the key codes the game's key handler acts on.
#pragma once

#include <cstdint>

namespace torvane {

inline constexpr std::uint16_t kKeypad0 = 96;
inline constexpr std::uint16_t kKeypad1 = 97;
inline constexpr std::uint16_t kKeypad2 = 98;
inline constexpr std::uint16_t kKeypad3 = 99;
inline constexpr std::uint16_t kKeypadDecimal = 110;

} // namespace torvane
