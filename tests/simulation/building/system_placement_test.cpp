/*
 * Tests the position rules used when a system is laid out on a 1000 by 1000 grid. They cover the
 * parsing of position-mode names, Compute_Position in each mode, and Resolve_Entrances writing one
 * entrance row for each object that bears an entrance's name. For each test the fixture installs
 * its own object list as the Space_Object_List singleton, together with a seeded random source.
 * Random placements therefore repeat from run to run, and look-ups by name see only the objects
 * added through Add_Object.
 */
#include "simulation/building/system_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/game_singletons.h"
#include "gamedata/system_map_class.h"
#include "platform/sys/random.h"
#include "simulation/objects/space_object_list.h"
#include "test_objects.h"

namespace {

using test_objects::Test_Object;

class System_Placement_Test : public ::testing::Test {
protected:
    // The grid size sets the bounds that the clamping and margin checks below depend on.
    System_Placement_Test() { list.Init_Grid(nullptr, 1000, 1000); }

    Test_Object& Add_Object(const std::string& name, double x, double y, double z, double radius = 1.0) {
        auto obj = std::make_unique<Test_Object>();
        obj->Set_Name(name);
        obj->Set_Position(x, y, z);
        obj->Radius = radius;
        // The reference is taken before the move, because the list owns the object afterwards.
        Test_Object& ref = *obj;
        list.Add(std::move(obj));
        return ref;
    }

    TClass_Map_Object Entry(const std::string& mode) {
        TClass_Map_Object e;
        e.Position_Mode = mode;
        return e;
    }

    platform::Random_Source source{11};
    // Declared after source, so it is built after source and destroyed before it.
    platform::Scoped_Random scoped_random{source};
    TSpace_Object_List list;
    // Declared after list, so the singleton points at list only while list exists.
    Scoped_Singleton<TSpace_Object_List> list_guard{Space_Object_List, &list};
};

TEST_F(System_Placement_Test, ModesAreMatchedInAnyCase) {
    EXPECT_EQ(Position_Mode_Of("Absolute Coordinates"), TPosition_Mode::Absolute);
    EXPECT_EQ(Position_Mode_Of("RANDOM"), TPosition_Mode::Random);
    EXPECT_EQ(Position_Mode_Of("object offset coordinates"), TPosition_Mode::Object_Offset);
    EXPECT_EQ(Position_Mode_Of("Ring From Coordinates"), TPosition_Mode::Ring_From_Coordinates);
    EXPECT_EQ(Position_Mode_Of("ring from OBJECT"), TPosition_Mode::Ring_From_Object);
    // A name outside the five modes gives Unknown rather than an error.
    EXPECT_EQ(Position_Mode_Of("orbit"), TPosition_Mode::Unknown);
}

TEST_F(System_Placement_Test, AbsoluteCoordinatesAreClamped) {
    struct Case {
        double sx, sy, sz;
        double x, y, z;
    };
    const Case cases[] = {
        {100, 200, 3, 100, 200, 3},
        {0.4, 1200, 800, 1.0, 1000, 500},
        {-20, 0, -900, 1.0, 1.0, -500},
    };
    for (const Case& c : cases) {
        TClass_Map_Object e = Entry("absolute coordinates");
        e.Starting_X = c.sx;
        e.Starting_Y = c.sy;
        e.Starting_Z = c.sz;
        double x = -1, y = -1, z = -1;
        Compute_Position(x, y, z, e, 5.0, 1.0);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
        EXPECT_DOUBLE_EQ(z, c.z);
    }
}

TEST_F(System_Placement_Test, RandomStaysInsideTheMarginAndAvoidsObjects) {
    // A blocker of radius 300 in the centre forces the random picks to avoid it.
    Add_Object("Blocker", 500, 500, 0, 300);
    for (int i = 0; i < 200; ++i) {
        TClass_Map_Object e = Entry("Random");
        e.Starting_Z = 7;
        double x, y, z;
        Compute_Position(x, y, z, e, 1.0, 1.0);
        // Picks keep a margin of 10 from each edge, fall on whole numbers in x and keep the
        // entry's z.
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 990);
        EXPECT_GE(y, 10);
        EXPECT_LE(y, 990);
        EXPECT_EQ(x, std::floor(x));
        EXPECT_DOUBLE_EQ(z, 7);
        EXPECT_FALSE(list.Is_Position_Occupied(x, y, z, 1.0));
    }
}

TEST_F(System_Placement_Test, AnUnknownModeIsPlacedAtRandom) {
    TClass_Map_Object e = Entry("somewhere nice");
    e.Starting_X = 0.0;  // would be clamped to 1.0 if the start values were used
    double x = 0, y = 0, z = 0;
    Compute_Position(x, y, z, e, 1.0, 1.0);
    // Values of at least 10 show that the random path ran instead of clamping the start values.
    EXPECT_GE(x, 10);
    EXPECT_GE(y, 10);
}

TEST_F(System_Placement_Test, ObjectOffsetAddsToTheNamedObject) {
    Add_Object("Home", 100, 200, 3);
    TClass_Map_Object e = Entry("Object Offset Coordinates");
    // The offset name matches case-insensitively, so HOME finds Home.
    e.Offset_Object_Name = "HOME";
    e.Starting_X = 10;
    e.Starting_Y = -5;
    e.Starting_Z = 7;
    double x, y, z;
    Compute_Position(x, y, z, e, 1.0, 1.0);
    // (100, 200, 3) + (10, -5, 7) = (110, 195, 10).
    EXPECT_DOUBLE_EQ(x, 110);
    EXPECT_DOUBLE_EQ(y, 195);
    EXPECT_DOUBLE_EQ(z, 10);
}

TEST_F(System_Placement_Test, AnOffsetNameOfNoneMeansNoOffsetObject) {
    Add_Object("none", 100, 200, 3);
    TClass_Map_Object e = Entry("object offset coordinates");
    // NONE in any case means no offset object, even though an object named none exists, so the
    // entry falls back to random placement instead of landing at 3 + 40.
    e.Offset_Object_Name = "NONE";
    e.Starting_Z = 40;
    double x, y, z;
    Compute_Position(x, y, z, e, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(z, 0.0);  // the random fallback puts it in the plane
}

TEST_F(System_Placement_Test, RingsLieOnTheirCircle) {
    Add_Object("Sun", 500, 500, 20, 1.0);
    TClass_Map_Object around_object = Entry("Ring From Object");
    around_object.Offset_Object_Name = "sun";
    around_object.Offset_Radius = 100;
    TClass_Map_Object around_point = Entry("ring from coordinates");
    around_point.Starting_X = 300;
    around_point.Starting_Y = 400;
    around_point.Starting_Z = -3;
    around_point.Offset_Radius = 50;
    for (int i = 0; i < 20; ++i) {
        double x, y, z;
        Compute_Position(x, y, z, around_object, 1.0, 1.0);
        // A ring from an object circles the object's x and y at the offset radius and takes the
        // object's z.
        EXPECT_NEAR(std::hypot(x - 500, y - 500), 100, 1e-6);
        EXPECT_DOUBLE_EQ(z, 20);
        Compute_Position(x, y, z, around_point, 1.0, 1.0);
        EXPECT_NEAR(std::hypot(x - 300, y - 400), 50, 1e-6);
        // A ring from coordinates takes its centre and z from the entry's start values.
        EXPECT_DOUBLE_EQ(z, -3);
    }
}

TEST_F(System_Placement_Test, AFullSystemStillGivesAPlaceAfterItsTries) {
    // A radius of 5000 covers the whole grid, so no try finds a free spot, yet a position inside
    // the margin is still returned.
    Add_Object("Everything", 500, 500, 0, 5000);
    TClass_Map_Object e = Entry("random");
    double x = -1, y = -1, z = -1;
    Compute_Position(x, y, z, e, 1.0, 1.0);
    EXPECT_GE(x, 10);
    EXPECT_LE(x, 990);
}

TEST_F(System_Placement_Test, EntrancesResolveOnEveryObjectOfTheirName) {
    TClass_Map map;
    map.System_Name = "Tarn";
    map.Entrance_Count = 3;
    // Entrance 1 names Gate and carries an offset, entrance 2 names two Twin objects, and entrance
    // 3 names nothing in the list.
    map.Entrance(1).Object_Name = "Gate";
    map.Entrance(1).Offset_X = 10;
    map.Entrance(1).Offset_Y = -5;
    map.Entrance(1).Offset_Z = 7;
    map.Entrance(2).Object_Name = "Twin";
    map.Entrance(3).Object_Name = "Nobody";
    Add_Object("Gate", 100, 200, 3);
    Add_Object("Twin", 10, 20, 0);
    Add_Object("gate", 1, 1, 0);  // names are matched exactly
    Add_Object("Twin", 30, 40, 0);

    TMap_Entrance_Table table{};
    int32_t count = 1;  // one already held
    std::vector<std::string> errors;
    Resolve_Entrances(map, count, table, &errors);
    // 1 held + 1 for Gate + 2 for Twin = 4; Nobody adds no row and no error, and new rows start at
    // index count.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(table[1].Entrance_Number, 1);
    EXPECT_DOUBLE_EQ(table[1].X, 110);
    EXPECT_DOUBLE_EQ(table[1].Y, 195);
    // Z comes out 0 even though the gate's z is 3 and the offset adds 7.
    EXPECT_DOUBLE_EQ(table[1].Z, 0);
    EXPECT_EQ(table[2].Entrance_Number, 2);
    EXPECT_DOUBLE_EQ(table[2].X, 10);
    EXPECT_EQ(table[3].Entrance_Number, 2);
    EXPECT_DOUBLE_EQ(table[3].X, 30);
    EXPECT_TRUE(errors.empty());
}

TEST_F(System_Placement_Test, MoreThanFiftyPointsAreBoundedAndReportedOnce) {
    TClass_Map map;
    map.System_Name = "Crowd";
    map.Entrance_Count = 2;
    map.Entrance(1).Object_Name = "Buoy";
    map.Entrance(2).Object_Name = "Buoy";
    // 30 buoys for each of two entrances would give 60 points, but the table stops at 50.
    for (int i = 0; i < 30; ++i) Add_Object("Buoy", 10 + i, 10, 0);
    TMap_Entrance_Table table{};
    int32_t count = 0;
    std::vector<std::string> errors;
    Resolve_Entrances(map, count, table, &errors);
    EXPECT_EQ(count, 50);
    // One message naming the system is given, however many points were dropped.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Crowd"), std::string::npos);
    // Entrance 1 fills rows 0 to 29 and entrance 2 fills rows 30 to 49, so the last row belongs to
    // entrance 2.
    EXPECT_EQ(table[49].Entrance_Number, 2);
}

}  // namespace
