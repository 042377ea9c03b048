// The campaigns' sound definitions through the game's sound list: no faults, every name the game
// plays by itself is defined, and every wave loads from the staged "Sounds" folder.

#include <gtest/gtest.h>

#include "content_files.h"
#include "engine/sound/sound_base.h"
#include "engine/sound/sound_list.h"
#include "engine/sound/sound_list_loader.h"
#include "engine/sound/sound_test_support.h"

namespace {
using namespace content_test;

TEST(Sound_Content, every_campaign_defines_the_sounds_the_game_plays_and_their_waves_load) {
    for (const char* campaign : {"HalvardReach", "BrinkExpanse"}) {
        SCOPED_TRACE(campaign);
        sound_test::Fake_Host host;
        host.sounds_folder = (Game_Dir() / "Sounds").string() + "/";
        TSound_Base base(host);
        base.SoundBase_Init(std::make_unique<sound_test::Fake_Device>());
        TSound_Position listener;
        TSound_List list(base, host, listener);
        std::vector<std::string> errors;
        Load_Sound_List_File(list, (Content_Dir() / "Campaigns" / campaign / "SoundEffects.txt").string(), errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        for (const char* name : {"Button Click", "Select Item", "New Level", "Mission Completed", "Mission Failed", "New Mission",
                                 "Money", "Key Press", "Pick Up Item From Inventory", "Put Down Item In Inventory",
                                 "Communications Established", "Window Opened", "Window Closed", "Space Yard Window",
                                 "Use Armor Plating", "Use Energy Core", "Use Shield Capacitor", "Area Not Available", "Cargo Beep",
                                 "Pick Up Item From Space", "Put Down Item In Space", "Code Omega", "Warp Flash Exit",
                                 "Warp Flash Enter", "Warp Point", "Star 1", "Star 2", "Star 3"})
            EXPECT_GT(list.Find_Sound(name), 0) << name;
        EXPECT_TRUE(list.Load_Wav_Files());
        // A wave that cannot be found costs its effect every name; one that cannot be read, its buffer.
        for (int32_t e = 1; e <= list.Effect_Count(); ++e) {
            const TSound_Effect& effect = list.Effect(e);
            EXPECT_FALSE(effect.names.empty()) << effect.file_name;
            ASSERT_GE(effect.buffers.size(), 2u) << effect.file_name;
            EXPECT_NE(effect.buffers[1], nullptr) << effect.file_name;
        }
    }
}

}  // namespace
