// One tick of the root "Main Window" in the busiest demo system (the campaign "HalvardReach"
// system with the most objects), on the recording device of the device tests: the occupancy
// grid, the game clock, every object's 20 ms step, the purge and the timer walk over a tree of 50
// controls. Beside it, in the same run, the simulation's own part (Update_All alone, and with the
// grid and the purge) and the root's own part (the tick without objects). The tree and the clock
// should add under 5% to Update_All; a warm tick allocates nothing (allocs/tick).

#include <benchmark/benchmark.h>

#include <memory>
#include <new>

#include "campaign/options/game_options.h"
#include "demo_scene.h"
#include "fake_video_system.h"
#include "foundation/game_singletons.h"
#include "interface/widgets/root/tdc_main.h"
#include "platform/sys/clock.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "interface/widgets/standin_dialogs.h"

#include "../headless_main.h"
#include "../support/allocation_count.h"

namespace {

constexpr int32_t Step_Ms = 20;
constexpr int32_t Tree_Size = 50;

// A panel of buttons under the root, so that the tree holds Tree_Size controls.
class Button_Panel : public TDisplay_Class {
public:
    explicit Button_Panel(int32_t buttons) : TDisplay_Class(nullptr, nullptr) {
        Set_Bounds("Panel", 0, 0, 1024, 200, false);
        Set_Visible(true);
        for (int32_t i = 0; i < buttons; ++i) {
            auto b = std::make_unique<TDC_Button>(nullptr, nullptr);
            b->Set_Visible(true);
            Add_Child_Control(*b);
            buttons_.push_back(std::move(b));
        }
    }

private:
    std::vector<std::unique_ptr<TDC_Button>> buttons_;
};

struct Frame_Setup {
    Frame_Setup() : scene(video, "HalvardReach", "") {
        if (!scene.Error().empty()) return;
        for (int32_t i = 1; i <= scene.Objects().Count(); ++i)
            if (scene.Objects().Get_By_Index(i)->Get_Class_ID() == Space_Object_Class::Ship) {
                Player_Ship_ID = scene.Objects().Get_By_Index(i)->ID;
                break;
            }
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        if (TDisplay_Class* menu = root->Dialog("Dlg Start Menu")) {
            static_cast<widgets_test::Standin_Dialog*>(menu)->Close(0);
            root->m_Kill_Any_Dead_Controls();
        }
        root->Set_Pause_Override(false, false);
        root->Set_Paused(false);
        root->Set_Game_Running(true);
        panel = std::make_unique<Button_Panel>(Tree_Size - 1 - root->Child_Count() - 1);
        root->Add_Child_Control(*panel);
        root->TimerFired();  // the first tick
    }
    ~Frame_Setup() {
        root.reset();
        panel.reset();
    }
    int32_t Tree_Controls() const {
        int32_t n = 1 + root->Child_Count();
        return n + panel->Child_Count();
    }

    platform::Test_Clock clock{1000};
    platform::Scoped_Clock clock_scope{clock};
    device_test::Fake_Video_System video;
    render_gl::Demo_Scene scene;
    TGame_Options options;
    Scoped_Singleton<TGame_Options_Services> options_guard{Game_Options, &options};
    std::unique_ptr<TDC_Main> root;
    std::unique_ptr<Button_Panel> panel;
};

Frame_Setup& Setup() {
    static Frame_Setup setup;
    return setup;
}

void Report(benchmark::State& state, uint64_t allocations) {
    Frame_Setup& s = Setup();
    state.counters["objects"] = double(s.scene.Object_Count());
    state.counters["allocs/tick"] = double(allocations) / double(state.iterations());
    state.SetLabel(s.scene.Map_File());
}

void BM_Update_All(benchmark::State& state) {
    Frame_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    for (int i = 0; i < 50; ++i) s.scene.Objects().Update_All(Step_Ms);  // warm
    const uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) s.scene.Objects().Update_All(Step_Ms);
    Report(state, bench_support::Allocations() - allocations);
}
BENCHMARK(BM_Update_All)->Unit(benchmark::kMicrosecond);

void BM_Grid_Update_All_Purge(benchmark::State& state) {
    Frame_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    TSpace_Object_List& list = s.scene.Objects();
    const uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        list.Build_Occupancy_Grid();
        list.Update_All(Step_Ms);
        list.Purge_Removed();
    }
    Report(state, bench_support::Allocations() - allocations);
}
BENCHMARK(BM_Grid_Update_All_Purge)->Unit(benchmark::kMicrosecond);

void BM_Root_Tick(benchmark::State& state) {
    Frame_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    for (int i = 0; i < 50; ++i) {  // warm
        s.clock.Advance(Step_Ms);
        s.root->TimerFired();
    }
    const uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        s.clock.Advance(Step_Ms);
        s.root->TimerFired();
    }
    Report(state, bench_support::Allocations() - allocations);
    state.counters["controls"] = double(s.Tree_Controls());
    state.counters["stardate"] = double(s.options.Game_Time);
}
BENCHMARK(BM_Root_Tick)->Unit(benchmark::kMicrosecond);

// What the root adds to the simulation: the same tick without an object list (HUD buttons, blink,
// game clock, warp check, the timer walk over the tree and its kill passes).
void BM_Tree_And_Clock(benchmark::State& state) {
    Frame_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    Scoped_Singleton<TSpace_Object_List> no_objects(Space_Object_List, nullptr);
    s.root->Set_Game_Running(false);  // no player's ship to miss
    const uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        s.clock.Advance(Step_Ms);
        s.root->TimerFired();
    }
    Report(state, bench_support::Allocations() - allocations);
    s.root->Set_Game_Running(true);
}
BENCHMARK(BM_Tree_And_Clock)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Headless_Main(argc, argv, {.min_seconds = 1.0}); }
