// SPDX-License-Identifier: MIT
// Torvane — the 23 pictures built into the program, looked up by the name of their picture box.
#pragma once

#include <QImage>

#include <string_view>

namespace torvane {

// The picture of that name, 8-bit indexed with its own colour table; a null image for an unknown name.
QImage picture(std::string_view name);

} // namespace torvane
