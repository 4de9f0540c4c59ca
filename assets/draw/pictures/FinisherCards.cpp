// SPDX-License-Identifier: MIT
// Torvane drawing program — the finisher frames.
#include "Pictures.h"

#include "FlungFigure.h"

namespace torvane::draw::pictures {

namespace {

// A hand-drawn drawn-out sound: a quick rise into one hump, then a long gentle tail.
void stretchMark(Canvas& canvas, const Brush& brush, Point from, double length, double height)
{
    stroke(canvas, brush,
        curve({from, {from.x + length * 0.06, from.y - height * 0.65}, {from.x + length * 0.16, from.y - height},
            {from.x + length * 0.27, from.y - height * 0.75}, {from.x + length * 0.4, from.y - height * 0.25},
            {from.x + length * 0.65, from.y - height * 0.05}, {from.x + length, from.y - height * 0.12}}));
}

// A leaning exclamation mark: a wedge that narrows downward, and its dot.
void exclamation(Canvas& canvas, const Brush& brush, Point top, Point bottom)
{
    const double dx = bottom.x - top.x;
    const double dy = bottom.y - top.y;
    const Point tip{top.x + dx * 0.72, top.y + dy * 0.72};
    fillPolygon(canvas, {{top.x - 6, top.y}, {top.x + 6, top.y + 1}, tip}, brush.colour);
    stroke(canvas, brush, {top, tip});
    dot(canvas, Brush{brush.width * 1.4, brush.colour, brush.seed}, bottom);
}

// A spark: a round core with short rays of uneven length.
void spark(Canvas& canvas, Point at, std::uint8_t colour, std::uint64_t seed)
{
    dot(canvas, Brush{13, colour, seed}, at);
    const Brush ray{4, colour, seed, 0.5};
    for (int k = 0; k < 9; ++k) {
        const double angle = k * 2 * kPi / 9 + 0.2;
        const double reach = (k % 2 == 0) ? 19 : 14;
        stroke(canvas, ray.withSeed(seed + static_cast<std::uint64_t>(k) + 1),
            {{at.x + 10 * cosine(angle), at.y + 10 * sine(angle)},
                {at.x + reach * cosine(angle), at.y + reach * sine(angle)}});
    }
}

} // namespace

// The bomb dropped: a plop, a burning fuse, and the silence stretched out before the blast.
void End1(Canvas& canvas)
{
    canvas.fill(kWhite);
    const Brush ink{7, kBlack, 511};
    const Point centre{108, 128};
    fillPolygon(canvas, ellipse(centre, 66, 64), kBlack);
    stroke(canvas, ink.withSeed(512), ellipse(centre, 66, 64));
    // The collar the fuse comes out of.
    fillPolygon(canvas, {{124, 54}, {150, 62}, {144, 80}, {118, 72}}, kBlack);

    const Brush shine{7, kWhite, 513};
    stroke(canvas, shine, arc(centre, 46, 44, 0.1, 0.85));
    dot(canvas, Brush{9, kWhite, 514}, {centre.x + 14, centre.y + 43});

    stroke(canvas, Brush{7, kOchre, 515}, curve({{137, 62}, {142, 40}, {160, 28}, {182, 36}, {204, 40}, {224, 28}}));
    spark(canvas, {232, 24}, kRed, 516);

    letter(canvas, u8"ぽて", {6, 3, 92, 45}, 7, kBlack, 517);
    stretchMark(canvas, ink.withSeed(518), {194, 176}, 66, 18);
    exclamation(canvas, ink.withSeed(519), {288, 122}, {272, 184});
}

// The blast: the opponent flung off as in the win card, a cheer along the top, and the boom.
void End2(Canvas& canvas)
{
    canvas.fill(kCyan);
    fillPolygon(canvas, jagged({196, 136}, 150, 112, 14, 0.38, 521), kCrimson);
    fillPolygon(canvas, jagged({190, 128}, 96, 62, 11, 0.4, 522), kYellow);
    drawFlungFigure(canvas, false, kOrangeRed);

    const Brush fine{5, kBlack, 523, 1};
    letter(canvas, u8"ぶらぼ", {150, 2, 82, 30}, 5, kBlack, 524);
    stretchMark(canvas, fine, {238, 22}, 58, 12);
    // Lettered piece by piece below the motion lines, voicing marks apart so the broad brush keeps them open.
    const Brush broad{20, kBlack, 525};
    letter(canvas, u8"と", {4, 118, 80, 82}, 20, kBlack, 525);
    stroke(canvas, broad.withSeed(528), {{94, 134}, {96, 143}});
    stroke(canvas, broad.withSeed(529), {{114, 129}, {116, 138}});
    letter(canvas, u8"ー", {138, 137, 64, 24}, 20, kBlack, 530);
    letter(canvas, u8"ん", {198, 84, 96, 108}, 20, kBlack, 520);

    // Low enough to stay clear of the bar, which would otherwise read doubled.
    blob(canvas, jagged({156, 190}, 26, 10, 6, 0.42, 526), kYellow, Brush{7, kBlack, 527});
}

// Great victory, one character a step further down.
void End3(Canvas& canvas)
{
    canvas.fill(kWhite);
    letter(canvas, u8"大", {4, 4, 92, 92}, 8, kRed, 531);
    letter(canvas, u8"勝", {98, 48, 106, 106}, 8, kRed, 532);
    letter(canvas, u8"利", {210, 106, 86, 90}, 8, kRed, 533);
}

// The end, one character filling the card.
void End4(Canvas& canvas)
{
    canvas.fill(kWhite);
    // Roof and body lettered apart so the broad brush keeps the gap between them open.
    letter(canvas, u8"宀", {22, 0, 256, 78}, 25, kRed, 541);
    letter(canvas, u8"元", {12, 84, 276, 114}, 25, kRed, 542);
}

} // namespace torvane::draw::pictures
