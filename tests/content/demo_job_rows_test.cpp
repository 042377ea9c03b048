// Every demo job's row on the job board is tall enough for what the board draws in it: a ship or
// system portrait pushes the title, text, employer, payment and time limit below the picture, and
// the board gives all its rows the tallest height of its jobs, drawing nothing outside.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "demo_campaign.h"
#include "gamedata/job_class.h"
#include "platform/sys/text.h"
#include "support/art_manifest.h"

namespace {
using namespace content_test;

// The board's text below a picture: 16 down to the body, one body line, 18 to the employer, 16 to
// the payment, 12 to the time limit and that line's height; a ship's caption takes 20 more.
constexpr int32_t Picture_Margins = 10, Text_Below_Picture = 16 + 12 + 18 + 16 + 12 + 12, Caption_Height = 20;
constexpr uint8_t System_Parameter = 2, Ship_Parameter = 4, Ship_With_Captain_Parameter = 5;

int32_t Picture_Height(const test_support::Art_Manifest& manifest, const std::string& file) {
    const test_support::Art_File* art = manifest.File("Portraits/" + file);
    return art ? art->height : 0;
}

TEST(Demo_Job_Rows, every_job_row_holds_its_portrait_and_text) {
    const auto manifest = test_support::Art_Manifest::Read(std::filesystem::path(KESTRUNE_GAME_DIR) / "Images" / "manifest.txt");
    ASSERT_EQ(manifest.error, "");
    Demo_Loader loader;
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(folder, loaded);
        ASSERT_TRUE(faults.empty()) << Describe(faults);
        // The tallest picture each portrait kind may show.
        int32_t system_picture = 0, ship_picture = 0;
        for (const auto& map : loaded.maps)
            system_picture = std::max(system_picture, Picture_Height(manifest, map->Job_System_Portrait_File));
        for (const auto& ship : loaded.player_purchase_ships)
            ship_picture = std::max(ship_picture, Picture_Height(manifest, ship.Side_View_Portrait));
        for (const auto& ship : loaded.enemy_purchase_ships)
            ship_picture = std::max(ship_picture, Picture_Height(manifest, ship.Side_View_Portrait));

        for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
            const TJob_Class& job = *Job_Classes.Get(j);
            if (!platform::Same_Text(job.Portrait_Type, "parameter")) continue;
            int32_t needed = 0;
            for (size_t p = 0; p < job.Parameters.size(); ++p) {
                if (!job.Parameters[p] || !platform::Same_Text(job.Parameters[p]->Name, job.Portrait_Param)) continue;
                const uint8_t kind = job.Parameter_Types[p];
                if (kind == System_Parameter) needed = Picture_Margins + system_picture + Text_Below_Picture;
                if (kind == Ship_Parameter || kind == Ship_With_Captain_Parameter)
                    needed = Picture_Margins + ship_picture + Caption_Height + Text_Below_Picture;
            }
            EXPECT_GE(job.List_Display_Height, needed) << job.Job_Name;
        }
    }
}

}  // namespace
