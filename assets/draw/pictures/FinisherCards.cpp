// Torvane drawing program — the finisher frames.
#include "Pictures.h"

namespace torvane::draw::pictures {

// Ground only, until the drawing is done.
void End1(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void End2(Canvas& canvas)
{
    canvas.fill(kCyan);
}

// Ground only, until the drawing is done.
void End3(Canvas& canvas)
{
    canvas.fill(kWhite);
}

// Ground only, until the drawing is done.
void End4(Canvas& canvas)
{
    canvas.fill(kWhite);
}

} // namespace torvane::draw::pictures
