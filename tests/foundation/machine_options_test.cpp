/*
 * Tests TMachine_Options loading from and saving to the platform config store. The fixture
 * redirects the store into a temporary folder through KESTRUNE_CONFIG_DIR and sets Exe_Directory
 * to a fixed mixed-case path. Most tests Load once for defaults and Save to create the store file.
 * They then overwrite chosen values through Store and Load a fresh object to see how out-of-range,
 * wrongly typed, damaged or missing values are handled. Other tests cover brightness stepping and
 * channel scaling, and Write_Install_Directory writing the install folder alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "foundation/machine_options.h"
#include "foundation/program_strings.h"
#include "platform/sys/config_store.h"
#include "support/temp_folder.h"

namespace {

// Points the config store at a temporary folder and Exe_Directory at a made-up program folder.
class MachineOptions : public ::testing::Test {
protected:
    // The previous environment value and Exe_Directory are saved before being replaced, so
    // TearDown can put them back and later tests do not use the temporary store or the made-up
    // folder.
    void SetUp() override {
        const char* saved = std::getenv("KESTRUNE_CONFIG_DIR");
        // Whether the variable was set is kept apart from its text, so TearDown unsets it instead
        // of setting it to an empty string.
        had_config_dir_ = saved != nullptr;
        if (saved) saved_config_dir_ = saved;
        setenv("KESTRUNE_CONFIG_DIR", (folder_.Path() / "config").c_str(), 1);
        saved_exe_ = Exe_Directory;
        // Mixed case with a space on purpose: a Load gives Install_Directory as this path
        // lower-cased, "/opt/kestrune game/".
        Exe_Directory = "/Opt/Kestrune Game/";
    }
    void TearDown() override {
        if (had_config_dir_)
            setenv("KESTRUNE_CONFIG_DIR", saved_config_dir_.c_str(), 1);
        else
            unsetenv("KESTRUNE_CONFIG_DIR");
        Exe_Directory = saved_exe_;
    }
    // Writes values into the game's key of the store.
    template <typename Fill>
    void Store(Fill fill) {
        // Opens the game's key, creating it when the second argument is true, lets fill write to
        // it and closes it. A failed ASSERT returns only from Store, not from the calling test.
        platform::TConfig_Store store;
        ASSERT_TRUE(store.Open_Key("Software\\Tobrecht\\Kestrune", true));
        fill(store);
        ASSERT_TRUE(store.Close_Key());
    }

    test_support::Temp_Folder folder_;
    bool had_config_dir_ = false;
    std::string saved_config_dir_;
    std::string saved_exe_;
};

// The values a Load gives when the store has no usable settings; key bindings are checked
// separately by Expect_Default_Keys.
void Expect_Defaults(const TMachine_Options& o) {
    EXPECT_TRUE(o.Play_Sounds);
    EXPECT_TRUE(o.Play_Music);
    EXPECT_FALSE(o.Generate_Debug_Output);
    EXPECT_EQ(o.Sound_Volume, 10);
    EXPECT_EQ(o.Music_Volume, 6);
    EXPECT_EQ(o.Install_Directory, "/opt/kestrune game/");
    EXPECT_EQ(o.Display_Driver_Index, -1);
    EXPECT_EQ(o.Video_Mode_Index, -1);
    EXPECT_EQ(o.Device_3D_Index, -1);
    EXPECT_EQ(o.Back_Clipping_Plane, 1000);
    EXPECT_FALSE(o.Video_Memory_Usage);
    EXPECT_TRUE(o.Stellar_Detail_High);
    EXPECT_TRUE(o.Background_Detail_High);
    EXPECT_EQ(o.Last_Saved_Game_Slot, 0);
    EXPECT_EQ(o.Brightness, 0.0);
}

void Expect_Default_Keys(const TMachine_Options& o) {
    // Bindings are indexed 1..48; index 0 is not checked.
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(o.Key_Bindings[n], TMachine_Options::Default_Key(n)) << n;
}

}  // namespace

TEST_F(MachineOptions, EmptyStoreGivesDefaultsAndEveryBinding) {
    TMachine_Options options;
    // Before Load the constructor leaves Install_Directory empty and bindings at -1, so the checks
    // after Load show that Load filled them.
    EXPECT_EQ(options.Install_Directory, "");
    EXPECT_EQ(options.Key_Bindings[1], -1);
    options.Load();
    Expect_Defaults(options);
    Expect_Default_Keys(options);
    // Expect_Default_Keys only compares against Default_Key, so these pairs pin the default values
    // themselves; key 43, for example, must be 1082.
    const int32_t spot[][2] = {{1, 49}, {5, 221}, {8, 8}, {17, 187}, {26, 112}, {35, 32}, {40, 37}, {43, 1082}, {48, 1076}};
    for (const auto& s : spot) EXPECT_EQ(options.Key_Bindings[s[0]], s[1]) << s[0];
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "config"));  // loading writes nothing
}

TEST_F(MachineOptions, SaveThenLoadReturnsEveryValue) {
    TMachine_Options saved;
    saved.Load();
    saved.Play_Sounds = false;
    saved.Play_Music = false;
    saved.Generate_Debug_Output = true;
    saved.Sound_Volume = 255;
    saved.Music_Volume = 0;
    // Quotes and a backslash check that the stored text comes back unchanged.
    saved.Display_Driver_Text = "Primary \"driver\" \\ 1";
    saved.Display_Driver_Index = 2;
    saved.Video_Mode_Text = "1024 x 768 x 32";
    saved.Video_Mode_Index = 7;
    saved.Device_3D_Text = "OpenGL";
    saved.Device_3D_Index = 0;
    saved.Back_Clipping_Plane = 4000;
    saved.Video_Memory_Usage = true;
    saved.Stellar_Detail_High = false;
    saved.Background_Detail_High = false;
    saved.Last_Saved_Game_Slot = 10;
    // A negative fraction inside -255..255 comes back exactly.
    saved.Brightness = -35.5;
    saved.Key_Bindings[3] = 1099;
    saved.Key_Bindings[48] = 13;
    saved.Save();
    // directory_iterator throws if the config folder is missing, so this loop also needs Save to
    // have created it.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "config"))
        EXPECT_EQ(entry.path().filename(), "registry.cfg");  // no temporary file left behind

    TMachine_Options loaded;
    loaded.Load();
    EXPECT_FALSE(loaded.Play_Sounds);
    EXPECT_FALSE(loaded.Play_Music);
    EXPECT_TRUE(loaded.Generate_Debug_Output);
    EXPECT_EQ(loaded.Sound_Volume, 255);
    EXPECT_EQ(loaded.Music_Volume, 0);
    EXPECT_EQ(loaded.Install_Directory, "/opt/kestrune game/");
    EXPECT_EQ(loaded.Display_Driver_Text, saved.Display_Driver_Text);
    EXPECT_EQ(loaded.Display_Driver_Index, 2);
    EXPECT_EQ(loaded.Video_Mode_Text, "1024 x 768 x 32");
    EXPECT_EQ(loaded.Video_Mode_Index, 7);
    EXPECT_EQ(loaded.Device_3D_Text, "OpenGL");
    EXPECT_EQ(loaded.Device_3D_Index, 0);
    EXPECT_EQ(loaded.Back_Clipping_Plane, 4000);
    EXPECT_TRUE(loaded.Video_Memory_Usage);
    EXPECT_FALSE(loaded.Stellar_Detail_High);
    EXPECT_FALSE(loaded.Background_Detail_High);
    EXPECT_EQ(loaded.Last_Saved_Game_Slot, 10);
    EXPECT_EQ(loaded.Brightness, -35.5);
    // Compares the whole bindings container, including the changed keys 3 and 48.
    EXPECT_EQ(loaded.Key_Bindings, saved.Key_Bindings);
}

TEST_F(MachineOptions, VolumeOutOfRangeFallsBackButBindingsAreStillRead) {
    TMachine_Options first;
    first.Load();
    first.Music_Volume = 3;
    // Save first so the key holds every value; Store then overwrites only the three given.
    first.Save();
    Store([](platform::TConfig_Store& s) {
        // 300 is above 255, the largest volume that round-trips in the test before.
        s.Write_Integer("Sound Volume Level", 300);
        s.Write_Integer("Key 2", 1234);
        s.Write_Integer("Key 3", -1);
    });
    TMachine_Options options;
    options.Load();
    // One bad value makes Load drop every setting to its default, yet the key bindings are still
    // read from the same key.
    Expect_Defaults(options);  // the music volume of 3 is lost with the rest
    EXPECT_EQ(options.Key_Bindings[2], 1234);
    EXPECT_EQ(options.Key_Bindings[3], 51);  // -1 gets its default at every load
}

// Booleans stored as text: "FALSE" and "TRUE" are read, while "no" and "0" leave the defaults of
// true; neither causes the all-defaults fallback that an out-of-range integer does.
TEST_F(MachineOptions, BooleanTextsAndMissingValues) {
    TMachine_Options first;
    first.Load();
    first.Save();
    Store([](platform::TConfig_Store& s) {
        s.Write_String("Play Sounds", "no");
        s.Write_String("Play Music", "FALSE");
        s.Write_String("Video Memory Usage", "TRUE");
        s.Write_String("Stellar Detail Level High", "0");
    });
    TMachine_Options options;
    options.Load();
    EXPECT_TRUE(options.Play_Sounds);
    EXPECT_FALSE(options.Play_Music);
    EXPECT_TRUE(options.Video_Memory_Usage);
    EXPECT_TRUE(options.Stellar_Detail_High);

    // A value of the wrong kind is a failed read: all defaults.
    Store([](platform::TConfig_Store& s) { s.Write_String("Back Clipping Plane", "2000"); });
    // The same object that read Play_Music as false is loaded again, and every field returns to
    // its default, so Load sets each field rather than keeping an earlier value.
    options.Load();
    Expect_Defaults(options);
}

TEST_F(MachineOptions, UnsafeStoredValuesAreMended) {
    struct Case {
        double brightness;
        int32_t slot;
        int32_t clipping;
        double want_brightness;
        int want_slot;
        int32_t want_clipping;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN or infinite brightness comes back 0 and a finite one is clamped to ±255; slot 10 is
    // kept while 11 and 255 give 0; a clipping plane of 0 or -5 gives 1000, while 2 and 1000000
    // are kept.
    const Case cases[] = {
        {std::nan(""), 11, 1, 0.0, 0, 1000},
        {inf, 255, 0, 0.0, 0, 1000},
        {300.0, 10, -5, 255.0, 10, 1000},
        {-1e9, 0, 2, -255.0, 0, 2},
        {12.5, 1, 1000000, 12.5, 1, 1000000},
    };
    TMachine_Options first;
    first.Load();
    first.Save();
    for (const auto& c : cases) {
        Store([&](platform::TConfig_Store& s) {
            s.Write_Double("Brightness Increase", c.brightness);
            s.Write_Integer("Last Saved Game Slot", c.slot);
            s.Write_Integer("Back Clipping Plane", c.clipping);
        });
        TMachine_Options options;
        options.Load();
        EXPECT_EQ(options.Brightness, c.want_brightness) << c.brightness;
        EXPECT_EQ(options.Last_Saved_Game_Slot, c.want_slot) << c.slot;
        EXPECT_EQ(options.Back_Clipping_Plane, c.want_clipping) << c.clipping;
    }
}

TEST_F(MachineOptions, DamagedStoreFileGivesDefaults) {
    std::filesystem::create_directories(folder_.Path() / "config");
    // Holds an unclosed string, a non-number, a garbage line, an empty key header and bad binary
    // data. The well-formed "Key 1" = 77 is not taken either, so everything stays at its default.
    folder_.Write("config/registry.cfg",
                  "[Software\\Tobrecht\\Kestrune]\n\"Play Sounds\"=string:\"false\n\"Sound Volume Level\"=integer:x\n"
                  "garbage\n\"Key 1\"=integer:77\n[\n\"Key 2\"=binary:zz\n");
    TMachine_Options options;
    options.Load();
    Expect_Defaults(options);
    Expect_Default_Keys(options);
}

TEST_F(MachineOptions, BrightnessSteps) {
    TMachine_Options o;
    // 51 steps from 0 reach 255, a further step stays there, and 200 steps down end at -255.
    for (int i = 0; i < 51; ++i) o.Increase_Brightness();
    EXPECT_EQ(o.Brightness, 255.0);
    o.Increase_Brightness();
    EXPECT_EQ(o.Brightness, 255.0);
    for (int i = 0; i < 200; ++i) o.Decrease_Brightness();
    EXPECT_EQ(o.Brightness, -255.0);

    o.Brightness = 10.0;
    // Channels are clamped to 0..255: 250 + 10 gives 255 and 3 - 5 gives 0.
    EXPECT_EQ(o.Apply_Brightness_To_Channel(250), 255);
    o.Brightness = -5.0;
    EXPECT_EQ(o.Apply_Brightness_To_Channel(3), 0);
    o.Brightness = 2.9;  // truncated
    EXPECT_EQ(o.Apply_Brightness_To_Channel(3), 5);
    o.Brightness = -2.9;
    // This gives 1, not 0: the brightness is cut to -2 before the addition, rather than the sum
    // 0.1 being cut; 2.9 likewise gives 3 + 2 = 5.
    EXPECT_EQ(o.Apply_Brightness_To_Channel(3), 1);
    o.Brightness = 10.0;
    // Each colour channel gains 10: 0x10 becomes 0x1A, 0x20 becomes 0x2A and 0x30 becomes 0x3A.
    EXPECT_EQ(o.Apply_Brightness(0xFF102030u), 0x1A2A3Au);  // alpha comes back 0
}

TEST_F(MachineOptions, InstallDirectoryIsWrittenAloneAndFollowsXdg) {
    Write_Install_Directory();
    {
        platform::TConfig_Store store;
        // Opening "software" and then "TOBRECHT\\kestrune" in other cases shows that key names
        // match whatever their case and can be opened a part at a time.
        ASSERT_TRUE(store.Open_Key("software", false));
        ASSERT_TRUE(store.Open_Key("TOBRECHT\\kestrune", false));
        EXPECT_EQ(store.Read_String("Install Directory"), "/opt/kestrune game/");
        EXPECT_FALSE(store.Value_Exists("Play Sounds"));
    }
    // Only "Install Directory" stored: a load still gives the defaults.
    TMachine_Options options;
    options.Load();
    Expect_Defaults(options);

    // With KESTRUNE_CONFIG_DIR unset, Config_Directory comes from XDG_CONFIG_HOME followed by
    // "tobrecht/kestrune/". TearDown restores KESTRUNE_CONFIG_DIR, while XDG_CONFIG_HOME is
    // restored here.
    unsetenv("KESTRUNE_CONFIG_DIR");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved_xdg = xdg ? xdg : "";
    setenv("XDG_CONFIG_HOME", (folder_.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(platform::TConfig_Store::Config_Directory(), (folder_.Path() / "xdg/tobrecht/kestrune/").string());
    if (xdg)
        setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
