// The whole sound path on real OpenAL (its loopback output, mixed so many frames at a time):
// definition file, waves, queue, listener, and what comes out of the mixer.

#include <gtest/gtest.h>

#include "engine/sound/sound_front_end.h"
#include "sound_test_support.h"
#include "support/openal_capture.h"
#include "support/temp_folder.h"

using namespace sound_test;

namespace {

constexpr size_t Rate = test_support::OpenAL_Rate;

class OpenAL_Sound : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test_support::Use_OpenAL_Test_Config(); }

    OpenAL_Sound() {
        host.sounds_folder = folder.Path().string() + "/Sounds/";
        host.campaign_folder = folder.Path().string() + "/";
        // A 50 ms tone: a loop that lost its looping would fall silent at once.
        folder.Write("Sounds/hum.wav",
                     Pcm_Wave(Samples_16(test_support::Sine_Tone(440, Rate / 20)), 1, Rate, 16));
        folder.Write("SoundEffects.txt",
                     "Sounds\n*BEGIN*\n\n\n"
                     "Sound Effect Name := Engine\nSound Effect Filename := hum.wav\nSound Min Distance := 5\n"
                     "Sound Max Distance := 400\nEffect Instances := 2\nIs 3D Sound Effect := yes\n\n*END*\n");
    }

    // Runs the front end on the OpenAL loopback device; returns what the script had it mix.
    template <typename F>
    test_support::Captured_Sound Run(F&& script) {
        test_support::OpenAL_Loopback output;
        if (!output.Device()) return {};
        TSound_Front_End front(host);
        front.Sound_Init(std::move(output.Device()), nullptr);
        front.Load_All_Sound_Effects();
        script(front, output);
        front.Sound_Done();
        return output.Sound();
    }

    // The camera at the origin looking along +y with "up" toward the viewer (-z).
    static void Frame(TSound_Front_End& front) { front.Set_Listener(0, 1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0); }

    test_support::Temp_Folder folder;
    Fake_Host host;
};

}  // namespace

TEST_F(OpenAL_Sound, A_Sound_Left_Of_The_Camera_Is_Louder_In_The_Left_Channel) {
    // Looking along +y with up -z, the camera's left is -x.
    const auto sound = Run([](TSound_Front_End& front, test_support::OpenAL_Loopback& output) {
        Frame(front);
        EXPECT_NE(front.Play_Looping_Sound_At_Position("Engine", 0, -20, 10, 0, 0, 0, 0), 0);
        Frame(front);
        output.Mix_Ms(300);
    });
    ASSERT_EQ(sound.Frames(), Rate * 3 / 10);
    const double left = test_support::Rms(sound.left, 0, sound.Frames());
    const double right = test_support::Rms(sound.right, 0, sound.Frames());
    EXPECT_GT(left, 10.0);
    EXPECT_GT(left, 1.5 * right);
}

TEST_F(OpenAL_Sound, A_Looping_Sound_Still_Sounds_After_Its_Position_Is_Updated) {
    const auto sound = Run([](TSound_Front_End& front, test_support::OpenAL_Loopback& output) {
        Frame(front);
        const int32_t handle = front.Play_Looping_Sound_At_Position("Engine", 0, 0, 10, 0, 0, 0, 0);
        Frame(front);
        output.Mix_Ms(100);
        front.Update_Looping_Sound_Position(handle, 0, 12, 0);
        Frame(front);
        output.Mix_Ms(400);
    });
    ASSERT_EQ(sound.Frames(), Rate / 2);
    const size_t tail = Rate / 7;
    EXPECT_GT(test_support::Rms(sound.left, sound.Frames() - tail, sound.Frames()), 50.0);
}

TEST_F(OpenAL_Sound, A_Released_Loop_Falls_Silent) {
    const auto sound = Run([](TSound_Front_End& front, test_support::OpenAL_Loopback& output) {
        Frame(front);
        const int32_t handle = front.Play_Looping_Sound_At_Position("Engine", 0, 0, 10, 0, 0, 0, 0);
        Frame(front);
        output.Mix_Ms(150);
        front.Release_Looping_Sound(handle);
        Frame(front);
        output.Mix_Ms(400);
    });
    ASSERT_EQ(sound.Frames(), Rate * 55 / 100);
    const size_t tail = Rate / 7;
    // It did sound, and is silent at the end.
    EXPECT_GT(test_support::Rms(sound.left, 0, sound.Frames()), 20.0);
    EXPECT_LT(test_support::Rms(sound.left, sound.Frames() - tail, sound.Frames()), 1.0);
    EXPECT_LT(test_support::Rms(sound.right, sound.Frames() - tail, sound.Frames()), 1.0);
}
