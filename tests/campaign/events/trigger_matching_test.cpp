/*
 * Checks how one trigger decides whether a firing satisfies it, and how an event combines its
 * triggers. Matches builds a trigger from a Part's type and four parameters and asks it about a
 * fired type, the fired parameters and the live campaign. Fired triggers need the same type and
 * matching parameters. Status triggers test the campaign's state whatever type was fired. An
 * event's Conditionals text chooses whether all of its triggers or any one of them must hold.
 */
#include <gtest/gtest.h>

#include "../campaign_world.h"
#include "simulation/ships/ship_component.h"

namespace {

using campaign_test::Part;
namespace T = Trigger_Type;

class Trigger_Matching : public testing::Test {
protected:
    bool Matches(const Part& trigger, uint8_t fired, TFired_Parameters params = {}) {
        TCampaign_Event_Trigger t{trigger.Type, {trigger.P1, trigger.P2, trigger.P3, trigger.P4}};
        return t.Matches(fired, params, &world.live);
    }

    campaign_test::Campaign_World world;
};

TEST_F(Trigger_Matching, Fired_Triggers) {
    struct Case {
        const char* what;
        Part trigger;
        uint8_t fired;
        TFired_Parameters params;
        bool matches;
    };
    // An empty trigger parameter matches anything, and each filled one is compared with the fired
    // parameter at the same position, regardless of case. For distance triggers the third value is
    // a range. A fired 50 is within 50 and 51 is not. An empty object name matches only an empty
    // fired name, and a range that is not a number never matches.
    const Case cases[] = {
        {"empty parameters match anything", {T::Ship_Killed}, T::Ship_Killed, {"E1", "x"}, true},
        {"a parameter in any case", {T::Ship_Killed, "e1"}, T::Ship_Killed, {"E1"}, true},
        {"a different parameter", {T::Ship_Killed, "E1"}, T::Ship_Killed, {"E2"}, false},
        {"a later parameter", {T::Player_Enters_Site_Center, "", "", "Vega IV"}, T::Player_Enters_Site_Center,
         {"Jobs", "Vega", "vega iv"}, true},
        {"another type", {T::Ship_Killed}, T::Player_Changes_Credits, {}, false},
        {"distance within", {T::Player_Within_Range_Of_Space_Obj, "Vega", "Relay", "50"},
         T::Player_Within_Range_Of_Space_Obj, {"vega", "RELAY", "50"}, true},
        {"distance beyond", {T::Player_Within_Range_Of_Space_Obj, "Vega", "Relay", "50"},
         T::Player_Within_Range_Of_Space_Obj, {"Vega", "Relay", "51"}, false},
        {"distance: an empty name must be fired empty", {T::Player_Within_Range_Of_Space_Obj, "Vega", "", "50"},
         T::Player_Within_Range_Of_Space_Obj, {"Vega", "Relay", "10"}, false},
        {"distance: no number", {T::Player_Within_Range_Of_Space_Obj, "Vega", "Relay", "far"},
         T::Player_Within_Range_Of_Space_Obj, {"Vega", "Relay", "10"}, false},
        {"distance trigger, another firing", {T::Player_Within_Range_Of_Space_Obj, "Vega", "Relay", "50"},
         T::Player_Enters_System, {"Vega", "Relay", "10"}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(Matches(k.trigger, k.fired, k.params), k.matches) << k.what;
}

TEST_F(Trigger_Matching, Status_Triggers_Hold_Whatever_Was_Fired) {
    // Missions
    for (const char* name : {"Won", "Lost", "Open"}) {
        TCampaign_Mission m;
        m.Name = name;
        m.Completed = std::string(name) == "Won";
        m.Failed = std::string(name) == "Lost";
        world.live.Missions_List.Add_Mission(m);
    }
    // The player's ship: two components of event 7 in a hold of 108 positions.
    TShip& ship = world.Add_Player_Ship();
    TShip_Component tagged;
    tagged.Set_Event_ID(7);
    ship.Add_New_Cargo_Component(tagged);
    ship.Add_New_Cargo_Component(tagged);
    // An enemy of job 42 in the system; one of job 9 still to come.
    auto enemy = std::make_unique<TShip>();
    enemy->Event_ID = "42";
    world.list.Add(std::move(enemy));
    world.live.Set_Current_Location(1, "Vega", "Vega", 0, 0, 0);
    // The pending appearance's system is given in lower case. It still counts for Vega, so job 9
    // is "still to come".
    TEnemy_Specific_Appearance later;
    later.System_Name = "vega";
    later.Job_Number = 9;
    later.Delay = 3;
    world.live.Add_Enemy_Specific_Appearance(later);
    world.captain.Credits = 1000;
    world.captain.Add_Job_Count("Courier");
    world.captain.Add_Job_Count("Courier");
    world.game_options.Game_Time = 243700;

    struct Case {
        Part trigger;
        bool holds;
    };
    // The counts hold when the state is at least the parameter: 2 of event 7, 106 free, 1000
    // credits, 2 courier jobs. The date checks are strict, so the game time 243700 is neither
    // after nor before 243700.
    const Case cases[] = {
        {{T::Status_Mission_Complete, "won"}, true},      {{T::Status_Mission_Complete, "Open"}, false},
        {{T::Status_Mission_Failed, "Lost"}, true},       {{T::Status_Mission_Failed, "Won"}, false},
        {{T::Status_Mission_In_Progress, "open"}, true},  {{T::Status_Mission_In_Progress, "Nobody"}, false},
        {{T::Status_Component_On_Player_Ship, "7", "2"}, true},
        {{T::Status_Component_On_Player_Ship, "7", "3"}, false},
        {{T::Status_Component_On_Player_Ship, "seven", "1"}, false},
        {{T::Status_Player_Has_Cargo_Space, "106"}, true}, {{T::Status_Player_Has_Cargo_Space, "107"}, false},
        {{T::Status_No_Enemy_Ships_In_System, "5"}, true},
        {{T::Status_No_Enemy_Ships_In_System, "42"}, false},  // alive
        {{T::Status_No_Enemy_Ships_In_System, "9"}, false},   // still to come
        {{T::Status_Player_Has_Credits, "1000"}, true},   {{T::Status_Player_Has_Credits, "1001"}, false},
        {{T::Status_Player_Num_Jobs_Completed, "COURIER", "2"}, true},
        {{T::Status_Player_Num_Jobs_Completed, "Courier", "3"}, false},
        {{T::Status_Game_Date_After_Date, "243699"}, true}, {{T::Status_Game_Date_After_Date, "243700"}, false},
        {{T::Status_Game_Date_Before_Date, "243701"}, true}, {{T::Status_Game_Date_Before_Date, "243700"}, false},
        {{T::Status_Job_Ship_Alive, "42"}, true},         {{T::Status_Job_Ship_Alive, "43"}, false},
        {{T::Status_Not_In_System, "Sol"}, true},         {{T::Status_Not_In_System, "VEGA"}, false},
    };
    for (const Case& k : cases) {
        // Each case is tried under two unrelated fired types and must give the same answer under
        // both.
        for (uint8_t fired : {T::Time_Elapsed, T::Player_Changes_Credits}) {
            EXPECT_EQ(Matches(k.trigger, fired), k.holds)
                << "type " << int(k.trigger.Type) << " " << k.trigger.P1 << " fired " << int(fired);
        }
    }

    Player_Ship_ID = 0;  // without the ship its tests fail
    // Even a need of zero free positions fails.
    EXPECT_FALSE(Matches({T::Status_Player_Has_Cargo_Space, "0"}, T::Time_Elapsed));
}

TEST_F(Trigger_Matching, Conditionals) {
    const Part site{T::Player_Enters_Site, "Vega"};
    const Part credits{T::Player_Changes_Credits};
    struct Case {
        const char* conditionals;
        bool one_of_two, both;
    };
    // An empty or "and" value, in any case, needs every trigger. "or" needs one. The unrecognised
    // "xor" holds in neither case.
    const Case cases[] = {
        {"", false, true}, {"and", false, true}, {"AND", false, true},
        {"or", true, true}, {"Or", true, true},   {"xor", false, false},
    };
    for (const Case& k : cases) {
        TCampaign_Event e;
        e.Conditionals = k.conditionals;
        e.Add_Trigger(site.Type, site.P1, "", "", "");
        e.Add_Trigger(T::Status_Player_Has_Credits, "0", "", "", "");
        // Firing credits satisfies only the credits status, since 0 credits is at least 0. The
        // site trigger waits for its own type.
        EXPECT_EQ(e.Check_Triggers(T::Player_Changes_Credits, {}, &world.live), k.one_of_two) << k.conditionals;
        EXPECT_EQ(e.Check_Triggers(T::Player_Enters_Site, {"Vega"}, &world.live), k.both) << k.conditionals;
    }
    TCampaign_Event none;
    none.Conditionals = "and";
    // With no triggers, "and" holds and "or" does not.
    EXPECT_TRUE(none.Check_Triggers(credits.Type, {}, &world.live));
    none.Conditionals = "or";
    EXPECT_FALSE(none.Check_Triggers(credits.Type, {}, &world.live));
}

}  // namespace
