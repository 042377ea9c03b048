// Accepted jobs played through the event engine: completing, failing by the deadline, a
// requirement that is not the last, an escort lost on the way, and the clean-up of the events.

#include <gtest/gtest.h>

#include <algorithm>

#include "job_fixtures.h"

using namespace jobs_test;

namespace {

// Counts the events whose Group_ID equals the group, walking the 1-based events list up to
// Count(). An accepted job's events carry its mission number, 1001 for the first job accepted in
// these tests.
int32_t Events_Of_Group(Jobs_World& w, uint16_t group) {
    int32_t n = 0;
    for (int32_t e = 1; e <= w.events.Count(); ++e) n += w.events.Get_Event(e).Group_ID == group;
    return n;
}

TMission_Status Mission_Status_Of(Jobs_World& w, const std::string& mission) {
    return w.live.Missions_List.Get_Status(mission);
}

// Builds the objective jobs once, on the first call; the name must be one of theirs.
const TSpecific_Job& Objective_Job(const std::string& name) {
    static const std::vector<TSpecific_Job> jobs = Objective_Jobs();
    return *std::find_if(jobs.begin(), jobs.end(), [&](const TSpecific_Job& j) { return j.Job_Name == name; });
}

}  // namespace

// Bounty has ID 11, so it pays 1000 + 11 = 1011: credits go from 100 to 1111, and the job's 50
// experience is added. Killing another job's ship "2" changes nothing; the completed job's events
// stay until the next Time Elapsed event.
TEST(Job_Events, Killing_The_Target_Pays_And_Ends_The_Job) {
    Accept_World w;
    w.captain.Credits = 100;
    w.Offer(Objective_Job("Bounty"));  // job 11: pays 1011 and 50 experience
    ASSERT_TRUE(w.Accept({1}));
    // Three events for the mission's group 1001.
    ASSERT_EQ(Events_Of_Group(w, 1001), 3);

    w.events.Event_Ship_Killed("2");  // another job's ship
    EXPECT_EQ(w.captain.Credits, 100);
    w.events.Event_Ship_Killed("1");
    EXPECT_EQ(w.captain.Credits, 1111);
    EXPECT_EQ(w.captain.Experience, 50);
    EXPECT_EQ(w.captain.Job_Count("guild"), 1);
    EXPECT_TRUE(w.live.Jobs_In_Progress.empty());
    EXPECT_EQ(Mission_Status_Of(w, "Mission 1001"), Mission_Status_Completed);
    EXPECT_EQ(w.Said(), std::vector<std::string>{"Done 1"});

    // The job's events, the deadline included, go at the next "Time Elapsed".
    EXPECT_EQ(Events_Of_Group(w, 1001), 3);
    w.events.Event_Time_Elapsed(250001);
    EXPECT_EQ(Events_Of_Group(w, 1001), 0);
    w.events.Event_Time_Elapsed(250100);
    EXPECT_EQ(w.captain.Credits, 1111);
}

// The failure cost of 300 takes credits from 500 to 200. The job is still running at 250099 and
// fails at 250100. The "Time Expired" message is shown even though its text is empty.
TEST(Job_Events, The_Deadline_Charges_The_Failure_And_Shows_Time_Expired) {
    Accept_World w;
    w.captain.Credits = 500;
    w.Offer(Objective_Job("Bounty"));
    ASSERT_TRUE(w.Accept({1}));
    w.events.Event_Time_Elapsed(250099);
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    w.events.Event_Time_Elapsed(250100);
    EXPECT_EQ(w.captain.Credits, 200);
    EXPECT_TRUE(w.live.Jobs_In_Progress.empty());
    EXPECT_EQ(Mission_Status_Of(w, "Mission 1001"), Mission_Status_Failed);
    ASSERT_EQ(w.main_window.Messages.size(), 1u);
    EXPECT_EQ(w.main_window.Messages[0].Title, "Time Expired");  // shown with an empty message too
    EXPECT_EQ(w.main_window.Messages[0].Text, "");

    // After this Time Elapsed the group's events are removed, so the later kill pays nothing.
    w.events.Event_Time_Elapsed(250101);
    w.events.Event_Ship_Killed("1");  // too late: the events are gone
    EXPECT_EQ(w.captain.Credits, 200);
    EXPECT_EQ(Events_Of_Group(w, 1001), 0);
}

// Tour (ID 21) pays only when its last requirement is met. Entering Vega only moves the mission to
// "Step 2"; entering Rim then pays 1000 + 21 = 1021 and completes it.
TEST(Job_Events, A_Requirement_That_Is_Not_The_Last_Pays_Nothing) {
    Accept_World w;
    w.Offer(Job_Builder("Tour", 21)
                .System("First", "Vega")
                .System("Second", "Rim")
                .Requirement("enter system 1", "First")
                .Requirement("enter system 1", "Second")
                .Job());
    ASSERT_TRUE(w.Accept({1}));
    w.events.Event_Player_Enters_System("Vega");
    EXPECT_EQ(w.captain.Credits, 0);
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    EXPECT_EQ(w.live.Missions_List.Find_Mission("Mission 1001")->Get_Current_Description(), "Step 2");

    w.events.Event_Player_Enters_System("Rim");
    EXPECT_EQ(w.captain.Credits, 1021);
    EXPECT_TRUE(w.live.Jobs_In_Progress.empty());
    EXPECT_EQ(Mission_Status_Of(w, "Mission 1001"), Mission_Status_Completed);
}

// Losing Convoy's escort (ship "2") during the first requirement says "Freighter lost" and moves
// the mission to step 2. It costs nothing and keeps the job, and entering Tarn still pays 1000 +
// 16.
TEST(Job_Events, An_Escort_Lost_Before_The_Last_Requirement_Only_Moves_The_Mission_On) {
    Accept_World w;
    w.captain.Credits = 400;
    w.Offer(Objective_Job("Convoy"));  // job number 1, the escort's own number 2
    ASSERT_TRUE(w.Accept({1}));
    w.events.Event_Ship_Killed("2");
    EXPECT_EQ(w.captain.Credits, 400);
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    EXPECT_EQ(w.live.Missions_List.Find_Mission("Mission 1001")->Get_Current_Description(), "Step 2");
    EXPECT_EQ(w.Said(), std::vector<std::string>{"Freighter lost"});

    w.events.Event_Player_Enters_System("Tarn");
    EXPECT_EQ(w.captain.Credits, 400 + 1016);
    EXPECT_TRUE(w.live.Jobs_In_Progress.empty());
}
