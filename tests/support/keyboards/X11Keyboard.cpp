// SPDX-License-Identifier: MIT
// The X11 twin of the virtual keyboard: real key codes through XTEST, NumLock as a locked
// modifier, and screenshots of the whole screen as raw pixels. Commands on stdin, one a line,
// each answered "ok" once the server has it:
//   numlock on | numlock off | key <evdev code> | shot <file>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int fail(const char* message)
{
    std::fprintf(stderr, "X11 keyboard: %s\n", message);
    return 1;
}

// X key codes are the evdev codes moved up by 8.
constexpr unsigned kEvdevOffset = 8;

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail("no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        return fail("the server has no XTEST");
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    const Window root = DefaultRootWindow(display);
    std::cout << "ok" << std::endl;

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "numlock on" || command == "numlock off") {
            XkbLockModifiers(display, XkbUseCoreKbd, numLock, command == "numlock on" ? numLock : 0);
        } else if (command.rfind("key ", 0) == 0) {
            const auto code = static_cast<unsigned>(std::stoul(command.substr(4))) + kEvdevOffset;
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        } else if (command.rfind("shot ", 0) == 0) {
            XWindowAttributes attributes;
            XGetWindowAttributes(display, root, &attributes);
            XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
            if (!image)
                return fail("cannot read the screen");
            std::ofstream(command.substr(5), std::ios::binary)
                .write(image->data, static_cast<std::streamsize>(image->bytes_per_line) * image->height);
            XDestroyImage(image);
        } else {
            return fail("unknown command");
        }
        XSync(display, False);
        std::cout << "ok" << std::endl;
    }
    XCloseDisplay(display);
    return 0;
}
