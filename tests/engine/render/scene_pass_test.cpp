// The scene pass: unsorted objects in list order at once, sorted objects and parts far to near.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "render_fixture.h"
#include "scene_objects.h"
#include "simulation/objects/space_object_list.h"

namespace {

using render_test::Render_Fixture;
using render_test::Scene_Object;
using Log = std::vector<std::string>;

class Scene_Pass_Test : public ::testing::Test {
protected:
    Scene_Object& Add(const std::string& name, bool sorted, double depth, std::vector<double> parts = {},
                      uint8_t class_id = 1) {
        auto object = std::make_unique<Scene_Object>(&log, name, class_id);
        object->Sorted = sorted;
        object->Depth = depth;
        object->Part_Depths = std::move(parts);
        // The reference is taken before the move, because the unique_ptr is empty afterwards and
        // the list owns the object from then on.
        Scene_Object& added = *object;
        f.world.list.Add(std::move(object));
        return added;
    }
    Log Draw() {
        // Clearing first makes each call return only what its own pass drew.
        log.clear();
        f.display->Scene_Pass.Master_Render();
        return log;
    }
    Render_Fixture f;
    Log log;
};

TEST_F(Scene_Pass_Test, Unsorted_Objects_Draw_In_List_Order_And_Invisible_Ones_Not_At_All) {
    Add("a", false, 5);
    Add("b", false, 50);
    Add("hidden", true, 90).Visible = false;
    Add("c", false, 1);
    EXPECT_EQ(Draw(), (Log{"a", "b", "c"}));
    EXPECT_EQ(f.display->Scene_Pass.Entry_Count(), 0);  // emptied after the pass
}

TEST_F(Scene_Pass_Test, Sorted_Objects_And_Their_Parts_Draw_Far_To_Near_After_The_Rest) {
    Add("near", true, 10);
    Add("ship", true, 40, {60, 5});
    Add("plain", false, 1);
    Add("far", true, 100);
    Add("single", true, 20).Claims_Parts = true;  // claims parts but has none
    // Traced: unsorted "plain" comes first, then sorted entries far to near: far 100, ship.1 60,
    // ship 40, single 20, near 10, ship.2 5. Part k uses Part_Depths[k - 1]; "single" has a part
    // count of 0, so only the object itself is queued.
    EXPECT_EQ(Draw(), (Log{"plain", "far", "ship.1", "ship", "single", "near", "ship.2"}));
}

TEST_F(Scene_Pass_Test, Parts_Of_An_Object_Without_The_Flag_Are_Not_Queued) {
    struct No_Parts : Scene_Object {
        using Scene_Object::Scene_Object;
        bool Has_Sorted_Parts() const override { return false; }
    };
    auto object = std::make_unique<No_Parts>(&log, "glow", 1);
    object->Sorted = true;
    object->Depth = 3;
    object->Part_Depths = {9, 8};
    f.world.list.Add(std::move(object));
    // The parts at 9 and 8 would sort ahead of the object, but with the flag false only "glow" is
    // drawn.
    EXPECT_EQ(Draw(), (Log{"glow"}));
}

TEST_F(Scene_Pass_Test, Odd_Depths_Sort_Within_Bounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Multiples of 3 get a NaN depth, which fails Depth >= 0, so they report the base-class
    // distance; other multiples of 5 are infinite. Every object has a single NaN part.
    for (int i = 0; i < 40; ++i) Add("o" + std::to_string(i), true, i % 3 == 0 ? nan : i % 5 == 0 ? INFINITY : i, {nan});
    const Log drawn = Draw();
    // 40 objects plus 40 parts: each entry is drawn exactly once, whatever the odd distances.
    EXPECT_EQ(drawn.size(), 80u);
}

TEST_F(Scene_Pass_Test, The_Open_System_Map_Shows_Only_What_It_Lists) {
    // Planets show on the system map; bolts only within the viewer's range (none without a player).
    Add("planet", false, 10, {}, 1);
    Add("bolt", false, 10, {}, 10);
    f.display->System_Map_Open = true;
    // Class 10 is dropped while the map is open; closing the map brings it back in list order.
    EXPECT_EQ(Draw(), (Log{"planet"}));
    f.display->System_Map_Open = false;
    EXPECT_EQ(Draw(), (Log{"planet", "bolt"}));
}

}  // namespace
