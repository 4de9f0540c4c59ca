// SPDX-License-Identifier: MIT
// Torvane — start-up without a usable display ends with one sentence and status 1, not an abort.
#pragma once

namespace torvane {

// Lives across the QApplication constructor. Qt's messages meanwhile are held back and passed on once the
// window system is up; if none could start, Qt ends with a fatal message, which this turns into one
// sentence on what is missing and exit status 1.
class WindowSystemGuard {
public:
    WindowSystemGuard(int argc, char* argv[]);
    ~WindowSystemGuard() { release(); }

    // Hands Qt's messages back to the handler before, held-back ones first; call once QApplication is built.
    void release();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

private:
    bool m_released = false;
};

} // namespace torvane
