/*
 * Exercises Create_Ship_Object on a campaign loaded by the shared building setup. The first tests
 * cover failed look-ups of the enemy class, its purchase hull and its mesh, and the copying of the
 * caller's names, level, position and flags onto the new ship. The rest cover level clamping and
 * landing-site registration. The fixture routes errors into its own vector through request.Errors,
 * and a returned Object_ID of 0 means no ship was made. The last test applies a mesh description
 * to a planet directly and shows that its points are appended rather than replaced.
 */
#include "simulation/building/ship_creation.h"

#include <gtest/gtest.h>

#include "building_test_setup.h"
#include "gamedata/xfile_class.h"
#include "simulation/stellar/xfile_class_apply.h"
#include "simulation/stellar/planet.h"

namespace {

class Ship_Creation_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body; Shown() supplies the setup's reason.
        ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown();
        setup.campaign.Add_Test_Map("Tarn");
        // Points the request at this fixture's vector so that failure messages can be read back.
        request.Errors = &errors;
    }

    building_test::Building_Setup setup;
    std::vector<std::string> errors;
    TShip_Creation request;
};

TEST_F(Ship_Creation_Test, LookUpFailuresMakeNoShipAndSayWhy) {
    struct Case {
        const char* enemy;
        const char* message;
    };
    // Each case stops at a different look-up: the enemy class itself, the purchase hull it names,
    // and that hull's mesh entry.
    const Case cases[] = {
        {"Nobody", "Could not locate Enemy Class: Nobody"},
        {"Orphan", "Could not locate Enemy Class - Enemy Ship Purchase Class Name: No Such Hull"},
        {"Ghost", "Could not locate SpaceObjects_XFiles: Missing Mesh"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that exactly one message per failed call can be checked.
        errors.clear();
        request.Enemy_Class_Name = c.enemy;
        EXPECT_EQ(Create_Ship_Object(request, setup.campaign), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.message);
    }
    // None of the failed calls leaves an object behind in the list.
    EXPECT_EQ(setup.list.Count(), 0);
    request.Errors = nullptr;  // spawns pass no list
    // The last case, Ghost, still fails and returns 0 when no error list is given.
    EXPECT_EQ(Create_Ship_Object(request, setup.campaign), 0);
}

TEST_F(Ship_Creation_Test, NamesLevelAndPlaceAreTheCallers) {
    request.Enemy_Class_Name = "pirate cutter";
    request.Level = 6;
    request.Object_Name = "Guard";
    request.Ship_Name = "Nightjar";
    request.Captain_Name = "Vell";
    request.Description = "Watches the gate";
    request.X = 120;
    request.Y = 340;
    request.Z = 5;
    request.Dynamic = true;
    const Object_ID id = Create_Ship_Object(request, setup.campaign);
    ASSERT_NE(id, 0);
    const TShip& ship = *setup.Ship(id);
    EXPECT_EQ(ship.Level, 6);
    EXPECT_EQ(ship.Name, "Guard");
    // The request has no Displayed_Name, so the enemy class's own displayed name is used.
    EXPECT_EQ(ship.Displayed_Name, "The Pirate Cutter");
    EXPECT_EQ(ship.Ship_Name, "Nightjar");
    EXPECT_EQ(ship.Captain_Name, "Vell");
    EXPECT_EQ(ship.Description, "Watches the gate");
    EXPECT_EQ(ship.Position.x, 120);
    EXPECT_EQ(ship.Position.y, 340);
    EXPECT_EQ(ship.Position.z, 5);
    EXPECT_TRUE(ship.Dynamic);
    EXPECT_FALSE(ship.Invulnerable);

    // A non-empty Displayed_Name overrides the class's, and Invulnerable is copied onto the ship.
    request.Displayed_Name = "Gate Warden";
    request.Invulnerable = true;
    const TShip& second = *setup.Ship(Create_Ship_Object(request, setup.campaign));
    EXPECT_EQ(second.Displayed_Name, "Gate Warden");
    EXPECT_TRUE(second.Invulnerable);
}

TEST_F(Ship_Creation_Test, LevelsBeyondSixteenBitsAreClamped) {
    request.Enemy_Class_Name = "Scout";
    request.Level = 70000;
    // 70000 does not fit in 16 bits and is clamped to 65535, the largest unsigned 16-bit value.
    EXPECT_EQ(setup.Ship(Create_Ship_Object(request, setup.campaign))->Level, 65535);
}

TEST_F(Ship_Creation_Test, OnlyMapShipsWithALandingSiteAreRegistered) {
    request.Enemy_Class_Name = "Scout";
    request.Landing_Site_Name = "Dock";
    // Map number 0 marks a spawned ship, and it registers nothing even when it names a landing
    // site.
    request.Map_Number = 0;  // a spawned ship
    ASSERT_NE(Create_Ship_Object(request, setup.campaign), 0);
    EXPECT_TRUE(setup.campaign.Registrations.empty());
    request.Map_Number = 1;
    request.Object_Name = "Station";
    const Object_ID id = Create_Ship_Object(request, setup.campaign);
    ASSERT_EQ(setup.campaign.Registrations.size(), 1u);
    const auto& r = setup.campaign.Registrations[0];
    EXPECT_TRUE(r.Is_Site);
    EXPECT_EQ(r.ID, id);
    // A ship site registers with class ID 4, the request's object name and an empty colony type.
    EXPECT_EQ(r.Class_ID, 4);
    EXPECT_EQ(r.Name, "Station");
    EXPECT_EQ(r.Colony_Type, "");
    EXPECT_EQ(r.Landing_Site_Name, "Dock");
}

TEST(Apply_XFile_Class, PointsAreAppendedInFileOrder) {
    TClass_XFile d;
    d.Base_Model_Radius = 4.5;
    d.Starting_Scale = {1, 2, 3};
    d.Rotation_Speed = 0.25;
    d.Explosion_Effect = "Blast";
    // Point i sits at x = i with bounds (i-1)*900 and i*900, which the loop below reads back.
    d.Firing_Points = {{1, 0, 0, 0, 900}, {2, 0, 0, 900, 1800}, {3, 0, 0, 1800, 2700}};
    d.Engine_Points = {{0, -1, 0, TD3DVector{0.5f, 0, 0}, 0xFF00FF, 1.5}};
    d.Lights = {{0, 1, 0}, {0, 2, 0}};
    TPlanet obj;
    Apply_XFile_Class(obj, d);
    EXPECT_DOUBLE_EQ(obj.Base_Model_Radius, 4.5);
    EXPECT_DOUBLE_EQ(obj.Starting_Scale_Y, 2);
    EXPECT_DOUBLE_EQ(obj.Rotation_Speed, 0.25);
    EXPECT_EQ(obj.Explosion_Effect, "Blast");
    ASSERT_EQ(obj.Get_Firing_Point_Count(), 3);
    // Firing points are read back by 1-based index, in the order they were given.
    for (uint16_t i = 1; i <= 3; ++i) {
        TD3DVector p;
        uint16_t a = 0, b = 0;
        obj.Get_Firing_Point(i, p, a, b);
        EXPECT_EQ(p.x, i);
        EXPECT_EQ(a, (i - 1) * 900);
        EXPECT_EQ(b, i * 900);
    }
    EXPECT_EQ(obj.Get_Engine_Point_Count(), 1);
    EXPECT_EQ(obj.Get_Light_Point_Count(), 2);
    // A second apply adds three more points, 3 + 3 = 6, instead of replacing the first set.
    Apply_XFile_Class(obj, d);
    EXPECT_EQ(obj.Get_Firing_Point_Count(), 6);
}

}  // namespace
