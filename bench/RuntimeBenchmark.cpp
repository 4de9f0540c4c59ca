// SPDX-License-Identifier: MIT
// Cost of the runtime around a handler: the call, and bringing the widgets in line with the state.
#include "GameApplication.h"
#include "WindowedGame.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using E = torvane::form::Element;

// The game's window and runtime, made as the game makes them.
void RuntimeTimer1Tick(benchmark::State& state, torvane::GameApplication& application)
{
    torvane::WindowedGame game(application);
    torvane::Runtime& runtime = game.runtime();
    runtime.show();
    runtime.click(E::やるぜ);
    for (auto _ : state)
        runtime.tick(E::Timer1);
}

void RuntimeKeyIgnored(benchmark::State& state, torvane::GameApplication& application)
{
    torvane::WindowedGame game(application);
    torvane::Runtime& runtime = game.runtime();
    runtime.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime.keyDown(Qt::Key_A, Qt::NoModifier));
}

} // namespace

int main(int argc, char* argv[])
{
    torvane::GameApplication application(argc, argv, torvane::GameApplication::Platform::OffscreenUnlessTold);
    benchmark::RegisterBenchmark("RuntimeTimer1Tick", RuntimeTimer1Tick, std::ref(application));
    benchmark::RegisterBenchmark("RuntimeKeyIgnored", RuntimeKeyIgnored, std::ref(application));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
