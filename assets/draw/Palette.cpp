// SPDX-License-Identifier: MIT
// Torvane drawing program — the 256-colour table every picture carries, and colour names.
#include "Palette.h"

namespace torvane::draw {

Palette palette(PaletteKind kind)
{
    static constexpr std::uint8_t kLevels[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    Palette table{}; // 216..255 stay black
    for (int green = 0; green < 6; ++green)
        for (int red = 0; red < 6; ++red)
            for (int blue = 0; blue < 6; ++blue)
                table[cube(red, green, blue)] = Rgb{kLevels[red], kLevels[green], kLevels[blue]};
    if (kind == PaletteKind::Variant) {
        table[kLavender] = Rgb{0x84, 0x84, 0xFF};
        table[kStarYellow] = Rgb{0xFF, 0xFF, 0x06};
    }
    return table;
}

} // namespace torvane::draw
