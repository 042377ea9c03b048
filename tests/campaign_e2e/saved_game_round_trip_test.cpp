// A new game of a demo campaign, played a little, saved, loaded and saved again: the two saves
// hold the same values.

#include <gtest/gtest.h>

#include <filesystem>

#include "../campaign/saves/program_world.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/jobs/job_acceptance.h"
#include "campaign/jobs/job_board.h"
#include "campaign/options/game_clock.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "foundation/save_stream.h"
#include "gamedata/bitmap_effects.h"
#include "platform/sys/random.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;

// A save file's values written again with one cipher start, so that two files holding the same
// values give the same bytes. The options' map time is left out of game.id: a load takes the map
// time from the map file it reads, so game.id's copy is never read back.
std::string Decoded(const std::string& path) {
    const std::string name = File_Name_Of(path);
    TSave_Writer out = TSave_Writer::In_Memory();
    Cipher_Begin_Write(out, 1);
    if (name.ends_with(".map")) {
        TMap_Contents map;
        Read_Map_File(path, nullptr, map);
        Io_Write_DWord(out, map.Map_Time);
        map.Objects.Save_To_Stream(out);
        map.Components.Write(out);
        return out.Bytes();
    }
    TSave_Reader in = Open_Save_File(path);
    if (name == "campaign.dat") {
        Save_File_Version = Io_Read_String(in);
        TCampaign campaign;
        campaign.Load_From_Stream(in, name);
        campaign.Save_To_Stream(out);
    } else {
        for (int i = 0; i < 4; ++i) Io_Write_String(out, Io_Read_String(in));  // title, version, two names
        Io_Write_Word(out, Io_Read_Word(in));
        Io_Write_String(out, Io_Read_String(in));
        TGame_Options options;
        options.Load(in);
        options.Map_Time = 0;
        options.Save(out);
        test_fakes::Fake_Display camera;
        camera.Load_From_Stream(in);
        camera.Save_To_Stream(out);
        TCharacter character;
        character.Load(in);
        character.Save(out);
    }
    EXPECT_TRUE(in.At_End()) << path;
    return out.Bytes();
}

TEST(SavedGameRoundTrip, ADemoGameSavedLoadedAndSavedAgainHoldsTheSameValues) {
    // The system and place of the job taken are drawn from the random source: a load puts a job's
    // object of the system in play in place, and the second save no longer holds it. The same
    // draws, whatever ran before.
    platform::Random_Source random(1);
    platform::Scoped_Random seeded(random);
    save_test::Program_World w;
    fs::create_directory_symlink(test_support::Content_Dir() / "Campaigns", w.Real("Campaigns"));
    const std::string current = w.Game_Path("CurrGame\\");

    // A new game, as the campaign start makes it.
    ASSERT_TRUE(CreateCampaign_Create_Campaign("HalvardReach", 1, nullptr, &w.main_window, nullptr)) << w.Shown();
    ASSERT_TRUE(Load_Campaign(current, "Campaign.dat", w.live));
    ASSERT_TRUE(Load_Bitmap_Effects(w.live.Bitmap_Effects_Filename));
    ASSERT_TRUE(Load_Map(current + std::to_string(w.live.Current_Map_Number) + ".map", true, nullptr, &w.main_window, 0));
    const TCampaign_Location start = w.live.Start_Location;
    std::vector<std::string> errors;
    Player_Ship_ID = CreateCampaign_Create_Player_Ship(w.live, "Harrier Gunship", "Wayfarer", "Ada Kell", start.X,
                                                       start.Y, start.Z, nullptr, &w.main_window, errors);
    ASSERT_NE(Player_Ship_ID, 0) << testing::PrintToString(errors);
    ASSERT_TRUE(errors.empty()) << testing::PrintToString(errors);

    // A little play: the clock, credits, the events of arriving and landing, a job taken.
    TGame_Clock clock;
    for (int step = 0; step < 3; ++step) clock.Advance(10001, nullptr, &w.main_window);
    w.captain.Add_Credits(250);
    w.live.Events_List.Event_Player_Enters_System("Halvard");
    w.live.Events_List.Event_Player_Enters_Site("Halvard", "Meridian");
    ASSERT_TRUE(Execute_Job_By_Name("Grain Run")) << w.Shown();
    TWordList job;
    job.Add(1);
    std::vector<std::string> messages;
    ASSERT_TRUE(JobCreation_Accept_Jobs(w.live, job, messages));
    ASSERT_EQ(w.live.Jobs_In_Progress.size(), 1u);

    ASSERT_TRUE(Save_Game_To_Slot(1, "Round trip", nullptr)) << w.Shown();
    ASSERT_TRUE(Load_Game_From_Slot(1, nullptr, nullptr, &w.main_window)) << w.Shown();
    ASSERT_TRUE(Save_Game_To_Slot(2, "Round trip", nullptr)) << w.Shown();

    const auto first = w.Files("Savegames/slot01");
    const auto second = w.Files("Savegames/slot02");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.size(), 10u);  // game.id, the campaign file and the eight systems
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.contains(name)) << name;
        EXPECT_EQ(Decoded(w.Game_Path("Savegames\\slot01\\" + name)), Decoded(w.Game_Path("Savegames\\slot02\\" + name)))
            << name;
    }
    EXPECT_EQ(w.Ship().Ship_Name, "Wayfarer");
    EXPECT_EQ(w.captain.Name, "Ada Kell");
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    EXPECT_TRUE(w.Errors().empty()) << w.Shown();
}

}  // namespace
