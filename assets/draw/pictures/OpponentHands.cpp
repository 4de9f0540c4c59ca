// SPDX-License-Identifier: MIT
// Torvane drawing program — the opponent's rock, scissors and paper: smaller hands, facing the player.
#include "HandParts.h"
#include "Pictures.h"

namespace torvane::draw::pictures {

// A small fist held up, its curled fingers to the viewer in a row that climbs to the right.
void Left1(Canvas& canvas)
{
    canvas.fill(kWhite);
    radiate(
        canvas, Brush{7, kPinkRed, 300}, {100, 70}, 62, 58, 13, {-160, -135, -110, -85, -40, -14, 12, 38, 150, 172});

    const Pose fist{{102, 68}, -22, 1.1};
    const Brush ink{7, kBlack, 310};
    // The curled fingers, little finger first so each lies over the last.
    for (int k = 0; k < 4; ++k)
        blob(canvas, fist(finger({-30 + 20.0 * k, -4}, degrees(-90), 32, 21)), kWhite, ink.withSeed(312 + k), 1.5);
    // The thumb folded across the fingers' tips, growing out of the side of the hand.
    hand(canvas, fist({{-44, -4}, {-14, -9}, {12, -7}, {21, 1}, {15, 10}, {-12, 14}, {-42, 17}}), ink.withSeed(317));
    stroke(canvas, ink.withSeed(318), fist(curve({{5, -5}, {9, 1}, {7, 7}})));
    // The sides of the hand and the wrist, open where the arm goes on.
    stroke(canvas, ink.withSeed(311), fist(curve({{-41, -8}, {-45, 5}, {-42, 16}, {-36, 27}, {-19, 36}, {-16, 50}})));
    stroke(canvas, ink.withSeed(319), fist(curve({{40, -10}, {42, 6}, {32, 23}, {18, 33}, {17, 50}})));

    letter(canvas, u8"ぐ", {0, 130, 72, 68}, 7, kBlack, 320);
    letter(canvas, u8"ー", {80, 158, 52, 12}, 7, kBlack, 321);
}

// Two fingers up close together in a narrow V.
void Left2(Canvas& canvas)
{
    canvas.fill(kWhite);
    scissorsHand(canvas, {{94, 84}, 0, 0.95}, 16, 0, 64, Brush{7, kBlack, 320});
    sparkle(canvas, Brush{3, kBlack, 325}, {160, 34}, 16);
    letter(canvas, u8"ちょき", {18, 150, 164, 46}, 7, kBlack, 326);
}

// An open hand, fingers spread towards the player's side at the upper right.
void Left3(Canvas& canvas)
{
    canvas.fill(kWhite);
    const Pose pose{{96, 79}, 30, 0.86};
    openHand(canvas, pose, Brush{7, kBlack, 330});
    radiate(canvas, Brush{7, kBlack, 332}, pose({0, 0}), 76, 70, 9, {-160, -130, -100, -70, -40, -10, 15, 40, 170});
    // The round voicing mark drawn on its own, so it stays an open ring.
    letter(canvas, u8"は", {30, 153, 56, 45}, 7, kBlack, 333);
    stroke(canvas, Brush{6, kBlack, 334}, ellipse({95, 156}, 7, 6.5));
    letter(canvas, u8"ー", {112, 171, 54, 12}, 7, kBlack, 335);
}

} // namespace torvane::draw::pictures
