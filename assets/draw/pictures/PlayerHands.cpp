// Torvane drawing program — the player's rock, scissors and paper.
#include "Pictures.h"

namespace torvane::draw::pictures {

// Ground only, until the drawing is done.
void Right1(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Right2(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Right3(Canvas& canvas)
{
    canvas.fill(kWhite);
}

} // namespace torvane::draw::pictures
