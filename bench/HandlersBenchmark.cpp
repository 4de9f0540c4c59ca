// SPDX-License-Identifier: MIT
// Cost of the handlers a player drives most often.
#include "Game.h"
#include "KeyCodes.h"
#include "Roulette.h"

#include <benchmark/benchmark.h>

namespace {

using torvane::Game;

void Timer1Tick(benchmark::State& state)
{
    Game game;
    game.やるぜ_Click();
    for (auto _ : state) {
        game.Timer1_Timer();
        benchmark::DoNotOptimize(game.screen.Text1.Text.str().data());
    }
}
BENCHMARK(Timer1Tick);

// A whole round: start, one roulette step, a hand and the judge.
void RoundWithJudge(benchmark::State& state)
{
    Game game;
    for (auto _ : state) {
        game.やるぜ_Click();
        game.Timer1_Timer();
        game.ちょき_Click();
        benchmark::DoNotOptimize(game.screen.TextWin.Text.str().data());
    }
}
BENCHMARK(RoundWithJudge);

void KeyDownIgnoredKey(benchmark::State& state)
{
    Game game;
    std::uint16_t code = 0;
    for (auto _ : state) {
        game.Form_KeyDown(static_cast<std::uint16_t>(200 + (code++ & 0xFF)), 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(KeyDownIgnoredKey);

// Keypad decimal point during the roulette: the start handler runs and refuses.
void KeyDownStartDuringRoulette(benchmark::State& state)
{
    Game game;
    game.やるぜ_Click();
    for (auto _ : state) {
        game.Form_KeyDown(torvane::kKeypadDecimal, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(KeyDownStartDuringRoulette);

// The least a tick can do: step a one-digit counter and swap two pairs of flags in a plain struct.
void PlainTickBaseline(benchmark::State& state)
{
    struct {
        char digit = '0';
        bool left[3]{};
        bool right[3]{};
    } plain;
    for (auto _ : state) {
        plain.digit = plain.digit == '9' ? '1' : static_cast<char>(plain.digit + 1);
        const int hand = torvane::handOfCounter(std::string_view(&plain.digit, 1));
        for (int i = 0; i < 3; ++i)
            plain.left[i] = plain.right[i] = i + 1 == hand;
        benchmark::DoNotOptimize(plain);
    }
}
BENCHMARK(PlainTickBaseline);

} // namespace

BENCHMARK_MAIN();
