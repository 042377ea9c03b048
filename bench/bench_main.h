#pragma once
// The main of every benchmark program: the benchmarks asked for on the command line. A program of
// paired benchmarks (a thing beside its baseline, or one size beside another) runs their
// repetitions interleaved, so a machine busy with other work slows both sides alike, and reports
// the fastest repetition of each ("_min") beside the mean and median. A program's least time and
// repetitions are its defaults for the command line's flags, so that a run can ask for less (the
// tests run every benchmark once: --benchmark_min_time=0 --benchmark_repetitions=1).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The fastest of a benchmark's repetitions reported beside their mean and median, and not each.
inline benchmark::internal::Benchmark* Fastest_Of(benchmark::internal::Benchmark* b) {
    return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly();
}

enum class Order { As_Registered, Interleaved };

// A program's own least time of each benchmark in seconds (--benchmark_min_time) and repetitions
// of each (--benchmark_repetitions), unless the command line gives them; 0 leaves the library's.
struct Run_Defaults {
    double min_seconds = 0;
    int repetitions = 0;
};

inline int Main(int argc, char** argv, Order order = Order::As_Registered, Run_Defaults defaults = {}) {
    std::vector<std::string> flags;
    if (order == Order::Interleaved) flags.push_back("--benchmark_enable_random_interleaving=true");
    if (defaults.min_seconds > 0) flags.push_back("--benchmark_min_time=" + std::to_string(defaults.min_seconds));
    if (defaults.repetitions > 0) flags.push_back("--benchmark_repetitions=" + std::to_string(defaults.repetitions));
    std::vector<char*> args(argv, argv + argc);
    for (std::string& flag : flags) {
        const std::string name = flag.substr(0, flag.find('=') + 1);
        const bool asked = std::any_of(args.begin() + 1, args.end(), [&](const char* a) {
            return std::string(a).rfind(name, 0) == 0;
        });
        if (!asked) args.insert(args.begin() + 1, flag.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
