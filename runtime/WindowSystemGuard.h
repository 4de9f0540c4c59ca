// SPDX-License-Identifier: MIT
// Torvane — start-up without a usable display ends with one sentence and status 1, not an abort.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace torvane {

// Lives across the QApplication constructor. Qt's messages meanwhile are held back and passed on once the
// window system is up; if none could start, Qt ends with a fatal message, which this turns into one
// sentence on what is missing and exit status 1. One at a time: Qt's message handler is a plain function,
// which finds the guard through a pointer of the class.
class WindowSystemGuard {
public:
    WindowSystemGuard(int argc, char* argv[]);
    ~WindowSystemGuard() { release(); }

    // Hands Qt's messages back to the handler before, held-back ones first; call once QApplication is built.
    void release();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };

    static void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text);
    std::string reason(const std::string& platform) const;
    std::string sentence() const;

    // Set and cleared on the main thread, read by whichever thread Qt speaks from.
    static std::atomic<WindowSystemGuard*> s_installed;

    std::string m_platform;     // the window system asked for by name, if any
    const char* m_askedBy = ""; // where that name came from
    QtMessageHandler m_previous = nullptr;
    std::mutex m_mutex; // Qt's own threads may speak while the application is being built
    std::vector<HeldMessage> m_held;
    bool m_released = false;
};

} // namespace torvane
