// SPDX-License-Identifier: MIT
// Torvane — a dark desktop palette, as qt6ct's "darker" colour scheme sets it, for pictures of the game.
#pragma once

#include <QPalette>

namespace torvane::scripted {

// Builds a QPalette from a fixed table of role colours. Each row gives one colour for the active
// group, reused for the inactive group, and one for the disabled group. The loop sets all three
// groups for every listed role. Colours are read with fromRgba, so the alpha byte counts, as in
// the one row whose alpha is not full.
inline QPalette darkPalette()
{
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb active; // inactive windows take the same
        QRgb disabled;
    };
    // 0xAARRGGBB, as the scheme writes them.
    constexpr RoleColours kRoles[] = {
        {QPalette::WindowText, 0xffffffff, 0xff808080},
        {QPalette::Button, 0xff424245, 0xff424245},
        {QPalette::Light, 0xff979797, 0xff979797},
        {QPalette::Midlight, 0xff5e5c5b, 0xff5e5c5b},
        {QPalette::Dark, 0xff302f2e, 0xff302f2e},
        {QPalette::Mid, 0xff4a4947, 0xff4a4947},
        {QPalette::Text, 0xffffffff, 0xff808080},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xffffffff, 0xff808080},
        {QPalette::Base, 0xff3d3d3d, 0xff3d3d3d},
        {QPalette::Window, 0xff222020, 0xff222020},
        {QPalette::Shadow, 0xffe7e4e0, 0xffe7e4e0},
        {QPalette::Highlight, 0xff12608a, 0xff12608a},
        {QPalette::HighlightedText, 0xfff9f9f9, 0xff808080},
        {QPalette::Link, 0xff0986d3, 0xff0986d3},
        {QPalette::LinkVisited, 0xffa70b06, 0xffa70b06},
        {QPalette::AlternateBase, 0xff5c5b5a, 0xff5c5b5a},
        {QPalette::ToolTipBase, 0xff3f3f36, 0xff3f3f36},
        {QPalette::ToolTipText, 0xffffffff, 0xffffffff},
        {QPalette::PlaceholderText, 0x80ffffff, 0x80ffffff},
    };
    // Roles the table leaves out keep whatever a default-constructed QPalette gives them.
    QPalette palette;
    for (const RoleColours& colours : kRoles) {
        // Converted once and set for both active and inactive, so a window that loses focus keeps
        // the same look.
        const QColor active = QColor::fromRgba(colours.active);
        palette.setColor(QPalette::Active, colours.role, active);
        palette.setColor(QPalette::Inactive, colours.role, active);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace torvane::scripted
