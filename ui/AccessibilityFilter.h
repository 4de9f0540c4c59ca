// SPDX-License-Identifier: MIT
// Torvane — keeps screen readers from hearing what nobody can follow: hidden text, the roulette's flicker.
#pragma once

namespace torvane::ui {

// Drops text and value events of hidden widgets, such as the roulette counter's 25 changes a second,
// before the platform bridge forwards them; call once, after the application exists.
void installAccessibilityFilter();

// While held, pictures coming and going are not reported; on release each one that ended up changed
// is reported once, so a reader's picture of what shows stays true.
void holdVisibilityEvents(bool hold);

} // namespace torvane::ui
