// Resolving a game path, as every load, save and new game does for each file it opens: a path
// whose parts are all on the disk as written, one whose parts are all in another case, and one
// whose last parts are not there yet (a file about to be written). Beside each, the resolver as it
// was when it copied every part it found (Resolve_Path_Before); both give the same path. The
// cases run side by side (see bench_main.h): compare the fastest of each, and the heap allocations
// a call makes.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/allocation_count.h"
#include "bench_main.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

namespace fs = std::filesystem;

namespace {

// The resolver as it was: the entry found for a part was always a new string.
std::string Existing_Entry_Before(const fs::path& folder, const std::string& component) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / component, ec))) return component;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    std::string best;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (platform::Same_Text(name, component) && (best.empty() || name < best)) best = std::move(name);
    }
    return best;
}

std::string Resolve_Path_Before(std::string_view game_path) {
    std::string text = platform::Shown_Path(game_path);
    if (text.empty()) return text;
    const bool absolute = text.front() == '/';
    const bool trailing = text.back() == '/';
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    fs::path current = absolute ? fs::path("/") : fs::path();
    std::string result = absolute ? "/" : "";
    bool searching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (searching && part != "." && part != "..") {
            std::string entry = Existing_Entry_Before(current, part);
            if (entry.empty())
                searching = false;
            else
                part = std::move(entry);
        }
        current /= part;
        if (i > 0) result += '/';
        result += part;
    }
    if (trailing && !parts.empty()) result += '/';
    return result;  // never empty: a path of separators only is "/"
}

// A program folder with a campaign of two dozen files and a save slot; removed at exit.
const fs::path& Game_Folder() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("kestrune_bench_paths_" + std::to_string(getpid()));
        Folder() {
            const fs::path campaign = path / "Campaigns" / "BrinkExpanse";
            fs::create_directories(campaign);
            fs::create_directories(path / "Savegames" / "slot01");
            std::ofstream(campaign / "CampaignData.txt") << "*BEGIN*\n\n\n*END*\n";
            for (int i = 0; i < 24; ++i) std::ofstream(campaign / ("Content" + std::to_string(i) + ".txt")) << "x\n";
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

struct Path_Case {
    const char* label;
    const char* game_path;  // below the program folder
};

const Path_Case Cases[] = {
    {"as written", "\\Campaigns\\BrinkExpanse\\CampaignData.txt"},
    {"other case", "\\campaigns\\brinkexpanse\\campaigndata.txt"},
    {"not there yet", "\\Savegames\\slot01\\NewSave\\campaign.dat"},
};

template <std::string (*Resolve)(std::string_view)>
void Resolve_Case(benchmark::State& state) {
    const Path_Case& c = Cases[state.range(0)];
    const std::string game_path = Game_Folder().string() + c.game_path;
    std::string real;
    const uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        real = Resolve(game_path);
        benchmark::DoNotOptimize(real);
    }
    state.counters["allocations"] =
        double(bench_support::Allocations() - allocations) / double(std::max<int64_t>(state.iterations(), 1));
    if (real != Resolve_Path_Before(game_path)) state.SkipWithError("the resolved paths differ");
    state.SetLabel(c.label);
}

void BM_Resolve_Path_Before(benchmark::State& state) { Resolve_Case<Resolve_Path_Before>(state); }
void BM_Resolve_Path(benchmark::State& state) { Resolve_Case<platform::Resolve_Path>(state); }

void Each_Case(benchmark::internal::Benchmark* b) {
    bench::Fastest_Of(b->DenseRange(0, int(std::size(Cases)) - 1)->Unit(benchmark::kMicrosecond));
}
BENCHMARK(BM_Resolve_Path_Before)->Apply(Each_Case);
BENCHMARK(BM_Resolve_Path)->Apply(Each_Case);

}  // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, bench::Order::Interleaved, {.min_seconds = 0.5, .repetitions = 10});
}
