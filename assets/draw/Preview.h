// SPDX-License-Identifier: MIT
// Torvane drawing program — PNG previews for looking at the pictures.
#pragma once

#include "Canvas.h"
#include "Palette.h"

#include <string>
#include <vector>

namespace torvane::draw {

struct DrawnPicture {
    std::string name;
    Canvas canvas;
    Palette palette;
};

// <name>.png at 100 %, <name>@4x.png at 400 % (nearest neighbour) and contact.png of them all.
void writePreviews(const std::string& directory, const std::vector<DrawnPicture>& pictures);

} // namespace torvane::draw
