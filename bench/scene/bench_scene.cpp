// The scene of the busiest demo system (the campaign "HalvardReach" system with the most objects)
// at 1024 x 768 under the off-screen driver (Mesa llvmpipe): a frame as the game draws it before the
// HUD (clear, backdrop, Master_Render), beside a bare GL 2.1 loop drawing the same geometry (the
// frame's draws captured once, replayed with client arrays and only the state that changes).
// Every frame is finished (glFinish), so the figures include the drawing. Counters: the GL calls,
// device calls and draws of a frame.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdlib>
#include <memory>

#include "bare_gl_frame.h"
#include "demo_scene.h"
#include "gl_call_count.h"
#include "headless_main.h"
#include "platform/video/gl_d3d_device.h"
#include "platform/video/gl_video_system.h"
#include "scene_capture.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

namespace {

using namespace scene_bench;

struct Scene_Setup {
    Scene_Setup() : capture(video), scene(capture, "HalvardReach", "") {
        if (!scene.Error().empty()) return;
        // Over the system's first planet from above and behind, as the flight camera sees it.
        TD3DVector at{};
        for (int32_t i = 1; i <= scene.Objects().Count(); ++i)
            if (scene.Objects().Get_By_Index(i)->Get_Class_ID() == 1) {
                at = scene.Objects().Get_By_Index(i)->Position;
                break;
            }
        scene.Look({at.x, at.y - 260, at.z - 180}, at, {0, 0, -1});
        scene.Render_Frame();  // textures uploaded, arrays sized
        capture.Capturing = true;
        const uint64_t calls = GL_Calls;
        scene.Render_Frame();
        glFinish();
        frame_gl_calls = GL_Calls - calls;
        capture.Capturing = false;
    }
    TGL_Video_System video{"Kestrune bench"};
    TCapturing_Video_System capture;
    render_gl::Demo_Scene scene;
    uint64_t frame_gl_calls = 0;
};

Scene_Setup& Setup() {
    static Scene_Setup setup;
    return setup;
}

void Report(benchmark::State& state, uint64_t gl_calls) {
    const Scene_Setup& s = Setup();
    state.counters["gl_calls"] = double(gl_calls) / double(state.iterations());
    state.counters["draws"] = double(s.capture.Draws.size());
    state.counters["objects"] = double(s.scene.Object_Count());
    state.SetLabel(s.scene.Map_File());
}

void BM_Scene_Frame(benchmark::State& state) {
    Scene_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    const uint64_t calls = GL_Calls;
    for (auto _ : state) {
        s.scene.Render_Frame();
        glFinish();
    }
    Report(state, GL_Calls - calls);
    state.counters["device_calls"] = double(s.capture.Device_Calls);
}
BENCHMARK(BM_Scene_Frame)->Unit(benchmark::kMillisecond);

void BM_Bare_GL_Frame(benchmark::State& state) {
    Scene_Setup& s = Setup();
    if (!s.scene.Error().empty()) return state.SkipWithError(s.scene.Error().c_str());
    const uint64_t calls = GL_Calls;
    for (auto _ : state) {
        Draw_Bare_Frame(s.capture.Draws, s.capture.Light);
        glFinish();
    }
    Report(state, GL_Calls - calls);
    // The device's own view of the GL state is put back for the frames after.
    static_cast<TGL_D3D_Device*>(s.video.Device())->Restore_GL_State();
}
BENCHMARK(BM_Bare_GL_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Headless_Main(argc, argv, {.min_seconds = 2.0}); }
