// SPDX-License-Identifier: MIT
// Torvane — the whole program: the application, the window, the runtime and the event loop.
#pragma once

namespace torvane {

// Runs the game until its window closes and returns the exit code; `main` is only this call,
// so anything that measures or drives the program goes through the very same steps.
int runGame(int argc, char* argv[]);

} // namespace torvane
