#include "engine/sound/game_sound_host.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"

TEST(Game_Sound_Host, Reads_The_Machine_Options_And_Builds_Paths) {
    TGame_Sound_Host host([] { return std::string("MySounds.txt"); });
    {
        Scoped_Singleton<TMachine_Options> no_options(Machine_Options, nullptr);
        EXPECT_FALSE(host.Play_Sounds());
        EXPECT_FALSE(host.Play_Music());
    }
    TMachine_Options options;
    options.Play_Sounds = true;
    options.Play_Music = false;
    options.Sound_Volume = 4;
    options.Music_Volume = 9;
    TPath_Settings paths;
    Scoped_Singleton<TMachine_Options> set_options(Machine_Options, &options);
    Scoped_Singleton<TPath_Settings> set_paths(Path_Settings, &paths);
    EXPECT_TRUE(host.Play_Sounds());
    EXPECT_FALSE(host.Play_Music());
    EXPECT_EQ(host.Sound_Volume_Level(), 4);
    EXPECT_EQ(host.Music_Volume_Level(), 9);
    EXPECT_EQ(host.Sound_Effects_Filename(), "MySounds.txt");
    const std::string sound = host.Get_Sound_File("Boom.wav");
    // Only the last 15 characters are compared, "Sounds\Boom.wav", since the part in front comes
    // from the path settings.
    EXPECT_EQ(sound.substr(sound.size() - 15), "Sounds\\Boom.wav");
    const std::string music = host.Get_Music_File("Title.ogg");
    EXPECT_EQ(music.substr(music.size() - 15), "Music\\Title.ogg");
    host.Write_Log("no debug settings: nothing is written");
}
