// SPDX-License-Identifier: MIT
// Torvane — the game's one font family, with the stand-ins that take its place where it is not installed.
#pragma once

#include <QFont>

namespace torvane::ui {

// The game's family at a size in pixels; kWindowFont (0) gives the window's size.
QFont gameFont(int pixels);

// Maps the family to its stand-ins for this program only, so the rest of the desktop is untouched.
void mapGameFontStandIns();

} // namespace torvane::ui
