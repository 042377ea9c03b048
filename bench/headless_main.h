#pragma once
// The main of a benchmark that draws with GL: headless, on the off-screen video driver and Mesa's
// software renderer unless the environment says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

inline int Headless_Main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("KESTRUNE_HEADLESS", "1", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
