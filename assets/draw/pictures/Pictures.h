// SPDX-License-Identifier: MIT
// Torvane drawing program — one description for each of the 23 pictures, grouped by kind.
#pragma once

#include "Brush.h"
#include "Canvas.h"
#include "Fill.h"
#include "Geometry.h"
#include "Lettering.h"
#include "Palette.h"

namespace torvane::draw::pictures {

// TitleCard.cpp
void Title(Canvas& canvas);
// RoundCards.cpp
void Ikuze(Canvas& canvas);
void Aiko(Canvas& canvas);
void Win(Canvas& canvas);
void Lose(Canvas& canvas);
// FinisherCards.cpp
void End1(Canvas& canvas);
void End2(Canvas& canvas);
void End3(Canvas& canvas);
void End4(Canvas& canvas);
// OpponentHands.cpp
void Left1(Canvas& canvas);
void Left2(Canvas& canvas);
void Left3(Canvas& canvas);
// PlayerHands.cpp
void Right1(Canvas& canvas);
void Right2(Canvas& canvas);
void Right3(Canvas& canvas);
// Faces.cpp
void Left4(Canvas& canvas);
void Right4(Canvas& canvas);
void Right5(Canvas& canvas);
// Labels.cpp
void Ore(Canvas& canvas);
void Watasi(Canvas& canvas);
void Mi(Canvas& canvas);
void Wasi(Canvas& canvas);
void Teki(Canvas& canvas);

} // namespace torvane::draw::pictures
