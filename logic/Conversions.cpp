// SPDX-License-Identifier: MIT
// Torvane — the conversions between stored text and numbers.
#include "Conversions.h"

#include <cmath>
#include <limits>

namespace torvane {

// Skips leading spaces only and stops at the first non-digit. "12ab" gives 12, "  -3" gives -3 and
// "7.5" gives 7, while empty text or a lone sign gives 0.
double TextToNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

std::string NumberToText(double number)
{
    // Rounds in the current mode first, so 2.5 becomes "2" under the default halves-to-even mode.
    const double whole = std::nearbyint(number);
    if (whole == 0)
        return "0";
    std::string digits;
    // Digits are produced from the low end and each is inserted at the front. 120 yields 0, then
    // 2, then 1, giving "120".
    for (double rest = std::fabs(whole); rest >= 1; rest = std::floor(rest / 10))
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(std::fmod(rest, 10))));
    if (whole < 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::int32_t NumberToInteger(double number)
{
    // Rounding first and comparing with these bounds clamps values beyond the range, such as 3e9
    // to 2147483647, before the cast on the last line.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    const double whole = std::nearbyint(number); // default rounding: halves to even
    if (whole <= low)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

} // namespace torvane
