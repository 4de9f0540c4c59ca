// SPDX-License-Identifier: MIT
// Torvane drawing program — the table of all 23 pictures.
#pragma once

#include "Canvas.h"
#include "Palette.h"

#include <span>
#include <string_view>

namespace torvane::draw {

struct CatalogueEntry {
    std::string_view name;
    int width;
    int height;
    PaletteKind palette;
    void (*draw)(Canvas&);
};

std::span<const CatalogueEntry> catalogue();

// The picture drawn on a canvas of its size, ground index 0 until the description paints it.
Canvas render(const CatalogueEntry& entry);

} // namespace torvane::draw
