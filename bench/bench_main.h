#pragma once
// The main of every benchmark program: the benchmarks asked for on the command line. A program of
// paired benchmarks (a thing beside its baseline, or one size beside another) runs their
// repetitions interleaved, so a machine busy with other work slows both sides alike, and reports
// the fastest repetition of each ("_min") beside the mean and median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// Repetitions runs, the fastest reported beside the mean and median.
inline benchmark::internal::Benchmark* Fastest_Of(benchmark::internal::Benchmark* b, int repetitions = 5) {
    return b->Repetitions(repetitions)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly();
}

// One side of a pair: Repetitions runs of at least Min_Seconds each, the fastest reported.
inline benchmark::internal::Benchmark* Paired(benchmark::internal::Benchmark* b, double min_seconds,
                                              int repetitions = 5) {
    return Fastest_Of(b->MinTime(min_seconds), repetitions);
}

enum class Order { As_Registered, Interleaved };

inline int Main(int argc, char** argv, Order order = Order::As_Registered) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    const bool asked = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    });
    if (order == Order::Interleaved && !asked) args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
