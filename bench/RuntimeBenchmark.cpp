// SPDX-License-Identifier: MIT
// Cost of the runtime around a handler: the call, and bringing the widgets in line with the state.
#include "ApplicationSetup.h"
#include "GameWindow.h"
#include "Runtime.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using torvane::Runtime;
using E = torvane::form::Element;

void RuntimeTimer1Tick(benchmark::State& state)
{
    torvane::ui::GameWindow window;
    Runtime runtime(window);
    runtime.show();
    runtime.click(E::やるぜ);
    for (auto _ : state)
        runtime.tick(E::Timer1);
}
BENCHMARK(RuntimeTimer1Tick);

void RuntimeKeyIgnored(benchmark::State& state)
{
    torvane::ui::GameWindow window;
    Runtime runtime(window);
    runtime.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime.keyDown(Qt::Key_A, Qt::NoModifier));
}
BENCHMARK(RuntimeKeyIgnored);

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    torvane::ui::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
