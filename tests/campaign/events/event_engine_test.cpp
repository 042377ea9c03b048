/*
 * Drives the campaign event list held by a Campaign_World. Each test adds events with world.Add,
 * fires a trigger through one of the list's Event_ methods, and reads back the texts recorded by
 * Say results through world.Said(). The tests pin down the engine's order of work. A result that
 * fires a trigger runs the events it wakes before the rest of its own results. Events that are not
 * permanent are disabled after one run. Group deletions wait for the next time-elapsed firing.
 * Nesting stops at 64 levels. The list can also be built from a text definition file.
 */
#include <gtest/gtest.h>

#include "../campaign_world.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace {

using campaign_test::Campaign_World;
using campaign_test::Part;
namespace T = Trigger_Type;
namespace R = Result_Type;

// events refers into world's own list, so changes made through either name are seen by both.
class Event_Engine : public testing::Test {
protected:
    Campaign_World world;
    TCampaign_Events_List& events = world.events;
};

TEST_F(Event_Engine, A_Firing_Result_Runs_The_Events_It_Wakes_Before_The_Rest_Of_Its_Results) {
    world.Add("A", {{T::Player_Enters_System, "Vega"}},
              {Campaign_World::Say("a1"), {R::Change_Player_Credits, "10"}, Campaign_World::Say("a2")});
    world.Add("B", {{T::Player_Changes_Credits}}, {Campaign_World::Say("B")});
    world.Add("C", {{T::Player_Changes_Credits}}, {Campaign_World::Say("C")});
    // The lower-case "vega" still satisfies the trigger's "Vega": parameters match regardless of
    // case.
    events.Event_Player_Enters_System("vega");
    // "B" and "C" fall between "a1" and "a2" because the credits change fires
    // Player_Changes_Credits in the middle of A's results, and the woken events run at once.
    EXPECT_EQ(world.Said(), (std::vector<std::string>{"a1", "B", "C", "a2"}));
    EXPECT_TRUE(events.Pending_Queue().empty());
    EXPECT_FALSE(events.Get_Event(1).Enabled);  // ran once, not permanent
    // A is disabled now, so this firing adds nothing to the four texts.
    events.Event_Player_Enters_System("Vega");
    EXPECT_EQ(world.Said().size(), 4u);
}

TEST_F(Event_Engine, An_Event_Queued_Twice_Runs_Once_Unless_Permanent) {
    // Events without triggers answer every firing. "Ship Killed" queues all three; the waker's
    // result fires twice more while the other two still wait, so each is queued again.
    world.Add("Waker", {{T::Ship_Killed}}, {{R::Job_Failed}});  // fires types 5 and 4
    world.Add("Once", {}, {Campaign_World::Say("once")});
    world.Add("Always", {}, {Campaign_World::Say("always")}, true);
    events.Event_Ship_Killed("E1");
    // "Once" is disabled after its first run, so its two later queuings are dropped. "Always"
    // stays enabled and runs for each of the three firings.
    EXPECT_EQ(world.Said(), (std::vector<std::string>{"once", "always", "always", "always"}));
}

TEST_F(Event_Engine, Unknown_And_Disabled_Events_Do_Not_Run) {
    TCampaign_Event& e = world.Add("Off", {}, {Campaign_World::Say("off")});
    e.Set_Enabled(false);
    // An unknown name is ignored.
    events.Execute_Event("Nobody");
    // The lookup ignores case and finds "Off", but a disabled event does not run.
    events.Execute_Event("off");
    events.Fire_Event(T::Player_Changes_Credits);
    EXPECT_TRUE(world.Said().empty());
    events.Run_Event_By_Name("OFF");  // the console enables and runs it
    EXPECT_EQ(world.Said(), std::vector<std::string>{"off"});
}

TEST_F(Event_Engine, Event_Enable_Takes_Yes_Or_True_And_Anything_Else_Disables) {
    TCampaign_Event& target = world.Add("Target", {{9}}, {});  // "Mission Visible" is never fired
    struct Case {
        const char* value;
        bool enabled;
    };
    // Only "Yes" and "TRUE" enable, regardless of case. "1" and the empty string disable.
    for (const Case k : {Case{"Yes", true}, Case{"1", false}, Case{"TRUE", true}, Case{"", false}}) {
        // Starting each case from the opposite state makes every case show a change.
        target.Set_Enabled(!k.enabled);
        TCampaign_Event_Result r{R::Event_Enable, {"target", k.value}};
        events.Execute_Result(r);
        EXPECT_EQ(target.Enabled, k.enabled) << k.value;
    }
}

TEST_F(Event_Engine, A_Group_Is_Deleted_Only_After_The_Next_Time_Elapsed) {
    for (const char* name : {"Job 1 done", "Job 1 failed", "Other"}) {
        TCampaign_Event e;
        e.Name = name;
        e.Enabled = true;
        e.Group_ID = std::string(name) == "Other" ? 8 : 1001;
        // No job is ever completed with the name "never", so these events only take part as
        // deletion targets.
        e.Add_Trigger(T::Job_Completed, "never", "", "", "");
        events.Add_Event(e);
    }
    // The enable result comes after the deletion and still finds "Job 1 failed", because the
    // deletion is deferred.
    world.Add("Cleanup", {{T::Ship_Killed, "E1"}},
              {{R::Delete_Event_Group_ID, "1001"}, {R::Event_Enable, "Job 1 failed", "yes"}});
    events.Event_Ship_Killed("E1");
    EXPECT_EQ(events.Count(), 4);  // still there for the rest of the pass
    EXPECT_EQ(events.Deletion_Queue(), (std::vector<std::string>{"Job 1 done", "Job 1 failed"}));
    // Any time-elapsed firing carries out the queued deletions. The two group-1001 events go,
    // leaving "Other" and "Cleanup": 4 becomes 2.
    events.Event_Time_Elapsed(243701);
    EXPECT_EQ(events.Count(), 2);
    // Find_Event returns 1-based positions and 0 when no event has the name. Its match ignores
    // case.
    EXPECT_EQ(events.Find_Event("job 1 done"), 0);
    EXPECT_EQ(events.Find_Event("Other"), 1);
    EXPECT_TRUE(events.Deletion_Queue().empty());
}

TEST_F(Event_Engine, A_Permanent_Event_Satisfied_By_Its_Own_Result_Runs_Once_Per_Firing) {
    // The result raises credits, which fires Player_Changes_Credits while the status trigger still
    // holds. Even so, the event runs once per outside firing: 5 becomes 15, then 25.
    world.Add("Allowance", {{T::Status_Player_Has_Credits, "0"}}, {{R::Change_Player_Credits, "10"}}, true);
    world.captain.Credits = 5;
    events.Event_Player_Enters_System("Vega");
    EXPECT_EQ(world.captain.Credits, 15);
    EXPECT_TRUE(events.Pending_Queue().empty());
    events.Event_Player_Enters_System("Vega");
    EXPECT_EQ(world.captain.Credits, 25);
}

TEST_F(Event_Engine, Firings_Nest_At_Most_64_Deep) {
    // Event k answers job k and completes job k + 1: each firing wakes the next one from within.
    for (int k = 1; k <= 100; ++k)
        world.Add("Link " + std::to_string(k), {{T::Job_Completed, std::to_string(k)}},
                  {Campaign_World::Say(std::to_string(k)), {R::Job_Completed, "", "", std::to_string(k + 1)}});
    // Link 1 wakes link 2, and so on inside each firing. The chain is cut at depth 64, so links 65
    // to 100 are not reached and the pending queue is left empty.
    events.Event_Job_Completed("1");
    EXPECT_EQ(world.Said().size(), 64u);
    EXPECT_EQ(world.Said().back(), "64");
    EXPECT_TRUE(events.Pending_Queue().empty());
    // The engine is whole again afterwards.
    events.Event_Job_Completed("65");
    EXPECT_EQ(world.Said().size(), 100u);
}

TEST_F(Event_Engine, Numbers_Start_At_1001) {
    // Both counters hand out 1001 first, and each call advances by one.
    EXPECT_EQ(events.Next_Event_Number(), 1001);
    EXPECT_EQ(events.Next_Group_ID(), 1001);
    EXPECT_EQ(events.Next_Group_ID(), 1002);
}

TEST_F(Event_Engine, Built_From_The_Definition_File) {
    test_support::Temp_Folder folder;
    const auto file = folder.Write("Events.txt", R"(Events.
*BEGIN*
--
--
Event Name := Bounty
Event Group ID := 7
Event Enabled := Yes
Event Permanent := no
Event Triggered Only On Map := Vega
Trigger Conditionals := or
Number of Triggers := 1
Trigger 1 Type := Ship Killed
Trigger 1 Param 1 := E1
Number of Results := 2
Result 1 Type := Display Site Text
Result 1 Param 1 := Title
Result 1 Param 2 := Body
Result 1 Param 3 := Site
Result 2 Type := Change Player Credits
Result 2 Param 1 := 500

Event Name := Quiet
Event Group ID := 0
Event Enabled := No
Event Permanent := Yes
Event Triggered Only On Map :=
Trigger Conditionals :=
Number of Triggers := 0
Number of Results := 1
Result 1 Type := End Game
*END*
)");
    // "Old" does not survive the build: the count of 2 shows the file's events replace what was
    // there.
    world.Add("Old", {}, {});
    ASSERT_TRUE(events.Build_From_Classes(file.string()));
    ASSERT_EQ(events.Count(), 2);
    const TCampaign_Event& bounty = events.Get_Event(1);
    EXPECT_EQ(bounty.Group_ID, 7);
    EXPECT_EQ(bounty.Triggered_Only_On_Map, "Vega");
    EXPECT_EQ(bounty.Conditionals, "or");
    EXPECT_EQ(bounty.Triggers[0].Params[0], "E1");
    EXPECT_EQ(bounty.Results[1].Type, R::Change_Player_Credits);
    // "Yes" and "No" in the file set Permanent and Enabled on the second event.
    EXPECT_TRUE(events.Get_Event(2).Permanent);
    EXPECT_FALSE(events.Get_Event(2).Enabled);

    // Records dialogs instead of showing them, so the missing-file report does not block the test.
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service guard(dialogs);
    // A missing file leaves the list empty.
    events.Build_From_Classes((folder.Path() / "Missing.txt").string());
    EXPECT_EQ(events.Count(), 0);
}

}  // namespace
