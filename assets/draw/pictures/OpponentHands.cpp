// Torvane drawing program — the opponent's rock, scissors and paper.
#include "Pictures.h"

namespace torvane::draw::pictures {

// Ground only, until the drawing is done.
void Left1(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Left2(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void Left3(Canvas& canvas)
{
    canvas.fill(kWhite);
}

} // namespace torvane::draw::pictures
