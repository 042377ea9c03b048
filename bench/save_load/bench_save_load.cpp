// A full save into a slot and a full load from it, for a generated game of N saved records
// (N = 1,000, 10,000, 100,000): two fifths are ships of the current system, the first of them the
// player's, three fifths components in the component table (the object list takes at most 49,999
// objects and the table 65,535 components). Beside them, the floor: the same bytes written to a
// file, flushed and read back. The cost should grow linearly with N.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_main.h"
#include "campaign/saves/save_slots.h"
#include "foundation/game_singletons.h"
#include "platform/sys/safe_files.h"
#include "simulation/ships/ship.h"
#include "support/bare_game.h"

namespace {

namespace fs = std::filesystem;

struct World : test_support::Bare_Game {
    explicit World(int32_t n) : Bare_Game("bench-save") {
        std::filesystem::create_directories(folder + "/CurrGame");
        paths.Set_Campaign_Directory("Bench");
        // A save is loaded only into a campaign whose folder holds its definition.
        std::filesystem::create_directories(folder + "/Campaigns/Bench");
        platform::Write_File_Atomically(folder + "/Campaigns/Bench/CampaignData.txt", "*BEGIN*\n\n\n*END*\n");
        campaign.Add_Map().Map_Name = "Home";
        campaign.Set_Current_Location(1, "Home", "Home", 0, 0, 0);
        captain.Set_Name("Bench");
        list.Init_Grid(nullptr, 10000, 10000);
        const int32_t ships = n * 2 / 5;
        for (int32_t i = 0; i < ships; ++i) {
            auto ship = std::make_unique<TShip>();
            ship->Set_Position(10 + (i % 200) * 45, 10 + (i / 200) * 45, 0);
            const Object_ID id = list.Add(std::move(ship));
            if (i == 0) player_ship = id;  // a game is saved only with its player's ship
        }
        for (int32_t i = 0; i < n - ships; ++i) {
            TShip_Component component;
            component.Class_Name = "Cargo " + std::to_string(i % 50);
            components.Add(component);
        }
    }

    Object_ID player_ship = 0;
};

World& World_Of(int32_t n) {
    static std::unique_ptr<World> worlds[3];
    auto& slot = worlds[n <= 1000 ? 0 : n <= 10000 ? 1 : 2];
    if (slot == nullptr) slot = std::make_unique<World>(n);
    slot->Install();
    Player_Ship_ID = slot->player_ship;
    return *slot;
}

void BM_Save_To_Slot(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        if (!Save_Game_To_Slot(1, "Bench", nullptr)) state.SkipWithError("the save failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    (void)w;
}

void BM_Load_From_Slot(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    if (!Save_Game_To_Slot(1, "Bench", nullptr)) return state.SkipWithError("the save failed");
    for (auto _ : state)
        if (!Load_Game_From_Slot(1, nullptr, nullptr, nullptr)) state.SkipWithError("the load failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    (void)w;
}

// The floor: the slot's bytes written to one file, flushed, renamed and read back.
void BM_File_Floor(benchmark::State& state) {
    World& w = World_Of(static_cast<int32_t>(state.range(0)));
    if (!Save_Game_To_Slot(1, "Bench", nullptr)) return state.SkipWithError("the save failed");
    size_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(w.folder + "/Savegames/slot01")) bytes += entry.file_size();
    const std::string data(bytes, 'x');
    const std::string file = w.folder + "/floor.bin";
    for (auto _ : state) {
        platform::Write_File_Atomically(file, data);
        platform::Copy_File(file, file + ".copy");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define KESTRUNE_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Save_To_Slot) KESTRUNE_SIZES;
BENCHMARK(BM_Load_From_Slot) KESTRUNE_SIZES;
BENCHMARK(BM_File_Floor) KESTRUNE_SIZES;

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
