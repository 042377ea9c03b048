#pragma once
// The main of every benchmark program: the heap set up as the game sets it up, then the
// benchmarks asked for on the command line.

#include <benchmark/benchmark.h>

#include "platform/sys/heap.h"

namespace bench {

inline int Main(int argc, char** argv) {
    platform::Keep_Freed_Memory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
