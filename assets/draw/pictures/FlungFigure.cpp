// Torvane drawing program — the loser flung through the air, shared by Win, Lose and End2.
#include "FlungFigure.h"

#include "Pictures.h"

namespace torvane::draw::pictures {

namespace {

// Reflects x about the middle of a 300 px card.
Path placed(Path path, bool mirrored)
{
    if (mirrored)
        for (Point& point : path)
            point.x = 300 - point.x;
    return path;
}

} // namespace

void drawFlungFigure(Canvas& canvas, bool mirrored, std::uint8_t streak)
{
    auto at = [&](const Path& path) { return placed(path, mirrored); };
    const Brush ink{7, kBlack, 301};

    // Streak of the fall, trailing over the head.
    stroke(canvas, Brush{9, streak, 302}, at(curve({{8, 18}, {40, 10}, {78, 16}, {104, 30}})));
    // Limbs first, so the body's fill covers where they join it.
    stroke(canvas, ink.withSeed(303), at(curve({{70, 62}, {48, 48}, {30, 52}})));
    stroke(canvas, ink.withSeed(304), at(curve({{82, 56}, {96, 38}, {118, 34}})));
    stroke(canvas, ink.withSeed(305), at(curve({{58, 82}, {36, 94}, {24, 112}})));
    stroke(canvas, ink.withSeed(306), at(curve({{80, 84}, {102, 98}, {120, 96}})));
    blob(canvas, at(ellipse({70, 72}, 22, 16, -0.3)), kWhite, ink.withSeed(307));
    blob(canvas, at(ellipse({72, 44}, 17, 15)), kWhite, ink.withSeed(308));
    dot(canvas, Brush{11, kBlack, 309}, at({{66, 42}}).front());
    // Motion lines curving beneath it.
    stroke(canvas, ink.withSeed(310), at(arc({70, 90}, 40, 22, 0.35 * kPi, 0.8 * kPi)));
    stroke(canvas, ink.withSeed(311), at(arc({70, 96}, 52, 30, 0.3 * kPi, 0.75 * kPi)));
}

} // namespace torvane::draw::pictures
