/*
 * Exercises what happens when the player enters a system and while time passes in it.
 * Generate_Dynamic_Objects refreshes a system whose game time differs from its map time by more
 * than ten units: it drops dynamic ships and rolls the appearance group anew. It then spawns
 * queued appearances and job map objects meant for that system. Upgrade_Persistent_Ships re-levels
 * kept AI ships to the player's level, and Spawn_Due_Appearances brings in queued appearances
 * whose elapsed time has reached their delay. The last tests check that no component is left
 * without a ship holding it, and that a missing data file generates nothing.
 */
#include "simulation/building/dynamic_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "building_test_setup.h"
#include "simulation/building/enemy_spawning.h"
#include "simulation/building/ship_creation.h"
#include "test_objects.h"

namespace {

// Makes a ship the player's for the lifetime of the guard.
class Scoped_Player_Ship {
public:
    // Stores the current player ship ID and installs the given one; the destructor puts the stored
    // ID back. Copying is deleted so that the restore cannot run twice.
    explicit Scoped_Player_Ship(Object_ID id) : previous_(Player_Ship_ID) { Player_Ship_ID = id; }
    ~Scoped_Player_Ship() { Player_Ship_ID = previous_; }
    Scoped_Player_Ship(const Scoped_Player_Ship&) = delete;
    Scoped_Player_Ship& operator=(const Scoped_Player_Ship&) = delete;

private:
    Object_ID previous_;
};

class Dynamic_Generation_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown();
        TCampaign_Map& tarn = setup.campaign.Add_Test_Map("Tarn");
        tarn.Enemy_Appearance_Group = "FRONTIER";
        tarn.Connections.push_back({700, 300, 0});
        setup.campaign.Add_Test_Map("Elsewhere");
        setup.campaign.Current_Map_Number = 1;
        // With game and map times equal, an Enter does not roll the appearance group, so most
        // tests see only the ships they ask for.
        setup.options.Map_Time = 1000;
        setup.options.Game_Time = 1000;
    }

    Object_ID Make_Ship(const std::string& enemy, int32_t level, bool dynamic) {
        TShip_Creation r;
        r.Enemy_Class_Name = enemy;
        r.Object_Name = enemy;
        r.Level = level;
        r.Dynamic = dynamic;
        // Each new ship is placed 50 units further along x per ship already in the list, so no two
        // are created on the same point.
        r.X = 100 + 50.0 * setup.list.Count();
        r.Y = 100;
        return Create_Ship_Object(r, setup.campaign);
    }

    TEnemy_Specific_Appearance Appearance(uint8_t kind, const std::string& system, const std::string& enemy) {
        TEnemy_Specific_Appearance a;
        a.Kind = kind;
        a.System_Name = system;
        a.Position_Kind = 1;
        a.Job_Number = 42;
        a.Enemy_Class_Name = enemy;
        a.Ship_Name = "Tern";
        a.Captain_Name = "Osk";
        a.AI_Order = "Patrol GATE";
        a.Support_AI_Group = 3;
        a.Own_AI_Group = 4;
        return a;
    }

    void Enter() { Generate_Dynamic_Objects(nullptr, nullptr, setup.campaign, 0); }

    int Count_Named(const std::string& name) const {
        int n = 0;
        // Adds one for each ship whose Name matches exactly, since the bool converts to 0 or 1.
        for (const TShip* s : setup.Ships()) n += s->Name == name;
        return n;
    }

    building_test::Building_Setup setup;
};

TEST_F(Dynamic_Generation_Test, AMapTenUnitsOldIsNotRefreshedElevenIs) {
    const Object_ID old_ship = Make_Ship("Pirate Cutter", 1, true);
    // Ten units after the map time is not enough for a refresh, so the old dynamic ship stays and
    // no group is rolled.
    setup.options.Game_Time = setup.options.Map_Time + 10;
    Enter();
    EXPECT_NE(setup.list.Find_By_ID(old_ship), nullptr);
    EXPECT_EQ(Count_Named("Scout"), 0);

    setup.options.Game_Time = setup.options.Map_Time + 11;
    Enter();
    EXPECT_EQ(setup.list.Find_By_ID(old_ship), nullptr);  // dynamic ships go
    EXPECT_EQ(Count_Named("Scout"), 2);                   // the system's appearance group rolls anew
    for (const TShip* s : setup.Ships()) EXPECT_TRUE(s->Dynamic);

    // A game time 11 below the map time also triggers a refresh, so the gap counts in either
    // direction.
    setup.options.Game_Time = setup.options.Map_Time - 11;
    Enter();
    EXPECT_EQ(Count_Named("Scout"), 2);  // the last ones went, two new ones came
    // Generation frees what only it needs.
    EXPECT_EQ(Enemy_Groups.Count(), 0);
    EXPECT_EQ(Enemy_Appearance_Groups.Count(), 0);
}

TEST_F(Dynamic_Generation_Test, ReLevellingKeepsNamesJobsAndOrders) {
    const Object_ID id = Make_Ship("Vossk Cutter", 3, false);
    TShip& ship = *setup.Ship(id);
    // Every identity field set here is expected to survive the re-levelling below.
    ship.Ship_Name = "Tern";
    ship.Captain_Name = "Osk";
    ship.Set_Description("Escorting the convoy");
    ship.Set_Displayed_Name("Convoy Guard");
    ship.Event_ID = "17";
    ship.Appearance_Location = "patrol gate";
    ship.Appearance_Value = 3;
    ship.Group_Number = 4;
    const Object_ID level_five = Make_Ship("Vossk Cutter", 5, false);
    // A ship already at the new player level is left as it was, its ship name included.
    setup.Ship(level_five)->Ship_Name = "Untouched";

    setup.options.Player_Level = 5;
    setup.options.Game_Time += 11;
    Upgrade_Persistent_Ships(setup.campaign);

    EXPECT_EQ(ship.Level, 5);
    EXPECT_EQ(ship.Name, "Vossk Cutter");
    EXPECT_EQ(ship.Ship_Name, "Tern");
    EXPECT_EQ(ship.Captain_Name, "Osk");
    EXPECT_EQ(ship.Description, "Escorting the convoy");
    EXPECT_EQ(ship.Displayed_Name, "Convoy Guard");
    EXPECT_EQ(ship.Event_ID, "17");
    EXPECT_EQ(ship.Appearance_Location, "patrol gate");
    EXPECT_EQ(ship.Appearance_Value, 3);
    EXPECT_EQ(ship.Group_Number, 4);
    // The ship is fitted again for its class, so mount 1 holds the class's engine.
    EXPECT_EQ(setup.Mounted(ship)[1], "Ion Engine");
    EXPECT_EQ(setup.Ship(level_five)->Ship_Name, "Untouched");
}

TEST_F(Dynamic_Generation_Test, ThePlayersShipAndShipsNotUnderAIAreNeverReLevelled) {
    const Object_ID player = Make_Ship("Vossk Cutter", 1, false);
    const Object_ID idle = Make_Ship("Vossk Cutter", 1, false);
    setup.Ship(idle)->AI_Controlled = false;
    const int32_t components = setup.components.Count();
    // The guard makes this ship the player's only until the test ends, then restores the previous
    // ID.
    Scoped_Player_Ship player_guard{player};
    setup.options.Player_Level = 6;
    Upgrade_Persistent_Ships(setup.campaign);
    EXPECT_EQ(setup.Ship(player)->Level, 1);
    EXPECT_EQ(setup.Ship(idle)->Level, 1);
    // An unchanged component count shows that neither ship was refitted.
    EXPECT_EQ(setup.components.Count(), components);
}

TEST_F(Dynamic_Generation_Test, ImmediateAppearancesAreSpawnedInQueueOrderAndLeaveTheQueue) {
    // System names match without regard to case: tarn, TARN and Tarn all name the current map,
    // while Elsewhere does not.
    setup.campaign.Appearances.push_back(Appearance(1, "tarn", "Trader"));
    setup.campaign.Appearances.push_back(Appearance(2, "Elsewhere", "Trader"));
    TEnemy_Specific_Appearance second = Appearance(2, "TARN", "Scout");
    second.Job_Number = 43;
    setup.campaign.Appearances.push_back(second);
    TEnemy_Specific_Appearance later = Appearance(1, "Tarn", "Scout");
    // A delay keeps this entry in the queue; on entry only the entries without a delay are
    // spawned.
    later.Delay = 5;
    setup.campaign.Appearances.push_back(later);

    Enter();
    const auto ships = setup.Ships();
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_EQ(ships[0]->Name, "Trader");
    // The job number becomes the ship's Event_ID as text, 42 giving "42".
    EXPECT_EQ(ships[0]->Event_ID, "42");
    EXPECT_EQ(ships[0]->Ship_Name, "Tern");
    EXPECT_EQ(ships[0]->Captain_Name, "Osk");
    // The AI order text "Patrol GATE" arrives lower-cased as the appearance location.
    EXPECT_EQ(ships[0]->Appearance_Location, "patrol gate");
    EXPECT_EQ(ships[0]->Appearance_Value, 3);
    EXPECT_EQ(ships[0]->Group_Number, 4);
    EXPECT_FALSE(ships[0]->Dynamic);
    EXPECT_EQ(ships[1]->Name, "Scout");
    EXPECT_EQ(ships[1]->Event_ID, "43");
    EXPECT_EQ(ships[1]->Captain_Name, "");  // kind 2 names the ship only
    // Only the entry for another system and the delayed one stay, still in their queue order.
    ASSERT_EQ(setup.campaign.Appearances.size(), 2u);
    EXPECT_EQ(setup.campaign.Appearances[0].System_Name, "Elsewhere");
    EXPECT_EQ(setup.campaign.Appearances[1].Delay, 5);
}

TEST_F(Dynamic_Generation_Test, AKindOneAppearanceWithAGroupGivesItsDataToTheLeader) {
    TEnemy_Specific_Appearance a = Appearance(1, "Tarn", "Trader");
    a.Enemy_Group_Name = "Pirate Pack";
    setup.campaign.Appearances.push_back(a);
    Enter();
    EXPECT_EQ(setup.list.Count(), 3);  // the group, no extra ship
    EXPECT_EQ(Count_Named("Trader"), 0);
    int with_job = 0;
    for (const TShip* s : setup.Ships())
        if (s->Event_ID == "42") {
            ++with_job;
            EXPECT_EQ(s->Ship_Name, "Tern");
            EXPECT_EQ(s->Enemy_Class_Name, "Pirate Cutter");
        }
    EXPECT_EQ(with_job, 1);
}

TEST_F(Dynamic_Generation_Test, AKindThreeAppearanceDescribesEveryMember) {
    TEnemy_Specific_Appearance a = Appearance(3, "Tarn", "");
    a.Enemy_Group_Name = "Pirate Pack";
    a.Position_Kind = 3;
    a.Position_Target = "9";  // no such connection: a random place
    a.Near_Object_Name = "ANYWHERE";
    setup.campaign.Appearances.push_back(a);
    Enter();
    ASSERT_EQ(setup.list.Count(), 3);
    // With kind 3, each member takes the appearance's ship name as its description and the job
    // number as its event ID.
    for (const TShip* s : setup.Ships()) {
        EXPECT_EQ(s->Description, "Tern");
        EXPECT_EQ(s->Event_ID, "42");
    }
}

TEST_F(Dynamic_Generation_Test, AKindFourAppearanceActsOnlyOnShips) {
    // The gate is a warp point rather than a ship, so the kind 4 entry naming it changes nothing
    // on it.
    auto gate = std::make_unique<test_objects::Test_Object>(Space_Object_Class::Warp_Point, Space_Object_Type::Warp_Point);
    gate->Set_Name("Gate");
    gate->Set_Position(800, 800, 0);
    setup.list.Add(std::move(gate));
    const Object_ID guard = Make_Ship("Scout", 1, false);
    setup.Ship(guard)->Set_Name("Guard");
    setup.Ship(guard)->Set_Invulnerable(true);

    setup.campaign.Appearances.push_back(Appearance(4, "Tarn", "Gate"));
    // Kind 4 acts on a ship already in space; the lower-case name still finds the ship called
    // Guard.
    setup.campaign.Appearances.push_back(Appearance(4, "Tarn", "guard"));
    Enter();
    // Both kind 4 entries leave the queue, even the one that found no ship, and no ship is added.
    EXPECT_TRUE(setup.campaign.Appearances.empty());
    EXPECT_EQ(setup.Ship(guard)->Event_ID, "42");
    EXPECT_FALSE(setup.Ship(guard)->Invulnerable);
    EXPECT_EQ(setup.list.Count(), 2);
}

TEST_F(Dynamic_Generation_Test, JobMapObjectsOfTheSystemAreSpawnedOnce) {
    setup.campaign.Job_Map_Objects.push_back({"Elsewhere", 1, "", "Escort Job", "x", ""});
    // This entry names Tarn in capitals and asks for position kind 3 at connection 1, which the
    // fixture puts at (700, 300).
    setup.campaign.Job_Map_Objects.push_back({"TARN", 3, "1", "ESCORT JOB", "Convoy", ""});
    Enter();
    ASSERT_EQ(Count_Named("Trader"), 1);
    const TShip& trader = *setup.Ships()[0];
    // The spawned trader takes its description from the entry and is not dynamic.
    EXPECT_EQ(trader.Description, "Convoy");
    EXPECT_FALSE(trader.Dynamic);
    EXPECT_LT(std::hypot(trader.Position.x - 700, trader.Position.y - 300), 150);  // near connection 1
    ASSERT_EQ(setup.campaign.Job_Map_Objects.size(), 1u);
    // Only the entry for the current system is spent; the other stays queued.
    EXPECT_EQ(setup.campaign.Job_Map_Objects[0].System_Name, "Elsewhere");
}

TEST_F(Dynamic_Generation_Test, DueAppearancesArriveWithAWarpFlash) {
    TEnemy_Specific_Appearance a = Appearance(1, "Tarn", "Scout");
    // An appearance is due once Elapsed reaches Delay: 2 of 3 spawns nothing, and 3 of 3 spawns.
    a.Delay = 3;
    a.Elapsed = 2;
    setup.campaign.Appearances.push_back(a);
    Spawn_Due_Appearances(nullptr, nullptr);
    EXPECT_EQ(setup.list.Count(), 0);
    setup.campaign.Appearances[0].Elapsed = 3;
    Spawn_Due_Appearances(nullptr, nullptr);
    ASSERT_EQ(setup.list.Count(), 1);
    // A ship that arrives this way carries Warp_Flash 1.
    EXPECT_EQ(setup.Ships()[0]->Warp_Flash, 1);
    EXPECT_TRUE(setup.campaign.Appearances.empty());
}

TEST_F(Dynamic_Generation_Test, AnHourOfGenerationLeavesNoComponentThatNoShipHolds) {
    // An hour of game time is 360 units of 10 s. Every 12 units a ship is due to arrive; every 36
    // the player comes back to a system last seen long ago (dynamic ships go, the group rolls anew,
    // kept ships are re-levelled as the player rises).
    const char* arrivals[] = {"Vossk Cutter", "Trader", "Hauler", "Pirate Cutter", "Scout"};
    int32_t peak = 0;
    for (int32_t unit = 1; unit <= 360; ++unit) {
        ++setup.options.Game_Time;
        if (unit % 12 == 0) {
            // (unit / 12) % 5 walks the arrivals list: unit 12 gives Trader and unit 48 gives
            // Scout. Scouts come at units 48, 108, 168, 228, 288 and 348, six in all.
            TEnemy_Specific_Appearance a = Appearance(2, "Tarn", arrivals[(unit / 12) % 5]);
            a.Delay = 3;
            setup.campaign.Appearances.push_back(a);
        }
        // Elapsed is raised in the same unit an entry is queued. An entry queued at unit 12
        // reaches 3 at unit 14 and spawns then, and the one queued at 348 spawns at 350, inside
        // the hour.
        for (TEnemy_Specific_Appearance& a : setup.campaign.Appearances) ++a.Elapsed;
        Spawn_Due_Appearances(nullptr, nullptr);
        if (unit % 36 == 0) {
            // The player's level is 1 + unit / 90: it is 1 through unit 72, 2 at 108, 3 at 180, 4
            // at 288 and 5 at 360.
            setup.options.Player_Level = static_cast<uint16_t>(1 + unit / 90);
            // A map time 11 units behind forces Enter to treat the system as one to refresh.
            setup.options.Map_Time = setup.options.Game_Time - 11;
            Enter();
        }
        // Checked after every unit, so the message names the first unit that leaves an unheld
        // component.
        ASSERT_EQ(setup.Unheld_Components(), 0) << "after unit " << unit;
        peak = std::max(peak, static_cast<int32_t>(setup.components.Count()));
    }
    EXPECT_EQ(Count_Named("Scout"), 2 + 6);  // the group's two, and the six that arrived by name
    // Freed slots are reused: the table grows with the ships, not with the hour.
    EXPECT_LE(peak, setup.Live_Components() + 2 * 30);
}

TEST_F(Dynamic_Generation_Test, AMissingDataFileGeneratesNothingAndKeepsTheQueue) {
    // With the groups file missing, Enter spawns nothing, not even an appearance that names no
    // group, and the queue keeps it.
    setup.campaign.Master_Enemy_Groups_Filename = building_test::Fixture("NoSuchGroups.txt");
    setup.campaign.Appearances.push_back(Appearance(1, "Tarn", "Scout"));
    Enter();
    EXPECT_EQ(setup.list.Count(), 0);
    EXPECT_EQ(setup.campaign.Appearances.size(), 1u);
}

}  // namespace
