// SPDX-License-Identifier: MIT
// Torvane tests — what the application gives every window of the game, whatever the desktop's settings.
#include "BuildInfo.h"
#include "ElementTable.h"
#include "GameFont.h"
#include "TestApplication.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QToolTip>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

// Fusion, which paints alike on every desktop; the game's font, and tooltips in a small size of it; the name
// and desktop entry a desktop ties the window to; window icons no larger than a title bar asks for.
TEST(ApplicationSetup, GivesEveryWindowTheGamesLookAndName)
{
    testApplication();
    EXPECT_EQ(QApplication::style()->name(), u"fusion"_s);
    EXPECT_EQ(QApplication::font(), ui::gameFont(form::kWindowFont));
    EXPECT_EQ(QToolTip::font(), ui::gameFont(16));
    EXPECT_EQ(QApplication::applicationName(), u"Torvane"_s);
    EXPECT_EQ(QApplication::applicationVersion(), QString::fromUtf8(kVersion));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromUtf8(kAppId));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(),
        (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

// Qt's bridge to the accessibility bus comes up whatever the desktop says of screen readers: a reader started
// later, or one the desktop does not know of, still finds the game.
TEST(ApplicationSetup, KeepsTheReadersBridgeAlwaysOn)
{
    testApplication();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
}

} // namespace
} // namespace torvane::test
