// SPDX-License-Identifier: MIT
// Torvane — start-up without a usable display ends with one sentence and status 1, not an abort.
#include "WindowSystemGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace torvane {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// One guard at a time: Qt's message handler is a plain function, so its state lives here.
std::mutex g_mutex;
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;
std::string g_platform;     // the window system asked for by name, if any
const char* g_askedBy = ""; // where that name came from

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Why the named window system did not start, as far as the environment tells.
std::string reason(const std::string& platform)
{
    const std::string name = platform.substr(0, platform.find(':')); // "xcb:option" is still xcb
    if (name == "xcb") {
        const std::string display = environment("DISPLAY");
        return display.empty() ? "no X display is named (DISPLAY is not set)" : "no X display answers at " + display;
    }
    if (name.starts_with("wayland")) {
        const std::string display = environment("WAYLAND_DISPLAY");
        return "no Wayland compositor answers at " + (display.empty() ? std::string("wayland-0") : display);
    }
    return std::string(g_askedBy) + " names \"" + platform + "\", which is no window system Qt can start here";
}

std::string sentence()
{
    std::vector<std::string> reasons;
    if (g_platform.empty()) {
        // Qt picks the window system itself: whichever display is named did not answer.
        const bool x = !environment("DISPLAY").empty();
        const bool wayland = !environment("WAYLAND_DISPLAY").empty();
        if (!x && !wayland)
            return "Torvane needs a desktop to open its window in: start it from your desktop session "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set).";
        if (wayland)
            reasons.push_back(reason("wayland"));
        if (x)
            reasons.push_back(reason("xcb"));
    } else {
        // Qt tries each name of a list such as "wayland;xcb" in turn.
        for (std::size_t start = 0; start <= g_platform.size();) {
            const std::size_t end = std::min(g_platform.find(';', start), g_platform.size());
            if (end > start)
                reasons.push_back(reason(g_platform.substr(start, end - start)));
            start = end + 1;
        }
    }
    std::string text = "Torvane cannot open its window: ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += (i == 0 ? "" : ", and ") + reasons[i];
    return text + ".";
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The only fatal message while QApplication is built: no window system could be started.
        std::fprintf(stderr, "%s\n", sentence().c_str());
        std::fflush(stderr);
        std::_Exit(1); // the application is half-built: no destructors
    }
    const std::lock_guard lock(g_mutex);
    g_held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard(int argc, char* argv[])
{
    g_platform = environment("QT_QPA_PLATFORM");
    g_askedBy = "QT_QPA_PLATFORM";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            g_platform = argv[i + 1];
            g_askedBy = "-platform";
        }
    }
    g_previous = qInstallMessageHandler(holdOrFail);
}

void WindowSystemGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(g_previous);
    const std::lock_guard lock(g_mutex);
    for (const HeldMessage& m : g_held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        g_previous(m.type, context, m.text);
    }
    g_held.clear();
}

} // namespace torvane
