// SPDX-License-Identifier: MIT
// Torvane — the roles screen readers are given for the window itself and for its notices.
#pragma once

namespace torvane::ui {

// The game window is a frame and, before Qt 6.8, a Notice a notification; call once, before any is asked for.
void installAccessibleRoles();

} // namespace torvane::ui
