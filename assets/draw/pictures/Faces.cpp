// Torvane drawing program — the finisher's faces and the opponent's fate.
#include "Pictures.h"

namespace torvane::draw::pictures {

// Ground only, until the drawing is done.
void Left4(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Right4(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Right5(Canvas& canvas)
{
    canvas.fill(kWhite);
}

} // namespace torvane::draw::pictures
