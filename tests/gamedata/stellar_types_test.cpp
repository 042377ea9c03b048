/*
 * Checks the loaders of asteroid and nebula object types, and the look-ups that turn a type name
 * into its 1-based index, with 0 meaning not found. Each loader fills a global list that TearDown
 * frees, and loading problems go to the recording dialog service.
 */
#include "gamedata/stellar_types.h"

#include <gtest/gtest.h>

#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class StellarTypes : public ::testing::Test {
protected:
    void TearDown() override {
        Free_Stellar_Asteroid_Types();
        Free_Stellar_Nebulae_Types();
    }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(StellarTypes, AsteroidTypes) {
    EXPECT_FALSE(Load_Stellar_Asteroid_Types(Gamedata_Fixture("StellarAsteroids.txt")));
    ASSERT_EQ(Stellar_Asteroid_Types.Count(), 3);
    const TStellarObjType_Asteroids& dense = Stellar_Asteroid_Types[1];
    EXPECT_EQ(dense.Name, "dense rocks");
    EXPECT_DOUBLE_EQ(dense.Field_Spread, 40.5);
    EXPECT_EQ(dense.Asteroids_Max, 9);
    EXPECT_EQ(dense.Mesh_Definition_Names, (std::vector<std::string>{"Rock A", "Rock B"}));
    // A type with no mesh names keeps an empty list instead of failing the load.
    EXPECT_TRUE(Stellar_Asteroid_Types[2].Mesh_Definition_Names.empty());
    EXPECT_EQ(Stellar_Asteroid_Types[3].Mesh_Definition_Names, std::vector<std::string>{"Rock C"});
    // Names differing only in case both load; the look-up takes the later one.
    EXPECT_EQ(Find_Stellar_Asteroid_Type("dense rocks"), 2);
    // A name that matches nothing gives 0, not an error.
    EXPECT_EQ(Find_Stellar_Asteroid_Type("missing"), 0);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text,
              "Stellar Object Type - Asteroids Class Data File Errors: " + Gamedata_Fixture("StellarAsteroids.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Field Space Object XFile 1 Name\" in record \"Sparse\"."});
}

TEST_F(StellarTypes, NebulaTypes) {
    EXPECT_TRUE(Load_Stellar_Nebulae_Types(Gamedata_Fixture("StellarNebulae.txt")));
    ASSERT_EQ(Stellar_Nebulae_Types.Count(), 1);
    const TStellarObjType_Nebulae& haze = Stellar_Nebulae_Types[1];
    EXPECT_EQ(haze.Name, "red haze");
    EXPECT_EQ(haze.Cloud_File, "haze.bmp");
    EXPECT_DOUBLE_EQ(haze.Cloud_Orbit_Speed_Max, 0.2);
    EXPECT_DOUBLE_EQ(haze.Cloud_Fade_Rate, 0.05);
    EXPECT_EQ(haze.Clouds_Min, 3);
    EXPECT_EQ(haze.Nebula_Type, "Ion");
    EXPECT_EQ(haze.Sound_Effect_Names, std::vector<std::string>{"crackle.wav"});
    // The nebula look-up compares exactly; unlike the asteroid look-up, a change of case finds
    // nothing.
    EXPECT_EQ(Find_Stellar_Nebulae_Type("red haze"), 1);
    EXPECT_EQ(Find_Stellar_Nebulae_Type("Red Haze"), 0);  // map objects pass lower case
    EXPECT_TRUE(dialogs_.shown.empty());

    EXPECT_TRUE(Load_Stellar_Nebulae_Types(Gamedata_Fixture("StellarNebulae.txt")));  // replaces, does not add
    EXPECT_EQ(Stellar_Nebulae_Types.Count(), 1);
}
