// SPDX-License-Identifier: MIT
// Torvane tests — what Qt says while the application starts is held back, then handed on once and for good.
#include "WindowSystemGuard.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

QStringList g_heard;

void hear(QtMsgType, const QMessageLogContext&, const QString& text) { g_heard += text; }
void elsewhere(QtMsgType, const QMessageLogContext&, const QString&) { }

// A handler set after the release (a test's, a tool's) stays set when the guard goes.
TEST(WindowSystemGuard, HandsOnWhatItHeldThenLetsGoForGood)
{
    g_heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(hear);
    char name[] = "torvane";
    char* argv[] = {name, nullptr};
    {
        WindowSystemGuard guard(1, argv);
        qWarning("said while starting");
        EXPECT_TRUE(g_heard.isEmpty());
        guard.release();
        EXPECT_EQ(g_heard, QStringList{"said while starting"});
        qWarning("said once started");
        EXPECT_EQ(g_heard, (QStringList{"said while starting", "said once started"}));
        qInstallMessageHandler(elsewhere);
    }
    EXPECT_EQ(qInstallMessageHandler(hear), elsewhere);
    // Gone, it leaves room for another.
    {
        g_heard.clear();
        WindowSystemGuard again(1, argv);
        qWarning("said while starting again");
        EXPECT_TRUE(g_heard.isEmpty());
    }
    EXPECT_EQ(g_heard, QStringList{"said while starting again"});
    qInstallMessageHandler(before);
}

// A handler put over the guard's hands each message on to the one it found, the guard's, and may do so after the
// guard has let go, as a message under way on another thread as it lets go does: with no guard left to hold it,
// the message is dropped, and nothing reads the guard that has gone.
TEST(WindowSystemGuard, DropsAMessageHandedToItAfterItLetGo)
{
    char name[] = "torvane";
    char* argv[] = {name, nullptr};
    QtMessageHandler found = nullptr;
    {
        WindowSystemGuard guard(1, argv);
        found = qInstallMessageHandler(elsewhere);
    }
    ASSERT_NE(found, nullptr);
    found(QtWarningMsg, QMessageLogContext(), u"said late"_s);
}

} // namespace
} // namespace torvane::test
