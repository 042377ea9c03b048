// The simulation against the real campaign: building a system records its look, sites and planets
// in the campaign's map; entering it and the game clock empty the campaign's queues; the result
// survives the campaign file.

#include <gtest/gtest.h>

#include "campaign/campaign.h"
#include "campaign_fixture.h"
#include "gamedata/system_map_class.h"
#include "simulation/building/dynamic_generation.h"
#include "simulation/building/system_building.h"
#include "simulation/building_test_setup.h"

namespace {

using building_test::Fixture;

class Simulation_Campaign_Test : public ::testing::Test {
protected:
    // Each load is asserted, so a missing ship or stellar data file stops the test here and prints
    // what the setup shows instead of failing later inside the simulation.
    void SetUp() override {
        ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown();
        ASSERT_TRUE(setup.Load_Stellar_Types()) << setup.Shown();
        // The setup's data file names, and its defaults for everything else the simulation reads.
        static_cast<TCampaign_Services&>(campaign) = setup.campaign;
        campaign.Races = {{"Krell", "", "", "", 0xFFFFFF}, {"Vossk", "", "", "", 0xFFFFFF}};
        // Relations are rebuilt after the races are replaced, so they match the two races just
        // added.
        campaign.Rebuild_Race_Relations();
        // The first map added is reached as Map(1) and the second as Map(2), as the tests below
        // index them.
        campaign.Add_Map().Map_Name = "Tarn";
        campaign.Add_Map().Map_Name = "Vega";
        campaign.Map(1).Connections.push_back({700, 300, 0, 50, 60, 0, 1, 2, 1, false});
        // The current location is Tarn at the same coordinates as the connection's first two
        // values, which makes Tarn the system the simulation enters.
        campaign.Set_Current_Location(1, "Tarn", "Tarn", 700, 300, 0);
        setup.options.Game_Time = 1000;
        setup.options.Map_Time = 1000;
    }

    // Each matching ship adds the comparison's bool, which is 0 or 1, so the result is how many
    // ships carry that event ID.
    int Count_With_Event_ID(const std::string& id) const {
        int n = 0;
        for (const TShip* s : setup.Ships()) n += s->Event_ID == id;
        return n;
    }

    building_test::Building_Setup setup;
    TCampaign campaign;
    // This guard is declared after the campaign, so it is built after it and destroyed before it;
    // while the fixture lives, Campaign refers to this campaign.
    Scoped_Singleton<TCampaign_Services> campaign_guard{Campaign, &campaign};
};

TEST_F(Simulation_Campaign_Test, BuildingASystemFillsItsMapRecord) {
    TClass_Map map;
    ASSERT_TRUE(map.Load(Fixture("System.txt"), 1.0)) << setup.Shown();
    std::vector<std::string> errors;
    int32_t entrance_count = 0;
    TMap_Entrance_Table entrances{};
    ASSERT_TRUE(Build_System(map, errors, nullptr, nullptr, campaign, campaign.Map(1), 3, entrance_count, entrances));

    const TCampaign_Map& tarn = campaign.Map(1);
    EXPECT_EQ(tarn.Physical_Type, "Yellow Dwarf");
    EXPECT_EQ(tarn.Portrait_File, "tarn.bmp");
    EXPECT_EQ(tarn.Skybox_Bitmaps[5], "k.bmp");
    ASSERT_GE(tarn.Planets.size(), 2u);
    EXPECT_EQ(tarn.Planets[0].Name, "Terra");
    ASSERT_FALSE(tarn.Sites.empty());
    EXPECT_EQ(tarn.Sites[0].Landing_Site_Name, "Terra Port");
    EXPECT_EQ(tarn.Sites[0].Colony_Type, "Capital");
    // Vega's planets stay empty, so building writes only to the map it is given.
    EXPECT_TRUE(campaign.Map(2).Planets.empty());

    campaign_test::Version_Kept version;
    TCampaign read;
    campaign_test::Read_Campaign_File(read, campaign_test::Campaign_File_Bytes(campaign));
    // Writing the campaign file and reading it back must give maps equal to those the build
    // filled.
    EXPECT_EQ(read.Maps, campaign.Maps);
}

TEST_F(Simulation_Campaign_Test, EnteringAndTheClockEmptyTheQueues) {
    TEnemy_Specific_Appearance now;
    now.Kind = 1;
    // This uses "TARN", and the job below uses "tarn", yet both are expected to match Tarn, so the
    // name match ignores case.
    now.System_Name = "TARN";
    now.Position_Kind = 1;
    now.Job_Number = 42;
    now.Enemy_Class_Name = "Trader";
    TEnemy_Specific_Appearance later = now;
    later.Job_Number = 43;
    later.Delay = 2;
    TEnemy_Specific_Appearance elsewhere = now;
    elsewhere.System_Name = "Vega";
    for (const auto& a : {now, later, elsewhere}) campaign.Add_Enemy_Specific_Appearance(a);
    campaign.Add_Job_Map_Object("tarn", 3, "1", "ESCORT JOB", "Convoy", "");
    campaign.Add_Job_Map_Object("Vega", 3, "1", "ESCORT JOB", "Convoy", "");

    // Entering Tarn spawns job 42 at once, keeps job 43 because its delay is 2, and leaves the
    // Vega entries queued.
    Generate_Dynamic_Objects(nullptr, nullptr, campaign, 0);
    EXPECT_EQ(Count_With_Event_ID("42"), 1);
    ASSERT_EQ(campaign.Specific_Appearance_Count(), 2);
    EXPECT_EQ(campaign.Specific_Appearances[0].Job_Number, 43);
    ASSERT_EQ(campaign.Job_Map_Object_Count(), 1);
    EXPECT_EQ(campaign.Get_Job_Map_Object(1).System_Name, "Vega");
    EXPECT_TRUE(campaign.Job_Appearance_Pending("43"));

    // With a delay of 2, job 43 is still absent before each of the two one-unit advances, and it
    // only comes due after the second.
    for (int step = 1; step <= 2; ++step) {
        Spawn_Due_Appearances(nullptr, nullptr);
        EXPECT_EQ(Count_With_Event_ID("43"), 0) << step;
        campaign.Advance_Appearance_Timers(1);
    }
    Spawn_Due_Appearances(nullptr, nullptr);
    EXPECT_EQ(Count_With_Event_ID("43"), 1);
    ASSERT_EQ(campaign.Specific_Appearance_Count(), 1);
    EXPECT_EQ(campaign.Specific_Appearances[0].System_Name, "Vega");
    EXPECT_FALSE(campaign.Job_Appearance_Pending("43"));
}

}  // namespace
