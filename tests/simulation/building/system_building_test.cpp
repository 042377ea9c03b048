/*
 * Builds whole star systems from fixture map files through Build_System and inspects the object
 * list. The tests check the star, planets, asteroids, nebula, warp points and guard ship and their
 * placement, as well as the campaign's map record, its registrations and the entrance table. The
 * fixture loads ship definitions and stellar types before each test, and Build loads the named map
 * and passes campaign map 1 and fixed arguments along with the fixture's entrance count and table.
 * All<T> gathers the objects of one kind in list order, which lets tests tell the first from the
 * second. Partial failure, an unknown type and repeatable seeded builds are checked as well.
 */
#include "simulation/building/system_building.h"

#include <gtest/gtest.h>

#include <cmath>

#include "building_test_setup.h"
#include "gamedata/system_map_class.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"

namespace {

using building_test::Fixture;

class System_Building_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(setup.Load_Ship_Definitions()) << setup.Shown();
        ASSERT_TRUE(setup.Load_Stellar_Types()) << setup.Shown();
        setup.campaign.Add_Test_Map("Tarn");
    }

    bool Build(const std::string& file, std::vector<std::string>& errors) {
        // EXPECT, not ASSERT: a failed load is reported, but Build_System still runs on the map as
        // it stands.
        EXPECT_TRUE(map.Load(Fixture(file), 1.0)) << setup.Shown();
        return Build_System(map, errors, nullptr, nullptr, setup.campaign, setup.campaign.Map(1), 3, entrance_count,
                            entrances);
    }

    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> result;
        // The list is 1-based; dynamic_cast keeps only objects of kind T and yields null for the
        // rest.
        for (int32_t i = 1; i <= setup.list.Count(); ++i)
            if (auto* obj = dynamic_cast<T*>(setup.list.Get_By_Index(i))) result.push_back(obj);
        return result;
    }

    building_test::Building_Setup setup;
    TClass_Map map;
    int32_t entrance_count = 0;
    // Zero-initialised, so rows the build does not fill read as zero.
    TMap_Entrance_Table entrances{};
};

TEST_F(System_Building_Test, EveryKindOfEntryIsBuiltAndPlaced) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Build("System.txt", errors));
    // The streamed errors.front() is evaluated only when the expectation fails, that is, when
    // errors is non-empty.
    EXPECT_TRUE(errors.empty()) << errors.front();

    ASSERT_EQ(All<TStar>().size(), 1u);
    const TStar& sun = *All<TStar>()[0];
    EXPECT_EQ(sun.Position.x, 500);
    EXPECT_EQ(sun.Mesh_Class_Name, "Star Mesh");
    EXPECT_EQ(sun.XFile_Name, "star.x");

    const auto planets = All<TPlanet>();
    ASSERT_EQ(planets.size(), 2u);
    const TPlanet& terra = *planets[0];
    EXPECT_EQ(terra.Name, "Terra");
    EXPECT_EQ(terra.Colony_Type, "Capital");
    EXPECT_NEAR(std::hypot(terra.Position.x - 500, terra.Position.y - 500), 200, 1e-3);  // ring around the sun
    const TPlanet& luna = *planets[1];
    EXPECT_FLOAT_EQ(luna.Position.x, terra.Position.x + 10);  // offset from Terra
    EXPECT_FLOAT_EQ(luna.Position.y, terra.Position.y - 5);
    EXPECT_FLOAT_EQ(luna.Position.z, terra.Position.z + 7);
    // Placed_Position_X records where the object was put and matches its actual position.
    EXPECT_FLOAT_EQ(luna.Placed_Position_X, luna.Position.x);

    const auto rocks = All<TAsteroid>();
    ASSERT_EQ(rocks.size(), 4u);  // "Dense" makes four, "Empty" none
    for (const TAsteroid* rock : rocks) {
        EXPECT_EQ(rock->Name, "Belt");
        EXPECT_EQ(rock->Mesh_Class_Name, "Rock Mesh");
    }

    const auto nebulae = All<TNebulae>();
    ASSERT_EQ(nebulae.size(), 1u);
    // The nebula lies on a ring of radius 50 around (300, 300); its cloud count is random, so only
    // the range 3 to 6 is checked.
    EXPECT_NEAR(std::hypot(nebulae[0]->Position.x - 300, nebulae[0]->Position.y - 300), 50, 1e-3);
    EXPECT_EQ(nebulae[0]->Description, "A red haze");
    EXPECT_GE(nebulae[0]->Cloud_Count, 3);
    EXPECT_LE(nebulae[0]->Cloud_Count, 6);

    const auto gates = All<TWarp_Point>();
    ASSERT_EQ(gates.size(), 2u);
    // The first gate keeps its absolute coordinates exactly.
    EXPECT_EQ(gates[0]->Position.x, 100);
    EXPECT_EQ(gates[0]->Position.y, 200);
    EXPECT_EQ(gates[0]->Position.z, 3);

    const auto ships = setup.Ships();
    ASSERT_EQ(ships.size(), 1u);
    const TShip& guard = *ships[0];
    EXPECT_EQ(guard.Name, "Guard");
    EXPECT_EQ(guard.Displayed_Name, "The Pirate Cutter");  // empty in the map: the enemy class's stays
    EXPECT_EQ(guard.Level, 3);
    EXPECT_TRUE(guard.Invulnerable);
    EXPECT_FALSE(guard.Dynamic);
    // The guard is placed 80 units from Terra in x and y.
    EXPECT_NEAR(std::hypot(guard.Position.x - terra.Position.x, guard.Position.y - terra.Position.y), 80, 1e-3);
}

TEST_F(System_Building_Test, TheCampaignLearnsTheSystemsLookPlanetsAndSites) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Build("System.txt", errors));
    const TCampaign_Map& record = setup.campaign.Map(1);
    // Building copies the system's physical type, portrait and six skybox bitmaps onto the
    // campaign's map record.
    EXPECT_EQ(record.Physical_Type, "Yellow Dwarf");
    EXPECT_EQ(record.Portrait_File, "tarn.bmp");
    EXPECT_EQ(record.Skybox_Bitmaps[0], "l.bmp");
    EXPECT_EQ(record.Skybox_Bitmaps[5], "k.bmp");

    const auto& r = setup.campaign.Registrations;
    ASSERT_EQ(r.size(), 4u);  // Terra planet and site, Luna planet, the guard's site
    EXPECT_FALSE(r[0].Is_Site);
    EXPECT_EQ(r[0].Name, "Terra");
    // Planets register with class ID 1 under map 1, and Terra's site follows its planet and
    // carries its colony type.
    EXPECT_EQ(r[0].Class_ID, 1);
    EXPECT_EQ(r[0].Map_Number, 1);
    EXPECT_TRUE(r[1].Is_Site);
    EXPECT_EQ(r[1].Landing_Site_Name, "Terra Port");
    EXPECT_EQ(r[1].Colony_Type, "Capital");
    EXPECT_EQ(r[2].Name, "Luna");
    EXPECT_FALSE(r[2].Is_Site);
    EXPECT_TRUE(r[3].Is_Site);
    // The guard's site is a ship site: class ID 4 with no colony type, as in the ship creation
    // checks.
    EXPECT_EQ(r[3].Class_ID, 4);
    EXPECT_EQ(r[3].Landing_Site_Name, "Guard Post");
    EXPECT_EQ(r[3].Colony_Type, "");
}

TEST_F(System_Building_Test, EntrancesResolveOnBothGates) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Build("System.txt", errors));
    ASSERT_EQ(entrance_count, 2);  // "Gate" twice, "Nowhere" names no object
    EXPECT_EQ(entrances[0].Entrance_Number, 1);
    // Each Gate object gets its own row for entrance 1, in list order.
    EXPECT_DOUBLE_EQ(entrances[0].X, 110);
    EXPECT_DOUBLE_EQ(entrances[0].Y, 195);
    EXPECT_DOUBLE_EQ(entrances[0].Z, 0);
    EXPECT_EQ(entrances[1].Entrance_Number, 1);
    EXPECT_DOUBLE_EQ(entrances[1].X, 910);
}

TEST_F(System_Building_Test, OnlyTheFirstFailureIsReportedAndTheBuildStops) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Build("Broken.txt", errors));
    // Two messages: the skipped rock field, then the object whose failed creation stopped the
    // build.
    ASSERT_EQ(errors.size(), 2u);
    // The field whose type names no rock mesh skips its rocks and says so; the build goes on.
    EXPECT_NE(errors[0].find("Rubble"), std::string::npos);
    EXPECT_EQ(errors[1], "Could not create map object: Ghost Planet");
    // The build stops before entrances are resolved, and the objects already built remain in the
    // list.
    EXPECT_EQ(entrance_count, 0);
    EXPECT_EQ(All<TStar>().size(), 1u);  // what was made stays
    EXPECT_TRUE(All<TWarp_Point>().empty());
    EXPECT_TRUE(All<TAsteroid>().empty());
}

TEST_F(System_Building_Test, AnUnknownTypeFails) {
    TClass_Map_Object entry;
    entry.Object_Name = "Monolith";
    entry.Type = "Monolith";
    std::vector<std::string> errors;
    // An unrecognised type makes Create_Map_Object return false.
    EXPECT_FALSE(Create_Map_Object(map, TMap_Devices{}, errors, setup.campaign, 1, entry, 1));
    entry.Type = "  WARP point ";
    // Type matching ignores case and surrounding spaces, so this call builds a warp point.
    EXPECT_TRUE(Create_Map_Object(map, TMap_Devices{}, errors, setup.campaign, 1, entry, 1));
    EXPECT_EQ(All<TWarp_Point>().size(), 1u);
}

TEST_F(System_Building_Test, ASeededBuildIsTheSameEveryTime) {
    std::vector<std::string> errors;
    std::vector<TD3DVector> first;
    {
        platform::Random_Source source{99};
        platform::Scoped_Random scoped{source};
        ASSERT_TRUE(Build("System.txt", errors));
        // The first build's positions are saved in list order for comparison.
        for (int32_t i = 1; i <= setup.list.Count(); ++i) first.push_back(setup.list.Get_By_Index(i)->Position);
    }
    // A fresh source with the same seed replays the same random stream, so every placement should
    // repeat.
    platform::Random_Source source{99};
    platform::Scoped_Random scoped{source};
    entrance_count = 0;
    ASSERT_TRUE(Build("System.txt", errors));
    // Equal counts show that the second build leaves one system's objects in the list, not two.
    ASSERT_EQ(static_cast<size_t>(setup.list.Count()), first.size());
    for (int32_t i = 1; i <= setup.list.Count(); ++i) {
        EXPECT_EQ(setup.list.Get_By_Index(i)->Position.x, first[static_cast<size_t>(i - 1)].x);
        EXPECT_EQ(setup.list.Get_By_Index(i)->Position.y, first[static_cast<size_t>(i - 1)].y);
    }
}

}  // namespace
