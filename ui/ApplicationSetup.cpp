// SPDX-License-Identifier: MIT
// Torvane — application-wide look: the style and the game's one font family with its stand-ins.
#include "ApplicationSetup.h"

#include "BuildInfo.h"
#include "ElementTable.h"
#include "ScreenReaderSupport.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QStyleFactory>
#include <QToolTip>

namespace torvane::ui {

namespace {

QString family() { return QString::fromUtf8(form::kFontFamily); }

// Stand-ins in order of preference: the first keeps nearly the widths of the family it replaces.
const QStringList kStandIns{QStringLiteral("Monapo"), QStringLiteral("IPAPGothic")};

// Tooltips take a small system-like size rather than the window's.
constexpr int kToolTipPixels = 16;

// Title bars and task switchers ask for no larger icon; the bigger ones are for the installed theme.
constexpr int kLargestWindowIcon = 64;

} // namespace

void setUpApplication()
{
    // Mapped for this program only, so the rest of the desktop is untouched.
    QFont::insertSubstitutions(family(), kStandIns);
    // Fusion paints the same on every desktop and takes palette colours as they are.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(gameFont(form::kWindowFont));
    QToolTip::setFont(gameFont(kToolTipPixels));
    // Ties the window to its desktop entry: WM_CLASS on X11, the app id on Wayland; screen readers say it.
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kAppId));
    QIcon icon;
    for (int size : kIconSizes) {
        if (size <= kLargestWindowIcon)
            icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);
    ScreenReaderSupport::installRoles();
}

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

} // namespace torvane::ui
