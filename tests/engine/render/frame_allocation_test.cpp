// A warm frame of the scene (backdrop with grid and waypoint, then the objects, sorted ones with
// parts) allocates nothing. The program's allocator is replaced here to count.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "render_fixture.h"
#include "scene_objects.h"
#include "simulation/objects/space_object_list.h"

namespace {

bool Counting_Allocations = false;
long Allocations_Counted = 0;

}  // namespace

// Kept out of line, so the compiler sees no malloc behind one and free behind the other.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (Counting_Allocations) ++Allocations_Counted;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using render_test::Render_Fixture;
using render_test::Scene_Object;

TEST(Scene_Frame, A_Warm_Frame_Allocates_Nothing) {
    Render_Fixture f;
    TDisplay_Object& d = *f.display;
    f.Look({500, 400, -120}, {500, 500, 10}, {0, 0, -1});
    d.Load_Campaign_Map_Graphics();
    f.world.options.Show_Background_Grid = true;
    f.world.options.Show_And_Set_Waypoint = true;
    d.Set_Waypoint(510, 520);
    f.video.has_cursor = true;
    f.video.cursor_x = 500, f.video.cursor_y = 400;
    for (int i = 0; i < 50; ++i) {
        auto object = std::make_unique<Scene_Object>(nullptr, "o", uint8_t(1 + i % 14));
        object->Sorted = i % 2 == 0;
        object->Depth = 1000 - i;
        if (i % 5 == 0) object->Part_Depths = {double(i), double(2 * i)};
        f.world.list.Add(std::move(object));
    }
    f.D3D().keep_calls = false;
    auto frame = [&] {
        d.Render_Scene_Backdrop();
        d.Scene_Pass.Master_Render();
    };
    frame();
    Allocations_Counted = 0;
    Counting_Allocations = true;
    frame();
    Counting_Allocations = false;
    EXPECT_EQ(Allocations_Counted, 0);
}

}  // namespace
