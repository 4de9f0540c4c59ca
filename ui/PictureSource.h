// Torvane — where the window's pictures come from.
#pragma once

#include <QImage>

#include <string_view>

namespace torvane::ui {

// The picture of a picture box's name; null when none is built in.
QImage pictureNamed(std::string_view name);

} // namespace torvane::ui
