// Torvane — the pictures built into the program.
#include "PictureSource.h"

#include "Pictures.h"

namespace torvane::ui {

QImage pictureNamed(std::string_view name) { return torvane::picture(name); }

} // namespace torvane::ui
