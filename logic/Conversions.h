// SPDX-License-Identifier: MIT
// Torvane — the conversions between stored text and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

// Leading decimal whole number of a text ("9" → 9, "100" → 100); 0 where there is none.
double TextToNumber(std::string_view text);

// Decimal digits of a whole number, no leading blank and no fraction (10 → "10").
std::string NumberToText(double number);

// Nearest whole number, halves to even; saturates at the 32-bit range.
std::int32_t NumberToInteger(double number);

} // namespace torvane
