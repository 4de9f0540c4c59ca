// SPDX-License-Identifier: MIT
// Torvane — no key labels (Qt 6.8 and later): the readers of its time, Orca 48 among them, braille a button's
// description, key and all.
#include "BrailleKeyLabels.h"

namespace torvane::ui {

void labelWithItsKey(QWidget&) { }
void relabelWithItsKey(QWidget&) { }

} // namespace torvane::ui
