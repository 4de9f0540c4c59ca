// Torvane — no pictures are built in yet: every box shows its placeholder.
#include "PictureSource.h"

namespace torvane::ui {

QImage pictureNamed(std::string_view /*name*/) { return {}; }

} // namespace torvane::ui
