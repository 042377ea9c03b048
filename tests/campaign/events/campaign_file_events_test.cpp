/*
 * Checks that a campaign written to its file bytes and read back keeps its missions, its mission
 * number counter, its events with their results and its queue of events awaiting group deletion.
 * It also checks that Events() hands back the stored list itself and not a copy.
 */
#include <gtest/gtest.h>

#include "../campaign_fixture.h"
#include "campaign/events/event_types.h"

namespace {

TEST(Campaign_File_Events, Missions_And_Events_Travel_In_The_Campaign_File) {
    campaign_test::Version_Kept version;
    TCampaign written;
    campaign_test::Fill_Fixture_Campaign(written);
    TCampaign_Mission patrol;
    patrol.Name = "Patrol";
    patrol.Visible = true;
    written.Missions_List.Add_Mission(patrol);
    // Advances the mission counter once. The read side expects 1001, so the counter is carried in
    // the file and not rebuilt from the mission count.
    written.Missions_List.Next_Mission_Number();
    TCampaign_Event bounty;
    bounty.Name = "Bounty";
    bounty.Group_ID = 1001;
    bounty.Add_Trigger(Trigger_Type::Ship_Killed, "1001", "", "", "");
    bounty.Add_Result(Result_Type::Change_Player_Credits, "500", "", "", "");
    written.Events_List.Add_Event(bounty);
    // Group 1001 holds only "Bounty", so the deletion queue read back lists that event's name.
    written.Events_List.Queue_Group_Deletion(1001);

    TCampaign read;
    campaign_test::Read_Campaign_File(read, campaign_test::Campaign_File_Bytes(written), "Campaign.dat");
    EXPECT_EQ(read.Missions_List.Count(), 1);
    EXPECT_EQ(read.Missions_List.Mission_Number_Counter(), 1001);
    ASSERT_EQ(read.Events_List.Count(), 1);
    EXPECT_EQ(read.Events_List.Get_Event(1).Results[0].Params[0], "500");
    EXPECT_EQ(read.Events_List.Deletion_Queue(), std::vector<std::string>{"Bounty"});
    EXPECT_EQ(&read.Events(), &read.Events_List);
}

}  // namespace
