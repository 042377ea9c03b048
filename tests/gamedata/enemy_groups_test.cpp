/*
 * Checks the three enemy group loaders, each of which fills a global list from a data file. The
 * first gives enemy groups with their members and modifiers, the second gives appearance settings
 * followed by appearance groups, and the third gives random components carried, with a lookup by
 * grouping name. A recording dialog service is installed so error lists can be read back, and
 * TearDown frees all three globals so each test starts from nothing.
 */
#include "gamedata/enemy_groups.h"

#include <gtest/gtest.h>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

// dialogs_ precedes installed_, so the recorder is built first and destroyed last.
class EnemyGroupFiles : public ::testing::Test {
protected:
    void TearDown() override {
        Free_Enemy_Groups();
        Free_Enemy_Appearance_Groups();
        Free_Enemy_Random_Comps_Carried();
    }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(EnemyGroupFiles, GroupsWithMembersAndModifiers) {
    // True: the fixture loads with no errors, and groups are indexed from 1.
    EXPECT_TRUE(Load_Enemy_Groups(Gamedata_Fixture("EnemyGroups.txt")));
    ASSERT_EQ(Enemy_Groups.Count(), 2);
    const TCampaign_Enemy_Group& g = Enemy_Groups[1];
    EXPECT_EQ(g.Name, "Raid Party");
    EXPECT_EQ(g.Follow_Distance, 40);
    EXPECT_EQ(g.Race_Group, "Krell");
    EXPECT_EQ(g.Leader_Name, "Raider Boss");
    ASSERT_EQ(g.Member_Count(), 2);
    EXPECT_EQ(g.Members[0].Enemy_Class_Name, "Raider Boss");
    EXPECT_TRUE(g.Members[0].Is_Leader);
    EXPECT_EQ(g.Members[0].Ship_Level_Plus, 2);
    EXPECT_EQ(g.Members[0].Modifiers, (std::vector<std::string>{"Veteran", ""}));  // an empty one too
    EXPECT_FALSE(g.Members[1].Is_Leader);
    EXPECT_EQ(Enemy_Groups[2].Member_Count(), 0);
    // Every call reads the file again.
    EXPECT_TRUE(Load_Enemy_Groups(Gamedata_Fixture("EnemyGroups.txt")));
    EXPECT_EQ(Enemy_Groups.Count(), 2);
}

TEST_F(EnemyGroupFiles, AppearanceSettingsAndGroups) {
    // The load fails because two keys are missing; both lines come in one dialog, checked below.
    EXPECT_FALSE(Load_Enemy_Appearance_Groups(Gamedata_Fixture("EnemyAppearance.txt")));
    ASSERT_NE(Enemy_Appearance_Settings, nullptr);
    EXPECT_EQ(Enemy_Appearance_Settings->Chance_For_Modifier_Percent, 15);
    EXPECT_EQ(Enemy_Appearance_Settings->Difficulty_Increment_Percent, 5);
    // Record N is appearance group N - 1.
    ASSERT_EQ(Enemy_Appearance_Groups.Count(), 2);
    const TCampaign_Enemy_Appearance_Group& f = Enemy_Appearance_Groups[1];
    EXPECT_EQ(f.Name, "Frontier");
    ASSERT_EQ(f.Ship_Count(), 1);
    const auto& ship = f.Ships[0];
    EXPECT_EQ(ship.Name, "Raider");
    // Variation 2 is missing (a line, no entry); variation 3 is present and empty.
    EXPECT_EQ(ship.Variations, (std::vector<std::string>{"Raider Mk II", ""}));
    EXPECT_EQ(ship.Repeats, 3);
    EXPECT_EQ(ship.Minimum_Level, 4);
    EXPECT_EQ(ship.Chance, 25);
    EXPECT_EQ(ship.Inc_Chance_Per_Difficulty, 5);
    ASSERT_EQ(f.Group_Count(), 1);
    EXPECT_EQ(f.Groups[0].Name, "Raid Party");
    EXPECT_EQ(f.Groups[0].Repeats, 1);
    EXPECT_EQ(f.Groups[0].Minimum_Level, 6);
    // The missing group count is reported and reads as 0.
    EXPECT_EQ(Enemy_Appearance_Groups[2].Group_Count(), 0);
    // One dialog gathers every error of the load and is titled with the file's path.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Enemy Appearance Groups Data File Errors: " + Gamedata_Fixture("EnemyAppearance.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{"Could not find field \"Ship 1 Variation 2 Name\" in record \"Frontier\".",
                                        "Could not find field \"Number Of Possible Enemy Groups\" in record \"Core\"."}));
}

TEST_F(EnemyGroupFiles, ASingleRecordAppearanceFileHasOnlyTheSettings) {
    test_support::Temp_Folder folder;
    // The file holds only record 1, which becomes the settings; its missing increment key makes
    // the load fail.
    const std::string file = folder.Write("a.txt", "*BEGIN*\n\n\nChance for Enemy Ship Modifier Percent := 7\n*END*\n").string();
    EXPECT_FALSE(Load_Enemy_Appearance_Groups(file));
    ASSERT_NE(Enemy_Appearance_Settings, nullptr);
    EXPECT_EQ(Enemy_Appearance_Settings->Chance_For_Modifier_Percent, 7);
    EXPECT_EQ(Enemy_Appearance_Groups.Count(), 0);
    // Record 1 has no name: the line names it by number.
    EXPECT_EQ(dialogs_.shown.at(0).lines,
              std::vector<std::string>{"Could not find field \"Diff Level Incr Enemy Ship Mod Percent\" in record 1."});
    // Freeing resets the settings pointer to null.
    Free_Enemy_Appearance_Groups();
    EXPECT_EQ(Enemy_Appearance_Settings, nullptr);
}

TEST_F(EnemyGroupFiles, RandomComponentsCarriedAndTheirLookUp) {
    // Three groupings load with no errors.
    EXPECT_TRUE(Load_Enemy_Random_Comps_Carried(Gamedata_Fixture("EnemyRandComps.txt")));
    ASSERT_EQ(Enemy_Rand_Comps_Carried.Count(), 3);
    const TCampaign_Enemy_Rand_Comps_Carried& loot = Enemy_Rand_Comps_Carried[1];
    ASSERT_EQ(loot.Section_Count(), 2);
    EXPECT_EQ(loot.Sections[0].Base_Chance, 50);
    EXPECT_EQ(loot.Sections[0].Chance_Per_Enemy_Level, 5);
    EXPECT_EQ(loot.Sections[0].Comp_Class_Names, (std::vector<std::string>{"Ore", ""}));
    // The second section names no component classes.
    EXPECT_TRUE(loot.Sections[1].Comp_Class_Names.empty());
    // Two groupings differ only in case: the first.
    EXPECT_EQ(Find_Enemy_Random_Comps_Carried("loot"), &loot);
    // Lookups ignore case, and an unknown grouping gives null.
    EXPECT_EQ(Find_Enemy_Random_Comps_Carried("SCRAPS")->Section_Count(), 0);
    EXPECT_EQ(Find_Enemy_Random_Comps_Carried("None"), nullptr);
}
