// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says, unasked, after a handler has changed the screen.
#pragma once

#include "Screen.h"

#include <string>

namespace torvane::form {

// The Japanese words for the change from `before` to `after`, in kana parted by spaces, as a reader is
// handed them; empty when nothing is worth saying.
// Covers a round's start and its outcome, the taunt button appearing, each finisher step and the score.
std::string announcement(const Screen& before, const Screen& after);

} // namespace torvane::form
