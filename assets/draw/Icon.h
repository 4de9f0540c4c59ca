// SPDX-License-Identifier: MIT
// Torvane drawing program — the application icon: a plain window seen at a slant.
#pragma once

#include "BuildInfo.h"
#include "Canvas.h"

#include <array>
#include <string>

namespace torvane::draw {

using torvane::kIconSizes;

// The window symbol drawn pixel by pixel for one square size (index 0 is transparent).
Canvas drawIcon(int size);

// <directory>/<size>.png for every icon size; throws on a write error.
void writeIcons(const std::string& directory);

} // namespace torvane::draw
