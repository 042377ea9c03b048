/*
 * Tests Load_Comp_Configs, which reads ship slot layouts into the global Comp_Config_Classes list,
 * indexed from 1, that Find_Comp_Config searches by exact name. Loading another file replaces
 * every layout. Asking for the file just loaded again returns the remembered result without
 * reading the file or showing its errors again. A number outside its range is reported and
 * replaced, and on its own that does not fail the load. Slots without a group name are dropped,
 * and a slot without a firing point keeps arcs of 0.
 */
#include "gamedata/comp_config_class.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class SlotLayouts : public ::testing::Test {
protected:
    // The layouts are global and stay loaded between tests, so each test clears them before and
    // after it runs.
    void SetUp() override { Free_Comp_Configs(); }
    void TearDown() override { Free_Comp_Configs(); }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(SlotLayouts, LoadsTheKeptSlotsOfEveryLayout) {
    // A number named and mended where it is read leaves the load a success.
    EXPECT_TRUE(Load_Comp_Configs(Gamedata_Fixture("Slots_Player.txt")));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Number out of range \"70000\" for Slot 3 Ypos in record \"Scout\"; "
                                       "read as 0."});
    ASSERT_EQ(Comp_Config_Classes.Count(), 2);
    const TComp_Config_Class& scout = Comp_Config_Classes[1];
    // Record_Index is the one-based position of the record in the file.
    EXPECT_EQ(scout.Record_Index, 1);
    EXPECT_EQ(scout.Layout_Name, "Scout");
    // Slot 2 has no group name and is dropped: the file's slot 3 is slot 2.
    ASSERT_EQ(scout.Slot_Count(), 2);
    EXPECT_EQ(scout.Group_Names, (std::vector<std::string>{"Nose", "Plating"}));
    EXPECT_EQ(scout.Comp_Types_Allowed, (std::vector<std::string>{"Weapon", "Armor"}));
    EXPECT_EQ(scout.Comp_Type_Abbreviations, (std::vector<std::string>{"W", "A"}));
    EXPECT_EQ(Words(scout.X_Positions), (std::vector<uint16_t>{10, 12}));
    EXPECT_EQ(Words(scout.Y_Positions), (std::vector<uint16_t>{20, 0}));  // 70000 is no word: the default kept
    EXPECT_EQ(Bytes(scout.Box_Color_Indexes), (std::vector<uint8_t>{3, 2}));
    EXPECT_EQ(Bytes(scout.Section_Kinds), (std::vector<uint8_t>{2, 1}));
    EXPECT_EQ(Bytes(scout.Side_Facings), (std::vector<uint8_t>{1, 4}));
    EXPECT_EQ(Words(scout.Weapon_Firing_Points), (std::vector<uint16_t>{2, 0}));
    // 45.5 degrees is 455 tenths; a slot without a firing point keeps arcs 0 whatever its keys say.
    EXPECT_EQ(Words(scout.Weapon_Arc_Starts), (std::vector<uint16_t>{455, 0}));
    EXPECT_EQ(Words(scout.Weapon_Arc_Ends), (std::vector<uint16_t>{900, 0}));
    // The second layout, Hauler, has no slots.
    EXPECT_EQ(Comp_Config_Classes[2].Slot_Count(), 0);
}

TEST_F(SlotLayouts, PlayerAndEnemyFilesReplaceEachOther) {
    ASSERT_TRUE(Load_Comp_Configs(Gamedata_Fixture("Slots_Player.txt")));  // its Ypos of 70000 is named
    ASSERT_NE(Find_Comp_Config("Hauler"), nullptr);
    EXPECT_EQ(Find_Comp_Config("Scout")->Group_Names.front(), "Nose");
    EXPECT_EQ(Find_Comp_Config("scout"), nullptr);  // names compare exactly

    ASSERT_TRUE(Load_Comp_Configs(Gamedata_Fixture("Slots_Enemy.txt")));
    EXPECT_EQ(Comp_Config_Classes.Count(), 2);
    // Hauler was only in the player file, so loading the enemy file replaced the layouts rather
    // than merging them.
    EXPECT_EQ(Find_Comp_Config("Hauler"), nullptr);
    EXPECT_EQ(Find_Comp_Config("Scout")->Group_Names.front(), "Belly");
    const TComp_Config_Class& raider = *Find_Comp_Config("Raider");
    EXPECT_EQ(raider.Weapon_Arc_Starts[1], 455);  // 45.56 truncates too
    EXPECT_EQ(raider.Weapon_Arc_Ends[1], 65535);
    EXPECT_EQ(raider.Section_Kinds[1], 2);  // "armour" is not "armor"
    EXPECT_EQ(Find_Comp_Config("Scout")->Section_Kinds[1], 2);

    // Reloading the player file after another file reads it again; only a repeat of the file just
    // loaded is skipped.
    ASSERT_TRUE(Load_Comp_Configs(Gamedata_Fixture("Slots_Player.txt")));
    EXPECT_EQ(Find_Comp_Config("Scout")->Group_Names.front(), "Nose");
}

TEST_F(SlotLayouts, TheSameFileIsReadOnceAndAFailureStaysAFailure) {
    test_support::Temp_Folder folder;
    const std::string good = folder.Write("good.txt", "*BEGIN*\n\n\nLayout Name := A\nNumber Of Slots := 0\n*END*\n").string();
    EXPECT_TRUE(Load_Comp_Configs(good));
    // Deleting the file proves the second call below does not read it: it still returns true and
    // keeps layout A.
    std::filesystem::remove(good);
    EXPECT_TRUE(Load_Comp_Configs(good));  // not read again: the file is gone
    EXPECT_EQ(Comp_Config_Classes.Count(), 1);

    const std::string bad = folder.Write("bad.txt",
                                         "*BEGIN*\n\n\nLayout Name := B\nNumber Of Slots := 1\nSlot 1 Group Name := G\n*END*\n")
                                .string();
    // Fails because slot 1 lacks its other required keys, starting with Xpos.
    EXPECT_FALSE(Load_Comp_Configs(bad));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Component Configuration Slots Class Data File Errors: " + bad);
    EXPECT_EQ(dialogs_.shown[0].lines.front(), "Could not find field \"Slot 1 Xpos\" in record \"B\".");
    // The layout read stays; asked again, the load is neither repeated nor shown again.
    EXPECT_EQ(Find_Comp_Config("B")->Slot_Count(), 1);
    // The remembered failure is returned without a second dialog.
    EXPECT_FALSE(Load_Comp_Configs(bad));
    EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(SlotLayouts, AnArcBeyondAWordIsNamedAndHeldToItAndTheLoadGoesOn) {
    test_support::Temp_Folder folder;
    const std::string file =
        folder.Write("arc.txt",
                     "*BEGIN*\n\n\nLayout Name := A\nNumber Of Slots := 0\n\n"
                     "Layout Name := B\nNumber Of Slots := 1\nSlot 1 Group Name := G\nSlot 1 Weapon Firing Point := 1\n"
                     "Slot 1 Weapon Arc Start := -1\nSlot 1 Weapon Arc End := 6553.6\n\n"
                     "Layout Name := C\nNumber Of Slots := 0\n*END*\n")
            .string();
    // False because record B's slot lacks required keys such as Xpos; the arc lines are reported
    // alongside those.
    EXPECT_FALSE(Load_Comp_Configs(file));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const std::vector<std::string>& lines = dialogs_.shown[0].lines;
    // Arcs are stored in tenths of a degree in a 16-bit word, so -1 reads as 0 and 6553.6 (65536
    // tenths) reads as 6553.5, which is 65535.
    EXPECT_TRUE(Has_Line(lines, "Number out of range \"-1\" for Slot 1 Weapon Arc Start in record \"B\"; read as 0."));
    EXPECT_TRUE(
        Has_Line(lines, "Number out of range \"6553.6\" for Slot 1 Weapon Arc End in record \"B\"; read as 6553.5."));
    EXPECT_EQ(Words(Find_Comp_Config("B")->Weapon_Arc_Starts), std::vector<uint16_t>{0});
    EXPECT_EQ(Words(Find_Comp_Config("B")->Weapon_Arc_Ends), std::vector<uint16_t>{65535});
    // Record C after the bad record is still read, so the load goes on past range errors.
    EXPECT_EQ(Find_Comp_Config("C")->Layout_Name, "C");
}

// A mount faces one of four sides or none: a facing outside is named and read as the nearest allowed.
TEST_F(SlotLayouts, ASideFacingOutsideItsRangeIsNamedAndHeld) {
    test_support::Temp_Folder folder;
    // The lines after *BEGIN* here are "--" rather than blank, which the loader accepts as well.
    std::string text = "*BEGIN*\n--\n--\nLayout Name := Probe\nNumber Of Slots := 4\n";
    const struct {
        const char* section;
        const char* facing;
    } slots[] = {{"Armor", "0"}, {"Hull", "255"}, {"Hull", "0"}, {"Armor", "3"}};
    int i = 0;
    // Writes every slot key for each slot, so the facing is the only value that can be reported.
    for (const auto& s : slots) {
        const std::string p = "Slot " + std::to_string(++i);
        text += p + " Xpos := 1\n" + p + " Ypos := 1\n" + p + " Group Name := G" + std::to_string(i) + "\n" + p +
                " Comp Type Allowed := Any\n" + p + " Comp Type Abbreviation := A\n" + p +
                " Comp Box Color Index := 1\n" + p + " Ship Section := " + s.section + "\n" + p +
                " Ship Side Facing := " + s.facing + "\n" + p + " Weapon Firing Point := 0\n";
    }
    text += "*END*\n";
    // Expected true because an out-of-range facing alone does not fail the load; on failure the
    // streamed dialog lines show what was reported.
    EXPECT_TRUE(Load_Comp_Configs(folder.Write("Slots.txt", text).string()))
        << (dialogs_.shown.empty() ? std::string() : testing::PrintToString(dialogs_.shown[0].lines));
    ASSERT_NE(Find_Comp_Config("Probe"), nullptr);
    // 255 reads as 4, while 0 and 3 are kept for both Armor and Hull sections.
    EXPECT_EQ(Bytes(Find_Comp_Config("Probe")->Side_Facings), (std::vector<uint8_t>{0, 4, 0, 3}));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{
                  "Number out of range \"255\" for Slot 2 Ship Side Facing in record \"Probe\"; read as 4."});
}
