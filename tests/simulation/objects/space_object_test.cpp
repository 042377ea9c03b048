/*
 * Tests single-object behaviour of TSpace_Object against a list installed as the Space_Object_List
 * singleton, with a 1,000 x 1,000 occupancy grid and fake options and display services. The areas
 * covered are distances, time-rate scaling, collision search through the grid, exemptions between
 * a carrier and its fighters, and the radius-then-shield-then-mesh collision order. Also covered
 * are the system map and radar filters, which object kinds the grid holds, scan limits, path-grid
 * marking, and the free-position search. Most grid queries need Build_Occupancy_Grid after objects
 * are added. The grid is not rebuilt on its own, but collision results still follow the list.
 */
#include "simulation/objects/space_object.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "platform/sys/random.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/fake_display.h"
#include "support/fakes/fake_game_options.h"
#include "test_objects.h"

namespace {

using test_objects::Make;
using test_objects::Test_Mine;
using test_objects::Test_Object;
using test_objects::Test_Ship;

// A list in the Space_Object_List singleton, a 1,000 x 1,000 system, fake options and display.
class Space_Object_Test : public ::testing::Test {
protected:
    // The grid is sized up front so that Build_Occupancy_Grid and the free-position search have a
    // system to work in.
    Space_Object_Test() { list.Init_Grid(nullptr, 1000, 1000); }

    // Takes the reference before ownership moves to the list. It stays valid as long as the list
    // keeps the object.
    template <typename T>
    T& Add(std::unique_ptr<T> obj) {
        T& ref = *obj;
        list.Add(std::move(obj));
        return ref;
    }
    std::unique_ptr<Test_Ship> Ship_At(double x, double y, double radius) {
        auto ship = std::make_unique<Test_Ship>();
        ship->Set_Position(x, y, 0);
        ship->Radius = radius;
        return ship;
    }

    platform::Random_Source source{5};
    platform::Scoped_Random scoped_random{source};
    TSpace_Object_List list;
    // Declared after list so that the singleton points at a list that already exists. It is taken
    // down first, before the list goes.
    Scoped_Singleton<TSpace_Object_List> list_singleton{Space_Object_List, &list};
    test_fakes::Fake_Game_Options options;
    Scoped_Singleton<TGame_Options_Services> options_singleton{Game_Options, &options};
    test_fakes::Fake_Display display;
    Scoped_Singleton<TDisplay_Services> display_singleton{Display_Object, &display};
};

// The position (3, 4, 12) is 13 from the origin and 12 from a camera at (3, 4, 0). A null object
// counts as distance 0, and visibility follows the display's Spheres_Visible.
TEST_F(Space_Object_Test, BaseDefaultsAndDistances) {
    Test_Object obj;
    EXPECT_EQ(obj.ID, 0);
    EXPECT_EQ(obj.Get_Sorted_Part_Count(), 0);
    EXPECT_TRUE(obj.Can_Be_Hit());
    obj.Set_Position(3.0, 4.0, 12.0);
    double x = 0, y = 0, z = 0;
    obj.Get_Position(x, y, z);
    EXPECT_EQ(z, 12.0);
    EXPECT_DOUBLE_EQ(obj.Distance_To_Point(TD3DVector{}), 13.0);
    EXPECT_EQ(obj.Distance_To_Object(nullptr), 0.0);
    display.Camera_Position = TD3DVector{3.0f, 4.0f, 0.0f};
    EXPECT_FLOAT_EQ(obj.Distance_To_Camera(), 12.0);
    EXPECT_TRUE(obj.Is_Visible());
    display.Spheres_Visible = false;
    EXPECT_FALSE(obj.Is_Visible());
}

TEST_F(Space_Object_Test, StepsScaleWithTheTimeRate) {
    // What a step moves passes through the options' time-rate scaling.
    const double expected[] = {0, 0.125, 0.25, 0.5, 1, 2, 4, 8};
    for (uint8_t rate = 1; rate <= 7; ++rate) {
        options.Time_Rate = rate;
        EXPECT_EQ(Game_Options->Scale_By_Time_Rate(1.0), expected[rate]);
    }
    options.Time_Rate = 1;
    EXPECT_EQ(Game_Options->Scale_Int_By_Time_Rate(20), 2);
}

// The bolt at 102 overlaps both 5-radius ships. Excluding the shooter leaves the victim, hit on
// the hull rather than a shield.
TEST_F(Space_Object_Test, FindCollisionNeverReportsTheExcludedShooter) {
    Test_Ship& shooter = Add(Ship_At(100, 100, 5));
    Test_Ship& victim = Add(Ship_At(104, 100, 5));
    auto bolt = Make(Space_Object_Class::Bolt, Space_Object_Type::Bolt, 102, 100, 1.0);
    bolt->Speed = 4.0;
    Test_Object& shot = Add(std::move(bolt));
    list.Build_Occupancy_Grid();

    Object_ID hit = 0;
    TD3DVector point;
    bool shield = true;
    ASSERT_TRUE(shot.Find_Collision(hit, point, shield, false, shooter.ID));
    EXPECT_EQ(hit, victim.ID);
    EXPECT_FALSE(shield);

    victim.Hittable = false;
    // An unhittable victim leaves nothing to hit. Without the exclusion, the shooter itself is
    // hit.
    EXPECT_FALSE(shot.Find_Collision(hit, point, shield, false, shooter.ID));
    EXPECT_TRUE(shot.Find_Collision(hit, point, shield, false, 0));
    EXPECT_EQ(hit, shooter.ID);
    list.Remove_By_ID(shooter.ID);  // still there until the purge
    EXPECT_TRUE(shot.Find_Collision(hit, point, shield, false, 0));
    list.Purge_Removed();
    // Once the purge has run, the collision search skips the vanished shooter even though the grid
    // was not rebuilt.
    EXPECT_FALSE(shot.Find_Collision(hit, point, shield, false, 0));  // the grid is stale, the list is not
}

// A carrier of radius 3 and fighters of radius 2 at 101 and 101.5 all overlap. For fighter orders
// 0 to 3, none of them reports a collision with the others.
TEST_F(Space_Object_Test, ACarrierAndItsFightersNeverRamOneAnotherWhateverTheOrder) {
    Test_Ship& carrier = Add(Ship_At(100, 100, 3));
    auto make_fighter = [&](double x) -> Test_Ship& {
        auto fighter = Ship_At(x, 100, 2);
        fighter->Is_Fighter = true;
        fighter->Carrier_ID = carrier.ID;
        return Add(std::move(fighter));
    };
    Test_Ship& first = make_fighter(101);
    Test_Ship& second = make_fighter(101.5);
    list.Build_Occupancy_Grid();
    Object_ID hit = 0;
    TD3DVector point;
    bool shield = false;
    for (const uint8_t order : {0, 1, 2, 3}) {  // none (just launched), return, attack, escort
        first.Fighter_Order = second.Fighter_Order = order;
        EXPECT_FALSE(carrier.Find_Collision(hit, point, shield, false, 0)) << "carrier, order " << int{order};
        EXPECT_FALSE(first.Find_Collision(hit, point, shield, false, 0)) << "fighter, order " << int{order};
    }
    // Giving the second fighter a foreign carrier ID ends its exemption, so both the carrier and
    // the first fighter now report it.
    second.Carrier_ID = carrier.ID + 100;  // another carrier's fighter is rammed, and rams
    ASSERT_TRUE(carrier.Find_Collision(hit, point, shield, false, 0));
    EXPECT_EQ(hit, second.ID);
    ASSERT_TRUE(first.Find_Collision(hit, point, shield, false, 0));
    EXPECT_EQ(hit, second.ID);
    ASSERT_TRUE(second.Find_Collision(hit, point, shield, false, 0));
    EXPECT_NE(hit, second.Carrier_ID);
}

// The ship at 100 has radius 5, and the torpedo at 108 has radius 1 and speed 2. The reach is 5 +
// 2 + 1 = 8, which equals the gap, so they are in reach. A shield above 0.5 takes the hit whatever
// the mesh says. At exactly 0.5, or when shields are not checked, the mesh hit test decides.
TEST_F(Space_Object_Test, CheckCollisionComparesTheRadiiThenShieldsThenTheHitTest) {
    Test_Ship& ship = Add(Ship_At(100, 100, 5));
    auto torpedo = Make(Space_Object_Class::Torpedo, Space_Object_Type::Torpedo, 108, 100, 1.0);
    torpedo->Speed = 2.0;
    Test_Object& t = Add(std::move(torpedo));
    TD3DVector point;
    bool shield = true;
    struct Case {
        double shield_amount;
        bool check_shields;
        bool hit_test;
        bool contact;
        bool hit_shield;
    } cases[] = {
        {0.6, true, false, true, true},    // the shield of that facing takes it
        {0.5, true, true, true, false},    // exactly 0.5 is no shield
        {0.5, true, false, false, false},  // ... and the mesh decides
        {0.9, false, false, false, false}, // shields not asked for
    };
    for (const auto& c : cases) {
        ship.Shield = c.shield_amount;
        ship.Hit_By_Test = c.hit_test;
        EXPECT_EQ(t.Check_Collision(ship, point, shield, c.check_shields), c.contact) << c.shield_amount;
        EXPECT_EQ(shield, c.hit_shield) << c.shield_amount;
    }
    // Out of reach, the radius check fails before the mesh is asked.
    t.Set_Position(108.5, 100, 0);  // 8.5 apart, reach 5 + 2 + 1 = 8
    ship.Hit_By_Test = true;
    EXPECT_FALSE(t.Check_Collision(ship, point, shield, false));
}

// A ship 500 away falls outside range 100 and is hidden unless it has an Event_ID or is the player
// ship. A base is shown even at 900.
TEST_F(Space_Object_Test, SystemMapAndRadarFilters) {
    const TD3DVector viewer{0, 0, 0};
    auto far_ship = Ship_At(500, 0, 1);
    Test_Ship& ship = Add(std::move(far_ship));
    EXPECT_FALSE(ship.Is_Shown_On_System_Map(viewer, 100));
    ship.Event_ID = "Escort";
    EXPECT_TRUE(ship.Is_Shown_On_System_Map(viewer, 100));
    ship.Event_ID.clear();
    Player_Ship_ID = ship.ID;
    EXPECT_TRUE(ship.Is_Shown_On_System_Map(viewer, 100));
    // Reset so that later tests don't see this ship as the player.
    Player_Ship_ID = 0;
    Test_Ship base(Space_Object_Type::Base);
    base.Set_Position(900, 0, 0);
    EXPECT_TRUE(base.Is_Shown_On_System_Map(viewer, 100));

    struct Case {
        uint8_t class_id;
        double x;
        bool map, radar;
    } cases[] = {
        {Space_Object_Class::Planet, 900, true, true},     {Space_Object_Class::Nebulae, 900, true, true},
        {Space_Object_Class::Warp_Point, 900, true, true}, {Space_Object_Class::Star, 900, true, true},
        {Space_Object_Class::Torpedo, 50, false, true},    {Space_Object_Class::Torpedo, 150, false, false},
        {Space_Object_Class::Directed_Torpedo, 50, false, true}, {Space_Object_Class::Bolt, 50, false, true},
        {Space_Object_Class::Cargo, 50, false, true},      {Space_Object_Class::Beam, 50, false, false},
        {Space_Object_Class::Mine, 50, false, false},      {Space_Object_Class::Explosion, 50, false, false},
    };
    // In this table, bodies show on both map and radar at any distance. Torpedoes, bolts and cargo
    // show only on radar, and only within range. Beams, mines and explosions show on neither.
    // Show_Everything overrides the map for every class.
    for (const auto& c : cases) {
        auto obj = Make(c.class_id, 1, c.x, 0);
        EXPECT_EQ(obj->Is_Shown_On_System_Map(viewer, 100), c.map) << int(c.class_id);
        EXPECT_EQ(obj->Is_Shown_On_Radar(viewer, 100), c.radar) << int(c.class_id);
        options.Show_Everything = true;
        EXPECT_TRUE(obj->Is_Shown_On_System_Map(viewer, 100));
        options.Show_Everything = false;
    }
}

// The query at the planet finds neither the torpedo nor the nebula, showing the grid leaves them
// out. The mine is found 25 from its centre because its blast radius of 30 counts, not its radius
// of 1.
TEST_F(Space_Object_Test, GridHoldsOnlyBodiesShipsAndMines) {
    const Object_ID planet = list.Add(Make(Space_Object_Class::Planet, 6, 100, 100, 10));
    const Object_ID torpedo = list.Add(Make(Space_Object_Class::Torpedo, 5, 100, 100, 1));
    list.Add(Make(Space_Object_Class::Nebulae, 8, 100, 100, 50));
    const Object_ID ship = list.Add(Ship_At(300, 300, 2));
    auto mine = std::make_unique<Test_Mine>();
    mine->Set_Position(600, 600, 0);
    mine->Radius = 1;
    mine->Blast_Radius = 30;
    const Object_ID mine_id = list.Add(std::move(mine));
    list.Build_Occupancy_Grid();

    TObject_ID_Array<10> ids;
    int32_t found = -1;
    list.Get_IDs_Near_Point(TD3DVector{100, 100, 0}, found, ids, 1, 1);
    ASSERT_EQ(found, 1);  // neither the torpedo nor the nebula
    EXPECT_EQ(ids[1], planet);
    list.Get_IDs_Near_Point(TD3DVector{625, 600, 0}, found, ids, 0, 0);  // inside the blast radius
    ASSERT_EQ(found, 1);
    EXPECT_EQ(ids[1], mine_id);

    // Get_IDs_Near leaves out the object itself; Collect_IDs_In_Box keeps it.
    TObject_ID_Array<100> near;
    list.Get_IDs_Near(*list.Find_By_ID(ship), near, 20, found);
    EXPECT_EQ(found, 0);
    TWordList box;
    list.Collect_IDs_In_Box(*list.Find_By_ID(ship), box, 20);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box[1], ship);
    // A second call leaves one entry, so the box holds each ID once.
    list.Collect_IDs_In_Box(*list.Find_By_ID(ship), box, 20);
    EXPECT_EQ(box.Count(), 1);  // not twice
    // The torpedo is not in the grid itself, but a query around it still finds the planet.
    list.Get_IDs_Near(*list.Find_By_ID(torpedo), near, 20, found);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(near[1], planet);
}

// 120 ships sit on a 12 x 10 lattice at 10 apart. Each scan stops when its array is full, at 10
// and at 100, and Get_IDs_Near never includes ship 1 itself.
TEST_F(Space_Object_Test, ScansStopAtTheirLimits) {
    for (int i = 0; i < 120; ++i) list.Add(Ship_At(100 + (i % 12) * 10, 100 + (i / 12) * 10, 1));
    list.Build_Occupancy_Grid();
    TObject_ID_Array<10> ten;
    int32_t found = 0;
    list.Get_IDs_Near_Point(TD3DVector{150, 150, 0}, found, ten, 100, 100);
    EXPECT_EQ(found, 10);
    TObject_ID_Array<100> hundred;
    list.Get_IDs_Near(*list.Find_By_ID(1), hundred, 500, found);
    EXPECT_EQ(found, 100);
    for (int32_t k = 1; k <= 100; ++k) EXPECT_NE(hundred[k], 1);
}

// A rebuild keeps path marks unless Show_Path_Grid is on.
TEST_F(Space_Object_Test, ThePathGridIsClearedOnlyWhenShown) {
    list.Grid().Set_Path_Mark(3, 3, 2);
    list.Build_Occupancy_Grid();
    EXPECT_EQ(list.Grid().Path_Mark(3, 3), 2);
    options.Show_Path_Grid = true;
    list.Build_Occupancy_Grid();
    EXPECT_EQ(list.Grid().Path_Mark(3, 3), 0);
}

// The planet at (150, 102) with radius 20 blocks the straight line from (101, 102) to (220, 102).
// The waypoint comes out the same either way, and marks are written only while the path grid is
// shown.
TEST_F(Space_Object_Test, WaypointSearchesMarkThePathGridOnlyWhileItIsShown) {
    list.Add(Make(Space_Object_Class::Planet, 6, 150, 102, 20));  // between the ship and its goal
    auto marks = [&] {
        int32_t n = 0;
        for (int32_t c = 0; c <= 200; ++c)
            for (int32_t r = 0; r <= 200; ++r) n += list.Grid().Path_Mark(c, r) != 0;
        return n;
    };
    double x = 0, y = 0;
    list.Build_Occupancy_Grid();
    list.Get_Next_Waypoint(99, 0, 101, 102, 220, 102, -1, -1, x, y);
    EXPECT_EQ(marks(), 0);
    options.Show_Path_Grid = true;
    list.Build_Occupancy_Grid();
    double shown_x = 0, shown_y = 0;
    list.Get_Next_Waypoint(99, 0, 101, 102, 220, 102, -1, -1, shown_x, shown_y);
    EXPECT_GT(marks(), 10);
    EXPECT_EQ(shown_x, x);
    EXPECT_EQ(shown_y, y);
}

// In an empty system the first try succeeds after exactly two Next(981) draws, which a copy of the
// source advanced twice confirms.
TEST_F(Space_Object_Test, FreePositionsKeepTheirDistanceFromTheEdges) {
    double x = -1, y = -1, z = -1;
    platform::Random_Source before = source;
    EXPECT_TRUE(list.Find_Random_Free_Position(x, y, z, 50));  // an empty system: the first try
    before.Next(981);
    before.Next(981);
    EXPECT_EQ(before.Next_Bits(), source.Next_Bits());
    const Object_ID planet = list.Add(Make(Space_Object_Class::Planet, 6, 5, 5, 30));
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(list.Find_Free_Position_Near_Object(*list.Find_By_ID(planet), 5, x, y, z));
        EXPECT_EQ(z, 0.0);
        EXPECT_GE(x, 10.0);
        EXPECT_GE(y, 10.0);
        EXPECT_LE(x, 990.0);
        EXPECT_FALSE(list.Is_Position_Occupied(x, y, z, 5));
    }
    // The planet sits at (5, 5) with radius 30. A point at (5, 40) with radius 5 is 35 away,
    // exactly 30 + 5, so it is occupied; one at (5, 41) is 36 away and free.
    EXPECT_TRUE(list.Is_Position_Occupied(5, 40, 0, 5));
    EXPECT_FALSE(list.Is_Position_Occupied(5, 41, 0, 5));
    // A system filled by one huge body: nothing is free.
    list.Add(Make(Space_Object_Class::Star, 14, 500, 500, 2000));
    EXPECT_FALSE(list.Find_Random_Free_Position(x, y, z, 1));
    EXPECT_FALSE(list.Find_Free_Position_Near(TD3DVector{500, 500, 0}, 1, 1, x, y, z));
}

}  // namespace
