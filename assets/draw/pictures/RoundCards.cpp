// SPDX-License-Identifier: MIT
// Torvane drawing program — the round-start and result cards.
#include "Pictures.h"

#include "FlungFigure.h"

namespace torvane::draw::pictures {

namespace {

// Win and Lose: the winner strikes up from below on its side, the loser flies off the other way.
void result(
    Canvas& canvas, bool mirrored, std::uint8_t streak, std::u8string_view word, std::uint8_t wordColour, Box wordBox)
{
    auto at = [&](const Path& path) { return mirroredOnCard(path, mirrored); };
    const Brush ink{7, kBlack, 401};

    drawFlungFigure(canvas, mirrored, streak);

    // The raised arm rises out of the body and narrows to a spike under the flash.
    const Path spike{{176, 206}, {182, 120}, {188, 70}, {194, 52}, {200, 70}, {208, 120}, {218, 198}, {176, 206}};
    blob(canvas, at(spike), kWhite, ink.withSeed(402));
    blob(canvas, at(jagged({190, 42}, 34, 30, 7, 0.5, 403)), kStarYellow, ink.withSeed(404));
    // Body running off the bottom edge, then the head over it.
    blob(canvas, at(ellipse({240, 218}, 70, 50)), kWhite, ink.withSeed(405));
    blob(canvas, at(ellipse({246, 140}, 44, 40)), kWhite, ink.withSeed(406));
    // Face: slanted dash eyes and a wide grin full of teeth.
    stroke(canvas, ink.withSeed(407), at({{220, 118}, {234, 126}}));
    stroke(canvas, ink.withSeed(408), at({{256, 126}, {270, 118}}));
    stroke(canvas, ink.withSeed(409),
        at(curve({{214, 144}, {244, 140}, {274, 144}, {262, 166}, {244, 172}, {226, 166}, {214, 144}}, true)));
    stroke(canvas, Brush{4, kBlack, 410}, at(zigzag({220, 150}, {268, 150}, 5, -8)));
    stroke(canvas, Brush{4, kBlack, 411}, at(zigzag({226, 164}, {262, 164}, 4, 7)));

    const Box box = mirrored ? Box{300 - wordBox.x - wordBox.width, wordBox.y, wordBox.width, wordBox.height} : wordBox;
    letter(canvas, word, box, 7, wordColour, 412);
}

// A fist pushing in from the left edge (or the right, mirrored): forearm, curled fingers, thumb.
void fist(Canvas& canvas, bool mirrored, std::uint64_t seed)
{
    auto at = [&](const Path& path) { return mirroredOnCard(path, mirrored); };
    const Brush ink{7, kBlack, seed};

    blob(canvas,
        at(curve({{-10, 118}, {40, 116}, {44, 96}, {62, 86}, {112, 86}, {128, 96}, {118, 110}, {130, 120}, {120, 132},
                     {130, 143}, {120, 154}, {128, 166}, {112, 178}, {62, 180}, {44, 168}, {40, 160}, {-10, 160},
                     {-10, 118}},
            true)),
        kWhite, ink);
    // Wrist, the thumb folded over the top, and the lines between the curled fingers.
    stroke(canvas, ink.withSeed(seed + 1), at(curve({{42, 118}, {46, 140}, {42, 162}})));
    stroke(canvas, ink.withSeed(seed + 2), at(curve({{54, 120}, {76, 104}, {100, 104}, {116, 112}})));
    stroke(canvas, ink.withSeed(seed + 3), at(curve({{100, 133}, {110, 132}, {120, 132}})));
    stroke(canvas, ink.withSeed(seed + 4), at(curve({{98, 155}, {108, 154}, {120, 154}})));
}

} // namespace

void Ikuze(Canvas& canvas)
{
    canvas.fill(kSeaGreen);
    const Brush ink{7, kBlack, 101};

    // Left figure: one arm out to the edge, the other curled up like a horn.
    stroke(canvas, ink.withSeed(102), curve({{80, 96}, {40, 88}, {-6, 84}}));
    stroke(canvas, ink.withSeed(103), curve({{110, 92}, {138, 70}, {130, 34}, {120, 20}}));
    stroke(canvas, ink.withSeed(104), curve({{84, 140}, {70, 166}, {56, 196}}));
    stroke(canvas, ink.withSeed(105), curve({{104, 140}, {118, 168}, {130, 196}}));
    blob(canvas, curve({{74, 86}, {94, 78}, {116, 86}, {112, 126}, {96, 146}, {76, 128}, {74, 86}}, true), kWhite,
        ink.withSeed(106));
    blob(canvas, {{66, 28}, {92, 22}, {116, 30}, {112, 72}, {88, 78}, {68, 70}, {66, 28}}, kWhite, ink.withSeed(107));
    stroke(canvas, ink.withSeed(108), {{76, 44}, {86, 45}});
    stroke(canvas, ink.withSeed(109), {{96, 46}, {106, 44}});
    stroke(canvas, ink.withSeed(110), {{78, 61}, {94, 61}, {105, 56}});

    // Right figure: round head, both arms up in a V.
    stroke(canvas, ink.withSeed(111), curve({{196, 92}, {180, 64}, {170, 30}}));
    stroke(canvas, ink.withSeed(112), curve({{230, 92}, {248, 64}, {262, 30}}));
    stroke(canvas, ink.withSeed(113), curve({{200, 140}, {188, 168}, {176, 196}}));
    stroke(canvas, ink.withSeed(114), curve({{222, 140}, {238, 168}, {250, 196}}));
    blob(canvas, curve({{192, 88}, {212, 80}, {234, 88}, {232, 126}, {212, 146}, {194, 128}, {192, 88}}, true), kWhite,
        ink.withSeed(115));
    blob(canvas, ellipse({213, 52}, 25, 24), kWhite, ink.withSeed(116));
    stroke(canvas, ink.withSeed(117), {{198, 46}, {207, 47}});
    stroke(canvas, ink.withSeed(118), {{219, 47}, {228, 46}});
    stroke(canvas, ink.withSeed(119), curve({{202, 66}, {213, 60}, {224, 66}}));

    // Each character in its own box, and the voicing marks apart, so broad strokes never merge.
    const double broad = 17;
    letter(canvas, u8"い", {0, 110, 70, 84}, broad, kOrangeRed, 121);
    letter(canvas, u8"く", {74, 102, 46, 94}, broad, kOrangeRed, 122);
    letter(canvas, u8"せ", {122, 112, 106, 86}, broad, kOrangeRed, 123);
    stroke(canvas, Brush{broad, kOrangeRed, 124}, {{230, 98}, {236, 112}});
    stroke(canvas, Brush{broad, kOrangeRed, 125}, {{250, 94}, {256, 108}});
    letter(canvas, u8"!", {270, 100, 28, 96}, broad, kOrangeRed, 126);
}

void Aiko(Canvas& canvas)
{
    canvas.fill(kYellow);
    const Brush ink{7, kBlack, 201};

    blob(canvas, jagged({150, 100}, 110, 132, 9, 0.36, 202), kLightRed, ink.withSeed(203));
    fist(canvas, false, 204);
    fist(canvas, true, 210);
    letter(canvas, u8"あいこ", {88, 18, 120, 60}, 7, kWhite, 220);
}

void Win(Canvas& canvas)
{
    canvas.fill(kLavender);
    result(canvas, false, kOrangeRed, u8"かち!", kLightRed, {8, 134, 138, 62});
}

void Lose(Canvas& canvas)
{
    canvas.fill(kPinkRed);
    result(canvas, true, kBlue, u8"まけ", kBlue, {8, 134, 138, 62});
}

} // namespace torvane::draw::pictures
