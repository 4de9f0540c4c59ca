// SPDX-License-Identifier: MIT
// Torvane tests — GoogleTest inside a QApplication set up as the game sets it up.
#include "TestApplication.h"

#include "GameApplication.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

torvane::GameApplication* g_application = nullptr;

// What the game and Qt say on the way: the game says nothing, as its sessions check of its output, so a test
// during which anything was said fails, naming it.
QStringList g_said;

void hear(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform says what a desktop would do and it cannot (raise a window, grab the keyboard
    // for a popup): its own limits, not the game's words.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support")))
        g_said.append(text);
}

class NothingSaid : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { g_said.clear(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        if (!g_said.isEmpty())
            ADD_FAILURE() << "said: " << g_said.join(QStringLiteral(" | ")).toStdString();
    }
};

} // namespace

torvane::GameApplication& torvane::test::testApplication()
{
    Q_ASSERT(g_application != nullptr);
    return *g_application;
}

int main(int argc, char* argv[])
{
    // A desktop's own style, as Plasma's or a theme tool's would be, so that the game's choice shows: Qt's
    // default with no desktop is the game's own.
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    // Test discovery runs this at build time, where there is no display.
    torvane::GameApplication application(argc, argv, torvane::GameApplication::Platform::OffscreenUnlessTold);
    g_application = &application;
    testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(hear);
    testing::UnitTest::GetInstance()->listeners().Append(new NothingSaid);
    return RUN_ALL_TESTS();
}
