/*
 * Tests how a ship turns cargo into space objects. Mines can be laid through Use_Item or the AI's
 * Lay_Mine_At_Target, and fighters launched through Use_Item, Launch_Fighter or
 * Launch_Fighter_At_Target. Each fixture loads two cargo entries that differ only in XFile_Name:
 * one can become an object and one cannot. The flag that allows launching is set only after
 * loading. The tests then check what is left in the hold, what was added to the object list, the
 * sounds played and the AI timers.
 */
#include <gtest/gtest.h>

#include "ai_world.h"
#include "building_test_setup.h"
#include "simulation/effects/effect_types.h"
#include "simulation/weapons/mine.h"

namespace {

using ship_test::Make_Component;
using ship_test::With_Effect;

// Walks the list from index 1 through Count inclusive and adds 1 for each object whose class id
// matches, since the bool converts to 0 or 1.
int32_t Count_Class(const TSpace_Object_List& list, uint8_t class_id) {
    int32_t n = 0;
    for (int32_t i = 1; i <= list.Count(); ++i) n += list.Get_By_Index(i)->Get_Class_ID() == class_id;
    return n;
}

// The preset name "mine 1" differs from the XFile_Name "Mine 1" only in case, and the first test
// expects that mine to be laid, so the lookup is expected to ignore case.
class Mine_Launch : public testing::Test {
protected:
    Mine_Launch() {
        TShip_Component mine = Make_Component("Mine", 10);
        mine.Weapon_Type = 5;
        mine.XFile_Name = "Mine 1";
        mine_id = layer.Add_New_Cargo_Component(mine);
        mine.XFile_Name = "Nothing Like It";
        odd_id = layer.Add_New_Cargo_Component(mine);
        sys.Campaign_Fake.Preset_List.Presets.push_back({"mine 1", nullptr, nullptr});
        layer.Lays_Mines = true;  // after the recalculations of the loading
    }
    ai_test::System sys;
    // This reference is bound while members are built, so sys has to be declared above it: members
    // are initialized in declaration order.
    TShip& layer = sys.Add_Ship(400, 300, 1);
    uint16_t mine_id = 0;
    uint16_t odd_id = 0;
};

TEST_F(Mine_Launch, A_Mine_With_Its_Preset_Is_Laid_Where_The_Ship_Is) {
    // A successful use takes one of the two entries out of the hold, appends one mine owned by the
    // layer at its position, and plays exactly one sound.
    EXPECT_TRUE(layer.Use_Item(mine_id, 1));
    EXPECT_EQ(layer.Inventory->Count(), 1);
    ASSERT_EQ(Count_Class(sys.List, Space_Object_Class::Mine), 1);
    const auto* mine = dynamic_cast<const TMine*>(sys.List.Get_By_Index(sys.List.Count()));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Owner_ID, layer.ID);
    EXPECT_EQ(mine->Component_ID, mine_id);
    EXPECT_EQ(mine->Position, layer.Position);
    ASSERT_EQ(sys.Sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sys.Sound.Of_Kind("Play")[0].Name, "Put Down Item In Space");
}

TEST_F(Mine_Launch, A_Mine_Without_A_Preset_Stays_In_The_Hold) {
    // A failed use leaves both entries in the hold, adds no mine and makes no sound call of any
    // kind.
    EXPECT_FALSE(layer.Use_Item(odd_id, 2));
    EXPECT_EQ(layer.Inventory->Count(), 2);
    EXPECT_EQ(Count_Class(sys.List, Space_Object_Class::Mine), 0);
    EXPECT_TRUE(sys.Sound.Calls.empty());
}

TEST_F(Mine_Launch, The_AI_Lays_Its_First_Mine_Behind_It) {
    // The target sits 50 units from the layer along y.
    TShip& target = sys.Add_Ship(400, 250, 3);
    layer.AI_Target_ID = target.ID;
    // The first entry, mine_id, is the one laid, so odd_id is all that remains at index 1 of the
    // hold.
    layer.Lay_Mine_At_Target(2001);
    EXPECT_EQ(Count_Class(sys.List, Space_Object_Class::Mine), 1);
    ASSERT_EQ(layer.Inventory->Count(), 1);
    EXPECT_EQ(layer.Inventory->Get_Component_ID(1), odd_id);
    // The next one has no preset: nothing is laid and it stays.
    layer.Lay_Mine_At_Target(2001);
    EXPECT_EQ(Count_Class(sys.List, Space_Object_Class::Mine), 1);
    EXPECT_EQ(layer.Inventory->Count(), 1);
    // After the failed attempt, the test expects Mine_Timer to still read 0.
    EXPECT_EQ(layer.Mine_Timer, 0);
}

// Builds an AI-controlled Vossk carrier at (300, 300) that holds two level-3 unit components.
// "Scout" can be built into a fighter and "Nobody" cannot.
class Fighter_Launch : public testing::Test {
protected:
    Fighter_Launch() {
        auto ship = std::make_unique<TShip>();
        ship->AI_Controlled = true;
        ship->Race_Name = "Vossk";
        ship->Set_Position(300, 300, 0);
        carrier = ship.get();
        // carrier keeps pointing at the same TShip after the move, because moving the unique_ptr
        // hands over ownership without moving the object.
        setup.list.Add(std::move(ship));
        TShip_Component wing = With_Effect(Make_Component("Wasp Wing", 10), Effect::Is_Unit, 1);
        wing.XFile_Name = "Scout";
        wing.Level = 3;
        wing_id = carrier->Add_New_Cargo_Component(wing);
        wing.XFile_Name = "Nobody";
        ghost_id = carrier->Add_New_Cargo_Component(wing);
        carrier->Fighter_Capacity = 2;  // after the recalculations of the loading
    }
    building_test::Building_Setup setup;
    TShip* carrier = nullptr;
    uint16_t wing_id = 0;
    uint16_t ghost_id = 0;
};

TEST_F(Fighter_Launch, A_Launched_Fighter_Joins_Its_Carrier) {
    ASSERT_TRUE(carrier->Use_Item(wing_id, 1)) << setup.Shown();
    ASSERT_EQ(carrier->Launched_Fighter_Count(), 1);
    // Launched_Fighters is indexed from 1, like the inventory.
    const TShip* fighter = setup.Ship(carrier->Launched_Fighters[1]);
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(fighter->Is_Fighter);
    EXPECT_EQ(fighter->Carrier_ID, carrier->ID);
    EXPECT_EQ(fighter->Fighter_Component_ID, wing_id);
    EXPECT_EQ(fighter->Leader_ID, carrier->ID);
    EXPECT_EQ(fighter->Ship_Name, "Fighter 1");
    // The fighter takes its level from the component, and its race, position and leader from the
    // carrier.
    EXPECT_EQ(fighter->Level, 3);
    EXPECT_EQ(fighter->Race_Name, "Vossk");
    EXPECT_EQ(fighter->Position, carrier->Position);
    ASSERT_EQ(carrier->Inventory->Count(), 1);
    EXPECT_EQ(carrier->Inventory->Get_Component_ID(1), ghost_id);
}

TEST_F(Fighter_Launch, A_Fighter_That_Cannot_Be_Made_Stays_In_The_Hold) {
    EXPECT_FALSE(carrier->Use_Item(ghost_id, 2));
    EXPECT_EQ(carrier->Launched_Fighter_Count(), 0);
    EXPECT_EQ(carrier->Inventory->Count(), 2);
    // The AI's launch keeps it too.
    const Object_ID enemy = carrier->ID;  // any object within reach will do
    carrier->AI_Target_ID = enemy;
    // Removing index 1 leaves only ghost_id in the hold, so the AI launch can only try the fighter
    // that cannot be made.
    carrier->Inventory->Delete_Index(1);
    carrier->Launch_Fighter_At_Target(2001);
    EXPECT_EQ(carrier->Launched_Fighter_Count(), 0);
    EXPECT_EQ(carrier->Inventory->Count(), 1);
    EXPECT_EQ(carrier->Attack_Timer, 0);
}

TEST_F(Fighter_Launch, A_Full_Carrier_Launches_No_More) {
    carrier->Fighter_Capacity = 1;
    ASSERT_TRUE(carrier->Use_Item(wing_id, 1)) << setup.Shown();
    // With capacity 1 and one fighter already out, both the direct launch and Use_Item are
    // refused.
    EXPECT_FALSE(carrier->Launch_Fighter(*setup.components.Get(ghost_id)));
    EXPECT_FALSE(carrier->Use_Item(ghost_id, 2));
    EXPECT_EQ(carrier->Launched_Fighter_Count(), 1);
}

TEST_F(Fighter_Launch, The_AI_Launches_One_Fighter_Every_Two_Seconds_At_A_Near_Target) {
    auto enemy = std::make_unique<TShip>();
    enemy->Set_Position(400, 300, 0);
    TShip& target = *enemy;
    setup.list.Add(std::move(enemy));
    carrier->AI_Target_ID = target.ID;
    // 2000 ms alone launches nothing at a target 100 away. Adding 20 more, 2020 ms in all,
    // launches the first fighter.
    carrier->Launch_Fighter_At_Target(2000);
    EXPECT_EQ(carrier->Launched_Fighter_Count(), 0);
    carrier->Launch_Fighter_At_Target(20);
    ASSERT_EQ(carrier->Launched_Fighter_Count(), 1);
    EXPECT_EQ(carrier->Inventory->Get_Component_ID(1), ghost_id);
    target.Set_Position(421, 300, 0);  // 121 away
    carrier->Launch_Fighter_At_Target(2001);
    // The timer reads exactly this call's 2001 ms: the earlier launch left it at zero and the
    // target 121 away got no launch.
    EXPECT_EQ(carrier->Attack_Timer, 2001);
}

}  // namespace
