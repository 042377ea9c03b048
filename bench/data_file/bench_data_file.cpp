// One data-file record of N keys, parsed into its sorted name list, beside the baseline of only
// reading the same lines. Both should grow linearly with N: 10 times the keys, about 10 times the
// time (the names are sorted once per record, n log n).

#include <benchmark/benchmark.h>

#include <string>

#include "bench_main.h"
#include "foundation/data_file_parser.h"
#include "platform/sys/text_file.h"

namespace {

// One record of N distinct numbered keys, as the game's files number theirs ("Effect 12 Type").
std::string Record_Text(int64_t n) {
    std::string text = "*BEGIN*\n\n\n";
    text.reserve(size_t(n) * 32 + 32);
    for (int64_t i = 1; i <= n; ++i)
        text += "Comp Carried " + std::to_string(i) + " Class := Item " + std::to_string(i) + "\n";
    text += "\n*END*\n";
    return text;
}

void BM_Read_Lines(benchmark::State& state) {
    const std::string text = Record_Text(state.range(0));
    for (auto _ : state) {
        platform::TText_Reader reader = platform::TText_Reader::From_Text(text);
        size_t bytes = 0;
        while (!reader.At_End()) bytes += reader.Read_Line().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetComplexityN(state.range(0));
}

void BM_Parse_Record(benchmark::State& state) {
    const std::string text = Record_Text(state.range(0));
    // Kept from record to record, as a loader keeps them.
    TRecord_Names names;
    TRecord_Values values;
    for (auto _ : state) {
        TData_File_Parser parser(platform::TText_Reader::From_Text(text), "Bench.txt");
        TError_Lines errors;
        parser.Set_Error_List(&errors);
        parser.Read_Record(names, values);
        benchmark::DoNotOptimize(names.Count());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_Read_Lines)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Parse_Record)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// bench_loaders.cpp: the content loaders and the hostile files.
void Register_Loader_Benchmarks();

int main(int argc, char** argv) {
    Register_Loader_Benchmarks();
    return bench::Main(argc, argv);
}
