// Torvane drawing program — the round-start and result cards.
#include "Pictures.h"

#include "FlungFigure.h"

namespace torvane::draw::pictures {

// Ground only, until the drawing is done.
void Ikuze(Canvas& canvas)
{
    canvas.fill(kSeaGreen);
}

// Ground only, until the drawing is done.
void Aiko(Canvas& canvas)
{
    canvas.fill(kYellow);
}

void Win(Canvas& canvas)
{
    canvas.fill(kLavender);
    drawFlungFigure(canvas, false, kOrangeRed);
}

// Ground only, until the drawing is done.
void Lose(Canvas& canvas)
{
    canvas.fill(kPinkRed);
}

} // namespace torvane::draw::pictures
