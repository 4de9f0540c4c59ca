// SPDX-License-Identifier: MIT
// Torvane — application-wide set-up: the style, the game's one font family with its stand-ins, the roles
// readers are given and Qt's own words in the session's language.
#pragma once

#include <QFont>

namespace torvane::ui {

// GameApplication's constructor calls this. Call it only on a plain QApplication that must look as the game's
// does (the bench's floor), once it exists and before any widget is made.
void setUpApplication();

// The game's family at a size in pixels; kWindowFont (0) gives the window's size.
QFont gameFont(int pixels);

} // namespace torvane::ui
