/*
 * Runs result types one at a time and checks their effects on the live campaign, the captain, the
 * recorded main window and the component table. Run wraps each result in a new single-result event
 * whose lone trigger is never fired, then executes that event by name. Registered counts live
 * entries in the component table, to show that cargo results register exactly the components that
 * reach a hold. The cases cover texts and missions, job results, credits and experience with
 * clamping, parameters that fail to parse, maps, races and the galaxy map, job appearances, and
 * cargo added or removed by event ID.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../campaign_world.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

using campaign_test::Campaign_World;
using campaign_test::Part;
namespace T = Trigger_Type;
namespace R = Result_Type;

class Event_Results : public testing::Test {
protected:
    // Runs one result through a fresh event.
    void Run(const Part& result) {
        // The counter gives every run its own name, so Execute_Event reaches the event just added
        // and not an earlier one.
        const std::string name = "Run " + std::to_string(++runs_);
        world.Add(name, {{9}}, {result});  // "Mission Visible" is never fired
        world.events.Execute_Event(name);
    }

    // Components registered in the table.
    int Registered() const {
        int n = 0;
        // Ids run from 1 to Count, and only ids whose Get is not null are counted.
        for (int32_t id = 1; id <= world.components.Count(); ++id) n += world.components.Get(id) != nullptr;
        return n;
    }

    Campaign_World world;
    TCampaign& live = world.live;
    int runs_ = 0;
};

TEST_F(Event_Results, Texts_Missions_And_The_Next_Campaign) {
    TCampaign_Mission m;
    m.Name = "Patrol";
    m.Description_Steps = {"one", "two"};
    live.Missions_List.Add_Mission(m);

    Run({R::Display_Site_Text, "Welcome", "Vega IV", "Vega", ""});
    Run({R::Display_Text, "Hail", "Greetings."});
    // Step "2" selects the second description step, "two": steps are numbered from 1, and the
    // mission name matches regardless of case.
    Run({R::Change_Mission_Description, "patrol", "2"});
    Run({R::Mission_Set_Visible, "Patrol", "yes"});
    // The next campaign is not loaded here. Its name is recorded on the test main window.
    Run({R::Go_To_Next_Campaign, "BrinkExpanse"});
    ASSERT_EQ(live.Site_Texts.size(), 1u);
    EXPECT_EQ(live.Site_Texts[0].Site_Name, "Vega IV");
    ASSERT_EQ(world.main_window.Messages.size(), 1u);
    EXPECT_EQ(world.main_window.Messages[0].Title, "Hail");
    const TCampaign_Mission& patrol = *live.Missions_List.Find_Mission("Patrol");
    EXPECT_EQ(patrol.Get_Current_Description(), "two");
    EXPECT_TRUE(patrol.Visible);
    EXPECT_EQ(world.main_window.Next_Campaigns_Asked, std::vector<std::string>{"BrinkExpanse"});

    world.Add("On Done", {{T::Mission_Completed, "patrol"}}, {Campaign_World::Say("done")});
    world.Add("On Failed", {{T::Mission_Failed, "patrol"}}, {Campaign_World::Say("failed")});
    Run({R::Mission_Completed, "Patrol"});
    Run({R::Mission_Failed, "Patrol"});
    // The Display_Text body comes first in Said(), ahead of the two mission events, which run as
    // each mission result fires its trigger.
    EXPECT_EQ(world.Said(), (std::vector<std::string>{"Greetings.", "done", "failed"}));
}

TEST_F(Event_Results, Job_Results_Count_The_Job_And_Fire_Any_Before_Their_Own) {
    world.Add("Any", {{T::Job_Any_Completed_Or_Failed}}, {Campaign_World::Say("any")}, true);
    world.Add("Done", {{T::Job_Completed, "J7"}}, {Campaign_World::Say("done")});
    world.Add("Failed", {{T::Job_Failed, "J8"}}, {Campaign_World::Say("failed")});
    // Parameter 2 names the job for the captain's count and parameter 3 is the job ID the triggers
    // match. "any" is said before "done" because the any-job trigger fires first.
    Run({R::Job_Completed, "", "Courier", "J7"});
    Run({R::Job_Failed, "", "", "J8"});
    Run({R::Job_Execute, "Courier Run"});  // no such job: only the box "Error"
    EXPECT_EQ(world.Said(), (std::vector<std::string>{"any", "done", "any", "failed"}));
    // Only the completed run named "Courier", and the count lookup ignores case.
    EXPECT_EQ(world.captain.Job_Count("courier"), 1);
}

TEST_F(Event_Results, Credits_And_Experience_Change_The_Captain) {
    world.captain.Experience_Table.Add(0);
    world.captain.Experience_Table.Add(1000);
    world.captain.Credits = 50;
    // Credits do not go below zero: 50 - 80 gives 0.
    Run({R::Change_Player_Credits, "-80"});
    EXPECT_EQ(world.captain.Credits, 0);
    Run({R::Change_Player_Credits, "2147483647"});
    // The second addition would overflow, so credits stop at the int32 maximum.
    Run({R::Change_Player_Credits, "2147483647"});  // saturates; the rest of the event still runs
    EXPECT_EQ(world.captain.Credits, std::numeric_limits<int32_t>::max());
    Run({R::Change_Player_Experience, "300"});
    Run({R::Change_Player_Experience, "-100"});
    // With a table of 0 and 1000, experience takes +300 and -100 to reach 200.
    EXPECT_EQ(world.captain.Experience, 200);
}

TEST_F(Event_Results, A_Parameter_That_Is_No_Number_Skips_Only_That_Result) {
    world.captain.Credits = 5;
    // Each bad string names both the system fired and the credits amount. Every event runs and
    // says "after", but no amount applies.
    for (const char* bad : {"ten", "", "0x10", "12abc", "99999999999", "1.5"}) {
        world.Add(std::string("Bad ") + bad, {{T::Player_Enters_System, bad}},
                  {{R::Change_Player_Credits, bad}, Campaign_World::Say("after")});
        world.events.Event_Player_Enters_System(bad);
    }
    EXPECT_EQ(world.captain.Credits, 5);
    EXPECT_EQ(world.Said().size(), 6u);
    // Surrounding spaces and a leading plus sign still parse: 5 + 7 = 12.
    Run({R::Change_Player_Credits, " +7 "});
    EXPECT_EQ(world.captain.Credits, 12);
}

TEST_F(Event_Results, Maps_Races_And_The_Galaxy_Map) {
    TCampaign_Map& vega = live.Add_Map();
    vega.Map_Name = "Vega";
    for (const char* race : {"Terran", "Krell"}) live.Races.emplace_back().Name = race;
    // Relations are rebuilt after the races are added, so the pair Terran/Krell has an entry to
    // change.
    live.Rebuild_Race_Relations();
    TQuadrant_Map_System sol;
    sol.System_ID = 1;
    sol.Name = "Sol";
    sol.Link_System_IDs.Add(2);
    sol.Link_Types.Add(1);
    live.Galaxy_Map.Add_System(sol);

    Run({R::Change_Map_System_Type, "vega", "Nebula Cluster"});
    Run({R::Change_Enemy_Appearance_Group, "VEGA", "Raiders"});
    // The assertion below expects "the Krell" to reach race 2, setting relation 1 between Terran
    // and Krell.
    Run({R::Change_Race_Allies, "Terran", "the Krell"});
    Run({R::Quadrant_Map_System_Visible, "sol"});
    // An unknown system changes nothing and does not stop later runs.
    Run({R::Quadrant_Map_System_Visible, "Nowhere"});
    Run({R::Change_Quad_Map_System_Type, "Sol", "Dark Green"});
    Run({R::Change_Quad_Map_Link_Types, "Sol", "Red"});
    EXPECT_EQ(live.Map(1).System_Type, "Nebula Cluster");
    EXPECT_EQ(live.Map(1).Enemy_Appearance_Group, "Raiders");
    EXPECT_EQ(live.Get_Race_Relation(1, 2), 1);
    const TQuadrant_Map_System& shown = *live.Galaxy_Map.Find_System("Sol");
    EXPECT_TRUE(shown.Visible);
    // Going by these checks, "Dark Green" stores type 8 and "Red" stores 3 for Sol's first link.
    EXPECT_EQ(shown.System_Type, 8);
    EXPECT_EQ(shown.Link_Types.Get(1), 3);
}

TEST_F(Event_Results, Job_Appearances_And_Cargo_Of_An_Event) {
    live.Set_Current_Location(1, "Vega", "Vega", 0, 0, 0);
    // Two appearances belong to job 4, so removing job 4 leaves only the job-5 one.
    for (int32_t job : {4, 4, 5}) {
        TEnemy_Specific_Appearance a;
        a.System_Name = "Vega";
        a.Job_Number = job;
        live.Add_Enemy_Specific_Appearance(a);
    }
    Run({R::Remove_Job_Appearances, "4"});
    ASSERT_EQ(live.Specific_Appearance_Count(), 1);
    EXPECT_EQ(live.Specific_Appearances[0].Job_Number, 5);

    TShip& ship = world.Add_Player_Ship();
    TShip_Component tagged;
    tagged.Set_Event_ID(7);
    ship.Add_New_Cargo_Component(tagged);
    ship.Add_New_Cargo_Component(TShip_Component());
    Run({R::Remove_Player_Cargo, "7"});
    EXPECT_FALSE(ship.Count_Components_With_Event_ID(7, 1));
    // One untagged component remains in a hold of 108 positions.
    EXPECT_EQ(ship.Free_Cargo_Positions(), 107);
}

TEST_F(Event_Results, Added_Cargo_Stops_At_A_Full_Hold_And_Leaves_No_Orphans) {
    TComp_Class ore;
    ore.Class_Name = "Ore";
    ore.Name = "Iron Ore";
    world.comp_classes.Add(ore);
    TShip& ship = world.Add_Player_Ship();
    for (int i = 0; i < 105; ++i) ship.Add_New_Cargo_Component(TShip_Component());
    ASSERT_EQ(Registered(), 105);

    // The huge count fills only the three free positions, 108 - 105. Each added part is registered
    // and tagged with event 12.
    Run({R::Add_Player_Cargo, "ore", "2147483647", "12"});
    EXPECT_EQ(ship.Free_Cargo_Positions(), 0);
    EXPECT_EQ(Registered(), 108);
    EXPECT_TRUE(ship.Count_Components_With_Event_ID(12, 3));

    // An empty or unknown class, a zero count and an amount that fails to parse each add nothing.
    for (const Part& nothing : {Part{R::Add_Player_Cargo, "", "1", "1"}, Part{R::Add_Player_Cargo, "Ore", "0", "1"},
                                Part{R::Add_Player_Cargo, "Gold", "1", "1"}, Part{R::Add_Player_Cargo, "Ore", "x", "1"}})
        Run(nothing);
    EXPECT_EQ(Registered(), 108);
    // Without a player ship, the cargo result registers no component.
    Player_Ship_ID = 0;
    Run({R::Add_Player_Cargo, "Ore", "1", "1"});
    EXPECT_EQ(Registered(), 108);
}

}  // namespace
