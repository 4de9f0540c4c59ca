// SPDX-License-Identifier: MIT
// Torvane — start-up without a usable display ends with one sentence and status 1, not an abort.
#include "WindowSystemGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace torvane {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::atomic<WindowSystemGuard*> WindowSystemGuard::s_installed = nullptr;

// Why the named window system did not start, as far as the environment tells.
std::string WindowSystemGuard::reason(const std::string& platform) const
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
    return std::string(m_askedBy) + " names \"" + platform + "\", which is no window system Qt can start here";
}

std::string WindowSystemGuard::sentence() const
{
    std::vector<std::string> reasons;
    if (m_platform.empty()) {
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
        for (std::size_t start = 0; start <= m_platform.size();) {
            const std::size_t end = std::min(m_platform.find(';', start), m_platform.size());
            if (end > start)
                reasons.push_back(reason(m_platform.substr(start, end - start)));
            start = end + 1;
        }
    }
    std::string text = "Torvane cannot open its window: ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += (i == 0 ? "" : ", and ") + reasons[i];
    return text + ".";
}

void WindowSystemGuard::holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    WindowSystemGuard* self = s_installed.load();
    if (self == nullptr) // released as Qt called this: the message has no one left to hold it
        return;
    if (type == QtFatalMsg) {
        // The only fatal message while QApplication is built: no window system could be started.
        std::fprintf(stderr, "%s\n", self->sentence().c_str());
        std::fflush(stderr);
        std::_Exit(1); // the application is half-built: no destructors
    }
    const std::lock_guard lock(self->m_mutex);
    self->m_held.push_back({type, context.file, context.function, context.category, context.line, text});
}

WindowSystemGuard::WindowSystemGuard(int argc, char* argv[])
    : m_platform(environment("QT_QPA_PLATFORM"))
    , m_askedBy("QT_QPA_PLATFORM")
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            m_platform = argv[i + 1];
            m_askedBy = "-platform";
        }
    }
    Q_ASSERT(s_installed == nullptr);
    s_installed = this;
    m_previous = qInstallMessageHandler(holdOrFail);
}

void WindowSystemGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(m_previous);
    const std::lock_guard lock(m_mutex);
    s_installed = nullptr;
    for (const HeldMessage& m : m_held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        m_previous(m.type, context, m.text);
    }
    m_held.clear();
}

} // namespace torvane
