/*
 * Tests of the sound front end, run through a fixture that owns a temporary folder, a Fake_Host
 * whose sounds, music and campaign folders point into it, and a front end built on that host. Init
 * gives the front end a recording fake device (or none) and a fake music device. It keeps a raw
 * view of each so tests can read what was done after ownership moves. Music tests step time with
 * Music_Tick and compare the music calls made since the last look. Each test ends with Sound_Done.
 */
#include "engine/sound/sound_front_end.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sys/paths.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"

using namespace sound_test;

namespace {

class Front_End_Test : public ::testing::Test {
protected:
    // Each folder ends in a slash because Fake_Host builds paths by joining folder and name with
    // no separator.
    Front_End_Test() {
        host.sounds_folder = folder.Path().string() + "/Sounds/";
        host.music_folder = folder.Path().string() + "/Music/";
        host.campaign_folder = folder.Path().string() + "/";
    }
    // The raw device pointer is taken before the unique_ptr moves into Sound_Init. The music
    // record is a shared_ptr, so it outlives the Fake_Music the front end owns.
    void Init(bool with_device = true) {
        auto d = std::make_unique<Fake_Device>();
        device = d.get();
        auto m = std::make_unique<Fake_Music>();
        music = m->shared;
        front.Sound_Init(with_device ? std::move(d) : nullptr, std::move(m));
        // Without a device the Fake_Device made above is never moved and dies at the end of Init,
        // so its pointer is cleared rather than left dangling.
        if (!with_device) device = nullptr;
    }
    // Runs count ticks of ms milliseconds each; the music tests use 101 because a fade step needs
    // more than 100 ms to pass.
    void Frames(int count, int ms) {
        for (int i = 0; i < count; ++i) front.Music_Tick(ms);
    }
    // The music calls since the last look.
    std::vector<std::string> Music_Calls() {
        // Clearing after the copy makes each check see only the calls made since the previous one.
        auto calls = music->calls;
        music->calls.clear();
        return calls;
    }

    test_support::Temp_Folder folder;
    Fake_Host host;
    TSound_Front_End front{host};
    Fake_Device* device = nullptr;
    std::shared_ptr<Fake_Music::Shared> music;
};

// Two records: a 3D "Shot" with two instances and range 10 to 100, and a plain one-instance
// "Button Click". Tests write it as SoundEffects.txt, the name Fake_Host gives by default, into
// the campaign folder.
const std::string Definitions =
    "Sounds\n*BEGIN*\n\n\n"
    "Sound Effect Name := Shot\nSound Effect Filename := shot.wav\nSound Min Distance := 10\n"
    "Sound Max Distance := 100\nEffect Instances := 2\nIs 3D Sound Effect := yes\n\n"
    "Sound Effect Name := Button Click\nSound Effect Filename := click.wav\nSound Min Distance := 0\n"
    "Sound Max Distance := 0\nEffect Instances := 1\nIs 3D Sound Effect := no\n\n*END*\n";

}  // namespace

// Levels 0 to 1000 in steps of 100 map to (level - 1000) * 10, so 300 gives -7000. Any other value
// leaves the attenuation as it was.
TEST_F(Front_End_Test, Sound_Levels_Map_To_Attenuation_And_Others_Change_Nothing) {
    Init();
    EXPECT_EQ(front.Sound_Volume(), 0);  // "Sound Volume Level" 10
    const int table[][2] = {{0, -10000}, {100, -9000}, {200, -8000}, {300, -7000}, {400, -6000}, {500, -5000},
                            {600, -4000}, {700, -3000}, {800, -2000}, {900, -1000}, {1000, 0}};
    for (const auto& row : table) {
        front.Set_Sound_Volume(row[0]);
        EXPECT_EQ(front.Sound_Volume(), row[1]) << row[0];
    }
    front.Set_Sound_Volume(300);
    for (int level : {550, 1100, -100, 1}) {
        front.Set_Sound_Volume(level);
        EXPECT_EQ(front.Sound_Volume(), -7000) << level;
    }
    // The host level is read again and counts as tenths of the same table: level 4 gives the
    // attenuation of 400, which is -6000.
    host.sound_level = 4;
    front.Apply_Sound_Volumes();
    EXPECT_EQ(front.Sound_Volume(), -6000);
    front.Sound_Done();
}

// With no sound list loaded, a UI sound asks the host for a wave named after it: "Window Opened"
// becomes UIWindowOpened.wav. The buffer plays at once instead of waiting for a listener update.
TEST_F(Front_End_Test, Without_A_Sound_List_UI_Sounds_Fall_Back_To_Their_Wave_Files_By_Exact_Name) {
    folder.Write("Sounds/UIWindowOpened.wav", Pcm_Wave(std::string(32, '\x80')));
    Init();
    front.Play_UI_Sound("Window Opened");
    EXPECT_EQ(host.sound_files_asked, (std::vector<std::string>{"UIWindowOpened.wav"}));
    ASSERT_EQ(device->buffers.size(), 1u);
    EXPECT_TRUE(device->buffers[0]->playing);

    host.sound_files_asked.clear();
    // A name in other case and names with no fallback ask for no file, and no name asks for one
    // once the host turns sounds off.
    for (const char* name : {"window opened", "Area Not Available", "Warp Point"}) front.Play_UI_Sound(name);
    host.play_sounds = false;
    front.Play_UI_Sound("Window Opened");
    EXPECT_TRUE(host.sound_files_asked.empty());

    // Fallback_Wave_File is a static lookup. Some names only lose their spaces, some also gain a
    // prefix, and a name with no entry gives null.
    EXPECT_STREQ(TSound_Front_End::Fallback_Wave_File("Code Omega"), "CodeOmega.wav");
    EXPECT_STREQ(TSound_Front_End::Fallback_Wave_File("Use Shield Capacitor"), "ComponentUseShieldCapacitor.wav");
    EXPECT_EQ(TSound_Front_End::Fallback_Wave_File("Area Not Available"), nullptr);
    front.Sound_Done();
}

TEST_F(Front_End_Test, Queued_Sounds_Start_With_The_Listener_Update) {
    folder.Write("Sounds/shot.wav", Pcm_Wave(std::string(32, '\x80')));
    folder.Write("Sounds/click.wav", Pcm_Wave(std::string(32, '\x80')));
    folder.Write("SoundEffects.txt", Definitions);
    Init();
    front.Load_All_Sound_Effects();
    ASSERT_NE(front.Master_Sound_List(), nullptr);
    EXPECT_TRUE(host.error_lists.empty());

    // The first listener update puts the listener at (10, 0, 0), so the shot at (10, 0, 50) is 50
    // away and the one at (10, 0, 250) is 250 away.
    front.Set_Listener(0, 0, 1, 0, 1, 0, 10, 0, 0, 0, 0, 0);
    device->record->calls.clear();
    EXPECT_EQ(front.Play_Sound_At_Position("Shot", 0, 10, 0, 50, 0, 0, 0), 1001);
    // Measured from the listener: 250 away is out of range, but the handle is given.
    EXPECT_EQ(front.Play_Sound_At_Position("shot", 0, 10, 0, 250, 0, 0, 0), 1002);
    front.Play_UI_Sound("Button Click");
    // Nothing reaches a device buffer while requests wait; the queue is only played by the next
    // listener update.
    EXPECT_TRUE(device->record->calls.empty());
    // The near shot and the button click are queued; the far shot is not.
    EXPECT_EQ(front.Master_Sound_List()->Requests().size(), 2u);
    EXPECT_EQ(front.Master_Sound_List()->Requests()[1].volume, -5000);

    const int commits = device->record->commits;
    // This update commits the deferred listener settings exactly once, plays every queued request
    // and leaves the queue empty.
    front.Set_Listener(0, 0, 1, 0, 1, 0, 3, 4, 5, 0, 0, 0);
    EXPECT_EQ(device->record->commits, commits + 1);
    EXPECT_TRUE(front.Master_Sound_List()->Requests().empty());
    const auto& calls = device->record->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "1 pos 10 0 50"), calls.end());
    EXPECT_EQ(front.Listener_Position().x, 3);
    EXPECT_EQ(device->record->listener.position.z, 5.0f);
    // The orientation goes to the device as the camera gives it.
    EXPECT_EQ(device->record->listener.front.z, 1.0f);
    EXPECT_EQ(device->record->listener.top.y, 1.0f);

    // Handle 0 and unknown names are harmless.
    EXPECT_EQ(front.Play_Sound_At_Position("Nothing", 0, 0, 0, 0, 0, 0, 0), 0);
    front.Update_Sound_Position(0, 1, 1, 1, 0, 0, 0);
    front.Update_Looping_Sound_Position(0, 1, 1, 1);
    front.Stop_Sound(0);
    front.Release_Looping_Sound(0);
    EXPECT_TRUE(front.Master_Sound_List()->Requests().empty());
    front.Sound_Done();
    // Sound_Done drops the master sound list.
    EXPECT_EQ(front.Master_Sound_List(), nullptr);
}

// Without a device, every 3D play returns handle 0 and UI requests are never kept. That holds even
// at 40000 per frame, so the queue cannot grow between listener updates.
TEST_F(Front_End_Test, Without_A_Device_Everything_Is_Silent_And_The_Queue_Does_Not_Grow) {
    folder.Write("Sounds/shot.wav", Pcm_Wave(std::string(32, '\x80')));
    folder.Write("Sounds/click.wav", Pcm_Wave(std::string(32, '\x80')));
    folder.Write("SoundEffects.txt", Definitions);
    Init(false);
    EXPECT_EQ(front.Play_Sound_At_Position("Shot", 0, 0, 0, 0, 0, 0, 0), 0);  // no list yet
    front.Load_All_Sound_Effects();
    ASSERT_NE(front.Master_Sound_List(), nullptr);
    EXPECT_EQ(front.Play_Sound_At_Position("Shot", 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(front.Play_Looping_Sound_At_Position("Shot", 0, 0, 0, 0, 0, 0, 0), 0);
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 40000; ++i) front.Play_UI_Sound("Button Click");
        front.Set_Listener(0, 0, 1, 0, 1, 0, 5, 5, 5, 0, 0, 0);
        EXPECT_TRUE(front.Master_Sound_List()->Requests().empty());
    }
    // The listener position stays at 0, so Set_Listener changes nothing while there is no device.
    EXPECT_EQ(front.Listener_Position().x, 0);
    front.Sound_Done();
}

TEST_F(Front_End_Test, A_Music_Change_Fades_Out_In_Seven_Steps_Plays_And_Fades_In_In_Seven) {
    folder.Write("Music/Title.ogg", "not really music");
    Init();
    Music_Calls();
    front.Queue_Play_Music("Title.ogg");
    // Queue_Play_Music adds three commands: a fade out, the play and a fade in.
    EXPECT_EQ(front.Music_Commands().Count(), 3);

    // Exactly 100 ms is not enough; the next frame is.
    front.Music_Tick(100);
    EXPECT_TRUE(Music_Calls().empty());
    // Music level 6 counts as a full volume of 600. The first fade-out step lowers it by 100 to
    // 500 on device 0, since nothing is open yet.
    front.Music_Tick(1);
    EXPECT_EQ(Music_Calls(), (std::vector<std::string>{"volume 0 500"}));

    // Five more steps take the volume 400, 300, 200, 100, 0.
    Frames(5, 101);
    EXPECT_EQ(front.Music_Current_Volume(), 0);
    Frames(1, 101);  // the seventh step only ends the fade
    EXPECT_EQ(front.Music_Commands().Count(), 2);
    Music_Calls();

    // The play command opens, sets the device's volume and starts it, all in one frame.
    Frames(1, 101);
    const std::string path = host.music_folder + "Title.ogg";
    // The new piece starts at the level the fade left, not at full volume.
    EXPECT_EQ(Music_Calls(), (std::vector<std::string>{"open " + path, "volume 1 0", "play 1"}));
    EXPECT_EQ(front.Music_Commands().Count(), 1);

    // Fade-in steps raise the volume by 100 from 0 to 600. As with the fade out, one extra step
    // ends the fade and removes the command.
    Frames(6, 101);
    EXPECT_EQ(front.Music_Current_Volume(), 600);
    EXPECT_EQ(front.Music_Commands().Count(), 1);
    Frames(1, 101);
    EXPECT_EQ(front.Music_Commands().Count(), 0);
    const auto calls = Music_Calls();
    EXPECT_EQ(calls.front(), "volume 1 100");
    EXPECT_EQ(calls.back(), "volume 1 600");
    // With the command queue empty, later ticks send nothing, however long they are.
    Frames(3, 500);
    EXPECT_TRUE(Music_Calls().empty());
    front.Sound_Done();
}

TEST_F(Front_End_Test, Music_Plays_The_Campaign_Copy_And_Restarts_When_A_Piece_Ends) {
    folder.Write("Campaigns/Demo/Music/Map.ogg", "campaign music");
    // The music folder points into the campaign, so Get_Music_File gives the campaign's copy of
    // the piece.
    host.music_folder = folder.Path().string() + "/Campaigns/Demo/Music/";
    Init();
    front.Play_Music("Map.ogg");
    const uint32_t device_id = front.Music_Device();
    ASSERT_NE(device_id, 0u);
    Music_Calls();

    // Only a successful end notice for the open device restarts the piece from the start. Aborted
    // or superseded notices, and one for another device id, send nothing.
    front.On_MCI_Notify(platform::audio::Music_Notify_Successful, device_id);
    EXPECT_EQ(Music_Calls(), (std::vector<std::string>{"play " + std::to_string(device_id) + " from start"}));
    front.On_MCI_Notify(platform::audio::Music_Notify_Aborted, device_id);
    front.On_MCI_Notify(platform::audio::Music_Notify_Superseded, device_id);
    front.On_MCI_Notify(platform::audio::Music_Notify_Successful, device_id + 7);
    EXPECT_TRUE(Music_Calls().empty());

    // A missing file stops the old piece, opens nothing and is named as a missing file.
    front.Play_Music("Missing.ogg");
    EXPECT_EQ(Music_Calls(), (std::vector<std::string>{"close " + std::to_string(device_id)}));
    EXPECT_EQ(host.missing, std::vector<std::string>{"music " + host.music_folder + "Missing.ogg"});
    // Music switched off plays nothing.
    host.play_music = false;
    front.Play_Music("Map.ogg");
    EXPECT_TRUE(Music_Calls().empty());
    front.Sound_Done();
}

// A piece that is there but that the device cannot open (damaged, or of no kind it plays) is named
// as a missing one is, and plays nothing.
TEST_F(Front_End_Test, A_Piece_The_Device_Cannot_Open_Is_Named_As_A_Missing_Piece_Is) {
    folder.Write("Music/Broken.ogg", "no music in here");
    host.music_folder = folder.Path().string() + "/Music/";
    Init();
    // The fake compares whole paths, so the unplayable path is set as platform::Resolve_Path gives
    // it, which is the form the front end passes to Open.
    music->unplayable = platform::Resolve_Path(host.music_folder + "Broken.ogg");
    front.Play_Music("Broken.ogg");
    // A failed Open leaves no music device, so Music_Device reads 0.
    EXPECT_EQ(front.Music_Device(), 0u);
    EXPECT_EQ(host.missing, std::vector<std::string>{"music " + host.music_folder + "Broken.ogg"});
    front.Sound_Done();
}

TEST_F(Front_End_Test, Two_Pieces_Queued_In_One_Frame_Play_In_Turn_And_Stop_Closes) {
    folder.Write("Music/A.ogg", "a");
    folder.Write("Music/B.ogg", "b");
    // With music level 0 a fade has no volume to move through, so it ends after one step.
    host.music_level = 0;
    Init();
    front.Queue_Play_Music("A.ogg");
    front.Queue_Play_Music("B.ogg");
    // The stop adds two commands, a fade out and the close, which with two plays of three commands
    // each makes eight.
    front.Queue_Stop_Music();
    Music_Calls();
    // Level 0: every fade takes one step; 3 + 3 + 2 steps in all.
    Frames(8, 101);
    EXPECT_EQ(front.Music_Commands().Count(), 0);
    const auto calls = Music_Calls();
    // Each piece opens on a new device id and starts at volume 0, the level the fade left. The
    // next play and the stop close it.
    const std::vector<std::string> expected{"open " + host.music_folder + "A.ogg", "volume 1 0", "play 1",
                                            "close 1", "open " + host.music_folder + "B.ogg", "volume 2 0", "play 2",
                                            "close 2"};
    EXPECT_EQ(calls, expected);
    front.Sound_Done();
}
