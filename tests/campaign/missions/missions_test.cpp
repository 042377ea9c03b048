/*
 * Tests the campaign's mission list, where lookups by name ignore case and take the last match.
 * Completing and failing a mission fire events and sounds, and completing pays experience only
 * while the player ship exists. Also covered: visibility announcements, description steps counted
 * from 1, and mission numbers from 1001. The rest covers building the list from a definition file
 * and the save record, including reads that fail and leave the list as it was. Player_World
 * supplies the captain and the sounds, and fired is its fake event list.
 */
#include <gtest/gtest.h>

#include "../player_world.h"
#include "../record_streams.h"
#include "campaign/missions/campaign_missions_list.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace {

using campaign_test::Begin_Read;
using campaign_test::Begin_Write;

// With two description steps, steps 1 and 2 have text and any other step gives empty text. The
// displayed name ends in "!" so it differs from the name.
TCampaign_Mission Mission(const std::string& name, int32_t experience = 0, bool visible = false) {
    TCampaign_Mission m;
    m.Name = name;
    m.Displayed_Name = name + "!";
    m.Experience = experience;
    m.Visible = visible;
    m.Description_Steps = {"Find the raiders.", "Report back."};
    return m;
}

class Missions_Test : public testing::Test {
protected:
    campaign_test::Player_World world;
    TCampaign_Missions_List missions;
    // The world's fake event list, which records the name of each mission completed or failed.
    const test_fakes::Fake_Campaign_Events& fired = world.campaign.Event_List;
};

TEST_F(Missions_Test, Status_By_Name) {
    missions.Add_Mission(Mission("Open"));
    missions.Add_Mission(Mission("Won"));
    missions.Add_Mission(Mission("Lost"));
    missions.Add_Mission(Mission("Both"));
    missions.Find_Mission("won")->Completed = true;
    missions.Find_Mission("LOST")->Failed = true;
    missions.Find_Mission("Both")->Completed = true;
    missions.Find_Mission("Both")->Failed = true;
    struct Case {
        const char* name;
        TMission_Status status;
    };
    // A mission that is both completed and failed reports Completed, and a name with no mission
    // reports None.
    for (const Case k : {Case{"Nobody", Mission_Status_None}, Case{"open", Mission_Status_In_Progress},
                         Case{"Won", Mission_Status_Completed}, Case{"Lost", Mission_Status_Failed},
                         Case{"both", Mission_Status_Completed}}) {
        EXPECT_EQ(missions.Get_Status(k.name), k.status) << k.name;
    }
}

TEST_F(Missions_Test, The_Last_Of_Two_Missions_Of_One_Name_Is_Found) {
    missions.Add_Mission(Mission("Twin", 1));
    missions.Add_Mission(Mission("twin", 2));
    EXPECT_EQ(missions.Find_Mission("TWIN")->Experience, 2);
    // A name with no mission fires no event.
    missions.Complete_Mission("Nobody");  // nothing
    EXPECT_TRUE(fired.Missions_Completed.empty());
}

TEST_F(Missions_Test, Completing_Pays_Only_While_The_Ship_Exists_And_Repeats) {
    world.captain.Experience_Table.Add(0);
    world.captain.Experience_Table.Add(1000);
    missions.Add_Mission(Mission("Escort", 40));
    // With no player ship, the event and the sound still come, but no experience is added.
    missions.Complete_Mission("escort");
    EXPECT_EQ(fired.Missions_Completed, std::vector<std::string>{"Escort"});
    EXPECT_EQ(world.UI_Sounds(), std::vector<std::string>{"Mission Completed"});
    EXPECT_EQ(world.captain.Experience, 0);

    world.Add_Player_Ship();
    missions.Complete_Mission("Escort");
    // Each completion pays again: two completions of 40 give 80. The event count is 3, including
    // the one before the ship existed.
    missions.Complete_Mission("Escort");  // pays again
    EXPECT_EQ(fired.Missions_Completed.size(), 3u);
    EXPECT_EQ(world.captain.Experience, 80);
    EXPECT_EQ(missions.Get_Status("Escort"), Mission_Status_Completed);

    missions.Fail_Mission("Escort");
    EXPECT_EQ(fired.Missions_Failed, std::vector<std::string>{"Escort"});
    EXPECT_EQ(world.UI_Sounds().back(), "Mission Failed");
}

TEST_F(Missions_Test, Showing_A_Mission_Announces_It_Each_Time) {
    missions.Add_Mission(Mission("Hidden"));
    EXPECT_TRUE(world.UI_Sounds().empty());
    // Each call that shows the mission plays "New Mission", even when the mission is already
    // visible; hiding it plays nothing.
    missions.Set_Mission_Visible("Hidden", true);
    missions.Set_Mission_Visible("Hidden", true);
    missions.Set_Mission_Visible("Hidden", false);
    EXPECT_EQ(world.UI_Sounds(), (std::vector<std::string>{"New Mission", "New Mission"}));
    EXPECT_TRUE(world.captain.New_Mission_Notice);
    world.captain.Set_New_Mission_Flag(false);
    // Adding a mission that is already visible sets the notice again and plays a third sound.
    missions.Add_Mission(Mission("Shown", 0, true));
    EXPECT_TRUE(world.captain.New_Mission_Notice);
    EXPECT_EQ(world.UI_Sounds().size(), 3u);
}

TEST_F(Missions_Test, Current_Description_Outside_The_Steps_Is_Empty_And_The_Step_Stays) {
    missions.Add_Mission(Mission("Patrol"));
    TCampaign_Mission& m = *missions.Find_Mission("Patrol");
    EXPECT_EQ(m.Get_Current_Description(), "Find the raiders.");
    // Steps count from 1. Steps 0, 3 and 65535 lie outside the two steps, give empty text, and are
    // stored as given.
    for (uint16_t step : {uint16_t(0), uint16_t(3), uint16_t(65535)}) {
        missions.Set_Mission_Description_Step("patrol", step);
        EXPECT_EQ(m.Get_Current_Description(), "") << step;
        EXPECT_EQ(m.Current_Step, step);
    }
    m.Set_Description_Step(2);
    EXPECT_EQ(m.Get_Current_Description(), "Report back.");
}

TEST_F(Missions_Test, Numbers_Start_At_1001) {
    // Each call gives the next number, starting at 1001.
    EXPECT_EQ(missions.Next_Mission_Number(), 1001);
    EXPECT_EQ(missions.Next_Mission_Number(), 1002);
}

TEST_F(Missions_Test, Built_From_The_Definition_File_In_Order) {
    test_support::Temp_Folder folder;
    const auto file = folder.Write("Missions.txt", R"(Missions.
*BEGIN*
--
--
Name := First
Displayed Name := First Blood
Visible := Yes
Experience for Completion := 250
Game Over := No
Number of Description Steps := 2
Description Step 1 := Find them.
Description Step 2 := Report back.

Name := Last
Displayed Name := The End
Visible := no
Experience for Completion := 0
Game Over := TRUE
Number of Description Steps := 0
*END*
)");
    // Building replaces this mission; afterwards only the file's two missions remain.
    missions.Add_Mission(Mission("Old"));
    ASSERT_TRUE(missions.Build_From_Classes(file.string()));
    ASSERT_EQ(missions.Count(), 2);
    const TCampaign_Mission& first = missions.Get_Mission(1);
    EXPECT_EQ(first.Displayed_Name, "First Blood");
    EXPECT_TRUE(first.Visible);
    EXPECT_EQ(first.Experience, 250);
    // A built mission starts at step 1.
    EXPECT_EQ(first.Current_Step, 1);
    EXPECT_EQ(first.Description_Steps.size(), 2u);
    EXPECT_TRUE(missions.Get_Mission(2).Game_Over);
    EXPECT_TRUE(world.UI_Sounds().empty());  // building announces nothing

    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service guard(dialogs);
    // A missing file leaves the list empty; the recording dialog service is installed around the
    // call.
    missions.Build_From_Classes((folder.Path() / "Missing.txt").string());
    EXPECT_EQ(missions.Count(), 0);
}

TEST_F(Missions_Test, The_Record_Round_Trips_And_A_Bad_One_Changes_Nothing) {
    missions.Add_Mission(Mission("A", 10, true));
    missions.Add_Mission(Mission("B", -5));
    missions.Get_Mission(2).Failed = true;
    missions.Get_Mission(2).Current_Step = 2;
    // Takes number 1001, so the saved counter reads back as 1001.
    missions.Next_Mission_Number();
    TSave_Writer w = Begin_Write();
    missions.Save_To_Stream(w);

    TCampaign_Missions_List read;
    TSave_Reader r = Begin_Read(w);
    ASSERT_TRUE(read.Load_From_Stream(r));
    EXPECT_TRUE(r.At_End());
    TSave_Writer again = Begin_Write();
    read.Save_To_Stream(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_EQ(read.Mission_Number_Counter(), 1001);
    EXPECT_EQ(read.Get_Mission(2).Get_Current_Description(), "Report back.");

    const std::string bytes = w.Bytes();
    // With four bytes cut off, the read throws and the list keeps the two missions it already
    // held.
    TSave_Reader cut = TSave_Reader::From_Bytes(bytes.substr(0, bytes.size() - 4));
    Cipher_Begin_Read(cut);
    EXPECT_THROW(read.Load_From_Stream(cut), platform::EStream_Error);
    EXPECT_EQ(read.Count(), 2);

    TSave_Writer huge = Begin_Write();
    Io_Write_Word(huge, 65535);  // far more missions than bytes
    Io_Write_String(huge, "A");
    TSave_Reader h = Begin_Read(huge);
    // The count promises far more missions than the stream holds, so the read throws and the list
    // stays at two.
    EXPECT_THROW(read.Load_From_Stream(h), platform::EStream_Error);
    EXPECT_EQ(read.Count(), 2);
}

}  // namespace
