// SPDX-License-Identifier: MIT
// Torvane — the game's one font family, with the stand-ins that take its place where it is not installed.
#include "GameFont.h"

#include "ElementTable.h"

#include <QStringList>

namespace torvane::ui {

namespace {

QString family() { return QString::fromUtf8(form::kFontFamily); }

// Stand-ins in order of preference: the first keeps nearly the widths of the family it replaces.
const QStringList kStandIns{QStringLiteral("Monapo"), QStringLiteral("IPAPGothic")};

} // namespace

QFont gameFont(int pixels)
{
    QFont font(family());
    font.setPixelSize(pixels == form::kWindowFont ? form::kWindowFontPixels : pixels);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void mapGameFontStandIns() { QFont::insertSubstitutions(family(), kStandIns); }

} // namespace torvane::ui
