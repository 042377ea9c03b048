// The campaign the end-to-end run plays (tests/fixtures/e2e/TrialRun, made from the demo's data
// and played on the staged art) loads and builds as the demo does, and its first system is laid
// out as the run flies it: from the start straight on (heading 0 is +y) past the planet within
// its landing distance and into the warp point; in the next system the job's drone and then the
// battery lie ahead on the arrival line.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "campaign_checks.h"
#include "content_files.h"
#include "demo_campaign.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace content_test;

constexpr const char* Trial = "TrialRun";
// A ship within this of a warp connection's point jumps.
constexpr double Warp_Reach = 10.0;

// A program folder of the staged data and art with the trial campaign as its one campaign.
class Trial_Program_Folder {
public:
    Trial_Program_Folder() {
        for (const auto& entry : fs::directory_iterator(Game_Dir()))
            if (entry.path().filename() != "Campaigns") fs::create_directory_symlink(entry.path(), Path() / entry.path().filename());
        fs::create_directories(Path() / "Campaigns");
        fs::create_directory_symlink(test_support::Fixture_Path("e2e/TrialRun"), Path() / "Campaigns" / Trial);
    }
    fs::path Path() const { return folder_.Path(); }

private:
    test_support::Temp_Folder folder_;
};

struct Point {
    double x = 0, y = 0;
};

const TClass_Map_Object& Object_Named(const TClass_Map& map, const std::string& name) {
    for (int32_t o = 1; o <= map.Object_Count(); ++o)
        if (map.Object(o).Object_Name == name) return map.Object(o);
    ADD_FAILURE() << "no object " << name;
    return map.Object(1);
}

Point At(const TClass_Map_Object& object) { return {object.Starting_X, object.Starting_Y}; }

Point Entrance(const TClass_Map& map, int32_t n) {
    const TClass_Map_Entrance& e = map.Entrance(n);
    const Point p = At(Object_Named(map, e.Object_Name));
    return {p.x + e.Offset_X, p.y + e.Offset_Y};
}

TEST(Trial_Campaign, Loads_Resolves_And_Builds_As_The_Demo_Does) {
    Trial_Program_Folder program;
    Demo_Loader loader(program.Path().string());
    Loaded_Campaign loaded;
    const auto faults = loader.Load_Campaign(Trial, loaded);
    ASSERT_TRUE(faults.empty()) << Describe(faults);
    EXPECT_EQ(Unresolved_References(loader, loaded), "");
    // The run flies from the start straight into the warp point: only the jump's reach is kept clear.
    Expect_Systems_Build(loader, Trial, Warp_Reach);
}

TEST(Trial_Campaign, Its_Systems_Lie_On_The_Line_The_Run_Flies) {
    Trial_Program_Folder program;
    Demo_Loader loader(program.Path().string());
    Loaded_Campaign loaded;
    ASSERT_TRUE(loader.Load_Campaign(Trial, loaded).empty());
    const TClass_Campaign& c = loaded.campaign;
    ASSERT_EQ(c.Map_Count(), 2);

    const TClass_Map& first = *loaded.maps[0];
    const Point start = Entrance(first, c.Starting_Map_Entrance_ID);
    const Point warp = Entrance(first, c.Map(1).Conn_Entrance_IDs[1]);
    const TClass_Map_Object& planet = Object_Named(first, "Farside Hold");
    EXPECT_EQ(start.x, warp.x);
    EXPECT_LT(start.y, At(planet).y);
    EXPECT_LT(At(planet).y, warp.y);
    EXPECT_GT(std::hypot(At(planet).x - start.x, At(planet).y - start.y), planet.Landing_Distance);
    EXPECT_LT(std::fabs(At(planet).x - start.x), planet.Landing_Distance);
    // No end of a warp connection lies at the start, where the ship would warp at once.
    const Point back = Entrance(first, c.Map(2).Conn_Destination_Entrance_IDs[1]);
    EXPECT_GT(std::hypot(back.x - start.x, back.y - start.y), Warp_Reach);

    const TClass_Map& second = *loaded.maps[1];
    const Point arrival = Entrance(second, c.Map(1).Conn_Destination_Entrance_IDs[1]);
    const Point drone = At(Object_Named(second, "Verge Drone"));
    EXPECT_EQ(drone.x, arrival.x);
    EXPECT_GT(drone.y, arrival.y + 100);
    for (const char* battery : {"Verge Battery 1", "Verge Battery 2", "Verge Battery 3"})
        EXPECT_GT(At(Object_Named(second, battery)).y, drone.y + 400) << battery;
}

}  // namespace
