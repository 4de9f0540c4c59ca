// SPDX-License-Identifier: MIT
// Torvane tests — the application the Qt tests run in, set up as the game sets up its own.
#pragma once

namespace torvane {
class GameApplication;
}

namespace torvane::test {

// Made by the test main before any test runs; lives until every test has.
GameApplication& testApplication();

} // namespace torvane::test
