/*
 * Tests of TSound_List, the table of named sound effects and their queued play requests, built
 * over a TSound_Base with a recording fake device and a fixed listener position. A handle is
 * effect * 1000 + instance, with both counted from 1, and 0 means none. The tests cover how names
 * join effects, the rotation of instances, and the distance and device gates on queuing. They also
 * cover loading a wave into one buffer plus duplicates, the 3D settings each queued request
 * applies, loops shared by several holders, and the text loader with its error lines.
 */
#include "engine/sound/sound_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/sound/sound_base.h"
#include "engine/sound/sound_front_end.h"
#include "engine/sound/sound_list_loader.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"
#include "support/test_folders.h"

using namespace sound_test;
using platform::audio::T3D_Mode;

namespace {

class Sound_List_Test : public ::testing::Test {
protected:
    // The device pointer is read before the move so tests can inspect buffers that the base then
    // owns.
    Sound_List_Test() {
        host.sounds_folder = folder.Path().string() + "/";
        auto d = std::make_unique<Fake_Device>();
        device = d.get();
        base.SoundBase_Init(std::move(d));
        list = std::make_unique<TSound_List>(base, host, listener);
    }
    // The list is released in the destructor body, before any member it was built from is
    // destroyed.
    ~Sound_List_Test() override { list.reset(); }

    void Write_Wave(const std::string& name) { folder.Write(name, Pcm_Wave(std::string(64, '\x80'))); }
    std::vector<std::string>& Calls() { return device->record->calls; }
    // The buffer of an instance, as the fake sees it.
    Fake_Buffer* Buffer(int32_t effect, int32_t instance) {
        // buffers is indexed by the instance number as handles give it, from 1. The cast holds
        // because Fake_Device makes only Fake_Buffer objects.
        return static_cast<Fake_Buffer*>(list->Effect(effect).buffers[static_cast<size_t>(instance)].get());
    }
    // The last argument is the distance from the listener, which the list checks against the
    // effect's range before queuing.
    int32_t Play(const std::string& name, double distance = 10.0) {
        return list->Play_3D_Sound(name, 0, 1, 2, 3, 0, 0, 0, distance);
    }

    test_support::Temp_Folder folder;
    Fake_Host host;
    TSound_Base base{host};
    Fake_Device* device = nullptr;
    TSound_Position listener;
    std::unique_ptr<TSound_List> list;
};

}  // namespace

TEST_F(Sound_List_Test, Two_Names_On_One_File_Make_One_Effect_With_The_Later_Settings) {
    list->Add_Sound_Effect("Laser", "Laser.WAV", 2, 10, 100, false);
    list->Add_Sound_Effect("Small Laser", "laser.wav", 3, 20, 200, true);
    list->Add_Sound_Effect("Boom", "boom.wav", 1, 5, 50, true);
    // File names compare without case, so "Laser.WAV" and "laser.wav" join one effect and three
    // adds make two effects.
    ASSERT_EQ(list->Effect_Count(), 2);
    const TSound_Effect& e = list->Effect(1);
    // Names are kept lower case in the order added; file name, distances and the 3D flag come from
    // the latest add.
    EXPECT_EQ(e.names, (std::vector<std::string>{"laser", "small laser"}));
    EXPECT_EQ(e.file_name, "laser.wav");
    EXPECT_EQ(e.instance_count, 3);
    EXPECT_EQ(e.min_distance, 20);
    EXPECT_EQ(e.max_distance, 200);
    EXPECT_TRUE(e.is_3d);
    EXPECT_EQ(list->Find_Sound("SMALL LASER"), 1);
    EXPECT_EQ(list->Find_Sound("boom"), 2);
    // Find_Sound ignores case and returns the effect number, or 0 when no effect has the name.
    EXPECT_EQ(list->Find_Sound("nothing"), 0);
    // A smaller count later keeps the larger one.
    list->Add_Sound_Effect("Tiny Laser", "laser.wav", 1, 1, 2, true);
    EXPECT_EQ(list->Effect(1).instance_count, 3);
    // Counts that handles cannot tell apart are cut.
    list->Add_Sound_Effect("Many", "many.wav", 65535, 1, 2, true);
    // 65535 is cut to 999, since an instance of 1000 or more would run into the next effect's
    // handles.
    EXPECT_EQ(list->Effect(3).instance_count, 999);
}

TEST_F(Sound_List_Test, Instances_Rotate_And_Skip_One_Held_By_A_Loop) {
    list->Add_Sound_Effect("Shot", "shot.wav", 3, 10, 100, true);
    // With three instances the fourth play wraps back to instance 1.
    EXPECT_EQ(Play("Shot"), 1001);
    EXPECT_EQ(Play("Shot"), 1002);
    EXPECT_EQ(Play("Shot"), 1003);
    EXPECT_EQ(Play("Shot"), 1001);

    list->Effect(1).current_instance = 0;
    // reserved is indexed by instance. Marking instance 2 as held by a loop makes the rotation
    // from 0 give 1, 3, 1, 3.
    list->Effect(1).reserved[2] = 1;
    std::vector<int32_t> handles;
    for (int i = 0; i < 4; ++i) handles.push_back(Play("Shot"));
    EXPECT_EQ(handles, (std::vector<int32_t>{1001, 1003, 1001, 1003}));

    // Every instance held: the rotation still hands one out.
    list->Effect(1).reserved = {0, 1, 1, 1};
    EXPECT_NE(Play("Shot"), 0);
}

TEST_F(Sound_List_Test, A_One_Shot_Is_Queued_Up_To_Exactly_The_Maximum_Distance) {
    list->Add_Sound_Effect("Shot", "shot.wav", 3, 10, 100, true);
    // With a maximum distance of 100, a shot 200 away is still queued and one 200.01 away is not.
    // Both still get a handle.
    EXPECT_EQ(Play("Shot", 200.0), 1001);
    EXPECT_EQ(list->Requests().size(), 1u);
    EXPECT_EQ(Play("Shot", 200.01), 1002);
    EXPECT_EQ(list->Requests().size(), 1u);
    EXPECT_EQ(Play("Shot", 0.0), 1003);
    EXPECT_EQ(list->Requests().size(), 2u);
}

TEST_F(Sound_List_Test, Nothing_Is_Queued_Without_Sound_Device_Or_Name) {
    list->Add_Sound_Effect("Shot", "shot.wav", 1, 10, 100, true);
    EXPECT_EQ(Play("Unknown"), 0);
    // With sounds off, 3D, looped and UI plays queue nothing and the 3D forms return 0.
    host.play_sounds = false;
    EXPECT_EQ(Play("Shot"), 0);
    EXPECT_EQ(list->Play_Looped_3D_Sound("Shot", 0, 0, 0, 0, 0, 0, 0, 1), 0);
    list->Play_Sound("Shot", 0);
    host.play_sounds = true;
    // Once the base has no device, 3D plays return 0 even with sounds on.
    base.SoundBase_Done();
    EXPECT_EQ(Play("Shot"), 0);
    EXPECT_TRUE(list->Requests().empty());
    // A UI sound needs no device to queue.
    list->Play_Sound("Shot", -5000);
    EXPECT_EQ(list->Requests().size(), 1u);
    // Handles outside the list are ignored.
    for (int32_t handle : {0, 999, 1002, 2001, -1001}) {
        list->Stop_3D_Sound(handle);
        list->Set_Looped_3D_Sound_Position(handle, 1, 1, 1, 1);
        list->Release_Looped_3D_Sound(handle);
    }
    EXPECT_EQ(list->Requests().size(), 1u);
}

TEST_F(Sound_List_Test, Waves_Load_Into_One_Buffer_And_Its_Duplicates) {
    Write_Wave("shot.wav");
    Write_Wave("click.wav");
    // "Shot.wav" loads shot.wav, so file names are matched without case on this folder.
    list->Add_Sound_Effect("Shot", "Shot.wav", 3, 10, 100, true);
    list->Add_Sound_Effect("Click", "click.wav", 2, 0, 0, false);
    list->Add_Sound_Effect("Gone", "missing.wav", 1, 0, 0, false);
    list->Load_Wav_Files();

    // Three buffers for Shot and two for Click: the first of each made from the file, the rest as
    // duplicates of it. The missing wave makes none.
    ASSERT_EQ(device->buffers.size(), 5u);
    // The 3D and plain effects are created with different flags. The size is the wave's 64 data
    // bytes, without the header.
    EXPECT_EQ(device->buffers[0]->Desc().dwFlags, 0x20012u);
    EXPECT_EQ(device->buffers[0]->Desc().dwBufferBytes, 64u);
    EXPECT_EQ(device->buffers[3]->Desc().dwFlags, 0xC2u);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(Buffer(1, i), nullptr);
        // Every 3D instance is left with 3D processing disabled until a queued request sets it.
        EXPECT_EQ(Buffer(1, i)->mode, T3D_Mode::Disable);
    }
    EXPECT_NE(Buffer(2, 1), nullptr);
    EXPECT_NE(Buffer(2, 2), nullptr);
    // An effect whose wave is missing loses its names, so Find_Sound no longer finds it, and the
    // missing path is written to the log.
    EXPECT_TRUE(list->Effect(3).names.empty());
    EXPECT_EQ(list->Find_Sound("Gone"), 0);
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "File Not Found: " + host.sounds_folder + "missing.wav"),
              host.log.end());
}

TEST_F(Sound_List_Test, A_Refused_Duplicate_Loads_The_File_Again) {
    Write_Wave("shot.wav");
    device->refuse_duplicates = true;
    list->Add_Sound_Effect("Shot", "shot.wav", 2, 10, 100, true);
    list->Load_Wav_Files();
    // When the device refuses a duplicate, the second instance gets its own buffer made from the
    // file, so both buffers come from Create_Sound_Buffer.
    EXPECT_EQ(device->buffers.size(), 2u);
    EXPECT_NE(Buffer(1, 2), nullptr);
}

TEST_F(Sound_List_Test, The_Queue_Plays_3D_Sounds_With_Their_Distances) {
    Write_Wave("shot.wav");
    list->Add_Sound_Effect("Shot", "shot.wav", 2, 10, 100, true);
    list->Load_Wav_Files();
    Calls().clear();

    list->volume = 0;
    list->Play_3D_Sound("Shot", 0, 1, 2, 3, 0, 0, 0, 5);
    list->Play_3D_Sound("Shot", 1, 4, 5, 6, 0, 0, 0, 5);
    list->Play_All_Queued_Sounds();
    EXPECT_TRUE(list->Requests().empty());
    // Each queued 3D request sets the mode, minimum and maximum distance and position of its
    // instance's buffer, then plays it. Successive requests go to successive instances.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1 mode normal", "1 min 10", "1 max 100", "1 pos 1 2 3", "1 play",
                                                 "2 mode normal", "2 min 5", "2 max 100", "2 pos 4 5 6", "2 play"}));

    // The volume scales both distances: halved at -5000, gone at -10000.
    Calls().clear();
    list->volume = -5000;
    list->Play_3D_Sound("Shot", 0, 0, 0, 0, 0, 0, 0, 5);
    list->volume = -10000;
    list->Play_3D_Sound("Shot", 0, 0, 0, 0, 0, 0, 0, 5);
    // The list's volume is read when the queue plays, not when a request is made, so both requests
    // here are scaled by -10000. Neither shows a mode call, because the buffers were already set
    // to normal above.
    list->Play_All_Queued_Sounds();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1 min 0", "1 max 0", "1 pos 0 0 0", "1 play", "2 min 0", "2 max 0",
                                                 "2 pos 0 0 0", "2 play"}));
    Calls().clear();
    list->volume = -5000;
    list->Play_3D_Sound("Shot", 0, 0, 0, 0, 0, 0, 0, 5);
    list->Play_All_Queued_Sounds();
    // At -5000 both distances are halved: 10 becomes 5 and 100 becomes 50.
    EXPECT_EQ(Calls()[0], "1 min 5");
    EXPECT_EQ(Calls()[1], "1 max 50");
}

TEST_F(Sound_List_Test, A_Position_Update_Reaches_Only_A_Sound_Still_Playing) {
    Write_Wave("shot.wav");
    list->Add_Sound_Effect("Shot", "shot.wav", 1, 10, 100, true);
    list->Load_Wav_Files();
    const int32_t handle = Play("Shot");
    list->Play_All_Queued_Sounds();
    ASSERT_TRUE(Buffer(1, 1)->playing);
    // A position update on a playing sound queues a request only while it is in range: at 10 it
    // does, and at 300 (maximum 100) it does not.
    list->Update_3D_Sound_Position(handle, 7, 8, 9, 0, 0, 0, 10);
    EXPECT_EQ(list->Requests().size(), 1u);
    list->Update_3D_Sound_Position(handle, 7, 8, 9, 0, 0, 0, 300);
    EXPECT_EQ(list->Requests().size(), 1u);
    list->Play_All_Queued_Sounds();
    Buffer(1, 1)->playing = false;  // played through
    list->Update_3D_Sound_Position(handle, 7, 8, 9, 0, 0, 0, 10);
    // Once the buffer has stopped, an update queues nothing, even in range.
    EXPECT_TRUE(list->Requests().empty());
}

TEST_F(Sound_List_Test, A_Plain_Effect_Sounds_On_Every_Request_Whatever_Its_Instances) {
    Write_Wave("click.wav");
    list->Add_Sound_Effect("Click", "click.wav", 2, 0, 0, false);
    list->Load_Wav_Files();
    Calls().clear();
    // Four requests on two instances sound as 1, 2, 1, 2: a plain effect rotates too, and no
    // request is dropped.
    for (int i = 0; i < 4; ++i) list->Play_Sound("Click", -5000);
    list->Play_All_Queued_Sounds();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1 play", "2 play", "1 play", "2 play"}));
    // A plain effect has no 3D interface on its buffers.
    EXPECT_EQ(list->Effect(1).buffers_3d[2], nullptr);

    // A refused duplicate loads the file again for that instance.
    device->refuse_duplicates = true;
    list->Add_Sound_Effect("Beep", "click2.wav", 3, 0, 0, false);
    Write_Wave("click2.wav");
    list->Load_Wav_Files();
    // Every one of the three instances gets a buffer read from the file.
    for (int i = 1; i <= 3; ++i) EXPECT_NE(Buffer(2, i), nullptr) << i;
}

TEST_F(Sound_List_Test, A_Moving_Loop_Keeps_Looping_And_A_Released_Loop_Stops) {
    Write_Wave("engine.wav");
    list->Add_Sound_Effect("Engine", "engine.wav", 2, 10, 100, true);
    list->Load_Wav_Files();
    Calls().clear();

    // A loop gets a handle and holds its instance even at 500, far past the maximum of 100.
    const int32_t handle = list->Play_Looped_3D_Sound("Engine", 0, 1, 1, 1, 0, 0, 0, 500);
    EXPECT_EQ(handle, 1001);
    EXPECT_EQ(list->Effect(1).reserved[1], 1);
    list->Play_All_Queued_Sounds();
    EXPECT_TRUE(Buffer(1, 1)->looping);

    // Moving a loop out of range leaves it playing and looping.
    list->Set_Looped_3D_Sound_Position(handle, 2, 2, 2, 900);
    list->Play_All_Queued_Sounds();
    EXPECT_TRUE(Buffer(1, 1)->playing);
    EXPECT_TRUE(Buffer(1, 1)->looping);

    // Releasing clears the hold at once; the stop reaches the buffer only when the queue plays.
    list->Release_Looped_3D_Sound(handle);
    EXPECT_EQ(list->Effect(1).reserved[1], 0);
    list->Play_All_Queued_Sounds();
    EXPECT_FALSE(Buffer(1, 1)->playing);
    EXPECT_EQ(Calls().back(), "1 stop");
}

TEST_F(Sound_List_Test, More_Loops_Than_Instances_Keep_Sounding_Until_The_Last_Holder_Lets_Go) {
    Write_Wave("hum.wav");
    list->Add_Sound_Effect("Hum", "hum.wav", 2, 10, 100, true);
    list->Load_Wav_Files();
    // A star, a warp point and a still ship: three loops on two instances, so two share one.
    std::vector<int32_t> handles;
    for (int i = 0; i < 3; ++i) handles.push_back(list->Play_Looped_3D_Sound("Hum", 0, i, 0, 0, 0, 0, 0, 50));
    list->Play_All_Queued_Sounds();
    // Three loops on two instances: exactly two of the handles are the same.
    ASSERT_EQ(std::count(handles.begin(), handles.end(), handles[2]), 2);
    // The instance is the handle's remainder after dividing by 1000.
    const int32_t shared = handles[2] % 1000, alone = shared == 1 ? 2 : 1;
    const int32_t first_of_shared = handles[0] == handles[2] ? 0 : 1;

    // One holder of the shared instance goes: the other still hears its loop.
    list->Release_Looped_3D_Sound(handles[first_of_shared]);
    list->Play_All_Queued_Sounds();
    EXPECT_TRUE(Buffer(1, shared)->playing);
    EXPECT_TRUE(Buffer(1, shared)->looping);
    EXPECT_NE(list->Effect(1).reserved[size_t(shared)], 0);
    // The last holder goes: the loop stops and the instance is free again.
    list->Release_Looped_3D_Sound(handles[2]);
    list->Play_All_Queued_Sounds();
    EXPECT_FALSE(Buffer(1, shared)->playing);
    EXPECT_EQ(list->Effect(1).reserved[size_t(shared)], 0);
    EXPECT_TRUE(Buffer(1, alone)->playing);
}

TEST_F(Sound_List_Test, A_Faulty_Definition_File_Is_Reported_And_Loads_No_Waves) {
    Write_Wave("shot.wav");
    host.campaign_folder = folder.Path().string() + "/";
    // The first record has no Sound Max Distance line. The second names the same wave, so both
    // records join one effect.
    folder.Write("Sounds.txt",
                 "Sound effects\n*BEGIN*\n\n\n"
                 "Sound Effect Name := Shot\nSound Effect Filename := shot.wav\nSound Min Distance := 10\n"
                 "Effect Instances := 2\nIs 3D Sound Effect := Yes\n\n"
                 "Sound Effect Name := Click\nSound Effect Filename := shot.wav\nSound Min Distance := 10\n"
                 "Sound Max Distance := 20\nEffect Instances := 1\nIs 3D Sound Effect := no\n\n*END*\n");
    TSound_Front_End front(host);
    front.Sound_Init(std::make_unique<Fake_Device>(), nullptr);
    // Load_Master_Sound_List returns false when the text has errors, and shows them to the host as
    // a single titled list.
    EXPECT_FALSE(front.Load_Master_Sound_List(host.campaign_folder + "Sounds.txt"));
    ASSERT_EQ(host.error_lists.size(), 1u);
    EXPECT_EQ(host.error_lists[0].title, "Sound List File Errors: ");
    EXPECT_EQ(host.error_lists[0].subtitle, host.campaign_folder + "Sounds.txt");
    ASSERT_EQ(host.error_lists[0].lines.size(), 1u);
    EXPECT_NE(host.error_lists[0].lines[0].find("Sound Max Distance"), std::string::npos);

    TSound_List* loaded = front.Master_Sound_List();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Effect_Count(), 1);
    // The joined effect takes max distance 20 from the second record.
    EXPECT_EQ(loaded->Effect(1).names, (std::vector<std::string>{"shot", "click"}));
    EXPECT_EQ(loaded->Effect(1).max_distance, 20);
    // After errors no wave is loaded, so the instance has no buffer.
    EXPECT_EQ(loaded->Effect(1).buffers[1], nullptr);
    front.Sound_Done();
}

TEST_F(Sound_List_Test, Records_Without_Name_File_Or_Instances_Add_Nothing) {
    std::vector<std::string> errors;
    Load_Sound_List_Text(*list,
                         "*BEGIN*\n\n\n"
                         "Sound Effect Name := \nSound Effect Filename := a.wav\nSound Min Distance := 1\n"
                         "Sound Max Distance := 2\nEffect Instances := 1\nIs 3D Sound Effect := no\n\n"
                         "Sound Effect Name := B\nSound Effect Filename := b.wav\nSound Min Distance := 1\n"
                         "Sound Max Distance := 2\nEffect Instances := 0\nIs 3D Sound Effect := no\n\n"
                         "Sound Effect Name := C\nSound Effect Filename := c.wav\nSound Min Distance := x\n"
                         "Sound Max Distance := 70000\nEffect Instances := 4\nIs 3D Sound Effect := TRUE\n\n*END*\n",
                         errors);
    // The distances that are no word are named and read as 0.
    EXPECT_EQ(errors, (std::vector<std::string>{"Not a number \"x\" for Sound Min Distance in record \"C\"; read as 0.",
                                                "Number out of range \"70000\" for Sound Max Distance in record \"C\"; "
                                                "read as 0."}));
    // The record with an empty name and the one with 0 instances add nothing. Record C is added
    // despite its unreadable distances.
    ASSERT_EQ(list->Effect_Count(), 1);
    EXPECT_EQ(list->Effect(1).file_name, "c.wav");
    EXPECT_EQ(list->Effect(1).min_distance, 0);
    EXPECT_EQ(list->Effect(1).max_distance, 0);
    // "TRUE" reads as a 3D effect, so the yes or no value is matched without case.
    EXPECT_TRUE(list->Effect(1).is_3d);
}

// A wave named out of the sounds folder is named and never read, though it is there; one named as
// a folder is named where it is read, and never read as a file; a name with two dots in it is an
// ordinary name.
TEST_F(Sound_List_Test, A_Wave_Named_Out_Of_The_Sounds_Folder_Or_As_A_Folder_Is_Named_And_Never_Read) {
    folder.Write("Sounds/Lament..Low.wav", Pcm_Wave(std::string(64, '\x80')));
    folder.Write("Shared/Lament.wav", Pcm_Wave(std::string(64, '\x80')));
    folder.Write("Sounds/Dirge/inside.wav", Pcm_Wave(std::string(64, '\x80')));
    // The sounds folder is Sounds/, so "..\Shared" leads out of it even though the file exists
    // there.
    host.sounds_folder = (folder.Path() / "Sounds").string() + "/";
    std::vector<std::string> errors;
    Load_Sound_List_Text(*list,
                         "*BEGIN*\n\n\n"
                         "Sound Effect Name := Lament\nSound Effect Filename := ..\\Shared\\Lament.wav\n"
                         "Sound Min Distance := 1\nSound Max Distance := 2\nEffect Instances := 1\n"
                         "Is 3D Sound Effect := no\n\n"
                         "Sound Effect Name := Low\nSound Effect Filename := Lament..Low.wav\nSound Min Distance := 1\n"
                         "Sound Max Distance := 2\nEffect Instances := 1\nIs 3D Sound Effect := no\n\n"
                         "Sound Effect Name := Dirge\nSound Effect Filename := Dirge\\\nSound Min Distance := 1\n"
                         "Sound Max Distance := 2\nEffect Instances := 1\nIs 3D Sound Effect := no\n\n*END*\n",
                         errors);
    // Only the out-of-folder name and the folder name are errors; the two dots inside
    // "Lament..Low.wav" are not.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"..\\Shared\\Lament.wav\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("leads out of its folder"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1],
              "File name \"Dirge\\\" for Sound Effect Filename in record \"Dirge\" names a folder, not a file.");
    EXPECT_EQ(list->Find_Sound("Lament"), 0);
    ASSERT_EQ(list->Find_Sound("Low"), 1);
    list->Load_Wav_Files();
    // The ordinary name with two dots loads its wave.
    EXPECT_NE(Buffer(1, 1), nullptr);
    EXPECT_EQ(list->Find_Sound("Dirge"), 0);
}

TEST_F(Sound_List_Test, The_Demo_Campaigns_Sound_Definitions_Load_Without_Faults) {
    const std::filesystem::path campaigns = test_support::Content_Dir() / "Campaigns";
    std::error_code ec;
    // The test skips when there is no demo content folder, and again below when no campaign has a
    // definition file.
    if (!std::filesystem::is_directory(campaigns, ec)) GTEST_SKIP() << "no demo content";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(campaigns)) {
        const auto file = entry.path() / "SoundEffects.txt";
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        SCOPED_TRACE(file.string());
        ++files;
        TSound_List campaign_list(base, host, listener);
        std::vector<std::string> errors;
        Load_Sound_List_File(campaign_list, file.string(), errors);
        // The message is only built when the check fails, so errors.front() is read only when
        // errors has entries.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_GT(campaign_list.Effect_Count(), 0);
        EXPECT_GT(campaign_list.Find_Sound("Button Click"), 0);
    }
    if (files == 0) GTEST_SKIP() << "no sound definition files";
}
