// Firing a trigger at N events (N = 100, 1,000, 10,000): a quarter wait for "Player Enters
// System", a quarter for "Ship Killed", half are status tests that do not hold. Fired with a
// system no event names, and with the one system the first (permanent) event waits for. The cost
// should grow linearly with N. The baseline only visits every event and its first trigger: at
// 10,000 events they no longer fit a core's cache, and both grow alike.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_main.h"
#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/events/event_types.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"

namespace {

struct World {
    explicit World(int32_t n) {
        for (int32_t k = 0; k < n; ++k) {
            TCampaign_Event e;
            e.Name = "Event " + std::to_string(k);
            e.Enabled = true;
            e.Permanent = true;
            const std::string p = std::to_string(k);
            switch (k % 4) {
                case 0: e.Add_Trigger(Trigger_Type::Player_Enters_System, "System " + p, "", "", ""); break;
                case 1: e.Add_Trigger(Trigger_Type::Ship_Killed, "E" + p, "", "", ""); break;
                case 2: e.Add_Trigger(Trigger_Type::Status_Player_Has_Credits, "1000000000", "", "", ""); break;
                case 3: e.Add_Trigger(Trigger_Type::Status_Game_Date_Before_Date, "0", "", "", ""); break;
            }
            e.Add_Result(Result_Type::Change_Topic_Section, "", "", "", "");
            campaign.Events_List.Add_Event(e);
        }
    }

    TCampaign campaign;
    TCharacter captain;
    TGame_Options options;
};

World& World_Of(int32_t n) {
    static std::unique_ptr<World> worlds[3];
    auto& slot = worlds[n <= 100 ? 0 : n <= 1000 ? 1 : 2];
    if (slot == nullptr) slot = std::make_unique<World>(n);
    Campaign = &slot->campaign;
    Character = &slot->captain;
    Game_Options = &slot->options;
    return *slot;
}

void BM_Fire_Event_No_Match(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.campaign.Events_List.Event_Player_Enters_System("Nowhere");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Fire_Event_One_Match(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) w.campaign.Events_List.Event_Player_Enters_System("System 0");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Visit_Events_Baseline(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    TCampaign_Events_List& events = w.campaign.Events_List;
    for (auto _ : state) {
        int32_t enabled = 0;
        for (int32_t i = 1; i <= events.Count(); ++i) {
            const TCampaign_Event& e = events.Get_Event(i);
            enabled += e.Enabled + e.Triggers[0].Type;
        }
        benchmark::DoNotOptimize(enabled);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define KESTRUNE_SIZES ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Visit_Events_Baseline) KESTRUNE_SIZES;
BENCHMARK(BM_Fire_Event_No_Match) KESTRUNE_SIZES;
BENCHMARK(BM_Fire_Event_One_Match) KESTRUNE_SIZES;

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
