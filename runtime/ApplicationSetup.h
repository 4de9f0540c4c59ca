// SPDX-License-Identifier: MIT
// Torvane — application-wide set-up: the style, the game's font with its stand-ins, the roles readers are
// given and Qt's own words in the session's language.
#pragma once

namespace torvane {

// GameApplication's constructor calls this. Call it only on a plain QApplication that must look as the game's
// does (the bench's floor), once it exists and before any widget is made.
void setUpApplication();

} // namespace torvane
