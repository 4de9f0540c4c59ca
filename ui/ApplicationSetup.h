// SPDX-License-Identifier: MIT
// Torvane — application-wide look: the style and the game's one font family with its stand-ins.
#pragma once

#include <QFont>

namespace torvane::ui {

// Call once the QApplication exists and before any widget is made.
void setUpApplication();

// The game's family at a size in pixels; kWindowFont (0) gives the window's size.
QFont gameFont(int pixels);

} // namespace torvane::ui
