// SPDX-License-Identifier: MIT
// Torvane drawing program — the table of all 23 pictures.
#include "Catalogue.h"

#include "pictures/Pictures.h"

#include <array>

namespace torvane::draw {

namespace {

using enum PaletteKind;

// Each entry gives the name, the canvas size render uses, the palette kind and the painting
// function. The declared size must match the number of initialisers; otherwise the trailing
// entries would be zero-filled with null draw pointers.
constexpr std::array<CatalogueEntry, 23> kPictures{{
    {"Title", 300, 200, Standard, pictures::Title},
    {"Ikuze", 300, 200, Standard, pictures::Ikuze},
    {"Aiko", 300, 200, Standard, pictures::Aiko},
    {"Win", 300, 200, Variant, pictures::Win},
    {"Lose", 300, 200, Variant, pictures::Lose},
    {"End1", 300, 200, Standard, pictures::End1},
    {"End2", 300, 200, Variant, pictures::End2},
    {"End3", 300, 200, Standard, pictures::End3},
    {"End4", 300, 200, Standard, pictures::End4},
    {"Left1", 200, 200, Standard, pictures::Left1},
    {"Left2", 200, 200, Standard, pictures::Left2},
    {"Left3", 200, 200, Standard, pictures::Left3},
    {"Left4", 200, 200, Standard, pictures::Left4},
    {"Right1", 200, 200, Standard, pictures::Right1},
    {"Right2", 200, 200, Standard, pictures::Right2},
    {"Right3", 200, 200, Standard, pictures::Right3},
    {"Right4", 200, 200, Standard, pictures::Right4},
    {"Right5", 200, 200, Standard, pictures::Right5},
    {"Ore", 100, 50, Standard, pictures::Ore},
    {"Watasi", 100, 50, Standard, pictures::Watasi},
    {"Mi", 100, 50, Standard, pictures::Mi},
    {"Wasi", 100, 50, Standard, pictures::Wasi},
    {"Teki", 100, 50, Standard, pictures::Teki},
}};

} // namespace

// The span views static storage, so callers may keep it for the whole run.
std::span<const CatalogueEntry> catalogue() { return kPictures; }

Canvas render(const CatalogueEntry& entry)
{
    // Each call paints a fresh canvas from scratch; nothing is cached between renders of the same
    // entry.
    Canvas canvas(entry.width, entry.height);
    entry.draw(canvas);
    return canvas;
}

} // namespace torvane::draw
