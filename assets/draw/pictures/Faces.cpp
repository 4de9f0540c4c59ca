// SPDX-License-Identifier: MIT
// Torvane drawing program — the finisher's faces and the opponent's fate.
#include "Pictures.h"

namespace torvane::draw::pictures {

namespace {

// Four-pointed sparkle: long points up and down, shorter ones to the sides, pinched waist.
Path sparkle(Point centre, double reach, double waist)
{
    const double side = reach * 0.75;
    return {{centre.x, centre.y - reach}, {centre.x + waist, centre.y - waist}, {centre.x + side, centre.y},
        {centre.x + waist, centre.y + waist}, {centre.x, centre.y + reach}, {centre.x - waist, centre.y + waist},
        {centre.x - side, centre.y}, {centre.x - waist, centre.y - waist}, {centre.x, centre.y - reach}};
}

} // namespace

void Left4(Canvas& canvas)
{
    canvas.fill(kWhite);
    // Broad strokes filling the left four fifths, from the top edge to the bottom.
    letter(canvas, u8"死", {-4, -2, 166, 124}, 20, kCrimson, 401);
    letter(canvas, u8"と", {24, 118, 116, 86}, 20, kCrimson, 402);
}

void Right4(Canvas& canvas)
{
    canvas.fill(kWhite);
    const Brush ink{7, kBlack, 411};
    // The raised arm: up from the left edge to a sharp peak, then down into the head.
    stroke(canvas, ink, {{-4, 106}, {30, 58}, {58, 8}, {78, 44}, {100, 72}});
    blob(canvas, ellipse({148, 62}, 48, 50), kWhite, ink.withSeed(412));
    // Slanted eyes on the left of the face, looking left.
    stroke(canvas, ink.withSeed(413), {{106, 36}, {126, 48}});
    stroke(canvas, ink.withSeed(414), {{138, 47}, {160, 35}});
    dots(canvas, Brush{6, kBlack}, {{114, 50}, {146, 50}});
    // A wide grin: a dark crescent with white fangs along both lips.
    const Path upperLip = curve({{98, 68}, {122, 77}, {152, 78}, {180, 66}});
    const Path lowerLip = curve({{180, 66}, {160, 98}, {122, 101}, {98, 68}});
    Path mouth = upperLip;
    mouth.insert(mouth.end(), lowerLip.begin(), lowerLip.end());
    fillPolygon(canvas, mouth, kBlack);
    for (int k = 0; k < 6; ++k) {
        const double x = 106 + 12.5 * k;
        const double lip = 76 + (k == 0 || k == 5 ? -1 : 2);
        fillPolygon(canvas, {{x - 5, lip}, {x + 5, lip}, {x, lip + 13}}, kWhite);
        if (k > 0 && k < 5)
            fillPolygon(canvas, {{x + 1, 99}, {x + 11, 99}, {x + 6, 88}}, kWhite);
    }
    // A finer lip line, so the fangs are not swallowed by it.
    stroke(canvas, Brush{4, kBlack, 415, 1}, mouth);
    letter(canvas, u8"しね", {-4, 118, 120, 86}, 7, kRed, 418);
}

void Right5(Canvas& canvas)
{
    canvas.fill(kWhite);
    const Brush ink{7, kBlack, 421};
    // The head runs off the left and bottom edges; the mouth is a wedge cut into its right side.
    const Point corner{92, 128};
    const Point upperLip{142, 96};
    const Point lowerLip{154, 164};
    Path head = curve({{-30, 56}, {30, 42}, {96, 58}, {130, 82}, upperLip});
    head.push_back(corner);
    const Path chin = curve({lowerLip, {150, 200}, {144, 240}});
    head.insert(head.end(), chin.begin(), chin.end());
    head.push_back({-30, 240});
    blob(canvas, head, kWhite, ink);
    fillPolygon(canvas, {upperLip, corner, lowerLip}, kBlack);
    fillPolygon(canvas, ellipse({126, 141}, 14, 6, 0.54), kRed);
    // A laughing eye: a closed arc.
    stroke(canvas, ink.withSeed(422), arc({74, 92}, 13, 10, kPi * 1.1, kPi * 1.9));
    // Beside the mouth: a small arch with a zigzag top.
    stroke(canvas, ink.withSeed(423), curve({{170, 204}, {167, 190}, {169, 172}}));
    stroke(canvas, ink.withSeed(424), zigzag({169, 172}, {197, 172}, 2, 15));
    stroke(canvas, ink.withSeed(425), curve({{197, 172}, {199, 190}, {197, 204}}));
    fillPolygon(canvas, sparkle({58, 20}, 18, 4), kBlack);
    letter(canvas, u8"うひ", {126, 2, 72, 54}, 7, kRed, 426);
}

} // namespace torvane::draw::pictures
