/*
 * Checks how enemies are brought into space. Spawn_Appearance_Group rolls each entry of an
 * appearance group against its chance, level floor and variations. Spawn_Enemy_Group places a
 * leader and followers, Unique_Ship_Name draws from a race's names file, and
 * Find_Job_Object_Position resolves where a job object goes by position kind. Spawn_Fighter makes
 * a fighter of a given race and level. Random outcomes are pinned by installing a seeded
 * Random_Source for the scope of each draw.
 */
#include "simulation/building/enemy_spawning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "building_test_setup.h"
#include "foundation/utilities.h"
#include "simulation/building/fitting_rules.h"
#include "test_objects.h"

namespace {

using building_test::Fixture;

class Enemy_Spawning_Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown(); }

    // A one-entry appearance group; its index.
    int32_t Add_Group(const std::string& ship, uint16_t chance, uint16_t per_difficulty, uint16_t repeats = 1,
                      std::vector<std::string> variations = {}, uint16_t minimum_level = 0) {
        auto group = std::make_unique<TCampaign_Enemy_Appearance_Group>();
        group->Name = "Test Group";
        group->Ships.push_back({ship, std::move(variations), repeats, minimum_level, chance, per_difficulty});
        Enemy_Appearance_Groups.Append(std::move(group));
        // Groups are counted from 1, so the count after appending is the new group's index.
        return Enemy_Appearance_Groups.Count();
    }

    void Spawn(int32_t group, bool dynamic = true) {
        // Every spawn here uses the description Hunting and the point (500, 500).
        Spawn_Appearance_Group(group, "Hunting", "", nullptr, nullptr, setup.campaign, true, 500, 500, 0, dynamic);
    }

    building_test::Building_Setup setup;
};

TEST_F(Enemy_Spawning_Test, ChanceGrowsWithDifficultyFromAdvanced) {
    const int32_t group = Add_Group("Scout", 30, 10);
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
        // The chance rises by per_difficulty for each step that Difficulty_Step gives for this
        // difficulty.
        const int32_t limit = 30 + 10 * Difficulty_Step(difficulty);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            // Clearing the list makes each seed's count start from 0.
            setup.list.Clear();
            setup.options.Difficulty = static_cast<uint8_t>(difficulty);
            // copy shares the seed, so its first draw, 1 + Next(100), is the roll the test expects
            // the spawner to make. A ship must appear only when that roll is at most the limit:
            // with a limit of 40, a roll of 40 spawns and 41 does not.
            platform::Random_Source source{seed}, copy{seed};
            platform::Scoped_Random scoped{source};
            const int32_t roll = 1 + copy.Next(100);
            Spawn(group);
            EXPECT_EQ(setup.list.Count() == 1, roll <= limit) << "difficulty " << difficulty << " roll " << roll;
        }
    }
}

TEST_F(Enemy_Spawning_Test, RepeatsRollEachShip) {
    // Chance 100 with three repeats gives three ships, each rolled on its own.
    Spawn(Add_Group("Scout", 100, 0, 3));
    ASSERT_EQ(setup.list.Count(), 3);
    for (const TShip* ship : setup.Ships()) {
        EXPECT_EQ(ship->Description, "Hunting");
        EXPECT_TRUE(ship->Dynamic);
        EXPECT_EQ(ship->Name, "Scout");
    }
    EXPECT_EQ(setup.Ships()[0]->Position.x, 500);  // the first at the given point
    setup.list.Clear();
    // Chance 0 spawns nothing, whatever the repeat count.
    Spawn(Add_Group("Scout", 0, 0, 3));
    EXPECT_EQ(setup.list.Count(), 0);
}

TEST_F(Enemy_Spawning_Test, AnEntryAboveThePlayersLevelIsSkipped) {
    setup.character.Level = 2;
    // A minimum level of 3 is above the player's level of 2, so the entry is skipped.
    Spawn(Add_Group("Scout", 100, 0, 1, {}, 3));
    EXPECT_EQ(setup.list.Count(), 0);
    setup.character.Level = 3;
    // The same group is spawned again now that the player has reached its minimum level.
    Spawn(Enemy_Appearance_Groups.Count());
    EXPECT_EQ(setup.list.Count(), 1);
}

TEST_F(Enemy_Spawning_Test, EachVariationAboutAThirdOfTheTime) {
    // The base ship and its two variations give three outcomes. Over 300 seeds each should come up
    // about 100 times, and the test accepts 71 to 129.
    const int32_t group = Add_Group("Scout", 100, 0, 1, {"Trader", "Vossk Cutter"});
    std::map<std::string, int> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        setup.list.Clear();
        platform::Random_Source source{seed};
        platform::Scoped_Random scoped{source};
        Spawn(group);
        ASSERT_EQ(setup.list.Count(), 1);
        ++seen[setup.Ships()[0]->Name];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [name, count] : seen) {
        EXPECT_GT(count, 70) << name;
        EXPECT_LT(count, 130) << name;
    }
}

TEST_F(Enemy_Spawning_Test, GroupMembersFollowTheirLeader) {
    setup.character.Level = 3;
    TWordList ids;
    // The group name matches without regard to case. The spawned IDs are written into ids, leader
    // first.
    const Object_ID leader = Spawn_Enemy_Group("PIRATE PACK", nullptr, nullptr, setup.campaign, true, 400, 400, 0, &ids);
    ASSERT_NE(leader, 0);
    ASSERT_EQ(ids.Count(), 3);
    EXPECT_EQ(ids[1], leader);
    const TShip& boss = *setup.Ship(leader);
    EXPECT_EQ(boss.Level, 5);  // the player's level + 2
    EXPECT_EQ(boss.Name, "");  // members get no object name
    EXPECT_EQ(boss.Position.x, 400);
    for (int32_t i = 2; i <= 3; ++i) {
        const TShip& member = *setup.Ship(ids[i]);
        EXPECT_EQ(member.Leader_ID, leader);
        // Members follow at a Leader_Distance of 40 and are placed within 40 of the leader's
        // point.
        EXPECT_EQ(member.Leader_Distance, 40);
        // Members get the player's own level, 3, while the leader gets 5.
        EXPECT_EQ(member.Level, 3);
        EXPECT_TRUE(member.Dynamic);
        EXPECT_LT(std::hypot(member.Position.x - 400, member.Position.y - 400), 40);
    }
    // An unknown group spawns nothing and returns 0.
    EXPECT_EQ(Spawn_Enemy_Group("No Such Group", nullptr, nullptr, setup.campaign, true, 0, 0, 0, &ids), 0);
}

TEST_F(Enemy_Spawning_Test, UniqueNamesComeFromTheRacesFile) {
    setup.campaign.Races[0].Ship_Names_File = Fixture("KrellNames.txt");
    // The class name matches in lower case, and a name is drawn from the three in the fixture
    // file.
    const std::string name = Unique_Ship_Name("named cutter", setup.campaign);
    EXPECT_TRUE(name == "Red Kestrel" || name == "Iron Gull" || name == "Pale Heron") << name;
    EXPECT_EQ(Unique_Ship_Name("Nameless Cutter", setup.campaign), "");  // the race has no file
    EXPECT_EQ(Unique_Ship_Name("Pirate Cutter", setup.campaign), "");    // the class wants none
    // An empty names file and a missing one both give an empty name.
    setup.campaign.Races[0].Ship_Names_File = Fixture("EmptyNames.txt");
    EXPECT_EQ(Unique_Ship_Name("Named Cutter", setup.campaign), "");
    setup.campaign.Races[0].Ship_Names_File = Fixture("NoSuchNames.txt");
    EXPECT_EQ(Unique_Ship_Name("Named Cutter", setup.campaign), "");

    setup.campaign.Races[0].Ship_Names_File = Fixture("KrellNames.txt");
    const TShip& ship =
        *setup.Ship(Spawn_Enemy_Ship("Named Cutter", nullptr, nullptr, setup.campaign, false, 0, 0, 0, false));
    // A spawned Named Cutter takes a ship name from the names file.
    EXPECT_FALSE(ship.Ship_Name.empty());
    EXPECT_EQ(ship.Name, "Named Cutter");
    EXPECT_FALSE(ship.Dynamic);
    EXPECT_GE(ship.Position.x, 10);  // a random free point
}

TEST_F(Enemy_Spawning_Test, JobPositionsByKind) {
    TCampaign_Map& map = setup.campaign.Add_Test_Map("Tarn");
    map.Connections.push_back({700, 300, 0});
    setup.campaign.Current_Map_Number = 1;
    auto beacon = std::make_unique<test_objects::Test_Object>();
    beacon->Set_Name("Beacon");
    beacon->Set_Position(200, 800, 0);
    beacon->Radius = 2;
    setup.list.Add(std::move(beacon));

    double x = -1, y = -1, z = -1;
    bool found = true;
    // Kind 1 with no target finds nothing, and x is reset to 0 over the -1 set above.
    Find_Job_Object_Position(1, "", setup.campaign, 0, x, y, z, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(x, 0.0);
    // Kind 2 finds the named object without regard to case and places the job within 150 of it.
    Find_Job_Object_Position(2, "beacon", setup.campaign, 0, x, y, z, found);
    EXPECT_TRUE(found);
    EXPECT_LT(std::hypot(x - 200, y - 800), 150);
    Find_Job_Object_Position(4, "Nothing", setup.campaign, 0, x, y, z, found);
    EXPECT_FALSE(found);
    // Kind 3 reads the target as a connection number counted from 1.
    Find_Job_Object_Position(3, "1", setup.campaign, 0, x, y, z, found);
    EXPECT_TRUE(found);
    EXPECT_LT(std::hypot(x - 700, y - 300), 150);
    // Targets that name no connection are no place, instead of reading outside the connections.
    for (const char* target : {"0", "2", "-1", "one", ""}) {
        Find_Job_Object_Position(3, target, setup.campaign, 1, x, y, z, found);
        EXPECT_FALSE(found) << target;
    }
    // A map number with no map behind it gives no place, even for a valid connection.
    Find_Job_Object_Position(3, "1", setup.campaign, 5, x, y, z, found);  // no such map
    EXPECT_FALSE(found);
}

TEST_F(Enemy_Spawning_Test, FightersTakeTheCarriersRaceAndLevel) {
    // The race name passed in sets Race_Name, and Faction_ID follows from it.
    const Object_ID id = Spawn_Fighter(nullptr, nullptr, 300, 300, 0, "Scout", "Fighter 3", 4, "Vossk");
    ASSERT_NE(id, 0);
    const TShip& fighter = *setup.Ship(id);
    EXPECT_EQ(fighter.Ship_Name, "Fighter 3");
    EXPECT_EQ(fighter.Race_Name, "Vossk");
    EXPECT_EQ(fighter.Faction_ID, 2);
    EXPECT_EQ(fighter.Level, 4);
    EXPECT_TRUE(fighter.Dynamic);
    EXPECT_EQ(fighter.Position.x, 300);
    // An unknown ship class gives ID 0.
    EXPECT_EQ(Spawn_Fighter(nullptr, nullptr, 0, 0, 0, "Nobody", "Fighter 4", 4, "Vossk"), 0);
}

}  // namespace
