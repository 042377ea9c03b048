/*
 * Tests Load_Character_Class, which fills the global Character_Class pointer from a data file and
 * returns false when it reported errors. A missing level is left out of the experience list and
 * later levels move up into its place. A second load replaces the first, and Free_Character_Class
 * sets the pointer back to null. Error lines go to the recording dialog service the fixture
 * installs.
 */
#include "gamedata/character_class.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace {

class CharacterClass : public ::testing::Test {
protected:
    // Frees the global after each test, so no loaded class carries over into the next one.
    void TearDown() override { Free_Character_Class(); }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(CharacterClass, ProgressionNumbersAndTheExperienceList) {
    const std::string file = test_support::Fixture_Path("gamedata/Character.txt").string();
    EXPECT_FALSE(Load_Character_Class(file));
    ASSERT_NE(Character_Class, nullptr);
    const TCharacter_Class& c = *Character_Class;
    EXPECT_EQ(c.Command_Points_Per_Level, 3);
    EXPECT_EQ(c.Starting_Credits, 5000);
    EXPECT_EQ(c.Base_Negotiation, 12);
    EXPECT_DOUBLE_EQ(c.Base_Armor_Regeneration, 0.25);
    EXPECT_DOUBLE_EQ(c.Attack_Per_Point, 1.5);
    EXPECT_DOUBLE_EQ(c.Energy_Regen_Per_Point, 0.4);
    EXPECT_EQ(c.Maximum_Defense_Rating, 101);
    EXPECT_DOUBLE_EQ(c.Maximum_Energy_Regen, 8);
    EXPECT_EQ(c.Experience_Added_Past_Last_Level, 2500);
    // Level 3 is missing: four entries, the later ones moved up.
    EXPECT_EQ(std::vector<int32_t>(c.Experience_For_Level.begin(), c.Experience_For_Level.end()),
              (std::vector<int32_t>{100, 250, 900, 1600}));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Character Class Data File Errors: " + file);
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Experience For Level 3\" in record \"Record\"."});
}

TEST_F(CharacterClass, ALaterLoadLeavesOnlyItsOwnDefinition) {
    test_support::Temp_Folder folder;
    // Two records with the same key; the file has no Number Of Experience Levels key.
    const std::string file = folder.Write("c.txt", "*BEGIN*\n\n\nStarting Credits := 7\n\nStarting Credits := 9\n*END*\n").string();
    Load_Character_Class(test_support::Fixture_Path("gamedata/Character.txt").string());
    EXPECT_FALSE(Load_Character_Class(file));
    ASSERT_NE(Character_Class, nullptr);
    // The last record wins; without the count key the list stays empty.
    EXPECT_EQ(Character_Class->Starting_Credits, 9);
    // Keys that are absent read as 0 instead of keeping the earlier load's values.
    EXPECT_EQ(Character_Class->Command_Points_Per_Level, 0);
    EXPECT_EQ(Character_Class->Experience_For_Level.Count(), 0);
    const auto& lines = dialogs_.shown.back().lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not find field \"Number Of Experience Levels\" in record \"Record\"."),
              lines.end());
    Free_Character_Class();
    EXPECT_EQ(Character_Class, nullptr);
}
