/*
 * Checks TEnemy_Class_List against the Enemies.txt fixture and against small files written to a
 * temporary folder. The checks cover the general record's resist, range and tonnage settings, each
 * race's part selections and cargo, the enemy class records, and lookups by ID and by name. It
 * also covers slot numbering by Add and Add_At, and the global Ensure_Enemy_Classes, which keeps
 * Enemy_Class_List and Enemy_Class_File_Name and shows load errors in a dialog. The fixture
 * installs a recording dialog service so shown dialogs can be read back. TearDown frees the global
 * enemy classes and starting player ships so no test sees another test's globals.
 */
#include "gamedata/enemy_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/game_singletons.h"
#include "gamedata/ship_class.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

// dialogs_ is declared before installed_, so the recorder exists when installed_ takes it, and it
// outlives installed_ because members are destroyed in reverse order.
class EnemyClasses : public ::testing::Test {
protected:
    void TearDown() override {
        Free_Enemy_Classes();
        Free_Starting_Player_Ships();
    }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

// A file start holding only the general record: the begin marker, two blank lines and one resist
// key. Tests append their own records after it.
const std::string General = "*BEGIN*\n\n\nEnemy Base Resist All Start := 1\n";

}  // namespace

TEST_F(EnemyClasses, GeneralInfoKeysIncludingTheDoubleBlank) {
    TEnemy_Class_List list;
    // The seeded "old" line is absent from the expected list below, so Load replaces the vector's
    // contents.
    std::vector<std::string> errors{"old"};
    // Load reports failure because the fixture has errors; with a vector given, the lines go into
    // it and no dialog is shown.
    EXPECT_FALSE(list.Load(Gamedata_Fixture("Enemies.txt"), &errors));
    EXPECT_TRUE(dialogs_.shown.empty());  // handed over, not shown
    EXPECT_EQ(list.File_Name, Gamedata_Fixture("Enemies.txt"));
    EXPECT_EQ(list.Base_Resist, 5);
    EXPECT_EQ(list.Resist_Per_Level, 2);
    EXPECT_EQ(list.Resist_Per_Level_By_Difficulty, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(list.Resist_Maximum_By_Difficulty, (std::array<int32_t, 4>{10, 20, 30, 0}));
    // Difficulty 2 reads 20, the array's second slot; 0 and 5 are out of range and throw.
    EXPECT_EQ(list.Resist_Maximum_By_Difficulty[Difficulty_Slot(2)], 20);
    EXPECT_THROW(Difficulty_Slot(0), platform::ERange_Error);
    EXPECT_THROW(Difficulty_Slot(5), platform::ERange_Error);
    // A range of distance 0 is left out; the later one keeps its own name.
    EXPECT_EQ(list.Response_Range_Names, (std::vector<std::string>{"Near", "Far"}));
    // The distances keep the same order as their names.
    EXPECT_EQ(Words(list.Response_Range_Distances), (std::vector<uint16_t>{100, 500}));
    EXPECT_EQ(list.Tonnage_Percent_By_Difficulty, (std::array<uint16_t, 4>{70, 80, 90, 100}));
    // Each must-have list holds one name, and no satellite component is required.
    EXPECT_EQ(list.Must_Have_Ship_Classes, std::vector<std::string>{"Bridge"});
    EXPECT_EQ(list.Must_Have_Ship_Sections, std::vector<std::string>{"Core"});
    EXPECT_EQ(list.Must_Have_Fighter_Classes, std::vector<std::string>{"Cockpit"});
    EXPECT_TRUE(list.Must_Have_Satellite_Classes.empty());
    // The first missing key holds two spaces before "For", and in these lines the general record
    // is named "General Enemy Info".
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Could not find field \"Enemy Resist All Maximum  For Expert Difficulty\" in record \"General Enemy Info\".",
                          "Could not find field \"Race 1 Class Wanted Comp 2 Cargo Comp 1 Min Amt\" in record \"General Enemy Info\".",
                          "Could not find field \"Race 1 Wanted Comp 1 Cargo Comp 2 Name\" in record \"General Enemy Info\".",
                          "Unknown value \"expert\" for Intelligence Category in record \"raider\".",
                          "Could not find field \"Does Attack Player\" in record \"raider\"."}));
}

TEST_F(EnemyClasses, RaceSettingsAndWantedPartsWithTheirCargo) {
    TEnemy_Class_List list;
    std::vector<std::string> errors;
    list.Load(Gamedata_Fixture("Enemies.txt"), &errors);
    // The fixture holds one race.
    ASSERT_EQ(list.Race_Count(), 1);
    const TEnemy_Race_Settings& r = list.Races[0];
    EXPECT_EQ(r.Name, "Krell");
    ASSERT_EQ(r.Category_Count(), 1);
    EXPECT_EQ(r.Categories[0].Name, "Beams");
    EXPECT_EQ(r.Categories[0].Selections.Classes, std::vector<std::string>{"Laser"});
    // The increment lists are compared through Words as 16-bit values.
    EXPECT_EQ(Words(r.Categories[0].Selections.Inc_Per_Difficulty), std::vector<uint16_t>{5});
    ASSERT_EQ(r.Preference_Count(), 1);
    EXPECT_EQ(r.Preferences[0].Categories, std::vector<std::string>{"Beams"});
    EXPECT_EQ(Words(r.Preferences[0].Numbers_To_Place), std::vector<uint16_t>{2});
    // Engines carry a per-level increment, where categories carry a per-difficulty one.
    EXPECT_EQ(r.Engines.Classes, std::vector<std::string>{"Ion"});
    EXPECT_EQ(Words(r.Engines.Inc_Per_Level), std::vector<uint16_t>{4});
    EXPECT_TRUE(r.Shield_Generators.Classes.empty());  // chance 0
    EXPECT_TRUE(r.Armor.Classes.empty());
    EXPECT_EQ(r.Reactors.Classes, std::vector<std::string>{"Fusion"});
    EXPECT_EQ(r.Weapon_Tonnage_Percent, 40);
    EXPECT_EQ(r.Armor_Tonnage_Percent, 20);
    // Each strength ratio holds four values.
    EXPECT_EQ(r.Shield_Strength_Ratio, (std::array<double, 4>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(r.Armor_Strength_Ratio, (std::array<double, 4>{0.5, 1.0, 1.5, 2.0}));

    // Entry 1 of each wanted list has chance 0 and is dropped; the kept entry 2 keeps its number.
    EXPECT_EQ(r.Class_Wanted.Ship_Names, std::vector<std::string>{"Raider"});
    EXPECT_EQ(r.Class_Wanted.Classes, std::vector<std::string>{"Cloak"});
    EXPECT_EQ(Words(r.Class_Wanted.Entry_Numbers), std::vector<uint16_t>{2});
    EXPECT_EQ(Words(r.Class_Wanted.One_Per_Hull_Tonnage), std::vector<uint16_t>{100});
    EXPECT_EQ(Words(r.Class_Wanted.Num_Cargo_Comps), std::vector<uint16_t>{1});
    EXPECT_TRUE(r.Wanted.Ship_Names.empty());
    EXPECT_EQ(r.Wanted.Classes, std::vector<std::string>{"Tractor"});
    EXPECT_EQ(Words(r.Wanted.Entry_Numbers), std::vector<uint16_t>{2});
    // Every cargo entry is kept with its kind and its wanted entry's file number; a missing key
    // takes the value of the cargo entry before it.
    EXPECT_EQ(Words(r.Cargo.Kinds), (std::vector<uint16_t>{1, 1, 2, 2}));
    EXPECT_EQ(Words(r.Cargo.Entry_Numbers), (std::vector<uint16_t>{1, 2, 1, 1}));
    EXPECT_EQ(r.Cargo.Classes, (std::vector<std::string>{"Ore", "Gem", "Mine", "Mine"}));
    EXPECT_EQ(Words(r.Cargo.Min_Amounts), (std::vector<uint16_t>{1, 1, 2, 6}));
    EXPECT_EQ(Words(r.Cargo.Max_Amounts), (std::vector<uint16_t>{5, 9, 4, 8}));
    // The cargo of the kept class-wanted part is the one with its number, not the dropped part's.
    for (int32_t c = 1; c <= r.Cargo.Count(); ++c)
        if (r.Cargo.Kinds[c] == 1 && r.Cargo.Entry_Numbers[c] == r.Class_Wanted.Entry_Numbers[1]) {
            EXPECT_EQ(r.Cargo.Classes[static_cast<size_t>(c - 1)], "Gem");
        }
}

TEST_F(EnemyClasses, EnemyClassRecords) {
    TEnemy_Class_List list;
    std::vector<std::string> errors;
    list.Load(Gamedata_Fixture("Enemies.txt"), &errors);
    ASSERT_EQ(list.Count(), 2);
    // IDs start at 1; the last checks of this test show Get_By_ID gives null for 0 and for one
    // past the last record.
    const TEnemy_Class& e = *list.Get_By_ID(1);
    EXPECT_EQ(e.ID, 1);
    EXPECT_EQ(e.Name, "Raider");
    EXPECT_EQ(e.Displayed_Name, "The Raider");
    EXPECT_EQ(e.Carried_Grouping, "Loot");
    EXPECT_EQ(e.Purchase_Ship_Class_Name, "Raider Hull");
    EXPECT_EQ(e.Weapon_Preference_Name, "Heavy");
    EXPECT_TRUE(e.Gets_Unique_Ship_Name);
    EXPECT_EQ(e.Event_ID, "E1");
    EXPECT_EQ(e.Intelligence_Category, 3);
    EXPECT_EQ(e.Race_Group, "Krell");
    EXPECT_FALSE(e.Attacks_Player);
    EXPECT_EQ(e.Response_Range, "Near");
    EXPECT_EQ(e.AI_Script_Outside_Range, "Idle");
    EXPECT_EQ(e.AI_Script_Within_Range, "Fighter");
    ASSERT_EQ(e.Carried_Count(), 2);
    EXPECT_EQ(e.Carried[0].Class_Name, "Ore");
    EXPECT_EQ(e.Carried[0].Chance, "50%");
    EXPECT_EQ(e.Carried[1].Class_Name, "");  // stored whatever the texts
    EXPECT_TRUE(e.Random_Fitting);
    ASSERT_EQ(e.For_Use_Count(), 1);
    EXPECT_EQ(e.For_Use[0].Location, "Nose");
    EXPECT_EQ(e.Store_ID, "S1");
    EXPECT_EQ(e.Talk_Group, "Talk");
    EXPECT_TRUE(e.Override_Tonnage_Usage);
    EXPECT_EQ(e.Override_Weapon_Percent, 11);
    EXPECT_EQ(e.Override_Cargo_Hold_Percent, 14);
    EXPECT_EQ(e.Override_Max_Weapons, 3);
    ASSERT_EQ(e.Effects.Count(), 1);
    // The class's effects load through the effect list reader: here one type-1 entry with base 2.5
    // and 0.5 per level.
    EXPECT_EQ(e.Effects.Entry(1), (TEffect_Entry{1, 2.5, 0.5}));

    const TEnemy_Class& lower = *list.Get_By_ID(2);
    // The second record's "expert" differs only in case, so it is unmatched and reads as 0.
    EXPECT_EQ(lower.Intelligence_Category, 0);
    EXPECT_TRUE(lower.Attacks_Player);  // missing: the default
    EXPECT_FALSE(lower.Override_Tonnage_Usage);
    EXPECT_EQ(lower.Override_Weapon_Percent, 0);
    EXPECT_EQ(lower.Effects.Count(), 0);
    EXPECT_EQ(list.Get_By_ID(0), nullptr);
    EXPECT_EQ(list.Get_By_ID(3), nullptr);
}

TEST_F(EnemyClasses, ZeroRacesAndAMissingCategory) {
    test_support::Temp_Folder folder;
    // Zero races, then one class record named Drone that has no category key.
    const std::string file =
        folder.Write("e.txt", General + "Number of Enemy Class Races := 0\n\nName := Drone\n*END*\n").string();
    TEnemy_Class_List list;
    std::vector<std::string> errors;
    // The load fails because the category is missing; with zero races no race name key is looked
    // for, as the last check shows.
    EXPECT_FALSE(list.Load(file, &errors));
    EXPECT_EQ(list.Race_Count(), 0);
    ASSERT_EQ(list.Count(), 1);
    // A missing category gives two lines: the missing field and the unmatched empty value.
    const auto has = [&](const std::string& line) { return std::find(errors.begin(), errors.end(), line) != errors.end(); };
    EXPECT_TRUE(has("Could not find field \"Intelligence Category\" in record \"Drone\"."));
    EXPECT_TRUE(has("Unknown value \"\" for Intelligence Category in record \"Drone\"."));
    EXPECT_FALSE(has("Could not find field \"Race 1 Name\" in record \"General Enemy Info\"."));
}

TEST_F(EnemyClasses, FindEnemyClassDrawsAmongNamesThatDifferOnlyInCase) {
    TEnemy_Class_List list;
    std::vector<std::string> errors;
    list.Load(Gamedata_Fixture("Enemies.txt"), &errors);
    // source drives Find_Enemy_Class through Scoped_Random, and twin, seeded alike, predicts each
    // draw; so each call must take exactly one Next(2) from the installed source.
    platform::Random_Source source(3), twin(3);
    platform::Scoped_Random random(source);
    bool first = false, second = false;
    // "RAIDER" matches both records only when case is ignored, so 100 calls must reach both IDs.
    for (int i = 0; i < 100; ++i) {
        const TEnemy_Class* found = list.Find_Enemy_Class("RAIDER");
        // Drawn after the find, keeping twin in step with the source.
        const uint16_t expected = static_cast<uint16_t>(1 + twin.Next(2));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->ID, expected);
        first |= expected == 1;
        second |= expected == 2;
    }
    EXPECT_TRUE(first && second);
    // A name that matches no record gives null.
    EXPECT_EQ(list.Find_Enemy_Class("Drone"), nullptr);
}

TEST_F(EnemyClasses, AddFillsTheFirstEmptySlot) {
    TEnemy_Class_List list;
    TEnemy_Class c;
    c.Name = "A";
    c.ID = 40;
    // Add ignores the ID set on the class (40) and gives it the number of the first empty slot.
    EXPECT_EQ(list.Add(c).ID, 1);
    c.Name = "B";
    EXPECT_EQ(list.Add(c).ID, 2);
    c.Name = "C";
    // Add_At on an existing slot replaces it in place and keeps ID 1; slot 0 appends at the next
    // free number, 3.
    TEnemy_Class& at = list.Add_At(c, 1);
    EXPECT_EQ(at.ID, 1);
    EXPECT_EQ(list.Get_By_ID(1)->Name, "C");
    EXPECT_EQ(list.Add_At(c, 0).ID, 3);
    EXPECT_EQ(list.Count(), 3);
    // Slot 5, past the three held, throws ERange_Error.
    EXPECT_THROW(list.Add_At(c, 5), platform::ERange_Error);
    TEnemy_Class copy;
    // Assign copies the ID as well as the name.
    copy.Assign(*list.Get_By_ID(2));
    EXPECT_EQ(copy.ID, 2);
    EXPECT_EQ(copy.Name, "B");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(EnemyClasses, EnsureLoadsOncePerNameAndFindsThePurchaseShip) {
    // The global list starts unset, since TearDown frees it after each test.
    ASSERT_EQ(Enemy_Class_List, nullptr);
    test_support::Temp_Folder folder;
    const std::string clean = folder.Write("ok.txt", "*BEGIN*\n\n\nEnemy Base Resist All Start := 1\n*END*\n").string();
    // The general record alone misses keys: a failure is not remembered, so it is read again.
    EXPECT_FALSE(Ensure_Enemy_Classes(clean));
    ASSERT_NE(Enemy_Class_List, nullptr);
    // A failed load creates the list but leaves the remembered file name empty, so the next call
    // reads the file again and shows another dialog.
    EXPECT_EQ(Enemy_Class_File_Name, "");
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    // Without an error vector, the errors go to one dialog titled with the file's path.
    EXPECT_EQ(dialogs_.shown[0].text, "Enemy Class Data File Errors: " + clean);
    EXPECT_FALSE(Ensure_Enemy_Classes(clean));
    EXPECT_EQ(dialogs_.shown.size(), 2u);

    // A clean file is remembered and not read again (it is gone by then).
    std::string keys = "*BEGIN*\n\n\n";
    // Every count key is set to 0, and the loop below sets each difficulty's three keys to 1,
    // which is enough for a clean general record.
    for (const char* key : {"Enemy Base Resist All Start", "Enemy Resist All Modifier Per Level Added Amount",
                            "Number Of Response Ranges", "Number of Ship Components All Races Must Have",
                            "Number of Fighter Components All Races Must Have",
                            "Number of Satellite Components All Races Must Have", "Number of Enemy Class Races"})
        keys += std::string(key) + " := 0\n";
    for (const char* d : {"Easy", "Average", "Advanced", "Expert"}) {
        keys += std::string("Enemy Resist All Mod Per Lev For ") + d + " Difficulty := 1\n";
        keys += std::string("Enemy Resist All Maximum  For ") + d + " Difficulty := 1\n";
        keys += std::string("Tonnage Percent For ") + d + " Difficulty := 1\n";
    }
    const std::string good = folder.Write("good.txt", keys + "*END*\n").string();
    // A clean load remembers the file's name.
    EXPECT_TRUE(Ensure_Enemy_Classes(good));
    EXPECT_EQ(Enemy_Class_File_Name, good);
    std::filesystem::remove(good);
    // The file is gone, so this success comes from the remembered name alone, and the kept list
    // still holds the clean file's value 1.
    EXPECT_TRUE(Ensure_Enemy_Classes(good));
    EXPECT_EQ(Enemy_Class_List->Tonnage_Percent_By_Difficulty[3], 1);
    EXPECT_EQ(dialogs_.shown.size(), 2u);
    // A failed load of another file replaced the list: the clean file's name is forgotten.
    EXPECT_FALSE(Ensure_Enemy_Classes(clean));
    EXPECT_EQ(Enemy_Class_File_Name, "");
    EXPECT_EQ(dialogs_.shown.size(), 3u);

    // The Raider's purchase class name is found among the loaded starting player ships.
    ASSERT_TRUE(Load_Starting_Player_Ships(Gamedata_Fixture("Ships_Enemy.txt")));
    Enemy_Class_List->Load(Gamedata_Fixture("Enemies.txt"), nullptr);
    const TEnemy_Class& raider = *Enemy_Class_List->Get_By_ID(1);
    ASSERT_NE(Find_Enemy_Purchase_Ship_Class(raider), nullptr);
    EXPECT_EQ(Find_Enemy_Purchase_Ship_Class(raider)->Buy_Value, 1);
    TEnemy_Class other = raider;
    // The lookup matches case exactly, so the lower-case name finds nothing.
    other.Purchase_Ship_Class_Name = "raider hull";
    EXPECT_EQ(Find_Enemy_Purchase_Ship_Class(other), nullptr);
    // Once the starting ships are freed, the lookup finds nothing.
    Free_Starting_Player_Ships();
    EXPECT_EQ(Find_Enemy_Purchase_Ship_Class(raider), nullptr);
}
