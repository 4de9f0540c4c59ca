// SPDX-License-Identifier: MIT
// Torvane — the one place that says what a screen reader is given for each of the game's widgets.
#pragma once

namespace torvane::reader {

// The window is a frame, its pictures images, its buttons and fields the game's own (see AccessibleElement),
// and the notices whatever their transport makes them. Call once, before any interface is asked for.
void installAccessibleFactory();

} // namespace torvane::reader
