// A battle per 20 ms step: N ships of two sides in one 10,000 x 10,000 system fly at each other
// and fire torpedoes and bolts at their foes for 30 seconds of game time; the shots fly, hit
// shields, flash and explode. Reported: the cost of one step and of one ship in it. The cost
// should grow linearly with N. The second set holds the fleets in place in firing range, to show
// the weapons and their shots apart from steering around each other (path finding).
//
// The label is a digest of the system's saved bytes at the end: two builds that fly the same give
// the same label. Counted per step after the first ten: heap allocations and the objects added to
// the list (the shots, flashes and explosions, one allocation each).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench_main.h"
#include "bench_support.h"
#include "support/allocation_count.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/random.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"

namespace {

constexpr int32_t System_Size = 10000;
constexpr int32_t Steps = 1500;  // 30 s of game time
constexpr int32_t Warm_Up_Steps = 10;

class Options : public TGame_Options_Services {
public:
    void Record_Player_Status(TCharacter_Services&, Object_ID) override {}
};

// An AI ship that fires at its AI target every step, as its AI would.
class Fighting_Ship : public TShip {
public:
    void Update(int32_t elapsed_ms) override {
        const bool stepping = Step_Accumulator + elapsed_ms >= Step_Ms;
        TShip::Update(elapsed_ms);
        if (stepping) Fire_At_AI_Target();
    }
};

uint16_t Add_Weapon(TShip_Component_List& table, uint8_t kind, const std::string& effect) {
    TShip_Component c;
    c.Weapon_Type = kind;
    c.Max_Range = 1500;
    c.Damage_Point_Blank = 50;
    c.Damage_Dec_Per_10 = 0.1;
    c.Damage_Type = 1;
    c.Reload_Ms = kind == 1 ? 2000 : 600;
    c.Structure = 10;
    c.Weapon_Structure = 20;
    c.Display_Effect_Name = effect;
    c.Target_Flags[Space_Object_Type::Ship] = true;
    return table.Add(c);
}

struct Battle {
    Battle(int32_t n, bool moving) {
        bench::Add_Effect(4, "Torpedo", "Torpedo", 8, 4);
        bench::Add_Effect(4, "Bolt", "Bolt", 15, 4);
        bench::Add_Effect(3, "Weapon Explosion", "Pop", 0, 4);
        bench::Add_Effect(3, "Ship Explosion", "Crash", 0, 4);
        bench::Add_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 4);
        list.Init_Grid(nullptr, System_Size, System_Size);
        for (int32_t i = 0; i < n; ++i) {
            const int side = i % 2;
            auto ship = std::make_unique<Fighting_Ship>();
            ship->AI_Controlled = true;
            ship->Radius = 5;
            ship->Level = 1;
            ship->Energy = 1e9;
            ship->Max_Speed = 0.5;
            for (int32_t facing = 1; facing <= 4; ++facing) ship->Shields[facing] = 1e9;
            const double x = side == 0 ? 3000 + Random_Range(0, 1500) : 5500 + Random_Range(0, 1500);
            ship->Set_Position(moving ? x : (side == 0 ? 4400 : 5600) + Random_Range(0, 100), 1000 + Random_Range(0, 8000), 0);
            if (moving) ship->Set_Destination(side == 0 ? 7000 : 3000, 1000 + Random_Range(0, 8000));
            for (int m = 0; m < 2; ++m) {
                ship->Slot_X.Add(0);
                ship->Slot_Firing_Points.Add(0);
            }
            ship->Inventory->Add_Item(Add_Weapon(table, 1, "Torpedo"), 1, 1, 0, 1, Location_Kind::Armor);
            ship->Inventory->Add_Item(Add_Weapon(table, 4, "Bolt"), 2, 1, 0, 1, Location_Kind::Armor);
            list.Add(std::move(ship));
        }
        // Each ship's target is a ship of the other side.
        for (int32_t i = 1; i <= n; ++i) {
            auto* ship = static_cast<TShip*>(list.Get_By_Index(i));
            int32_t j = Random_Range(1, n);
            if ((j % 2) == (i % 2)) j = j == n ? j - 1 : j + 1;
            ship->AI_Target_ID = list.Get_By_Index(j)->ID;
        }
    }
    ~Battle() { Free_Bitmap_Effects(); }

    void Step() {
        list.Build_Occupancy_Grid();
        list.Update_All(TSpace_Object::Step_Ms);
        list.Purge_Removed();
    }

    platform::Random_Source source{42};
    platform::Scoped_Random scoped{source};
    Options options;
    Scoped_Singleton<TGame_Options_Services> options_guard{Game_Options, &options};
    TShip_Component_List table;
    Scoped_Singleton<TShip_Component_List> table_guard{Ship_Component_List, &table};
    TSpace_Object_List list;
    Scoped_Singleton<TSpace_Object_List> list_guard{Space_Object_List, &list};
};

void Run_Battle(benchmark::State& state, bool moving) {
    const auto n = static_cast<int32_t>(state.range(0));
    int64_t objects = 0, allocations = 0, added = 0;
    double seconds = 0.0;
    std::string label;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>(n, moving);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        uint64_t allocated = bench_support::Allocations();
        for (int32_t s = 0; s < Steps; ++s) {
            if (s == Warm_Up_Steps) allocated = bench_support::Allocations();
            const Object_ID next = battle->list.Next_ID();
            battle->Step();
            if (s >= Warm_Up_Steps)
                added += (battle->list.Next_ID() - next + TSpace_Object_List::Max_ID) % TSpace_Object_List::Max_ID;
        }
        allocations += static_cast<int64_t>(bench_support::Allocations() - allocated);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        objects = battle->list.Count();
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 1);
        battle->list.Save_To_Stream(writer);
        label = bench::Digest_Label(writer.Bytes());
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

void BM_Battle(benchmark::State& state) { Run_Battle(state, true); }
void BM_Battle_Holding(benchmark::State& state) { Run_Battle(state, false); }

BENCHMARK(BM_Battle)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Battle_Holding)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
