// The mine: arming, the proximity test for shielded ships and the contact test for the rest, the
// blast on every victim of the step, blinking, spinning, laying and the record.

#include "simulation/weapons/mine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/device/d3d_xfile.h"
#include "engine/device/fake_mesh_device.h"
#include "foundation/matrix_routines.h"
#include "gamedata/xfile_class.h"
#include "platform/math/d3d_math.h"
#include "simulation/effects/explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/temp_folder.h"
#include "weapon_fixture.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;
// Effect type numbers that Add_Effect registers the mine's light and explosion effects under.
constexpr uint8_t Mine_Light_Type = 1;
constexpr uint8_t Mine_Explosion_Type = 3;

class Mine_Test : public weapon_test::Weapon_Fixture {
protected:
    Mine_Test() {
        // The fake device loads mesh files from the fixture folder; the trailing slash is needed
        // because file names are appended to the path.
        mesh_device.path = test_support::Fixture_Path("meshobj").string() + "/";
        definition.Name = "Mine 1";
        definition.Starting_Rotate = {5, 0, 0};
        definition.Starting_Scale = {1, 2, 3};
        definition.Lights = {{2, 0, 0}, {0, 1, 0}};
        // The campaign offers one preset named "Mine 1" that points at definition and mesh, so a
        // mine laid from it copies its rotation, scale and lights.
        campaign.Preset_List.Presets.push_back({"Mine 1", &definition, &mesh});
        Add_Effect(Mine_Light_Type, "Blinking Light Standard", "Yellow Blinking Light", 0, 4, 6, 1);
        Add_Effect(Mine_Explosion_Type, "Mine Explosion", "Mine Blast", 0, 10, 10, 3);
        // "Big Blast" is the weapon's explosion below and is the effect a triggered mine creates.
        Add_Effect(Mine_Explosion_Type, "Big Blast", "Big", 0, 10, 10, 3);
        Add_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    }
    void Load_Mesh() {
        // point_pair.x gives the mesh a radius of 2, which becomes the mine's Radius.
        mesh.SetXFile("point_pair.x");  // radius 2
        ASSERT_TRUE(mesh.Start(mesh_device));
    }
    uint16_t Add_Mine_Weapon(double range, double activation_s) {
        TShip_Component c;
        c.Weapon_Type = 5;
        c.Max_Range = range;
        c.Damage_Point_Blank = 100;
        c.Damage_Dec_Per_10 = 1;
        c.Damage_Type = 3;
        c.Structure = 10;
        // The activation time is in seconds and becomes the mine's Arming_Delay in milliseconds.
        c.Mine_Activation_Time = activation_s;
        c.XFile_Name = "Mine 1";
        c.Explosion_Effect_Name = "Big Blast";
        c.Name = "Limpet";
        return components.Add(c);
    }
    // A mine of that weapon laid by Owner (or by nobody) at X, Y.
    TMine& Mine_At(uint16_t component_id, double x, double y, Object_ID owner = 0) {
        auto mine = std::make_unique<TMine>();
        mine->Set_Position(x, y, 0);
        // Setup reads the weapon by id, so a mine whose weapon is missing falls back to defaults.
        mine->Setup(component_id, owner);
        return Add(std::move(mine));
    }
    // Steps until the mine is armed; the number of steps.
    int Steps_Until_Armed(const TMine& mine) {
        int steps = 0;
        // The cap of 1000 steps keeps a mine that never arms from hanging the test.
        while (!mine.Armed && steps < 1000) {
            Step();
            ++steps;
        }
        return steps;
    }

    TShip_Component_List components;
    Scoped_Singleton<TShip_Component_List> components_singleton{Ship_Component_List, &components};
    test_support::Fake_Mesh_Device mesh_device;
    TWDirect3DxFile mesh;
    TClass_XFile definition;
    test_fakes::Fake_Campaign campaign;
    Scoped_Singleton<TCampaign_Services> campaign_singleton{Campaign, &campaign};
};

TEST_F(Mine_Test, ArmsOnStep126AfterTwoAndAHalfSeconds) {
    const uint16_t weapon = Add_Mine_Weapon(30, 2.5);
    TMine& mine = Mine_At(weapon, 100, 100);
    EXPECT_EQ(mine.Arming_Delay, 2500);
    EXPECT_EQ(mine.Blast_Radius, 30.0);
    // A delay of 2500 is reached after 125 steps of 20 and the mine arms only once the timer
    // passes it, on step 126.
    EXPECT_EQ(Steps_Until_Armed(mine), 126);
}

// The activation time comes from the campaign: a time past what milliseconds in 32 bits hold is
// the longest wait there is, never one that arms the mine at once (it would hit its layer).
TEST_F(Mine_Test, AnActivationTimePast32BitsOfMillisecondsIsTheLongestWait) {
    // 2147484 seconds is 2147484000 ms, just past INT32_MAX (2147483647), so all three times clamp
    // to it.
    for (const double seconds : {1e308, 2147484.0, 1e10}) {
        TMine& mine = Mine_At(Add_Mine_Weapon(30, seconds), 100, 100);
        EXPECT_EQ(mine.Arming_Delay, INT32_MAX) << seconds;
        Step();
        EXPECT_FALSE(mine.Armed) << seconds;
    }
}

TEST_F(Mine_Test, AShieldedShipSetsItOffByProximityAndIsDamagedOnItsShield) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    // The ship is 40 from the mine with size 15, so its shield surface is 25 away, inside the
    // blast radius of 30.
    weapon_test::Target_Ship& ship = Ship_At(140, 100, 15);
    ship.Shield = 0.6;
    ship.Hit_By_Test = false;
    // Owner 77 shows up as the attacker on the damage.
    Mine_At(weapon, 100, 100, 77);
    Step();
    ASSERT_EQ(ship.Damages.size(), 1u);
    EXPECT_EQ(ship.Damages[0].Amount, 97.0) << "damage as at distance 25";
    EXPECT_EQ(ship.Damages[0].Attacker, 77);
    EXPECT_EQ(ship.Damages[0].Type, 3);
    // Blast damage is marked incidental, unlike the beam's direct hit.
    EXPECT_TRUE(ship.Damages[0].Incidental);
    EXPECT_TRUE(ship.Damages[0].On_Target);
    // The damage point is the mine's position, not a point on the ship.
    EXPECT_EQ(ship.Damages[0].Point.x, 100.0f);
    ASSERT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 1);
    auto* flash = static_cast<TShield_Hit*>(First_Of(Space_Object_Class::Shield_Hit));
    EXPECT_EQ(flash->Colour, 0xFF0000u);
    EXPECT_EQ(flash->Target_ID, ship.ID);
    ASSERT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
    EXPECT_EQ(static_cast<TExplosion*>(First_Of(Space_Object_Class::Explosion))->Effect_Index, 3)
        << "the weapon's explosion";
    // The mine removes itself once it has gone off.
    EXPECT_EQ(Count_Of(Space_Object_Class::Mine), 0);
}

TEST_F(Mine_Test, AShieldOfExactlyHalfMakesTheShipAContactVictimDamagedAtItsCentre) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    weapon_test::Target_Ship& ship = Ship_At(110, 100, 15);
    ship.Shield = 0.5;
    ship.Hit_By_Test = false;
    // The ship's size 15 is larger than its distance of 10, so the mine sits inside it.
    TMine& mine = Mine_At(weapon, 100, 100);
    Step(3);
    EXPECT_TRUE(mine.Armed);
    // Because the shield is not above half, the ship is tested by contact, and its hit test says
    // no.
    EXPECT_TRUE(ship.Damages.empty()) << "no vertex within 1.0: no contact";
    ship.Hit_By_Test = true;
    Step();
    ASSERT_EQ(ship.Damages.size(), 1u);
    // Contact damage uses the distance to the centre, 10, giving 100 - 1 = 99.
    EXPECT_EQ(ship.Damages[0].Amount, 99.0) << "damage at the centre distance 10";
    EXPECT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 0);
}

TEST_F(Mine_Test, AShieldedShipOverTheMineTakesPointBlankDamage) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    weapon_test::Target_Ship& ship = Ship_At(105, 100, 15);
    ship.Shield = 1.0;
    Mine_At(weapon, 100, 100);
    Step();
    ASSERT_EQ(ship.Damages.size(), 1u);
    // The ship is 5 from the mine but of size 15, so the distance to its shield is clamped to 0
    // and the damage is the full 100.
    EXPECT_EQ(ship.Damages[0].Amount, 100.0) << "the distance to the shield sphere is never below 0";
}

TEST_F(Mine_Test, TwoVictimsAreBothDamagedBeforeOneExplosion) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    weapon_test::Target_Ship& a = Ship_At(120, 100, 5);
    weapon_test::Target_Ship& b = Ship_At(80, 100, 5);
    a.Shield = b.Shield = 1.0;
    Mine_At(weapon, 100, 100);
    // Both ships are 20 away with size 5, so 15 from their shields, and both are inside the 30
    // radius on the same step.
    Step();
    EXPECT_EQ(a.Damages.size(), 1u);
    EXPECT_EQ(b.Damages.size(), 1u);
    EXPECT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 2);
    // One explosion for the mine however many victims it damages.
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
}

TEST_F(Mine_Test, ObjectsWithoutAHitTestAndMinesWithoutTheirWeaponNeverGoOff) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    auto effect = std::make_unique<test_objects::Test_Object>(Space_Object_Class::Explosion, Space_Object_Type::Explosion);
    // An object whose hit test says no cannot set the mine off, even one unit away.
    effect->Hit_By_Test = false;
    effect->Set_Position(101, 100, 0);
    Add(std::move(effect));
    TMine& mine = Mine_At(weapon, 100, 100);
    Step(3);
    EXPECT_EQ(Count_Of(Space_Object_Class::Mine), 1);

    weapon_test::Target_Ship& ship = Ship_At(100, 101, 5);
    ship.Shield = 1.0;
    // Once the weapon is gone, the armed mine has no damage or radius to act on and stays in
    // place.
    components.Remove(weapon);
    Step(3);
    EXPECT_TRUE(mine.Armed);
    EXPECT_TRUE(ship.Damages.empty());
    EXPECT_EQ(Count_Of(Space_Object_Class::Mine), 1);
}

TEST_F(Mine_Test, ALaidMineOfAMissingWeaponWaitsTwoSecondsWithThePresetOfMineOne) {
    Load_Mesh();
    // Id 99 is not in components, so the mine gets a 2000 ms delay and a blast radius of 0.
    TMine& mine = Mine_At(99, 0, 0);
    EXPECT_EQ(mine.Arming_Delay, 2000);
    EXPECT_EQ(mine.Blast_Radius, 0.0);
    // Preset_Index 1 is the first preset, "Mine 1", which is the only preset the campaign has.
    EXPECT_EQ(mine.Preset_Index, 1);
    EXPECT_EQ(mine.Radius, 2.0);
}

TEST_F(Mine_Test, TheLightIsOnAndOffForTwentySixStepsAtNormalRateAndFourAtEight) {
    const uint16_t weapon = Add_Mine_Weapon(30, 100.0);
    // Time rate 4 gives a blink phase of 26 steps and rate 7 a phase of 4; each pair is a rate and
    // the steps between toggles.
    for (const auto& [rate, phase] : {std::pair{4, 26}, std::pair{7, 4}}) {
        SCOPED_TRACE(rate);
        // The 100 s activation keeps these mines from arming, so only blinking changes Light_On.
        options.Time_Rate = static_cast<uint8_t>(rate);
        TMine& mine = Mine_At(weapon, 100, 100);
        std::vector<int> changes;
        bool last = false;
        for (int s = 1; s <= 3 * phase; ++s) {
            Step();
            if (mine.Light_On != last) changes.push_back(s);
            last = mine.Light_On;
        }
        // The light toggles on, off and on at one, two and three phases.
        EXPECT_EQ(changes, (std::vector<int>{phase, 2 * phase, 3 * phase}));
        // Clearing the list keeps the first mine from stepping alongside the second case.
        list.Clear();
    }
}

TEST_F(Mine_Test, SpinTurnsTheWorldMatrixAndTheLightsFollowIt) {
    Load_Mesh();
    // Zeroing the preset rotation leaves spin as the only turn in the world matrix.
    definition.Starting_Rotate = {0, 0, 0};
    const uint16_t weapon = Add_Mine_Weapon(30, 100.0);
    TMine& mine = Mine_At(weapon, 100, 50);
    mine.Add_Light_Point(2, 0, 0);
    mine.Spin_Z = -0.003;
    mine.Spin_Y = mine.Spin_X = 0.0;
    Step(10);
    // Ten steps of -0.003 accumulate to -0.03.
    EXPECT_NEAR(mine.Get_Rotation_Z(), -0.03, 1e-12);
    mine.Update_World_Matrix();
    TD3DVector light;
    mine.Transform_Point(TD3DVector{2, 0, 0}, light);
    // The expected matrix is built from the same moves and the negative turn, so the light must
    // follow the mine's own matrix.
    TD3DMatrix expected = Identity_Matrix();
    Matrix_Move_Along_Z(expected, 0);
    Matrix_Move_Along_Y(expected, 50);
    Matrix_Move_Along_X(expected, 100);
    Matrix_Rotate_Z_Neg(expected, 0.03);
    TD3DVector want;
    Matrix_Transform_Point(expected, TD3DVector{2, 0, 0}, want);
    EXPECT_NEAR(light.x, want.x, 1e-4);
    EXPECT_NEAR(light.y, want.y, 1e-4);
    // A point 2 along x, turned by 0.03, keeps x at 100 + 2·cos(0.03) and moves off y = 50.
    EXPECT_NEAR(light.x, 100 + 2 * std::cos(0.03), 1e-3);
    EXPECT_GT(std::fabs(light.y - 50), 0.05) << "turned off the x axis";
}

TEST_F(Mine_Test, DrawsTheSharedMeshWithItsOwnMatrixAndShowsItsLightsOnlyWhenDrawnAndOn) {
    Load_Mesh();
    const uint16_t weapon = Add_Mine_Weapon(30, 100.0);
    TMine& mine = Mine_At(weapon, 100, 50);
    mine.Add_Light_Point(2, 0, 0);
    mine.Update_World_Matrix();
    // The mesh is shared by all mines, so its root matrix is saved to check that Render puts it
    // back.
    const TD3DMatrix root_before = mesh.FindFrame("")->GetMatrix();
    mine.Light_On = true;
    // The light becomes a depth-sorted part only after the mine has been drawn.
    EXPECT_FALSE(mine.Is_Depth_Sorted()) << "not drawn yet";
    EXPECT_EQ(mine.Get_Sorted_Part_Count(), 0);
    mine.Render();
    EXPECT_TRUE(mine.Drawn);
    EXPECT_EQ(std::memcmp(&mesh.FindFrame("")->GetMatrix(), &root_before, sizeof root_before), 0)
        << "the shared root matrix is put back";
    EXPECT_GT(mesh_device.d3d.Count_Of(Kind::DrawIndexedPrimitive), 0u);
    EXPECT_TRUE(mine.Is_Depth_Sorted());
    EXPECT_TRUE(mine.Has_Sorted_Parts());
    EXPECT_EQ(mine.Get_Sorted_Part_Count(), 1);
    display.Camera_Position = TD3DVector{102, 50, 10};
    // The light sits at (102, 50, 0), 10 below the camera at (102, 50, 10).
    EXPECT_NEAR(mine.Get_Sorted_Part_Distance(1), 10.0, 1e-3);
    mine.Render_Sorted_Part(1);
    // The light is drawn as a sphere of the effect's size 6.
    EXPECT_EQ(display.Last_Sphere_Radius, 6.0f) << "light size";
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 1u);

    // When spheres are hidden, the mine is not drawn, and so its light has no sorted part either.
    display.Spheres_Visible = false;
    mine.Render();
    EXPECT_FALSE(mine.Drawn);
    EXPECT_FALSE(mine.Has_Sorted_Parts());
}

TEST_F(Mine_Test, WithoutAPresetMeshNothingIsDrawnButItStillTriggers) {
    const uint16_t weapon = Add_Mine_Weapon(30, 0.0);
    TMine& mine = Mine_At(weapon, 100, 100);
    mine.Light_On = true;
    mine.Render();
    EXPECT_FALSE(mine.Drawn);
    // With no mesh loaded, the radius stays 0, but the trigger only needs the blast radius.
    EXPECT_EQ(mine.Radius, 0.0);
    weapon_test::Target_Ship& ship = Ship_At(110, 100, 15);
    ship.Shield = 1.0;
    Step();
    EXPECT_EQ(ship.Damages.size(), 1u);
}

TEST_F(Mine_Test, LayingCopiesThePresetDefinitionAndPlaysTheSound) {
    const uint16_t weapon = Add_Mine_Weapon(30, 2.0);
    weapon_test::Target_Ship& ship = Ship_At(300, 200, 5);
    // Lay_Mine creates the mine at the ship's position with the ship as owner and returns the new
    // mine's id.
    const Object_ID id = Lay_Mine(ship, *components.Get(weapon));
    auto* mine = static_cast<TMine*>(list.Find_By_ID(id));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Displayed_Name, "Limpet");
    EXPECT_EQ(mine->Start_Rotate_X, 5.0);
    EXPECT_EQ(mine->Start_Scale_Z, 3.0);
    EXPECT_EQ(mine->Light_Count, 2);
    // Light arrays start at index 1, so the preset's two light points land at 1 and 2.
    EXPECT_EQ(mine->Light_X[1], 2.0);
    EXPECT_EQ(mine->Light_Y[2], 1.0);
    EXPECT_EQ(mine->Owner_ID, ship.ID);
    EXPECT_EQ(mine->Position.x, 300.0f);
    EXPECT_EQ(mine->Light_Effect_Index, 1) << "mines blink yellow";
    EXPECT_EQ(mine->Light_Size, 6.0);
    ASSERT_EQ(sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Put Down Item In Space");

    // A weapon whose preset the campaign lacks: no starting values, no lights.
    components.Get(weapon)->XFile_Name = "Nowhere";
    auto* bare = static_cast<TMine*>(list.Find_By_ID(Lay_Mine(ship, *components.Get(weapon))));
    EXPECT_EQ(bare->Start_Rotate_X, 0.0);
    EXPECT_EQ(bare->Light_Count, 0);
    EXPECT_EQ(bare->Preset_Index, 0);
}

TEST_F(Mine_Test, TheRecordRoundTripsArmedAsItsTimerSaysAndPutsTheMineBackOnThePlane) {
    const uint16_t weapon = Add_Mine_Weapon(30, 1.0);
    TMine mine;
    mine.Setup(weapon, 12);
    mine.Add_Light_Point(1, 2, 3);
    mine.Add_Light_Point(4, 5, 6);
    mine.Angle_Z = 0.25;
    mine.Spin_X = -0.004;
    mine.Start_Scale_Y = 2.5;
    // World_Matrix, timers and the light state are saved as they are, whatever the mine's
    // position.
    mine.World_Matrix.m[3][0] = 7;
    mine.Blink_Timer = 140;
    mine.Light_On = true;
    mine.Arm_Timer = 1020;
    mine.Armed = true;
    // A z of 3 is saved, but the loaded mine is put back at z = 0.
    mine.Set_Position(10, 20, 3);
    auto copy = Round_Trip(mine);
    EXPECT_EQ(copy->Component_ID, weapon);
    EXPECT_EQ(copy->Owner_ID, 12);
    // The arming delay is not taken from the record but read again from the weapon: 1.0 s gives
    // 1000.
    EXPECT_EQ(copy->Arming_Delay, 1000);
    EXPECT_EQ(copy->Blast_Radius, 30.0);
    EXPECT_TRUE(copy->Armed) << "set up again, and armed as its timer is past the delay";
    EXPECT_EQ(copy->Arm_Timer, 1020);
    EXPECT_EQ(copy->Light_Count, 2);
    EXPECT_EQ(copy->Light_Z[2], 6.0);
    EXPECT_EQ(copy->Angle_Z, 0.25);
    EXPECT_EQ(copy->Spin_X, -0.004);
    EXPECT_EQ(copy->Start_Scale_Y, 2.5);
    EXPECT_EQ(copy->World_Matrix.m[3][0], 7.0f);
    EXPECT_EQ(copy->Blink_Timer, 140);
    EXPECT_TRUE(copy->Light_On);
    EXPECT_EQ(copy->Light_Effect_Index, 1);
    EXPECT_EQ(copy->Position.x, 10.0f);
    EXPECT_EQ(copy->Position.z, 0.0f);

    // Saved before arming, it is armed as play arms it: only once its timer is past the delay (a
    // mine saved on the step its timer reaches the delay arms on the next).
    const struct {
        int32_t timer;
        bool armed;  // as loaded
        int steps;   // until armed
    } cases[] = {{980, false, 2}, {1000, false, 1}, {1001, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        mine.Armed = false;
        mine.Arm_Timer = c.timer;
        auto waiting = Round_Trip(mine);
        EXPECT_EQ(waiting->Armed, c.armed);
        EXPECT_EQ(Steps_Until_Armed(Add(std::move(waiting))), c.steps);
        list.Clear();
    }
}

TEST_F(Mine_Test, ALightCountBeyondTheRecordIsAStreamErrorNotAHugeAllocation) {
    TMine mine;
    TSave_Writer writer = TSave_Writer::In_Memory();
    // A mine record must be written and read between cipher begin calls; the reader sees the same
    // header.
    Cipher_Begin_Write(writer, 3);
    mine.Save_To_Stream(writer);
    std::string bytes = writer.Bytes();
    TSave_Reader whole = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(whole);
    TMine ok;
    EXPECT_NO_THROW(ok.Load_From_Stream(whole));
    // Cutting 12 bytes from the end makes the record shorter than its light count promises, and
    // loading must throw rather than read past the end.
    bytes.resize(bytes.size() - 12);
    TSave_Reader cut = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(cut);
    TMine broken;
    EXPECT_ANY_THROW(broken.Load_From_Stream(cut));
}

}  // namespace
