/*
 * Checks loading a system map class: the system record with its colours, skybox and entrances,
 * then the objects whose keys depend on their type. Positions are scaled by the factor given to
 * Load. SetUp loads SystemMap.txt at scale 2.0 into map_ and keeps the result. The Entrances
 * helper writes files with a chosen number of entrances to test the limit of 50.
 */
#include "gamedata/system_map_class.h"

#include <gtest/gtest.h>

#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class SystemMapClass : public ::testing::Test {
protected:
    void SetUp() override { loaded_ = map_.Load(Gamedata_Fixture("SystemMap.txt"), 2.0); }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    TClass_Map map_;
    bool loaded_ = false;
};

// Builds a one-record map file with count entrances, each with a name and three offsets. The other
// keys are left out, so loading it always reports them and returns false.
std::string Entrances(int count) {
    std::string text = "*BEGIN*\n\n\nName := Crowded\nNumber of Entrances := " + std::to_string(count) + "\n";
    for (int i = 1; i <= count; ++i) {
        const std::string p = "Entrance " + std::to_string(i);
        text += p + " Obj Name := E\n" + p + " Offset X := 1\n" + p + " Offset Y := 1\n" + p + " Offset Z := 1\n";
    }
    return text + "*END*\n";
}

}  // namespace

TEST_F(SystemMapClass, SystemRecordAndScaledEntrances) {
    EXPECT_EQ(map_.System_Name, "Sol");
    EXPECT_EQ(map_.System_Physical_Type, "Yellow Dwarf");
    // Colours pack three components, the first in the lowest byte: 10 + 20*256 + 30*65536 =
    // 1971210.
    EXPECT_EQ(map_.Star_Ambient_Color, 10u + 20u * 256 + 30u * 65536);
    EXPECT_EQ(map_.Star_Specular_Color, 65536u);  // one number is blue
    EXPECT_EQ(map_.Skybox_Back, "k.bmp");
    // Load keeps the factor it was given.
    EXPECT_DOUBLE_EQ(map_.Scale_Factor, 2.0);
    ASSERT_EQ(map_.Entrance_Count, 2);
    EXPECT_EQ(map_.Entrance(1).Object_Name, "Gate");
    // Entrance offsets come out scaled by the 2.0 that SetUp passes to Load.
    EXPECT_DOUBLE_EQ(map_.Entrance(1).Offset_X, 20.0);
    EXPECT_DOUBLE_EQ(map_.Entrance(1).Offset_Z, -10.0);
    EXPECT_DOUBLE_EQ(map_.Entrance(2).Offset_X, 3.0);
    // An entrance past Entrance_Count but within the 50 slots reads as an empty entry, while slot
    // 51 throws.
    EXPECT_EQ(map_.Entrance(3).Object_Name, "");
    EXPECT_THROW(map_.Entrance(51), platform::ERange_Error);
}

TEST_F(SystemMapClass, ObjectsReadTheirTypesKeys) {
    // Objects are numbered from 1. Object(n) returns a reference, while Get_Object(n) returns a
    // pointer that is null outside the range.
    ASSERT_EQ(map_.Object_Count(), 5);
    const TClass_Map_Object& earth = map_.Object(1);
    EXPECT_EQ(earth.Index, 1);
    EXPECT_EQ(earth.Type, "planet");  // as written, lower case
    EXPECT_EQ(earth.Mesh_Definition_Name, "Earth Mesh");
    EXPECT_EQ(earth.Colony_Type, "Capital");
    EXPECT_DOUBLE_EQ(earth.Starting_X, 100.0);  // scaled
    EXPECT_DOUBLE_EQ(earth.Starting_Z, 50.0);
    EXPECT_DOUBLE_EQ(earth.Landing_Distance, 50.0);  // not scaled
    EXPECT_EQ(earth.Landing_Site_Name, "Earth Dock");
    EXPECT_EQ(earth.Enemy_Class_Name, "");  // not a ship's key

    const TClass_Map_Object& patrol = map_.Object(2);
    EXPECT_EQ(patrol.Enemy_Class_Name, "Pirate Cutter");
    EXPECT_TRUE(patrol.Invulnerable);
    EXPECT_DOUBLE_EQ(patrol.Offset_Radius, 60.0);
    EXPECT_EQ(patrol.Offset_Object_Name, "Earth");

    EXPECT_EQ(map_.Object(3).Stellar_Object_Type, "dense rocks");

    // The unknown type keeps its common fields and reads nothing more, without a line.
    const TClass_Map_Object& thing = map_.Object(5);
    EXPECT_EQ(thing.Type, "Monolith");
    EXPECT_EQ(thing.Mesh_Definition_Name, "");
    EXPECT_DOUBLE_EQ(thing.Starting_Y, 4.0);

    // The warp point misses its centre file.
    EXPECT_FALSE(loaded_);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Map Class Data File Errors: " + Gamedata_Fixture("SystemMap.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Warp Point Center Filename\" in record 5."});
    EXPECT_EQ(map_.Get_Object(6), nullptr);
}

TEST_F(SystemMapClass, FiftyEntrancesLoadAndAFiftyFirstIsNamed) {
    test_support::Temp_Folder folder;
    TClass_Map map;
    EXPECT_FALSE(map.Load(folder.Write("50.txt", Entrances(50)).string(), 1.0));  // other keys missing
    EXPECT_EQ(map.Entrance_Count, 50);
    // Clearing the recorded dialogs lets the checks below count only the 51-entrance load.
    dialogs_.shown.clear();
    const std::string file51 = folder.Write("51.txt", Entrances(51)).string();
    EXPECT_FALSE(map.Load(file51, 1.0));
    // A count of 51 is held to 50, so the map keeps fifty entrances.
    EXPECT_EQ(map.Entrance_Count, 50);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_TRUE(Has_Line(dialogs_.shown[0].lines,
                         "Number out of range \"51\" for Number of Entrances in record 1; read as 50."));
    // The load goes on after the range line instead of ending with an "Unable to load" line.
    EXPECT_FALSE(dialogs_.shown[0].lines.back().starts_with("Unable to load"));
}
