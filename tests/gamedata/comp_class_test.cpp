#include "gamedata/comp_class.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/game_singletons.h"
#include "gamedata/comp_class_instance.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

// The fields Init_Component_From_Class fills.
struct Component {
    std::string Class_Name, Name, Description, Allowed_Vehicle_Types, XFile_Name, Placement_Locations, Sound_Filename;
    std::string Display_Effect_Name, Explosion_Effect_Name;
    uint16_t Picture_Index = 0, Tonnage = 0, Structure = 0, Restriction_Value = 0, Event_ID = 0, Weapon_Structure = 0;
    uint16_t Level = 0;
    uint8_t Repair_Priority = 0, Restriction_Type = 0, Weapon_Type = 0, Damage_Type = 0;
    bool Uses_Levels = false, Is_Commodity = false, Illegal_Cargo = false, Autofires = false;
    std::array<bool, 20> Target_Flags{};
    double Damage_Dec_Per_10 = 0, Max_Range = 0, Mine_Activation_Time = 0, Damage_Point_Blank = 0;
    int32_t Reload_Ms = 0, Beam_Duration = 0, Credit_Value = 0, Energy = 0;
    uint32_t Beam_Color = 0;
    TRequirements Requirements;
    TEffect_List Effects;
};

class CompClasses : public ::testing::Test {
protected:
    void SetUp() override { errors_ok_ = list_.Load(Gamedata_Fixture("Components.txt"), &errors_, 2.0); }
    void TearDown() override { Free_Comp_Classes(); }

    TComp_Class_List list_;
    std::vector<std::string> errors_;
    bool errors_ok_ = false;
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    platform::Random_Source random_{7};
    platform::Scoped_Random seeded_{random_};
};

}  // namespace

TEST_F(CompClasses, ReadsEveryKindOfRecord) {
    EXPECT_FALSE(errors_ok_);
    ASSERT_EQ(list_.Count(), 4);
    EXPECT_TRUE(dialogs_.shown.empty());  // the lines went to the caller's list

    const TComp_Class& armor = *list_.Get(1);
    EXPECT_EQ(armor.ID, 1);
    EXPECT_EQ(armor.Class_Name, "Plate Armor");
    EXPECT_TRUE(armor.Uses_Levels);   // absent: true
    EXPECT_TRUE(armor.Is_Commodity);  // absent: true
    EXPECT_EQ(armor.Repair_Priority, 2);
    EXPECT_EQ(armor.Restriction_Type, 0);
    EXPECT_EQ(armor.Weapon_Type, 0);
    EXPECT_EQ(armor.Effects.Count(), 3);
    EXPECT_EQ(armor.Requirements.Count(), 1);

    const TComp_Class& laser = *list_.Get(2);
    EXPECT_FALSE(laser.Uses_Levels);
    EXPECT_FALSE(laser.Is_Commodity);
    EXPECT_TRUE(laser.Illegal_Cargo);
    EXPECT_EQ(laser.Repair_Priority, 9);  // missing: default kept, one line
    EXPECT_EQ(laser.Restriction_Type, 1);
    EXPECT_EQ(laser.Weapon_Type, 3);
    EXPECT_TRUE(laser.Target_Flags[1]);    // Ship
    EXPECT_TRUE(laser.Target_Flags[12]);   // Ring Explosion
    EXPECT_TRUE(laser.Target_Flags[11]);   // Explosion, inside "Ring Explosion"
    EXPECT_FALSE(laser.Target_Flags[3]);
    EXPECT_DOUBLE_EQ(laser.Damage_Point_Blank, 20.0);  // x the weapon scale
    EXPECT_DOUBLE_EQ(laser.Max_Range, 200.0);
    EXPECT_DOUBLE_EQ(laser.Damage_Dec_Per_10, 0.5);
    EXPECT_EQ(laser.Damage_Type, 4);
    EXPECT_EQ(laser.Beam_Color, 0xFF0000u);
    EXPECT_TRUE(laser.Autofires);
    EXPECT_DOUBLE_EQ(laser.Mine_Activation_Time, 0.0);  // only mines read it

    const TComp_Class& odd = *list_.Get(3);
    EXPECT_EQ(odd.Weapon_Type, 0);
    EXPECT_EQ(odd.Restriction_Type, 0);

    const TComp_Class& mine = *list_.Get(4);
    EXPECT_EQ(mine.Weapon_Type, 5);
    EXPECT_DOUBLE_EQ(mine.Mine_Activation_Time, 2.5);
    EXPECT_TRUE(mine.Target_Flags[1]);

    // "none" skips the weapon keys: the armour and the odd gun report none of them missing.
    EXPECT_EQ(errors_, (std::vector<std::string>{
                           "Could not find field \"Default Repair Priority\" in record \"Laser\".",
                           "Unknown value \"Maximum number per ship\" for Restriction Type in record \"Odd Gun\".",
                           "Unknown value \"beam\" for Weapon Type in record \"Odd Gun\".",
                       }));
}

TEST_F(CompClasses, ErrorsWithoutAListGoToTheWindow) {
    TComp_Class_List list;
    EXPECT_FALSE(list.Load(Gamedata_Fixture("Components.txt"), nullptr, 1.0));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Item Class Data File Errors: " + Gamedata_Fixture("Components.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines.size(), 3u);
    EXPECT_EQ(list.File_Name(), Gamedata_Fixture("Components.txt"));
}

TEST_F(CompClasses, MissingEnumerationKeysGiveBothLines) {
    test_support::Temp_Folder folder;
    const std::string file =
        folder.Write("c.txt", "*BEGIN*\n\n\nClass Name := X\nNumber of Effects := 0\nNumber of Requirements := 0\n*END*\n")
            .string();
    TComp_Class_List list;
    std::vector<std::string> errors;
    EXPECT_FALSE(list.Load(file, &errors, 1.0));
    auto has = [&](const std::string& line) { return std::find(errors.begin(), errors.end(), line) != errors.end(); };
    EXPECT_TRUE(has("Could not find field \"Restriction Type\" in record \"X\"."));
    EXPECT_TRUE(has("Unknown value \"\" for Restriction Type in record \"X\"."));
    EXPECT_TRUE(has("Unknown value \"\" for Weapon Type in record \"X\"."));
    EXPECT_FALSE(has("Could not find field \"Weapon Target\" in record \"X\"."));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(1)->Repair_Priority, 9);
}

TEST_F(CompClasses, ANegativePriceIsReportedAndReadAsZero) {
    test_support::Temp_Folder folder;
    const std::string file = folder
                                 .Write("c.txt", "*BEGIN*\n\n\nClass Name := X\nRestriction Type := None\n"
                                                 "Weapon Type := None\nBase Credit Value := -500\n"
                                                 "Number of Effects := 0\nNumber of Requirements := 0\n*END*\n")
                                 .string();
    TComp_Class_List list;
    std::vector<std::string> errors;
    EXPECT_FALSE(list.Load(file, &errors, 1.0));
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Negative credit value \"-500\" for Base Credit Value in record \"X\"."),
              errors.end());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(1)->Base_Credit_Value, 0);
}

TEST_F(CompClasses, SlotsAndLookUps) {
    EXPECT_EQ(list_.Get(0), nullptr);
    EXPECT_EQ(list_.Get(5), nullptr);
    TComp_Class engine;
    engine.Class_Name = "Engine";
    TComp_Class& at7 = list_.Add_At(engine, 7);
    EXPECT_EQ(at7.ID, 7);
    EXPECT_EQ(list_.Count(), 7);
    EXPECT_EQ(list_.Get(6), nullptr);  // an empty slot
    engine.Class_Name = "ENGINE";
    EXPECT_EQ(list_.Add(engine).ID, 5);  // the lowest empty slot
    EXPECT_EQ(list_.Add_At(engine, 0).ID, 8);

    std::set<uint16_t> picked;
    for (int i = 0; i < 200; ++i) picked.insert(list_.Find_Comp_Class("engine")->ID);
    EXPECT_EQ(picked, (std::set<uint16_t>{5, 7, 8}));
    EXPECT_EQ(list_.Find_Comp_Class("Nothing"), nullptr);
    EXPECT_EQ(list_.Find_Comp_Class("laser")->ID, 2);
}

TEST_F(CompClasses, AllowedVehicleTypes) {
    const TComp_Class& armor = *list_.Get(1);  // "Ship, Base"
    EXPECT_TRUE(armor.Allows_Vehicle_Type(1));
    EXPECT_TRUE(armor.Allows_Vehicle_Type(2));
    EXPECT_FALSE(armor.Allows_Vehicle_Type(3));
    EXPECT_FALSE(armor.Allows_Vehicle_Type(99));  // no name: never allowed
}

TEST_F(CompClasses, InstanceAtALevel) {
    Component c;
    Init_Component_From_Class(c, *list_.Get(1), 3, 3);
    EXPECT_EQ(c.Level, 3);
    EXPECT_EQ(c.Credit_Value, 1200);  // 1000 x (2 x 10 + 100) / 100
    EXPECT_EQ(c.Energy, 28);          // (2 x 2 + 10) = 14, and once more for the energy entry
    EXPECT_EQ(c.Structure, 30);       // 20 + Trunc(5 + 2 x 2.5)
    ASSERT_EQ(c.Effects.Count(), 1);  // both applied entries are gone
    EXPECT_EQ(c.Effects.Get_Type(1), 24);
    EXPECT_EQ(list_.Get(1)->Effects.Count(), 3);  // the class keeps them
    EXPECT_EQ(c.Requirements, list_.Get(1)->Requirements);
    EXPECT_EQ(c.Class_Name, "Plate Armor");

    Component low;
    Init_Component_From_Class(low, *list_.Get(1), 0, 0);
    EXPECT_EQ(low.Level, 1);

    Component laser;
    Init_Component_From_Class(laser, *list_.Get(2), 4, 4);  // levels not in use
    EXPECT_EQ(laser.Level, 4);
    EXPECT_EQ(laser.Credit_Value, 500);
    EXPECT_EQ(laser.Energy, 4);
    EXPECT_DOUBLE_EQ(laser.Damage_Point_Blank, 20.0);
    EXPECT_EQ(laser.Target_Flags, list_.Get(2)->Target_Flags);

    TComp_Class heavy = *list_.Get(1);
    heavy.Structure = 65531;  // + 5 at level 1: the most a word holds
    Init_Component_From_Class(c, heavy, 1, 1);
    EXPECT_EQ(c.Structure, 65535);
}

// Energy and structure grow with the level by the campaign's increases: past their range at a high
// level they are the most (or least) the range holds, never an error when a yard is stocked or a
// component bought.
TEST_F(CompClasses, LevelValuesPastTheirRangeAreHeldToIt) {
    TComp_Class big = *list_.Get(1);
    big.Uses_Levels = true;
    struct Case {
        int32_t energy, energy_per_level;
        double structure_per_level;
        int32_t want_energy;
        uint16_t want_structure;
    } cases[] = {
        {2147483647, 2147483647, 1e308, INT32_MAX, 65535},
        {-2147483647 - 1, -2147483647 - 1, -1e308, INT32_MIN, 0},
        {1, 65535, 65535, INT32_MAX, 65535},
    };
    for (const Case& k : cases) {
        big.Energy_Consumption = k.energy;
        big.Energy_Inc_Per_Level = k.energy_per_level;
        big.Effects = TEffect_List();
        big.Effects.Add({45, 0, k.structure_per_level});  // Additional Tonnage Structure
        big.Effects.Add({46, 0, 0});  // Additional Energy Consumption: the energy once more
        Component c;
        Init_Component_From_Class(c, big, 65535, 65535);
        EXPECT_EQ(c.Energy, k.want_energy) << k.energy;
        EXPECT_EQ(c.Structure, k.want_structure) << k.energy;
    }
}

// Level, base value and percentage come from the campaign: a value past the credit range at a high
// level is the most credits there are, never an error when a store is stocked.
TEST_F(CompClasses, AValueBeyondTheCreditRangeIsTheMostCreditsThereAre) {
    TComp_Class dear = *list_.Get(1);
    dear.Effects = TEffect_List();  // its structure effect has a limit of its own
    dear.Base_Credit_Value = 2147483647;
    dear.Credit_Inc_Pct = 2147483647;
    Component c;
    Init_Component_From_Class(c, dear, 65535, 65535);
    EXPECT_EQ(c.Credit_Value, 2147483647);
    Init_Component_From_Class(c, dear, 1, 1);
    EXPECT_EQ(c.Credit_Value, 2147483647);
    dear.Base_Credit_Value = 1000;
    dear.Credit_Inc_Pct = 100;
    Init_Component_From_Class(c, dear, 65535, 65535);
    EXPECT_EQ(c.Credit_Value, 65535000);
}

TEST_F(CompClasses, EnsureLoadsOnlyForANewFileName) {
    ASSERT_EQ(Comp_Class_List, nullptr);
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("c.txt", "*BEGIN*\n\n\n*END*\n").string();
    EXPECT_TRUE(Ensure_Comp_Classes(file, nullptr, 1.0));
    ASSERT_NE(Comp_Class_List, nullptr);
    TComp_Class extra;
    Comp_Class_List->Add(extra);
    EXPECT_TRUE(Ensure_Comp_Classes(file, nullptr, 3.0));  // same name, other scale: no reload
    EXPECT_EQ(Comp_Class_List->Count(), 1);
    std::vector<std::string> errors;
    EXPECT_FALSE(Ensure_Comp_Classes(Gamedata_Fixture("Components.txt"), &errors, 1.0));
    EXPECT_EQ(Comp_Class_List->Count(), 4);
    // The failed load replaced the classes: asking for the first file again loads it again.
    EXPECT_TRUE(Ensure_Comp_Classes(file, nullptr, 1.0));
    EXPECT_EQ(Comp_Class_List->Count(), 0);
}
