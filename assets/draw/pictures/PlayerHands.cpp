// SPDX-License-Identifier: MIT
// Torvane drawing program — the player's rock, scissors and paper: larger hands, reaching for the opponent.
#include "HandParts.h"
#include "Pictures.h"

namespace torvane::draw::pictures {

// A big fist punching to the left out of the right edge: fingers stacked down its front, thumb on top.
void Right1(Canvas& canvas)
{
    canvas.fill(kWhite);
    radiate(canvas, Brush{7, kPinkRed, 400}, {106, 80}, 82, 66, 14, {-160, -135, -110, -85, -60, 160, 185, 210});
    radiate(canvas, Brush{7, kPinkRed, 405}, {104, 80}, 104, 90, 11, {-40});

    const Brush ink{7, kBlack, 410};
    hand(canvas,
        {{212, 102}, {176, 110}, {146, 125}, {96, 129}, {64, 121}, {56, 80}, {62, 40}, {86, 30}, {104, 36}, {130, 46},
            {170, 56}, {212, 60}},
        ink.withSeed(411));
    // The curled fingers, index at the top; their ends go on into the palm, each over the one above.
    const double knuckle[] = {40, 35, 39, 47};
    const double end[] = {112, 108, 104, 98};
    for (int k = 0; k < 4; ++k) {
        const double x = knuckle[k];
        const double y = 42 + 23 * k;
        hand(canvas, {{end[k], y - 12}, {x + 14, y - 13}, {x, y}, {x + 14, y + 13}, {end[k], y + 12}},
            ink.withSeed(412 + k));
    }
    // The thumb runs in from the arm along the top and presses its tip on the first two fingers.
    hand(canvas, {{214, 40}, {176, 33}, {132, 32}, {100, 38}, {86, 48}, {92, 60}, {120, 64}, {148, 62}, {164, 58}},
        {{184, 72}, {214, 72}}, ink.withSeed(417));
    stroke(canvas, ink.withSeed(418), curve({{100, 41}, {96, 48}, {100, 55}}));

    letter(canvas, u8"ぐ", {24, 142, 68, 56}, 7, kBlack, 419);
    letter(canvas, u8"う", {114, 146, 54, 52}, 7, kBlack, 420);
}

// Two long fingers in a wide V, leaning towards the opponent at the upper left.
void Right2(Canvas& canvas)
{
    canvas.fill(kWhite);
    scissorsHand(canvas, {{114, 88}, -10, 1}, 52, -25, 74, Brush{7, kBlack, 420});
    sparkle(canvas, Brush{3, kBlack, 425}, {170, 30}, 17);
    letter(canvas, u8"ちょき", {6, 148, 140, 48}, 7, kBlack, 426);
    // The hooked mark after the word, like a question mark: a hook and a dot beneath it.
    const Brush ink{7, kBlack, 427};
    stroke(canvas, ink, curve({{156, 160}, {166, 150}, {180, 152}, {184, 164}, {174, 174}, {170, 182}}));
    dot(canvas, ink.withSeed(428), {171, 193});
}

// An open hand held up, fingers spread wide.
void Right3(Canvas& canvas)
{
    canvas.fill(kWhite);
    const Pose pose{{100, 82}, 0, 0.92};
    openHand(canvas, pose, Brush{7, kBlack, 430});
    radiate(canvas, Brush{7, kBlack, 432}, pose({0, -8}), 68, 61, 9,
        {-168, -140, -112, -90, -68, -40, -12, 14, 40, 140, 166});
    // The round voicing mark drawn on its own, so it stays an open ring.
    letter(canvas, u8"は", {28, 148, 62, 50}, 7, kBlack, 433);
    stroke(canvas, Brush{6, kBlack, 434}, ellipse({99, 152}, 7, 6.5));
    letter(canvas, u8"あ", {112, 146, 60, 52}, 7, kBlack, 435);
}

} // namespace torvane::draw::pictures
