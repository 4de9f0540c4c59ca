// SPDX-License-Identifier: MIT
// Torvane tests — the application the game, its tests and its tools start.
#include "GameApplication.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

// Test discovery runs each test program at build time, where there is no display and no window system named:
// a test program opens offscreen unless told, or the build itself fails.
TEST(GameApplication, OpensOffscreenWhereNoWindowSystemIsNamed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        environment.remove(name);
    QProcess listing;
    listing.setProcessEnvironment(environment);
    listing.start(QCoreApplication::applicationFilePath(), {u"--gtest_list_tests"_s});
    ASSERT_TRUE(listing.waitForFinished(60'000));
    EXPECT_EQ(listing.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(listing.exitCode(), 0) << listing.readAllStandardError().toStdString();
}

} // namespace
} // namespace torvane::test
