// The campaigns' sound definitions through the game's sound list: no faults, every name the game
// plays by itself is defined, and every wave loads from the staged "Sounds" folder.

#include <gtest/gtest.h>

#include "content_files.h"
#include "demo_campaign.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/stellar_types.h"
#include "engine/sound/sound_base.h"
#include "engine/sound/sound_list.h"
#include "engine/sound/sound_list_loader.h"
#include "engine/sound/sound_test_support.h"

namespace {
using namespace content_test;

// Each campaign is checked in its own sound list, built on a fake host and device whose sounds
// folder is the staged "Sounds" folder.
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
        // The text after << is evaluated only when the check fails, so front() is never called on
        // an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        // These are names the game plays by itself. Find_Sound returns a positive number for a
        // defined name.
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
            // Buffer 1 is the one read, so the size check comes first to keep that index in range.
            ASSERT_GE(effect.buffers.size(), 2u) << effect.file_name;
            EXPECT_NE(effect.buffers[1], nullptr) << effect.file_name;
        }
    }
}

// Gathers every sound name the demo's data refers to and reports all missing ones together, each
// tagged with where it came from.
TEST(Sound_Content, every_sound_the_demo_names_is_defined) {
    content_test::Demo_Loader loader;
    for (const char* campaign : Demo_Campaigns) {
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

        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(campaign, loaded);
        ASSERT_TRUE(faults.empty()) << Describe(faults);
        std::string missing;
        const auto check = [&](const std::string& name, const std::string& where) {
            // An empty name means no sound, so it is skipped.
            if (!name.empty() && list.Find_Sound(name) <= 0) missing += "\n    " + where + ": " + name;
        };
        // Component ids run from 1 to Count. An id with no class is skipped.
        for (int32_t id = 1; id <= loaded.components.Count(); ++id)
            if (const TComp_Class* c = loaded.components.Get(id)) check(c->Sound_Filename, "component " + c->Class_Name);
        for (const auto* classes : {&loaded.starting_ships, &loaded.player_purchase_ships, &loaded.enemy_purchase_ships})
            for (const auto& ship : *classes) check(ship.Engine_Sound, "ship class " + ship.Ship_Class_Name);
        for (uint16_t b = 1; b <= Bitmap_Effect_Count; ++b)
            if (const TBitmap_Effect* effect = Get_Bitmap_Effect(b))
                check(effect->Sound_Filename, "bitmap effect " + effect->Effect_Name);
        const TClass_Campaign& c = loaded.campaign;
        // The nebula table is read straight after each file is loaded, so the names checked are
        // those present after loading that file.
        for (const std::string* file : {&c.Stellar_Nebulae_Low_Detail_Filename, &c.Stellar_Nebulae_High_Detail_Filename}) {
            ASSERT_TRUE(Load_Stellar_Nebulae_Types(loader.Campaign_File(*file)));
            for (int32_t t = 1; t <= Stellar_Nebulae_Types.Count(); ++t)
                for (const std::string& name : Stellar_Nebulae_Types[t].Sound_Effect_Names)
                    check(name, *file + " " + Stellar_Nebulae_Types[t].Name);
        }
        // Comparing with "" prints every missing name in one failure.
        EXPECT_EQ(missing, "");
    }
}

}  // namespace
