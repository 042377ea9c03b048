// Saving and loading a star system of N ships, in memory and to a file: the object list's record,
// every ship's record with its strings, slots and items, and the grid sized on load. The cost
// should grow linearly with N. The game loads every system into a new, empty list
// (BM_Load_Into_New_List); the other loads reload one list, which holds the last round's system.
// The sizes run side by side (see bench_main.h): compare the fastest of each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench_main.h"
#include "support/seeded_runs.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "platform/sys/random.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"

namespace {

// The side of the square grid each list is given, and the range ship positions and destinations
// are drawn from.
constexpr int32_t System_Size = 10000;

// Every ship shares the same strings except its name. Each gets 8 slots with one armour item each,
// plus 4 cargo items, so every record carries 12 items.
std::unique_ptr<TShip> Make_Ship(int32_t i) {
    auto ship = std::make_unique<TShip>();
    ship->Set_Name("Freighter " + std::to_string(i));
    ship->Enemy_Class_Name = "Trader";
    ship->Short_Description = "A slow bulk hauler of the outer lanes";
    ship->Descriptive_Class_Name = "Bulk Freighter";
    ship->Race_Name = "Terran";
    ship->Class_XFile_Name = "Freighter.x";
    ship->AI_Script_Outside = "Patrol";
    ship->AI_Script_Within = "Fight";
    ship->AI_Controlled = true;
    ship->Radius = 8;
    // Draws from the Random_Source scoped in System, so seed 42 gives the same ships on every run.
    ship->Set_Position(100 + platform::Random(System_Size - 200), 100 + platform::Random(System_Size - 200), 0);
    ship->Set_Destination(platform::Random(System_Size), platform::Random(System_Size));
    for (int m = 1; m <= 8; ++m) {
        ship->Slot_X.Add(static_cast<uint16_t>(10 * m));
        ship->Slot_Y.Add(static_cast<uint16_t>(20 + m));
        ship->Slot_Group_Names.push_back(m <= 4 ? "Weapons" : "Systems");
        ship->Slot_Allowed_Types.push_back(m <= 4 ? "Weapon" : "Engine Shield Armor");
        // Gives the abbreviations M1 through M8.
        ship->Slot_Abbreviations.push_back(std::string(1, 'M') + char('0' + m));
        ship->Slot_Box_Colors.Add(static_cast<uint8_t>(m));
        ship->Slot_Sections.Add(1);
        // Over m = 1…8 the facings run 2, 3, 4, 1, 2, 3, 4, 1.
        ship->Slot_Facings.Add(static_cast<uint8_t>(1 + m % 4));
        ship->Slot_Firing_Points.Add(0);
        ship->Inventory->Add_Item(static_cast<uint16_t>(m), static_cast<uint16_t>(m), m <= 4 ? 1 : 0, 0,
                                  static_cast<uint8_t>(1 + m % 4), Location_Kind::Armor);
    }
    for (int c = 0; c < 4; ++c)
        ship->Inventory->Add_Item(static_cast<uint16_t>(9 + c), static_cast<uint16_t>(9 + c), 0, 0, 0,
                                  Location_Kind::Cargo);
    return ship;
}

struct System {
    explicit System(int32_t n) {
        // Classes and bitmap effects are registered before any ship is made, saved or loaded.
        Register_Space_Object_Classes();
        test_support::Add_Bitmap_Effect(5, "Engine Glow Standard", "Engine Glow Standard", 0, 4, 4, 2);
        test_support::Add_Bitmap_Effect(1, "Blinking Light Standard", "Yellow Blinking Light", 0, 4, 4, 2);
        // Each save in this file is written under the current version.
        Save_File_Version = std::string(Save_Version_Current);
        platform::Random_Source source(42);
        platform::Scoped_Random scoped(source);
        list.Init_Grid(nullptr, System_Size, System_Size);
        for (int32_t i = 0; i < n; ++i) list.Add(Make_Ship(i));
        TSave_Writer writer = TSave_Writer::In_Memory();
        // Every save in this file begins with this same call, so its bytes can be compared with
        // these.
        Cipher_Begin_Write(writer, 4);
        list.Save_To_Stream(writer);
        // The reference bytes: each in-memory save is compared with them, the in-memory loads read
        // them, and the label digests them.
        bytes = writer.Bytes();
    }
    ~System() { Free_Bitmap_Effects(); }
    TSpace_Object_List list;
    std::string bytes;
};

// Slots by size: 1000 maps to 0, 5000 to 1, and 20000 to 2. Each system is built once, on first
// use, shares its slot with all five benchmarks, and lives until exit. n is used only when a slot
// is first filled; 800 asked for after 1000 would get the 1000-ship system.
System& System_Of(int32_t n) {
    static std::unique_ptr<System> systems[3];
    auto& slot = systems[n <= 1000 ? 0 : n <= 5000 ? 1 : 2];
    if (slot == nullptr) slot = std::make_unique<System>(n);
    return *slot;
}

// The process id keeps the files of runs made at the same time apart.
std::string File_Name() {
    return (std::filesystem::temp_directory_path() / ("kestrune_bench_system_" + std::to_string(::getpid()) + ".map"))
        .string();
}

void Report(benchmark::State& state, const System& s) {
    // Counts one item per ship per iteration, so the items rate is ships per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(test_support::Digest_Label(s.bytes));
}

void BM_Save_In_Memory(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    bool same = true;
    for (auto _ : state) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 4);
        s.list.Save_To_Stream(writer);
        // The byte check runs with timing paused. One mismatch keeps same false for the rest of
        // the run.
        state.PauseTiming();
        same = same && writer.Bytes() == s.bytes;
        state.ResumeTiming();
    }
    if (!same) state.SkipWithError("the saved bytes differ");
    Report(state, s);
}

void BM_Load_In_Memory(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    TSpace_Object_List list;
    // The grid is made once, outside the timed loop; each load then goes into the list left by the
    // one before.
    list.Init_Grid(nullptr, System_Size, System_Size);
    for (auto _ : state) {
        TSave_Reader reader = TSave_Reader::From_Bytes(s.bytes);
        Cipher_Begin_Read(reader);
        list.Load_From_Stream(reader, "", nullptr, nullptr);
    }
    // Only the last load's count is checked.
    if (list.Count() != s.list.Count()) state.SkipWithError("the system did not load whole");
    Report(state, s);
}

// The first load of a game: a new list, its grid made for the system's size.
void BM_Load_Into_New_List(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    int32_t count = 0;
    for (auto _ : state) {
        // The list is built and destroyed inside the loop, so its teardown is timed too.
        TSpace_Object_List list;
        TSave_Reader reader = TSave_Reader::From_Bytes(s.bytes);
        Cipher_Begin_Read(reader);
        list.Load_From_Stream(reader, "", nullptr, nullptr);
        // Kept because the list is gone by the time the loop ends.
        count = list.Count();
    }
    if (count != s.list.Count()) state.SkipWithError("the system did not load whole");
    Report(state, s);
}

void BM_Save_To_File(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    const std::string file = File_Name();
    for (auto _ : state) {
        TSave_Writer writer = TSave_Writer::To_File(file);
        Cipher_Begin_Write(writer, 4);
        s.list.Save_To_Stream(writer);
        // The close is inside the timing, so finishing the write to the file is measured.
        writer.Close();
    }
    // The temporary file is removed after the run; a failed removal is ignored.
    std::remove(file.c_str());
    Report(state, s);
}

void BM_Load_From_File(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    const std::string file = File_Name();
    {
        TSave_Writer writer = TSave_Writer::To_File(file);
        Cipher_Begin_Write(writer, 4);
        s.list.Save_To_Stream(writer);
        writer.Close();
    }
    TSpace_Object_List list;
    list.Init_Grid(nullptr, System_Size, System_Size);
    for (auto _ : state) {
        TSave_Reader reader = TSave_Reader::From_File(file);
        Cipher_Begin_Read(reader);
        list.Load_From_Stream(reader, "", nullptr, nullptr);
    }
    std::remove(file.c_str());
    if (list.Count() != s.list.Count()) state.SkipWithError("the system did not load whole");
    Report(state, s);
}

// Each size beside the others, repetitions interleaved: the fastest of each size gives the ratios.
void Ship_Counts(benchmark::internal::Benchmark* b) {
    bench::Fastest_Of(b->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond));
}
BENCHMARK(BM_Save_In_Memory)->Apply(Ship_Counts);
BENCHMARK(BM_Load_In_Memory)->Apply(Ship_Counts);
BENCHMARK(BM_Load_Into_New_List)->Apply(Ship_Counts);
BENCHMARK(BM_Save_To_File)->Apply(Ship_Counts);
BENCHMARK(BM_Load_From_File)->Apply(Ship_Counts);

}  // namespace

int main(int argc, char** argv) {
    // Runs interleaved, each for at least 1.5 s, with 5 repetitions.
    return bench::Main(argc, argv, bench::Order::Interleaved, {.min_seconds = 1.5, .repetitions = 5});
}
