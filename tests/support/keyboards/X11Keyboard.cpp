// SPDX-License-Identifier: MIT
// The X11 twin of the virtual keyboard: real key codes through XTEST, NumLock as a locked modifier,
// speaking the keyboards' line protocol (KeyboardLines.h).
#include "KeyboardLines.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdint>

namespace {

using torvane::keyboards::fail;

constexpr const char* kName = "X11 keyboard";

// X key codes are the evdev codes moved up by 8.
constexpr unsigned kEvdevOffset = 8;

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail(kName, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        return fail(kName, "the server has no XTEST");
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    const int status = torvane::keyboards::serveLines(
        kName,
        [&](bool on) -> const char* {
            XkbLockModifiers(display, XkbUseCoreKbd, numLock, on ? numLock : 0);
            return nullptr;
        },
        [&](std::uint32_t evdev) -> const char* {
            const unsigned code = evdev + kEvdevOffset;
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            return nullptr;
        },
        [&]() -> const char* {
            XSync(display, False);
            return nullptr;
        });
    XCloseDisplay(display);
    return status;
}
