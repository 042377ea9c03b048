// Cargo pods: putting items into space, the player's pick-up, blinking and beeping, the record.

#include "simulation/effects/cargo.h"

#include <gtest/gtest.h>

#include "engine/device/d3d_xfile.h"
#include "engine/device/fake_mesh_device.h"
#include "gamedata/xfile_class.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "support/temp_folder.h"
#include "weapon_fixture.h"

namespace {

// Effect type under which both blinking-light effects are registered. The pod's light colour picks
// one of them by its index within this type.
constexpr uint8_t Light_Type = 1;

// Pods are made through the same put-down call the game uses and are run by the fixture's Step, so
// pick-up, beeping and blinking all happen in the list's updates.
class Cargo_Pod_Test : public weapon_test::Weapon_Fixture {
protected:
    Cargo_Pod_Test() {
        mesh_device.path = test_support::Fixture_Path("meshobj").string() + "/";
        definition.Name = "Cargo";
        definition.Starting_Rotate = {0, 10, 0};
        definition.Starting_Scale = {2, 2, 2};
        definition.Lights = {{1, 0, 0}};
        // The "Cargo" preset ties a pod's look to this definition and mesh. A new pod takes its
        // starting rotation, scale and light points from here.
        campaign.Preset_List.Presets.push_back({"Cargo", &definition, &mesh});
        // Added in this order, red is effect 1 and blue is effect 2. The light size is the larger
        // of each pair of sizes: 6 for red and 8 for blue, as the put-down and load tests expect.
        Add_Effect(Light_Type, "Blinking Light Standard", "Red Blinking Light", 0, 4, 6, 1);
        Add_Effect(Light_Type, "Blinking Light Standard", "Blue Blinking Light", 0, 8, 6, 1);
        TShip_Component c;
        c.Name = "Crate of Tea";
        c.Structure = 5;
        // The one item that every pod in these tests carries. Pods and holds store this ID.
        item_id = components.Add(c);
    }
    // Player_Ship_ID is shared by the whole game. The value saved when the fixture was built is
    // put back so that one test's player does not carry into the next.
    ~Cargo_Pod_Test() override { Player_Ship_ID = saved_player_; }

    // Pick-up is tried for the ship named by Player_Ship_ID, so this is how a test makes a ship
    // able to collect pods.
    TShip& Player_At(double x, double y, double radius) {
        auto ship = std::make_unique<TShip>();
        ship->Set_Position(x, y, 0);
        ship->Radius = radius;
        TShip& ref = Add(std::move(ship));
        Player_Ship_ID = ref.ID;
        return ref;
    }
    TCargo& Pod_At(const TD3DVector& p, uint8_t colour = 2) {
        // Goes through the game's own put-down routine, which adds the pod to the list and plays
        // the put-down sound. The returned ID is then looked up to reach the new pod.
        const Object_ID id = DisplayInv_Put_Down_In_Space(*components.Get(item_id), nullptr, p, colour, directx.Component(), nullptr);
        return *static_cast<TCargo*>(list.Find_By_ID(id));
    }
    // Items held are the fixed number of cargo positions minus the free ones, so an empty hold
    // gives 0.
    int Cargo_Items(const TShip& ship) const { return TShip::Cargo_Positions - ship.Free_Cargo_Positions(); }

    TShip_Component_List components;
    Scoped_Singleton<TShip_Component_List> components_singleton{Ship_Component_List, &components};
    test_fakes::Fake_Character captain;
    Scoped_Singleton<TCharacter_Services> captain_singleton{Character, &captain};
    test_support::Fake_Mesh_Device mesh_device;
    TWDirect3DxFile mesh;
    TClass_XFile definition;
    test_fakes::Fake_Campaign campaign;
    Scoped_Singleton<TCampaign_Services> campaign_singleton{Campaign, &campaign};
    uint16_t item_id = 0;

private:
    // Read when the fixture is constructed, before any test changes the player.
    Object_ID saved_player_ = Player_Ship_ID;
};

// The position is kept exactly as given. Radius, rotation, scale and the single light come from
// the preset, and the default colour 2 picks the blue light of size 8.
TEST_F(Cargo_Pod_Test, PuttingDownMakesAPodExactlyThereWithThePresetLookAndASound) {
    mesh.SetXFile("point_pair.x");
    ASSERT_TRUE(mesh.Start(mesh_device));
    TCargo& pod = Pod_At(TD3DVector{12.5f, -3.25f, 0});
    EXPECT_EQ(pod.Position.x, 12.5f);
    EXPECT_EQ(pod.Position.y, -3.25f);
    EXPECT_EQ(pod.Component_ID, item_id);
    EXPECT_EQ(pod.Displayed_Name, "Crate of Tea");
    EXPECT_EQ(pod.Radius, 2.0) << "the preset mesh's radius";
    EXPECT_EQ(pod.Start_Rotate_Y, 10.0);
    EXPECT_EQ(pod.Start_Scale_X, 2.0);
    EXPECT_EQ(pod.Light_Count, 1);
    EXPECT_EQ(pod.Light_Effect_Index, 2) << "blue";
    EXPECT_EQ(pod.Light_Size, 8.0);
    ASSERT_EQ(sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Put Down Item In Space");
    EXPECT_EQ(sound.Of_Kind("Play")[0].X, 12.5);
}

// With no preset the pod has index 0, radius 0 and no lights, and Render draws nothing. A player 1
// unit away with radius 20 still collects it on the next step, and the pod leaves the list.
TEST_F(Cargo_Pod_Test, WithoutACargoPresetThePodHasNoLookButCanStillBePickedUp) {
    campaign.Preset_List.Presets.clear();
    TCargo& pod = Pod_At(TD3DVector{0, 0, 0});
    EXPECT_EQ(pod.Preset_Index, 0);
    EXPECT_EQ(pod.Radius, 0.0);
    EXPECT_EQ(pod.Start_Rotate_Y, 0.0);
    EXPECT_EQ(pod.Light_Count, 0);
    pod.Update_World_Matrix();
    pod.Render();
    EXPECT_FALSE(pod.Drawn);
    TShip& ship = Player_At(1, 0, 20);
    Step();
    EXPECT_EQ(Cargo_Items(ship), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Cargo), 0);
}

TEST_F(Cargo_Pod_Test, ThePlayerPicksUpWithinHalfItsRadius) {
    // A radius of 20 gives a reach of 10: a pod 10 units away is collected, and one 10.5 away
    // stays.
    for (const auto& [distance, picked] : {std::pair{10.0f, true}, std::pair{10.5f, false}}) {
        SCOPED_TRACE(distance);
        TShip& ship = Player_At(100, 100, 20);
        Pod_At(TD3DVector{100 + distance, 100, 0});
        // Drops the put-down sound so that only a pick-up sound can be counted.
        sound.Calls.clear();
        Step();
        EXPECT_EQ(Cargo_Items(ship), picked ? 1 : 0);
        EXPECT_EQ(Count_Of(Space_Object_Class::Cargo), picked ? 0 : 1);
        EXPECT_EQ(sound.Of_Kind("Play").size(), picked ? 1u : 0u);
        if (picked) {
            EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Pick Up Item From Space");
        }
        // Empties the list so the next distance starts with no ship and no pod.
        list.Clear();
    }
}

TEST_F(Cargo_Pod_Test, AFullHoldLeavesThePodBeeping) {
    TShip& ship = Player_At(100, 100, 20);
    // Fills every cargo position so the picked-up item has nowhere to go.
    for (int i = 0; i < TShip::Cargo_Positions; ++i) ASSERT_TRUE(ship.Add_Cargo_Item(item_id));
    Pod_At(TD3DVector{100, 100, 0});
    sound.Calls.clear();
    // 200 steps of 20 ms make 4000 ms. The beeps fall at 1520 and 3560 ms, and the next would be
    // at 5600 ms, so there are two.
    Step(200);
    EXPECT_EQ(Count_Of(Space_Object_Class::Cargo), 1);
    EXPECT_EQ(sound.Of_Kind("Play").size(), 2u) << "a beep every 2040 ms";
    EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Cargo Beep");
}

TEST_F(Cargo_Pod_Test, AnAIShipPassingThroughNeverPicksItUp) {
    // The player is 500 units away on each axis, well out of reach of the pod at the origin. Only
    // the AI ship could collect it.
    TShip& player = Player_At(500, 500, 20);
    auto ai = std::make_unique<TShip>();
    ai->AI_Controlled = true;
    ai->Radius = 20;
    TShip& ai_ship = Add(std::move(ai));
    Pod_At(TD3DVector{0, 0, 0});
    Step(5);
    EXPECT_EQ(Count_Of(Space_Object_Class::Cargo), 1);
    EXPECT_EQ(Cargo_Items(ai_ship), 0);
    EXPECT_EQ(Cargo_Items(player), 0);
}

TEST_F(Cargo_Pod_Test, TheFirstBeepComesAfter1520MsAndAfterTenStepsAtRateEight) {
    // At rate 4 a step is 20 ms, so step 76 is the first to reach 1520 ms. At rate 7 a step covers
    // eight times as much, 160 ms, so nine steps give 1440 ms and step 10 gives 1600 ms.
    for (const auto& [rate, step] : {std::pair{4, 76}, std::pair{7, 10}}) {
        SCOPED_TRACE(rate);
        options.Time_Rate = static_cast<uint8_t>(rate);
        TCargo& pod = Pod_At(TD3DVector{0, 0, 0});
        sound.Calls.clear();
        Step(step - 1);
        EXPECT_TRUE(sound.Of_Kind("Play").empty());
        EXPECT_FALSE(pod.Light_On);
        Step();
        EXPECT_EQ(sound.Of_Kind("Play").size(), 1u);
        EXPECT_TRUE(pod.Light_On);
        list.Clear();
    }
}

// On load, the light's colour is kept and its effect index and size are worked out again from it:
// colour 1 gives the red effect, index 1, size 6. The saved z of 6 comes back as 0.
TEST_F(Cargo_Pod_Test, LoadingReDerivesTheLightAndPutsThePodOnThePlane) {
    TCargo pod;
    pod.Set_Contents(item_id, 1);
    pod.Add_Light_Point(1, 2, 3);
    pod.Angle_Y = 0.5;
    pod.Blink_Timer = 300;
    pod.Light_On = true;
    pod.Set_Position(4, 5, 6);
    auto copy = Round_Trip(pod);
    EXPECT_EQ(copy->Component_ID, item_id);
    EXPECT_EQ(copy->Light_Colour, 1);
    EXPECT_EQ(copy->Light_Effect_Index, 1);
    EXPECT_EQ(copy->Light_Size, 6.0);
    EXPECT_EQ(copy->Light_Count, 1);
    EXPECT_EQ(copy->Light_Y[1], 2.0);
    EXPECT_EQ(copy->Angle_Y, 0.5);
    EXPECT_EQ(copy->Blink_Timer, 300);
    EXPECT_TRUE(copy->Light_On);
    EXPECT_EQ(copy->Position.y, 5.0f);
    EXPECT_EQ(copy->Position.z, 0.0f);
}

}  // namespace
