// SPDX-License-Identifier: MIT
// Torvane — application-wide set-up: the style, the game's font with its stand-ins, the roles readers are
// given and Qt's own words in the session's language.
#include "ApplicationSetup.h"

#include "AccessibleFactory.h"
#include "BuildInfo.h"
#include "ElementTable.h"
#include "GameFont.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>

namespace torvane {

namespace {

// Tooltips take a small system-like size rather than the window's.
constexpr int kToolTipPixels = 16;

// Title bars and task switchers ask for no larger icon; the bigger ones are for the installed theme.
constexpr int kLargestWindowIcon = 64;

// Qt's own words (the fields' menu) in the session's language, as every Qt program has them; the game's own
// words are Japanese whatever the language, and one Qt has no words for keeps Qt's English.
void loadQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void setUpApplication()
{
    ui::mapGameFontStandIns();
    // Fusion paints the same on every desktop and takes palette colours as they are.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(ui::gameFont(form::kWindowFont));
    QToolTip::setFont(ui::gameFont(kToolTipPixels));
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
    // A listening reader has each widget's interface made as the widget is, so this comes before the first.
    reader::installAccessibleFactory();
    loadQtTranslations();
}

} // namespace torvane
