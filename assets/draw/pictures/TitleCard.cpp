// SPDX-License-Identifier: MIT
// Torvane drawing program — the title card.
#include "Pictures.h"

namespace torvane::draw::pictures {

void Title(Canvas& canvas)
{
    canvas.fill(kWhite);
    letter(canvas, u8"Torvane", {6, 10, 288, 88}, 9, kRed, 101);
    letter(canvas, u8"Ver.2.0", {30, 112, 240, 60}, 7, kRed, 102);
}

} // namespace torvane::draw::pictures
