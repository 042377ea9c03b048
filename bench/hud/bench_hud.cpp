// One frame of a busy in-flight HUD on GL (1024 x 768, SDL's off-screen driver unless a display is
// set): 300 objects on the local radar, both readouts with pictures, ten item icons, the fighter
// orders, a framed target and waypoint. Beside it, the baseline: the very fills, copies and texts
// that frame drew, sent straight to the back buffer as bare textured quads, without the HUD's
// logic. Counters per frame: heap allocations and pixels uploaded to textures (warm frames should
// upload only the scratch surface's changed regions). The two run side by side, repetitions
// interleaved: compare the fastest of each.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/hud_scene/hud_scene.h"
#include "engine/hud_scene/pointer_video.h"
#include "platform/sys/random.h"
#include "platform/video/memory_surface.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"
#include "support/gl_driver.h"
#include "support/image_bytes.h"

#include "bench_main.h"

#include "../support/allocation_count.h"

namespace {


using platform::video::TFont;
using platform::video::TMemory_Surface;
using platform::video::TRect;

// The GL back buffer, noting every piece drawn on it while Recording is set.
class Recording_Back final : public platform::video::TDD_Surface {
public:
    // One drawing call as noted while recording; kind decides which fields the replay reads: Fill
    // uses dest and value as the pixel, Blit uses dest, source_rect and source, Text uses the
    // corner of dest, text, font and value as the colour.
    struct Piece {
        enum Kind { Fill, Blit, Text } kind;
        TRect dest, source_rect;
        TMemory_Surface* source = nullptr;
        uint32_t value = 0;
        std::string text;
        TFont* font = nullptr;
    };
    explicit Recording_Back(platform::video::TGL_Video_System& gl) : gl_(gl) {}
    bool Recording = false;
    std::vector<Piece> Pieces;

    // Looks up the video system's back surface on every call, so forwarded and replayed pieces
    // land on the surface the HUD itself draws to.
    TDD_Surface& GL() { return *gl_.Back_Surface(); }
    uint32_t Width() const override { return gl_.Back_Surface()->Width(); }
    uint32_t Height() const override { return gl_.Back_Surface()->Height(); }
    platform::video::TD3DResult Fill_Rect(const TRect& rect, uint32_t pixel) override {
        // The piece is noted first and the call is always forwarded, so a recorded frame still
        // appears on screen as usual.
        if (Recording) Pieces.push_back({Piece::Fill, rect, {}, nullptr, pixel, {}, nullptr});
        return GL().Fill_Rect(rect, pixel);
    }
    platform::video::TD3DResult Blt(const TRect& dest, TMemory_Surface& source, const TRect& rect) override {
        if (Recording) Pieces.push_back({Piece::Blit, dest, rect, &source, 0, {}, nullptr});
        return GL().Blt(dest, source, rect);
    }
    void Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) override {
        // The position is kept as a zero-size rectangle at (x, y), and the text is copied because
        // a string_view does not own its characters.
        if (Recording) Pieces.push_back({Piece::Text, {x, y, x, y}, {}, nullptr, rgb, std::string(text), &font});
        GL().Text_Out(x, y, text, font, rgb);
    }
    // Lines are forwarded but never noted, so the replayed baseline contains no lines.
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) override {
        GL().Line(x1, y1, x2, y2, pixel);
    }

private:
    platform::video::TGL_Video_System& gl_;
};

struct Busy_HUD {
    hud_test::Pointer_Video video;
    // Declared after video, so video.gl already exists when back takes a reference to it.
    Recording_Back back{video.gl};
    std::unique_ptr<hud_test::HUD_Scene> scene;

    Busy_HUD() {
        video.back_override = &back;
        scene = std::make_unique<hud_test::HUD_Scene>(video);
        // A fixed seed, so every run starts from the same random state.
        platform::Randomize(11);
        // Each picture is a 137 x 130 24-bit BMP of a single colour, written into the scene's
        // folder under Images/Portraits; the two layout fields below name these files.
        Write_Picture("Layout.bmp", 0x405060);
        Write_Picture("Enemy.bmp", 0x604050);
        TShip& p = scene->Player();
        scene->world.options.Radar_Mode = 2;
        p.Shield_Layout_Bitmap = "Layout.bmp";
        // The commas chain plain assignments, one field after another.
        p.Hull = 80, p.Hull_Max = 100, p.Energy = 60, p.Energy_Max = 100, p.Crew = 30, p.Crew_Max = 40;
        p.Max_Speed = 1, p.Speed = 0.5, p.Wanted_Speed = 0.7;
        // Faces 1 to 4 are set; each gets 60 of 100 shield and 40 of 50 armor.
        for (int32_t f = 1; f <= 4; ++f)
            p.Shields[f] = 60, p.Shields_Max[f] = 100, p.Armor[f] = 40, p.Armor_Max[f] = 50;
        p.Lays_Mines = true;
        // Twelve mines with picture indexes 1 to 12 and quantities 201 to 212, all placed in
        // cargo.
        for (uint16_t k = 1; k <= 12; ++k) {
            TShip_Component mine;
            mine.Weapon_Type = Weapon_Kind::Mine;
            mine.Picture_Index = k;
            p.Inventory->Add_Item(scene->world.components.Add(mine), uint16_t(200 + k), 0, 0, 0, Location_Kind::Cargo);
        }
        for (uint16_t group = 1; group <= 4; ++group) {
            TShip_Component gun;
            gun.Weapon_Type = 4, gun.Structure = 10, gun.Reload_Ms = 1000;
            p.Inventory->Add_Item(scene->world.components.Add(gun), group, group, 250 * (group - 1), 1, 1);
        }
        p.Launched_Fighters.Add(999);
        // 300 objects around the player: ships and planets, all within the radar's reach.
        for (int i = 0; i < 300; ++i) {
            // r runs from 20 to 299; for example, i = 8 gives 296 % 280 = 16, so r = 36. Every
            // object therefore lies within 300 of (500, 500).
            const double a = i * 2.399963, r = 20 + (i * 37) % 280;
            const float x = float(500 + r * std::cos(a)), y = float(500 + r * std::sin(a));
            // Every fifth object is a planet, 60 of the 300. Because i is a multiple of 5, i % 20
            // is 0, 5, 10 or 15, which gives radii of 4, 9, 14 and 19.
            if (i % 5 == 0) {
                auto planet = std::make_unique<TPlanet>();
                planet->Position = {x, y, 0};
                planet->Radius = 4 + i % 20;
                scene->world.list.Add(std::move(planet));
            } else {
                scene->Add_Ship(x, y, a).Radius = 3;
            }
        }
        // A range of 1000 is far more than the 300 maximum distance, so every object shows on the
        // radar.
        p.Radar_Range = 1000;
        TShip& target = scene->Add_Ship(540, 510);
        target.Radius = 12, target.Displayed_Name = "Bandit", target.Ship_Name = "Rex", target.Captain_Name = "Vale";
        target.Shield_Layout_Bitmap = "Enemy.bmp";
        target.Hull = 40, target.Hull_Max = 60;
        p.Set_Target(target.ID);
        scene->world.options.Show_And_Set_Waypoint = true;
        scene->display->Waypoint = {470, 520, 0};
        video.has_pointer = true;
        // The pointer is placed relative to the scene's origin rather than at fixed window
        // coordinates.
        video.pointer_x = scene->OX() + 500, video.pointer_y = scene->OY() + 40;
    }
    void Write_Picture(const std::string& file, uint32_t colour) {
        const std::vector<uint8_t> bmp = image_bytes::Bmp24(137, 130, std::vector<uint32_t>(137 * 130, colour));
        scene->folder.Write("Images/Portraits/" + file, std::string(bmp.begin(), bmp.end()));
    }
    // A running total; callers take the difference across the timed loop.
    uint64_t Uploaded() { return video.gl.Uploader()->Pixels_Uploaded; }
    // Clearing, drawing and flipping together make one full frame; the baseline repeats the clear
    // and the flip around its replay.
    void Frame() {
        scene->dx->ClearRecViewPort(0);
        scene->display->Draw_HUD(false);
        scene->dx->Flip();
    }
};

// Built on the first call and then shared by both benchmarks and all their repetitions.
Busy_HUD& Scene() {
    static Busy_HUD busy;
    return busy;
}

// Totals are divided by the iteration count to give per-frame figures.
void Report(benchmark::State& state, uint64_t allocations, uint64_t uploaded) {
    const double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(allocations) / frames;
    state.counters["upload_px/frame"] = double(uploaded) / frames;
}

void BM_Draw_HUD(benchmark::State& state) {
    Busy_HUD& hud = Scene();
    // Warm frames run before the counters are read, so one-time loads stay out of the per-frame
    // figures.
    for (int i = 0; i < 3; ++i) hud.Frame();  // warm: pictures, glyphs, textures, list storage
    const uint64_t allocations = bench_support::Allocations(), uploaded = hud.Uploaded();
    for (auto _ : state) hud.Frame();
    Report(state, bench_support::Allocations() - allocations, hud.Uploaded() - uploaded);
}
BENCHMARK(BM_Draw_HUD)->Unit(benchmark::kMicrosecond)->Apply([](auto* b) { bench::Fastest_Of(b); });

void BM_Same_Pieces_As_Bare_Quads(benchmark::State& state) {
    Busy_HUD& hud = Scene();
    // The scene is shared, so pieces left over from an earlier repetition are cleared before one
    // fresh frame is recorded.
    hud.back.Pieces.clear();
    hud.back.Recording = true;
    hud.Frame();
    hud.back.Recording = false;
    // Draws straight onto the GL back surface, going around Recording_Back and the HUD's logic.
    auto& gl = hud.back.GL();
    const uint64_t allocations = bench_support::Allocations(), uploaded = hud.Uploaded();
    for (auto _ : state) {
        hud.scene->dx->ClearRecViewPort(0);
        for (const Recording_Back::Piece& p : hud.back.Pieces) {
            switch (p.kind) {
                case Recording_Back::Piece::Fill: gl.Fill_Rect(p.dest, p.value); break;
                case Recording_Back::Piece::Blit: gl.Blt(p.dest, *p.source, p.source_rect); break;
                case Recording_Back::Piece::Text: gl.Text_Out(p.dest.left, p.dest.top, p.text, *p.font, p.value); break;
            }
        }
        hud.scene->dx->Flip();
    }
    Report(state, bench_support::Allocations() - allocations, hud.Uploaded() - uploaded);
    state.counters["pieces"] = double(hud.back.Pieces.size());
}
BENCHMARK(BM_Same_Pieces_As_Bare_Quads)->Unit(benchmark::kMicrosecond)->Apply([](auto* b) { bench::Fastest_Of(b); });

}  // namespace

int main(int argc, char** argv) {
    // Off-screen video is chosen only when neither X nor Wayland names a display; an overwrite
    // flag of 0 keeps any value the environment already holds.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("KESTRUNE_HEADLESS", "1", 0);
    test_support::Keep_GL_Driver_Loaded();  // as bench::Headless_Main does
    // Interleaved order with five repetitions lets the two benchmarks be compared by their fastest
    // runs.
    return bench::Main(argc, argv, bench::Order::Interleaved, {.min_seconds = 1.0, .repetitions = 5});
}
