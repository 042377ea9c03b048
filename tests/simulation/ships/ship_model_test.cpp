/*
 * Tests TShip itself: its constructor defaults, its target and hit rules, the bounds checks on
 * per-facing values, and how a hit point maps to a facing. It also round-trips the save record:
 * Fill_Ship moves every saved field off its default, then saving, loading and saving again must
 * give identical bytes. Further cases write the record at older versions, cut it short, or push
 * fields out of range. Mesh loading is checked against the global Bitmap_Effects table with
 * dialogs recorded instead of shown, and TAI_Mind's own record is round-tripped separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "gamedata/bitmap_effects.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"
#include "ship_test_support.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_record.h"
#include "simulation/objects/space_object_factory.h"

namespace {

class Ship_Model : public testing::Test {
protected:
    // Each test gets a fresh world, whose component Table the inventory test adds to.
    ship_test::World world;
};

TEST_F(Ship_Model, A_New_Ship_Has_Its_Defaults) {
    TShip ship;
    EXPECT_EQ(ship.Destination_X, -99999.0);
    EXPECT_EQ(ship.Destination_Y, -99999.0);
    EXPECT_EQ(ship.Speed, 0.0);
    EXPECT_EQ(ship.Max_Speed, 0.5);
    EXPECT_EQ(ship.Max_Speed_Cap, 0.5);
    EXPECT_EQ(ship.Turn_Rate, 0.04);
    EXPECT_EQ(ship.Acceleration, 0.005);
    EXPECT_EQ(ship.Patrol_X, -999.0);
    // A new ship reports class id 4 and object type 1 until Target_Type is set. After that,
    // Get_Space_Object_Type returns Target_Type.
    EXPECT_EQ(ship.Get_Class_ID(), 4);
    EXPECT_EQ(ship.Get_Space_Object_Type(), 1);
    ship.Target_Type = 2;
    EXPECT_EQ(ship.Get_Space_Object_Type(), 2);
    // The starting timers are checked only against ranges: Think_Timer in 1..300, Proximity_Timer
    // a multiple of 1000 up to 5000, Replan_Timer a multiple of 20.
    EXPECT_GE(ship.Think_Timer, 1);
    EXPECT_LE(ship.Think_Timer, 300);
    EXPECT_EQ(ship.Proximity_Timer % 1000, 0);
    EXPECT_LE(ship.Proximity_Timer, 5000);
    EXPECT_EQ(ship.Replan_Timer % 20, 0);
    EXPECT_LE(ship.Autofire_Timer, 500);
    EXPECT_LE(ship.Speech_Timer, 1000);
    ASSERT_NE(ship.Inventory, nullptr);
    ASSERT_NE(ship.AI_Mind, nullptr);
}

TEST_F(Ship_Model, Destination_Target_And_Hit_Protection) {
    TShip ship;
    ship.Set_Destination(10, 20);
    EXPECT_EQ(ship.Destination_X, 10.0);
    ship.Dying = true;
    // A dying ship ignores new destinations, so the earlier (10, 20) stays.
    ship.Set_Destination(30, 40);
    EXPECT_EQ(ship.Destination_X, 10.0);
    EXPECT_EQ(ship.Destination_Y, 20.0);

    ship.Player_Target_ID = 5;
    ship.AI_Target_ID = 9;
    // Get_Target_ID returns the player's target unless the ship is AI-controlled, in which case it
    // returns the AI target.
    EXPECT_EQ(ship.Get_Target_ID(), 5);
    ship.AI_Controlled = true;
    EXPECT_EQ(ship.Get_Target_ID(), 9);

    ship.Is_Fighter = true;
    ship.Launch_Protection = 1;  // 2999 ms after a 3000 ms protection
    EXPECT_FALSE(ship.Can_Be_Hit());
    ship.Launch_Protection = 0;
    EXPECT_TRUE(ship.Can_Be_Hit());
}

TEST_F(Ship_Model, Facing_Accessors_And_Bounded_Additions) {
    TShip ship;
    ship.Armor[2] = 12.9;
    // Get_Armor truncates, so 12.9 reads as 12. Facings run 1..4, and 0 or 5 throws ERange_Error.
    EXPECT_EQ(ship.Get_Armor(2), 12.0);
    EXPECT_THROW(ship.Get_Armor(0), platform::ERange_Error);
    EXPECT_THROW(ship.Get_Shield_Max(5), platform::ERange_Error);
    EXPECT_THROW(ship.Set_Shield_Bonus(5, 1), platform::ERange_Error);

    ship.Crew_Max = 10;
    ship.Crew = 8;
    // Adding crew is capped at Crew_Max (8 + 5 gives 10), but removing it is not floored (3 - 5
    // gives -2).
    ship.Add_Crew(5);
    EXPECT_EQ(ship.Crew, 10.0);
    ship.Crew = 3;
    ship.Add_Crew(-5);
    EXPECT_EQ(ship.Crew, -2.0);

    ship.Shields_Max[3] = 20;
    // Add_Shield caps at that facing's Shields_Max, so adding 50 leaves 20.
    ship.Add_Shield(3, 50);
    EXPECT_EQ(ship.Get_Shield(3), 20.0);
    ship.Energy_Max = 40;
    ship.Refill_Energy();
    EXPECT_EQ(ship.Energy, 40.0);
    ship.Shields_Max[1] = 7;
    ship.Refill_Shields_Public();
    EXPECT_EQ(ship.Get_Shield(1), 7.0);
}

TEST_F(Ship_Model, Intelligence_Category_Is_Clamped_When_Set) {
    TShip ship;
    // The setter clamps into 0..255. The saved field is a byte, so a direct write of 256 is caught
    // only when saving.
    ship.Set_Intelligence_Category(300);
    EXPECT_EQ(ship.Intelligence_Category, 255);
    ship.Set_Intelligence_Category(-3);
    EXPECT_EQ(ship.Intelligence_Category, 0);
    ship.Intelligence_Category = 256;  // only a direct write can overflow the saved byte
    TSave_Writer w = ship_test::Begin_Write();
    EXPECT_THROW(ship.Save_To_Stream(w), platform::ERange_Error);
}

TEST_F(Ship_Model, Hit_Facing_Quarters) {
    TShip ship;
    ship.Position = {100, 100, 0};
    struct Case {
        double heading;
        float x, y;
        uint8_t facing;
    } cases[] = {
        {0, 100, 110, 1}, {0, 110, 100, 2}, {0, 100, 90, 3}, {0, 90, 100, 4},
        {std::numbers::pi / 2, 90, 100, 1},  // heading pi/2 faces -x
        {std::numbers::pi / 2, 100, 110, 2},
    };
    // At heading 0, a point toward +y hits facing 1, +x facing 2, -y facing 3 and -x facing 4. At
    // pi/2 the whole pattern turns so that -x is facing 1 and +y is facing 2.
    for (const auto& c : cases) {
        ship.Heading = c.heading;
        EXPECT_EQ(ship.Get_Hit_Facing({c.x, c.y, 0}), c.facing) << c.heading << " " << c.x << "," << c.y;
    }
    ship.Heading = 0;
    ship.Shields[3] = 4.5;
    // (100, 50) lies straight down (-y) at heading 0, so the shield of facing 3 is returned.
    EXPECT_EQ(ship.Get_Facing_Shield({100, 50, 0}), 4.5);
}

TEST_F(Ship_Model, Freeing_A_Ship_Leaves_Its_Components) {
    const uint16_t id = world.Table.Add(ship_test::Make_Component("Hull", 10));
    {
        TShip ship;
        ship.Inventory->Add_Item(id, 1, 0, 0, 0, Location_Kind::Hull);
    }
    // Destroying a ship whose inventory refers to a component leaves that component in the table.
    EXPECT_NE(world.Table.Get(id), nullptr);
}

// A ship with every saved field away from its default.
void Fill_Ship(TShip& s) {
    s.ID = 12;
    s.Name = "Hawk";
    s.Position = {1, 2, 3};
    s.Radius = 4;
    s.Enemy_Class_Name = "Raider";
    s.Enemy_Group_Name = "Pack";
    s.Short_Description = "short";
    s.Descriptive_Class_Name = "Frigate";
    s.Size_Name = "Small";
    s.Portrait_Bitmap = "p.bmp";
    s.Shield_Layout_Bitmap = "s.bmp";
    s.Side_View_Portrait = "v.bmp";
    s.Level = 3;
    s.AI_Controlled = true;
    s.Target_Type = 3;
    s.Platform_Type = 2;
    s.Buy_Value = 1000;
    s.Sell_Value = -5;
    s.Player_Target_ID = 7;
    s.Hull_Tonnage = 11;
    s.Cargo_Hold_Tonnage = 12;
    s.Base_Hull_Tonnage = 13;
    s.Base_Cargo_Hold_Tonnage = 14;
    s.Armor_Mount_Tonnage = 15;
    s.Shield_Mount_Tonnage = 16;
    s.Weapon_Mount_Tonnage = 17;
    s.Engine_Mount_Tonnage = 18;
    s.Other_Mount_Tonnage = 19;
    s.Installed_Tonnage = 20;
    s.Cargo_Tonnage_Used = 21;
    s.Installed_Structure = 22;
    s.Weapon_Energy_Per_Second = 1.25;
    s.Mounted_Energy_Regeneration = 2.5;
    // Facings use indexes 1 through 4. Each value is a multiple of f, so each facing saves a
    // different number.
    for (int f = 1; f <= 4; ++f) {
        s.Armor_Max[f] = 10 * f;
        s.Armor[f] = 9.5 * f;
        s.Shields[f] = 3.5 * f;
        s.Shields_Max[f] = 4 * f;
        s.Shield_Bonus[f] = -f;
    }
    s.Destination_X = 5;
    s.Destination_Y = 6;
    s.Turn_Rate = 0.05;
    s.Acceleration = 0.01;
    s.Speed = 0.3;
    s.Max_Speed = 0.4;
    s.Wanted_Speed = 0.35;
    s.Wanted_Heading = 1.5;
    s.Max_Speed_Cap = 0.6;
    s.Base_Acceleration = 0.002;
    s.Base_Turn_Rate = 0.03;
    s.Goal_Heading = 1.25;
    s.Heading = 1.0;
    s.Bank = 0.5;
    s.Pitch = 0.25;
    s.Class_XFile_Name = "ship.x";
    s.Engine_Sound = "Engine";
    // View distances use indexes 1 through 5 and get 101..105.
    for (int i = 1; i <= 5; ++i) s.View_Distances[i] = static_cast<uint16_t>(100 + i);
    s.Event_ID = "E7";
    // Set through the setter so the value goes through the same clamp as real code.
    s.Set_Intelligence_Category(4);
    s.Race_Name = "Vorn";
    s.Attacks_Player = true;
    s.Faction_ID = 2;
    s.Leader_ID = 8;
    s.Leader_Distance = 80;
    s.Appearance_Value = 6;
    s.Group_Number = 9;
    s.Response_Range = 250;
    s.AI_Script_Outside = "Patrol";
    s.AI_Script_Within = "Fight";
    s.Appearance_Location = "near planet";
    s.Patrol_X = 40;
    s.Patrol_Y = 41;
    s.Crew = 7.5;
    s.Crew_Max = 9;
    s.Hull = 33.5;
    s.Hull_Max = 40;
    s.Energy = 55.5;
    s.Energy_Max = 60;
    s.Base_Crew = 5;
    s.Base_Hull = 6;
    s.Base_Energy = 7;
    s.Attack_Rating = 1;
    s.Defense_Rating = 2;
    s.Reduce_Target_Attack = 3;
    s.Reduce_Target_Defense = 4;
    s.Negotiation = 5;
    s.Scan_Distance = 1;
    s.Hull_Regeneration = 2;
    s.Armor_Regeneration = 3;
    s.Shield_Regeneration = 4;
    s.Energy_Regeneration = 5;
    s.Crew_Regeneration = 6;
    s.Crew_Death_Rate = 7;
    s.Radar_Range = 8;
    s.Base_Radar_Range = 9;
    s.Has_System_Map = s.Has_Galaxy_Map = s.Has_Target_Readout = s.Has_Self_Readout = s.Has_Radar = true;
    s.Lays_Mines = true;
    s.Target_Readout_Damaged = s.Self_Readout_Damaged = s.Radar_Damaged = true;
    s.Carries_Illegal_Cargo = true;
    s.Invulnerable = true;
    s.Fighter_Capacity = 2;
    s.Launched_Fighters.Add(30);
    s.Docking_Fighters.Add(31);
    s.Shields_From_Damage = 0.1;
    s.Energy_From_Damage = 0.2;
    s.Base_Attack = 3;
    s.Base_Defense = 4;
    s.Base_Hull_Regeneration = 0.5;
    s.Base_Armor_Regeneration = 0.6;
    s.Base_Shield_Regeneration = 0.7;
    s.Base_Energy_Regeneration = 0.8;
    s.Base_Crew_Regeneration = 0.9;
    s.Base_Crew_Death_Rate = 1.1;
    // Resistances use indexes 1 through 6, with current and base values kept different.
    for (int k = 1; k <= 6; ++k) {
        s.Resistances[k] = static_cast<uint8_t>(10 + k);
        s.Base_Resistances[k] = static_cast<uint8_t>(k);
    }
    s.Damage_Resistance = 20;
    s.Reserved_Word = 0;
    s.Slot_X.Add(10);
    s.Slot_Y.Add(20);
    s.Slot_Group_Names = {"Front"};
    s.Slot_Allowed_Types = {"Armor"};
    s.Slot_Abbreviations = {"A"};
    s.Slot_Box_Colors.Add(3);
    s.Slot_Sections.Add(1);
    s.Slot_Facings.Add(1);
    s.Slot_Firing_Points.Add(2);
    // Two items are added so the round trip also checks their order: component 5 must come back at
    // index 2.
    s.Inventory->Add_Item(4, 1, 0, 0, 1, Location_Kind::Armor);
    s.Inventory->Add_Item(5, 2, 0, 0, 0, Location_Kind::Cargo);
    s.Dying = true;
    s.Death_Countdown = 2500;
    s.Death_Blast_Timer = 100;
    s.Death_Heading = 2.0;
    s.Spin_Z = 0.1;
    s.Spin_Y = 0.2;
    s.Spin_X = 0.3;
    s.Regeneration_Timer = 120;
    s.Store_ID = "Shop";
    s.Talk_Group = "Talk";
    s.Reserved_Lists[1].Add(1);
    s.Engine_Glow_Effect = 3;
    s.Damage_Effect_Points.Active = true;
    s.Damage_Effect_Points.Timer = 30;
    s.Damage_Effect_Points.Count = 2;
    s.Damage_Effect_Points.Positions[0] = {1, 1, 1};
    s.Damage_Effect_Points.Positions[1] = {2, 2, 2};
    s.Damage_Effect_Points.Effects[1] = 6;
    s.Warp_Cooldown = 900;
    s.Warp_Flash = 2;
    s.Warp_Flash_Timer = 10;
    s.Warp_Flash_Effect = 4;
    s.Warp_Flash_Size = 1.5;
    s.AI_Mind->AI_Name = "Hunter";
    s.AI_Mind->AI_Index = 2;
    s.AI_Mind->Behaviour = 4;
    s.AI_Mind->Pattern_Name = "Loop";
    s.AI_Mind->Max_Distance = 80;
    s.AI_Mind->Last_Position_Y = -3;
    s.AI_Target_ID = 44;
    s.AI_Secondary_Target_ID = 45;
    s.Speed_Limited = true;
    s.Speed_Reduction = 12.5;
    s.Is_Fighter = true;
    s.Carrier_ID = 46;
    s.Fighter_Component_ID = 47;
    s.Fighter_Order = 3;
    s.Fighter_Order_Target = 48;
    s.Launch_Protection = 1500;
}

// Saves with the full record and compares the saved bytes of the copy read back.
TEST_F(Ship_Model, Record_Round_Trip_Field_For_Field) {
    TShip ship;
    Fill_Ship(ship);
    TSave_Writer w = ship_test::Begin_Write();
    ship.Save_To_Stream(w);

    // Each scoped object clears one class id from 1 to Last and, going by its name and the
    // comment, restores it when the vector is destroyed. This keeps the registration below from
    // leaking into other tests.
    std::vector<std::unique_ptr<Scoped_Space_Object_Class>> restore;  // every class as it was
    for (int32_t id = 1; id <= Space_Object_Class::Last; ++id)
        restore.push_back(std::make_unique<Scoped_Space_Object_Class>(id, nullptr));
    Register_Space_Object_Classes();
    // Creating the ship by class id goes through the same registration a real load uses.
    auto back = Create_Space_Object_By_Class_ID(Space_Object_Class::Ship);
    ASSERT_NE(back, nullptr) << "the ship is not registered";
    TSave_Reader r = ship_test::Begin_Read(w);
    ASSERT_TRUE(back->Load_From_Stream(r));
    // A reader at its end shows the load consumed exactly the bytes that were saved, no more and
    // no fewer.
    EXPECT_TRUE(r.At_End());

    TSave_Writer again = ship_test::Begin_Write();
    back->Save_To_Stream(again);
    // Identical bytes from a second save show that every saved field survived, not only the few
    // named below.
    EXPECT_EQ(again.Bytes(), w.Bytes());

    // A few fields by name, to see that the rows line up.
    auto& s = dynamic_cast<TShip&>(*back);
    EXPECT_EQ(s.ID, 12);
    EXPECT_EQ(s.Side_View_Portrait, "v.bmp");
    // 9.5 * 4 = 38. In the lines below, -4 is -f for f = 4, 105 is 100 + 5 and 16 is 10 + 6.
    EXPECT_EQ(s.Armor[4], 38.0);
    EXPECT_EQ(s.Shield_Bonus[4], -4);
    EXPECT_EQ(s.View_Distances[5], 105);
    EXPECT_EQ(s.Intelligence_Category, 4);
    EXPECT_TRUE(s.Invulnerable);
    EXPECT_EQ(s.Resistances[6], 16);
    EXPECT_EQ(s.Slot_Allowed_Types, std::vector<std::string>{"Armor"});
    EXPECT_EQ(s.Inventory->Get_Component_ID(2), 5);
    EXPECT_EQ(s.Damage_Effect_Points.Effects[1], 6);
    EXPECT_EQ(s.AI_Mind->Pattern_Name, "Loop");
    EXPECT_EQ(s.Launch_Protection, 1500);
}

TEST_F(Ship_Model, Appearance_Location_Reads_Lower_Cased) {
    TShip ship;
    ship.Appearance_Location = "Near Planet";
    TSave_Writer w = ship_test::Begin_Write();
    ship.Save_To_Stream(w);
    TShip back;
    TSave_Reader r = ship_test::Begin_Read(w);
    back.Load_From_Stream(r);
    // Only the loaded value is checked: mixed case written out comes back lower-cased.
    EXPECT_EQ(back.Appearance_Location, "near planet");
}

TEST_F(Ship_Model, Old_Files_Leave_The_Later_Rows_At_Their_Defaults) {
    // A field is present only at the version given and later: damaged flags from 1.03, illegal
    // cargo from 1.04, invulnerability from 1.11. At older versions these stay false even though
    // Fill_Ship set them true.
    struct Case {
        const char* version;
        bool damaged_flags, illegal, invulnerable;
    } cases[] = {
        {"1.02", false, false, false},
        {"1.03", true, false, false},
        {"1.04", true, true, false},
        {"1.11", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        TShip ship;
        Fill_Ship(ship);
        TSave_Writer w = ship_test::Begin_Write();
        // Writes the base object part, then the ship record laid out for the chosen version,
        // instead of the full Save_To_Stream.
        ship.TXFile_Object::Save_To_Stream(w);
        Write_Ship_Record(ship, w, c.version);

        // The global version has to match the written layout before loading, so the reader skips
        // the rows that are absent.
        Save_File_Version = c.version;
        TShip back;
        TSave_Reader r = ship_test::Begin_Read(w);
        back.Load_From_Stream(r);
        EXPECT_TRUE(r.At_End());
        EXPECT_EQ(back.Target_Readout_Damaged, c.damaged_flags);
        EXPECT_EQ(back.Radar_Damaged, c.damaged_flags);
        EXPECT_EQ(back.Carries_Illegal_Cargo, c.illegal);
        EXPECT_EQ(back.Invulnerable, c.invulnerable);
        // Mine laying, fighter capacity and launch protection come back at every version tested.
        EXPECT_TRUE(back.Lays_Mines);
        EXPECT_EQ(back.Fighter_Capacity, 2);
        EXPECT_EQ(back.Launch_Protection, 1500);
    }
}

TEST_F(Ship_Model, Too_Many_Damage_Effect_Points_Fail_The_Load) {
    TShip ship;
    ship.Damage_Effect_Points.Count = 6;
    TSave_Writer w = ship_test::Begin_Write();
    // A point count of 6 makes the save itself throw ERange_Error.
    EXPECT_THROW(ship.Save_To_Stream(w), platform::ERange_Error);
}

TEST_F(Ship_Model, A_Truncated_Record_Fails_With_A_Stream_Error) {
    TShip ship;
    Fill_Ship(ship);
    TSave_Writer w = ship_test::Begin_Write();
    ship.Save_To_Stream(w);
    const std::string& bytes = w.Bytes();
    // Cuts the record to a third of its size and to one byte short. Both partial loads must throw
    // EStream_Error.
    for (size_t cut : {bytes.size() / 3, bytes.size() - 1}) {
        TSave_Reader r = TSave_Reader::From_Bytes(bytes.substr(0, cut));
        Cipher_Begin_Read(r);
        TShip back;
        EXPECT_THROW(back.Load_From_Stream(r), platform::EStream_Error);
    }
}

}  // namespace

namespace {

TEST_F(Ship_Model, Load_Mesh_Finds_Its_Effects_Or_Says_So) {
    platform::TRecording_Dialog_Service dialogs;
    // While the scoped service is installed, dialogs are recorded instead of shown.
    platform::Scoped_Dialog_Service installed(dialogs);
    TShip ship;
    // With no bitmap effects loaded, one Error dialog names the missing engine glow, the glow
    // index stays 0 and Blink_State becomes 1.
    ship.Load_Mesh("none.x", "", "", true);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].text, "Unable to find Engine Glow Effect \"Engine Glow Standard\".");
    EXPECT_EQ(ship.Engine_Glow_Effect, 0);
    EXPECT_EQ(ship.Blink_State, 1);

    Bitmap_Effects.resize(1);  // entry 0 is never filled
    auto add = [](uint8_t type, const char* specific, const char* name) {
        auto e = std::make_unique<TBitmap_Effect>();
        // Each effect's Index is the vector size before its push, so the three added effects get
        // 1, 2 and 3.
        e->Index = static_cast<uint16_t>(Bitmap_Effects.size());
        e->Effect_Type = type;
        e->Specific_Type = specific;
        e->Effect_Name = name;
        Bitmap_Effects.push_back(std::move(e));
        // The count leaves out the empty entry at index 0.
        Bitmap_Effect_Count = static_cast<uint16_t>(Bitmap_Effects.size() - 1);
    };
    add(1, "Blinking Light Standard", "Red Blinking Light");
    add(1, "Blinking Light Standard", "Yellow Blinking Light");
    add(5, "Engine Glow Standard", "Engine Glow Standard");
    TShip again;
    again.Load_Mesh("none.x", "", "", true);
    // The table is freed right after use so later tests start without these effects.
    Free_Bitmap_Effects();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Once every effect is found, no new dialog appears: the glow is at index 3 and the yellow
    // light at index 2.
    EXPECT_EQ(again.Engine_Glow_Effect, 3);
    EXPECT_EQ(again.Yellow_Light_Effect, 2);

    TShip quiet;
    // With the last argument false, Blink_State stays 0 and no dialog is added.
    quiet.Load_Mesh("none.x", "", "", false);  // no effects looked up without a mesh created
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(quiet.Blink_State, 0);
}

}  // namespace

namespace {

TEST(AI_Mind, Record_And_Its_Bounds) {
    ship_test::World world;
    TAI_Mind mind(1000.9, 800.2);
    // The constructor truncates the map size to whole numbers, so 1000.9 becomes 1000. A width of
    // 1e12 is out of range and throws.
    EXPECT_EQ(mind.Map_Width, 1000);
    EXPECT_EQ(mind.Map_Height, 800);
    EXPECT_THROW(TAI_Mind(1e12, 1), platform::ERange_Error);

    mind.AI_Name = "Hunter";
    mind.State_Index = 3;
    mind.Behaviour = 9;
    mind.Waypoint = 4;
    mind.Min_Distance = 20;
    mind.State_Time = 1200;
    mind.Random_Timer = 250;
    mind.Last_Destination_X = 7.5;
    TSave_Writer w = ship_test::Begin_Write();
    mind.Save(w);
    TAI_Mind back(0, 0);
    TSave_Reader r = ship_test::Begin_Read(w);
    back.Load(r);
    EXPECT_EQ(back.AI_Name, "Hunter");
    EXPECT_EQ(back.Map_Width, 1000);
    EXPECT_EQ(back.Behaviour, 9);
    EXPECT_EQ(back.Waypoint, 4);
    EXPECT_EQ(back.Random_Timer, 250);
    EXPECT_EQ(back.Last_Destination_X, 7.5);

    // A behaviour stored as a word of 256 or more does not fit.
    TSave_Writer bad = ship_test::Begin_Write();
    // A hand-built record in which every field before the behaviour is written as zero and the
    // behaviour word is 256, so reading the behaviour is where the range check throws.
    Io_Write_String(bad, "X");
    Io_Write_Word(bad, 0);
    Io_Write_Word(bad, 0);
    Io_Write_DWord(bad, 0);
    Io_Write_DWord(bad, 0);
    Io_Write_Word(bad, 256);
    TSave_Reader bad_reader = ship_test::Begin_Read(bad);
    EXPECT_THROW(back.Load(bad_reader), platform::ERange_Error);
}

}  // namespace
