// SPDX-License-Identifier: MIT
// Torvane — the game: one window, no command line.
#include "RunGame.h"

int main(int argc, char* argv[]) { return torvane::runGame(argc, argv); }
