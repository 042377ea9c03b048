// The object list per 20 ms step, for N moving ships in a 10,000 x 10,000 system: the grid
// rebuild, the update walk, every ship's contact query, look-ups by ID, and one waypoint search
// around a planet. Cost per step should grow linearly with N.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_main.h"
#include "platform/sys/random.h"
#include "simulation/objects/path_finder.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/objects/space_object_list.h"

namespace {

constexpr int32_t System_Size = 10000;

// A ship that flies straight on, turning back at the edges of the system.
class Moving_Ship : public TSpace_Object {
public:
    Moving_Ship(double x, double y, double vx, double vy) : vx_(vx), vy_(vy) {
        Set_Position(x, y, 0);
        Radius = 5.0;
    }
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Ship; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Ship; }
    double Get_Speed() const override { return std::hypot(vx_, vy_); }
    void Update(int32_t elapsed_ms) override {
        TSpace_Object::Update(elapsed_ms);
        if (!Step_Due()) return;
        Reset_Step_Accumulator();
        if (Position.x + vx_ < 0 || Position.x + vx_ > System_Size) vx_ = -vx_;
        if (Position.y + vy_ < 0 || Position.y + vy_ > System_Size) vy_ = -vy_;
        Set_Position(Position.x + vx_, Position.y + vy_, 0);
    }

private:
    double vx_, vy_;
};

class Planet : public TSpace_Object {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Planet; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Planet; }
};

struct System {
    explicit System(int32_t n) {
        platform::Random_Source source(42);
        platform::Scoped_Random scoped(source);
        list.Init_Grid(nullptr, System_Size, System_Size);
        // The path query's setting: a ship at (1000, 5000), a planet of radius 60 on its way east.
        auto planet = std::make_unique<Planet>();
        planet->Set_Position(1100, 5000, 0);
        planet->Radius = 60;
        list.Add(std::move(planet));
        for (int32_t i = 0; i < n; ++i) {
            const double x = 200 + platform::Random(System_Size - 400);
            const double y = 200 + platform::Random(System_Size - 400);
            const double angle = platform::Random_Real() * 6.283185307179586;
            list.Add(std::make_unique<Moving_Ship>(x, y, std::cos(angle) * 2, std::sin(angle) * 2));
        }
        list.Build_Occupancy_Grid();
        for (int32_t i = 0; i < 1024; ++i) ids.push_back(static_cast<Object_ID>(1 + platform::Random(n + 1)));
    }
    TSpace_Object_List list;
    std::vector<Object_ID> ids;
};

System& System_Of(int32_t n) {
    static std::unique_ptr<System> systems[3];
    auto& slot = systems[n <= 100 ? 0 : n <= 1000 ? 1 : 2];
    if (slot == nullptr) slot = std::make_unique<System>(n);
    return *slot;
}

void BM_Grid_Rebuild(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) s.list.Build_Occupancy_Grid();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Update_All(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) s.list.Update_All(20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every ship asks for its contact candidates once per step.
void BM_Contact_Queries(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    s.list.Build_Occupancy_Grid();
    TObject_ID_Array<10> ids;
    int32_t found = 0;
    for (auto _ : state) {
        for (int32_t i = 1; i <= s.list.Count(); ++i) {
            s.list.Get_Collision_Candidates(*s.list.Get_By_Index(i), found, ids);
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * s.list.Count());
}

// One look-up by ID per item.
void BM_Find_By_ID(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.list.Find_By_ID(s.ids[k++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}

// A ship behind a planet asks for its next waypoint.
void BM_Path_Query(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    s.list.Build_Occupancy_Grid();
    double x = 0, y = 0;
    for (auto _ : state) {
        s.list.Get_Next_Waypoint(60000, 0, 1000, 5000, 1300, 5000, 0, 0, x, y);
        benchmark::DoNotOptimize(x);
    }
    if (x == 1300 && y == 5000) state.SkipWithError("the planet did not block the line");
}

// One whole step: rebuild, update, every ship's contact query and one look-up per ship.
void BM_Whole_Step(benchmark::State& state) {
    System& s = System_Of(static_cast<int32_t>(state.range(0)));
    TObject_ID_Array<10> ids;
    int32_t found = 0;
    for (auto _ : state) {
        s.list.Build_Occupancy_Grid();
        s.list.Update_All(20);
        for (int32_t i = 1; i <= s.list.Count(); ++i) {
            TSpace_Object& obj = *s.list.Get_By_Index(i);
            s.list.Get_Collision_Candidates(obj, found, ids);
            benchmark::DoNotOptimize(s.list.Find_By_ID(s.ids[static_cast<size_t>(i) & 1023]));
        }
        s.list.Purge_Removed();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define KESTRUNE_SIZES ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Grid_Rebuild) KESTRUNE_SIZES;
BENCHMARK(BM_Update_All) KESTRUNE_SIZES;
BENCHMARK(BM_Contact_Queries) KESTRUNE_SIZES;
BENCHMARK(BM_Find_By_ID)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Path_Query) KESTRUNE_SIZES;
BENCHMARK(BM_Whole_Step) KESTRUNE_SIZES;

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
