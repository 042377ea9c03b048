// A battle per 20 ms step (seeded_battle.h): N ships of two sides in one 10,000 x 10,000 system
// fly at each other and fire torpedoes and bolts at their foes for 30 seconds of game time; the
// shots fly, hit shields, flash and explode. Reported: the cost of one step and of one ship in it.
// The cost should grow linearly with N. The holding sets keep the fleets in place in firing
// range, to show the weapons and their shots apart from steering around each other (path
// finding). Without a map every ship is steered to one corner and the fleets pile up there; the
// mapped sets give the ships' minds the system's map, so they keep their courses as in a game.
//
// The label is a digest of the system's saved bytes at the end: two builds that fly the same give
// the same label. Counted per step after the first ten: heap allocations and the objects added to
// the list (the shots, flashes and explosions, one allocation each).
//
// On a shared machine one run says little: each set runs several times, the runs of all sets
// interleaved in a random order, and the fastest of each set is reported ("_min"; the per-step
// and per-ship figures are the fastest too).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench_main.h"
#include "support/allocation_count.h"
#include "support/seeded_battle.h"
#include "support/seeded_runs.h"

namespace {

constexpr int32_t Steps = 1500;  // 30 s of game time
constexpr int32_t Warm_Up_Steps = 10;

void Run_Battle(benchmark::State& state, bool moving, bool mapped) {
    const auto n = static_cast<int32_t>(state.range(0));
    int64_t objects = 0, allocations = 0, added = 0;
    double seconds = 0.0;
    std::string label;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<test_support::Seeded_Battle>(test_support::Battle_Setup{n, moving, mapped});
        TSpace_Object_List& list = battle->List();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        uint64_t allocated = bench_support::Allocations();
        for (int32_t s = 0; s < Steps; ++s) {
            if (s == Warm_Up_Steps) allocated = bench_support::Allocations();
            const Object_ID next = list.Next_ID();
            battle->Step();
            if (s >= Warm_Up_Steps)
                added += (list.Next_ID() - next + TSpace_Object_List::Max_ID) % TSpace_Object_List::Max_ID;
        }
        allocations += static_cast<int64_t>(bench_support::Allocations() - allocated);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        objects = list.Count();
        label = test_support::Digest_Label(battle->Saved());
        battle.reset();
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(Steps) * static_cast<double>(state.iterations());
    state.counters["us_per_step"] = seconds * 1e6 / steps;
    state.counters["ns_per_ship_step"] = seconds * 1e9 / (steps * n);
    state.counters["objects_at_end"] = static_cast<double>(objects);
    const double warm_steps = static_cast<double>(Steps - Warm_Up_Steps) * static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocations) / warm_steps;
    state.counters["added/step"] = static_cast<double>(added) / warm_steps;
    state.SetLabel(label);
}

void BM_Battle(benchmark::State& state) { Run_Battle(state, true, false); }
void BM_Battle_Holding(benchmark::State& state) { Run_Battle(state, false, false); }
void BM_Battle_Mapped(benchmark::State& state) { Run_Battle(state, true, true); }
void BM_Battle_Mapped_Holding(benchmark::State& state) { Run_Battle(state, false, true); }

void Battle_Sets(benchmark::internal::Benchmark* b) {
    bench::Fastest_Of(b->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond));
}

BENCHMARK(BM_Battle)->Apply(Battle_Sets);
BENCHMARK(BM_Battle_Holding)->Apply(Battle_Sets);
BENCHMARK(BM_Battle_Mapped)->Apply(Battle_Sets);
BENCHMARK(BM_Battle_Mapped_Holding)->Apply(Battle_Sets);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, bench::Order::Interleaved, {.repetitions = 5}); }
