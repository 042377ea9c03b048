/*
 * Tests that loading a campaign data file fills TClass_Campaign. It checks the plain values and
 * their defaults, keeps numbered lists parallel when an entry is missing, drops map connections
 * that lead to map 0, resets everything on a later load, and reports a negative credit amount only
 * for a Credits restriction. The fixture installs a recording dialog service, so every error line
 * the loader reports lands in dialogs_.shown instead of on screen. Load returns false whenever at
 * least one such line was reported.
 */
#include "gamedata/campaign_class.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class CampaignClass : public ::testing::Test {
protected:
    // Declared before installed_, because members are built in declaration order and installed_ is
    // built from a reference to it.
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    TClass_Campaign campaign_;
};

}  // namespace

TEST_F(CampaignClass, ReadsTheCampaignRecord) {
    // False only because the fixture lacks the two fields listed at the end of the test; every
    // value that is present is still read.
    EXPECT_FALSE(campaign_.Load(Gamedata_Fixture("CampaignData.txt")));
    EXPECT_EQ(campaign_.Name, "Test Campaign");
    EXPECT_EQ(campaign_.Description, "v2.txt");
    EXPECT_EQ(campaign_.Components_Filename, "v8.txt");
    EXPECT_EQ(campaign_.Bitmap_Effects_Filename, "v29.txt");
    EXPECT_EQ(campaign_.Master_Enemy_Random_Comps_Carried_Filename, "v33.txt");
    EXPECT_EQ(campaign_.Map_Size_Width, 2000);
    EXPECT_EQ(campaign_.Map_Square_Size, 20);
    EXPECT_DOUBLE_EQ(campaign_.Map_Scaling_Factor, 2.0);
    EXPECT_DOUBLE_EQ(campaign_.Job_Time_Scaling_Factor, 0.5);
    EXPECT_EQ(campaign_.Random_Speech_Check_Interval, 15000);
    EXPECT_EQ(campaign_.Specific_Speech_Files, std::vector<std::string>{"PirateSpeech.txt"});
    // The braced list fills only the first slots of the 20-element array, so indices 6 to 19 must
    // load as 0.
    EXPECT_EQ(campaign_.Target_Defense_Offsets, (std::array<int32_t, 20>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(campaign_.Target_Attack_Offsets, (std::array<int32_t, 20>{0, -1, -2, -3, -4}));
    // No collision keys: the defaults, and no line for them.
    EXPECT_TRUE(campaign_.Collision_Source_Include_Hull && campaign_.Collision_Source_Include_Shields &&
                campaign_.Collision_Target_Include_Hull && campaign_.Collision_Target_Include_Shields);
    // Both amount factors default to 1.0 when their keys are absent.
    EXPECT_DOUBLE_EQ(campaign_.Collision_Source_Amount_Factor, 1.0);
    EXPECT_DOUBLE_EQ(campaign_.Collision_Target_Amount_Factor, 1.0);
    EXPECT_EQ(campaign_.Death_Music_Filename, "death.ogg");
    EXPECT_EQ(campaign_.Base_Ambient_Lighting_Percent, 8);
    EXPECT_EQ(campaign_.Ambient_Lighting_Percent_Increase, 40);
    EXPECT_EQ(campaign_.Starting_Map_Number, 1);
    EXPECT_EQ(campaign_.Starting_Map_Entrance_ID, 2);

    // All error lines from one file are gathered into a single dialog, titled with the file's path
    // and numbering records from 1.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Map Class Data File Errors: " + Gamedata_Fixture("CampaignData.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines, (std::vector<std::string>{
                                           "Could not find field \"Race 2 Allies List\" in record 1.",
                                           "Could not find field \"Restricted Site 2 Site Center ID\" in record 1.",
                                       }));
}

// A missing numbered key still takes its slot as an empty entry, so the index of every later entry
// matches its number in the file.
TEST_F(CampaignClass, MissingNumberedKeysKeepTheListsParallel) {
    campaign_.Load(Gamedata_Fixture("CampaignData.txt"));
    EXPECT_EQ(campaign_.Race_Names, (std::vector<std::string>{"Humans", "Krell", "Vosk"}));
    // Race 2's allies are missing: an empty entry, so race 3's list stays with race 3.
    EXPECT_EQ(campaign_.Race_Allies_Lists, (std::vector<std::string>{"allies of Humans", "", "allies of Vosk"}));
    // These lists are indexed from 1, so [3] is race 3's colour.
    ASSERT_EQ(campaign_.Race_Random_Speech_Colors.Count(), 3);
    EXPECT_EQ(campaign_.Race_Random_Speech_Colors[3], 3u);
    // Site 2's missing centre ID is stored as "" while its restriction and amount are still read.
    EXPECT_EQ(campaign_.Restricted_Site_Center_IDs, (std::vector<std::string>{"dock alpha", ""}));
    EXPECT_EQ(campaign_.Restricted_Site_Restrictions, (std::vector<std::string>{"Level", "Rank"}));
    EXPECT_EQ(campaign_.Restricted_Site_Amounts[2], 7);
}

TEST_F(CampaignClass, MapsAndTheirConnections) {
    campaign_.Load(Gamedata_Fixture("CampaignData.txt"));
    // Map and Get_Map take one-based indexes.
    ASSERT_EQ(campaign_.Map_Count(), 2);
    const TClass_Campaign_Map& sol = campaign_.Map(1);
    EXPECT_EQ(sol.Map_ID, 10);
    EXPECT_EQ(sol.Display_Name, "Sol System");
    EXPECT_EQ(sol.Map_File_Name, "Sol.txt");
    EXPECT_EQ(sol.Music_File, "sol.ogg");
    // Connection_Count keeps the number the file states, not the number of connections kept, so
    // the two can differ.
    EXPECT_EQ(sol.Connection_Count, 3);  // as stated
    // Connection 2 leads to map 0 and is dropped; the others keep their own values.
    ASSERT_EQ(sol.Conn_Entrance_IDs.Count(), 2);
    // After connection 2 is dropped, index 2 holds the file's connection 3.
    EXPECT_EQ(sol.Conn_Entrance_IDs[2], 3);
    EXPECT_EQ(sol.Conn_Destination_Maps[2], 2);
    EXPECT_EQ(sol.Conn_Destination_Entrance_IDs[2], 2);
    EXPECT_EQ(sol.Conn_Types, (std::vector<std::string>{"Two Way - Always", "One Way Only"}));
    EXPECT_EQ(campaign_.Map(2).Conn_Entrance_IDs.Count(), 0);  // a map without connections is kept
    // Get_Map answers an index out of range with nullptr, while Map throws ERange_Error.
    EXPECT_EQ(campaign_.Get_Map(3), nullptr);
    EXPECT_THROW(campaign_.Map(0), platform::ERange_Error);
}

TEST_F(CampaignClass, OnlyTheCampaignRecordAndClear) {
    test_support::Temp_Folder folder;
    // The file holds one record with only Name; the two lines after *BEGIN* come before the first
    // record.
    const std::string file = folder.Write("c.txt", "*BEGIN*\n\n\nName := Lonely\n*END*\n").string();
    // Loads the full fixture first, so every later check shows the second Load reset the data
    // rather than merging with it.
    campaign_.Load(Gamedata_Fixture("CampaignData.txt"));
    EXPECT_FALSE(campaign_.Load(file));  // every other required key is missing
    EXPECT_EQ(campaign_.Name, "Lonely");
    EXPECT_EQ(campaign_.Map_Count(), 0);
    EXPECT_TRUE(campaign_.Race_Names.empty());
    // Defaults after the reset: width 1000, ambient lighting 5, offsets 0, scaling 1.0.
    EXPECT_EQ(campaign_.Map_Size_Width, 1000);
    EXPECT_EQ(campaign_.Base_Ambient_Lighting_Percent, 5);
    EXPECT_EQ(campaign_.Target_Defense_Offsets[1], 0);
    EXPECT_DOUBLE_EQ(campaign_.Map_Scaling_Factor, 1.0);
}

// Only an amount for a Credits restriction is a fee. The test expects -500 to be reported and
// stored as 0, while -2 for a Level restriction is kept as written and not reported.
TEST_F(CampaignClass, ANegativeEntryFeeIsReportedAndReadAsZero) {
    test_support::Temp_Folder folder;
    const std::string file = folder
                                 .Write("c.txt", "*BEGIN*\n\n\nName := Fees\nNumber Of Restricted Sites := 4\n"
                                                 "Restricted Site 1 Site Center ID := Club\n"
                                                 "Restricted Site 1 Restriction := Credits\n"
                                                 "Restricted Site 1 Amount := -500\n"
                                                 "Restricted Site 2 Site Center ID := Bar\n"
                                                 "Restricted Site 2 Restriction := Credits\n"
                                                 "Restricted Site 2 Amount := 0\n"
                                                 "Restricted Site 3 Site Center ID := Vault\n"
                                                 "Restricted Site 3 Restriction := Credits\n"
                                                 "Restricted Site 3 Amount := 1\n"
                                                 "Restricted Site 4 Site Center ID := Hall\n"
                                                 "Restricted Site 4 Restriction := Level\n"
                                                 "Restricted Site 4 Amount := -2\n*END*\n")
                                 .string();
    EXPECT_FALSE(campaign_.Load(file));
    ASSERT_EQ(campaign_.Restricted_Site_Amounts.Count(), 4);
    EXPECT_EQ(campaign_.Restricted_Site_Amounts[1], 0);
    EXPECT_EQ(campaign_.Restricted_Site_Amounts[2], 0);
    EXPECT_EQ(campaign_.Restricted_Site_Amounts[3], 1);
    EXPECT_EQ(campaign_.Restricted_Site_Amounts[4], -2);  // not a fee: nothing is paid for it
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const std::vector<std::string>& lines = dialogs_.shown[0].lines;
    // Exactly one line names site 1's -500.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Negative credit value \"-500\" for Restricted Site 1 Amount in record 1."),
              1);
    // Checks that no other line, such as one for site 4's -2, reports a negative credit value.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Negative credit value"); }),
              1);
}
