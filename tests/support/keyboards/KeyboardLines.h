// SPDX-License-Identifier: MIT
// The one line protocol every test keyboard speaks, whatever display it types into: commands on stdin, one a
// line, each answered "ok" once the display has it; a failure says why on stderr and ends with status 1.
//   numlock on | numlock off | key <evdev code>
#pragma once

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

namespace torvane::keyboards {

inline int fail(const char* keyboard, const char* why)
{
    std::fprintf(stderr, "%s: %s\n", keyboard, why);
    return 1;
}

// Says the keyboard is ready, then serves commands until stdin ends. Each action returns nullptr once done,
// or why it could not be: `numLock(on)`, `key(evdev code)` (a press and its release), and `sync()`, which
// returns once the display has everything sent.
template <typename NumLock, typename Key, typename Sync>
int serveLines(const char* keyboard, NumLock numLock, Key key, Sync sync)
{
    std::cout << "ok" << std::endl;
    std::string command;
    while (std::getline(std::cin, command)) {
        const char* failed = "unknown command";
        if (command == "numlock on" || command == "numlock off")
            failed = numLock(command == "numlock on");
        else if (command.rfind("key ", 0) == 0)
            failed = key(static_cast<std::uint32_t>(std::stoul(command.substr(4))));
        if (failed == nullptr)
            failed = sync();
        if (failed != nullptr)
            return fail(keyboard, failed);
        std::cout << "ok" << std::endl;
    }
    return 0;
}

} // namespace torvane::keyboards
