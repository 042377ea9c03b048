// The OpenAL device on OpenAL Soft's loopback output: a fixed number of frames is mixed and measured.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio/sound_device.h"
#include "support/openal_capture.h"

using namespace platform::audio;

namespace {

// Configures OpenAL once before the suite's first test, so every device these tests create,
// through the loopback or directly, is made after the test configuration is in place.
class OpenAL_Device : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test_support::Use_OpenAL_Test_Config(); }
};

// 16-bit mono PCM at 44100 Hz takes 2 bytes a frame, so the buffer holds frames * 2 bytes and the
// byte rate is 88200; 22050 frames give 44100 bytes, half a second.
TBuffer_Desc Mono16(uint32_t flags, size_t frames) {
    return TBuffer_Desc{flags, static_cast<uint32_t>(frames * 2), TWave_Format{WAVE_FORMAT_PCM, 1, 44100, 88200, 2, 16, 0}};
}

// A failed creation is recorded with EXPECT rather than ending the test and comes back as null, so
// every caller checks for null before use. The lock's whole span is filled from the 440 Hz tone of
// the same frame count.
std::unique_ptr<TSound_Buffer> Tone_Buffer(TSound_Device& device, uint32_t flags, size_t frames) {
    std::unique_ptr<TSound_Buffer> buffer;
    EXPECT_EQ(device.Create_Sound_Buffer(Mono16(flags, frames), buffer), DS_OK);
    if (!buffer) return nullptr;
    const auto tone = test_support::Sine_Tone(440.0, frames);
    auto part = buffer->Lock();
    std::memcpy(part.data(), tone.data(), part.size());
    EXPECT_EQ(buffer->Unlock(), DS_OK);
    return buffer;
}

// One capture's setup: where the sound sits, which way the listener faces, the buffer's maximum
// distance and its creation flags.
struct Placement {
    TD3DVector position;
    TD3DVector front;
    float max_distance;
    uint32_t flags;
};

// Plays a looping tone placed as given for 300 ms and returns what came out.
test_support::Captured_Sound Capture_Placed_Tone(const Placement& p) {
    // The inner block releases the buffers while the loopback output still exists; the captured
    // sound is read only after they are gone.
    test_support::OpenAL_Loopback output;
    {
        auto& device = output.Device();
        // An empty capture fails the caller's frame-count assertion instead of crashing here.
        if (!device) return {};
        std::unique_ptr<TPrimary_Buffer> primary;
        device->Create_Primary_Buffer(primary);
        // Half a second of tone played looping, so the 300 ms mix never runs past its end.
        auto buffer = Tone_Buffer(*device, p.flags, 22050);
        if (!buffer) return {};
        TSound_3D_Buffer* b3 = buffer->Get_3D();
        // Every setting here and on the listener is deferred and takes effect together at the
        // listener's commit below.
        b3->Set_Position(p.position, Apply::Deferred);
        // With a minimum distance of 1 the inverse-distance gain is 1 / distance: 1/2 at 2 and 1/8
        // at 8.
        b3->Set_Min_Distance(1.0f, Apply::Deferred);
        b3->Set_Max_Distance(p.max_distance, Apply::Deferred);
        // Default listener parameters with only the facing changed.
        TListener_Params listener;
        listener.front = p.front;
        primary->Get_Listener()->Set_All_Parameters(listener, Apply::Deferred);
        primary->Get_Listener()->Commit_Deferred_Settings();
        buffer->Play(true);
        output.Mix_Ms(300);
    }
    return output.Sound();
}

}  // namespace

TEST_F(OpenAL_Device, A_Sound_Left_Of_The_Listener_Is_Louder_On_The_Left) {
    const uint32_t flags = DSBCAPS_STATIC | DSBCAPS_CTRL3D;
    struct Case {
        const char* what;
        Placement placement;
        bool left_louder;
    } cases[] = {
        {"left, facing +z", {{-10, 0, 0}, {0, 0, 1}, 100, flags}, true},
        {"right, facing +z", {{10, 0, 0}, {0, 0, 1}, 100, flags}, false},
        {"-x while facing -z is on the right", {{-10, 0, 0}, {0, 0, -1}, 100, flags}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sound = Capture_Placed_Tone(c.placement);
        // 300 ms at 44100 frames a second is 13230 frames.
        ASSERT_EQ(sound.Frames(), 13230u);
        const double left = test_support::Rms(sound.left, 0, sound.Frames());
        const double right = test_support::Rms(sound.right, 0, sound.Frames());
        // The 1.5 ratio plus 1.0 keeps two near-silent channels from passing by chance.
        if (c.left_louder) EXPECT_GT(left, 1.5 * right + 1.0);
        else EXPECT_GT(right, 1.5 * left + 1.0);
    }
}

TEST_F(OpenAL_Device, Attenuation_Is_Inverse_Distance_And_Muted_Beyond_The_Maximum_When_Asked) {
    const uint32_t plain_3d = DSBCAPS_STATIC | DSBCAPS_CTRL3D;
    const auto near = Capture_Placed_Tone({{0, 0, 2}, {0, 0, 1}, 100, plain_3d});
    const auto far = Capture_Placed_Tone({{0, 0, 8}, {0, 0, 1}, 100, plain_3d});
    // At 2 and 8 the gains are 1/2 and 1/8, a ratio of 4; the far level must exceed 100 for that
    // ratio to mean anything.
    const double near_level = test_support::Peak(near.left);
    const double far_level = test_support::Peak(far.left);
    ASSERT_GT(far_level, 100.0);
    EXPECT_NEAR(near_level / far_level, 4.0, 0.4);

    // Beyond the maximum the level stays at min / max; with the mute flag it is gone.
    const auto clamped = Capture_Placed_Tone({{0, 0, 40}, {0, 0, 1}, 10, plain_3d});
    // The same placement with the mute flag, which should leave nothing past the maximum.
    const auto muted = Capture_Placed_Tone({{0, 0, 40}, {0, 0, 1}, 10, plain_3d | DSBCAPS_MUTE3DATMAXDISTANCE});
    // Past a maximum of 10 the gain stays at 1/10, against 1/8 for the far capture: a ratio of
    // 0.8.
    EXPECT_NEAR(test_support::Peak(clamped.left) / far_level, 8.0 / 10.0, 0.1);
    EXPECT_LE(test_support::Peak(muted.left), 1);
}

TEST_F(OpenAL_Device, Play_Continues_A_Playing_Buffer_And_Stop_Keeps_It_Ready_To_Continue) {
    test_support::OpenAL_Loopback output;
    auto& device = output.Device();
    ASSERT_NE(device, nullptr);
    auto buffer = Tone_Buffer(*device, DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME, 44100);
    ASSERT_NE(buffer, nullptr);
    // Without the 3D flag the buffer has no 3D interface.
    EXPECT_EQ(buffer->Get_3D(), nullptr);
    EXPECT_FALSE(buffer->Is_Playing());
    buffer->Play(false);
    EXPECT_TRUE(buffer->Is_Playing());
    // A second Play on a playing buffer keeps it playing, here switched to looping.
    buffer->Play(true);
    EXPECT_TRUE(buffer->Is_Playing());
    buffer->Stop();
    EXPECT_FALSE(buffer->Is_Playing());
    buffer->Play(false);
    EXPECT_TRUE(buffer->Is_Playing());
}

TEST_F(OpenAL_Device, A_Duplicate_Shares_The_Samples_And_A_One_Shot_Stops_When_Played_Through) {
    test_support::OpenAL_Loopback output;
    auto& device = output.Device();
    ASSERT_NE(device, nullptr);
    // 10 ms of tone.
    auto short_buffer = Tone_Buffer(*device, DSBCAPS_STATIC | DSBCAPS_CTRL3D, 441);
    ASSERT_NE(short_buffer, nullptr);
    std::unique_ptr<TSound_Buffer> copy;
    ASSERT_EQ(device->Duplicate_Sound_Buffer(*short_buffer, copy), DS_OK);
    ASSERT_NE(copy->Get_3D(), nullptr);
    copy->Play(false);
    EXPECT_TRUE(copy->Is_Playing());
    // After 5 ms the 10 ms sound is still playing; after 25 ms in all it has ended on its own.
    output.Mix_Ms(5);
    EXPECT_TRUE(copy->Is_Playing());
    output.Mix_Ms(20);
    EXPECT_FALSE(copy->Is_Playing());
    // It sounded through the duplicate's own source, then fell silent.
    const auto& sound = output.Sound();
    // The first 441 frames carry the tone; from frame 661, about 15 ms, the output must be silent.
    EXPECT_GT(test_support::Peak({sound.left.begin(), sound.left.begin() + 441}), 1000);
    EXPECT_LE(test_support::Peak({sound.left.begin() + 661, sound.left.end()}), 1);
}

// A zero size is an invalid parameter; a format tag other than PCM or a 24-bit sample size is a
// bad format, and no buffer is handed out.
TEST_F(OpenAL_Device, Refuses_Formats_And_Sizes_It_Cannot_Hold) {
    auto device = Create_OpenAL_Sound_Device();
    ASSERT_NE(device, nullptr);
    std::unique_ptr<TSound_Buffer> buffer;
    TBuffer_Desc desc = Mono16(DSBCAPS_STATIC, 100);
    desc.dwBufferBytes = 0;
    EXPECT_EQ(device->Create_Sound_Buffer(desc, buffer), DSERR_INVALIDPARAM);
    desc = Mono16(DSBCAPS_STATIC, 100);
    desc.format.wFormatTag = 2;
    EXPECT_EQ(device->Create_Sound_Buffer(desc, buffer), DSERR_BADFORMAT);
    desc = Mono16(DSBCAPS_STATIC, 100);
    desc.format.wBitsPerSample = 24;
    EXPECT_EQ(device->Create_Sound_Buffer(desc, buffer), DSERR_BADFORMAT);
    EXPECT_EQ(buffer, nullptr);
    // Stereo samples are taken, mixed down for a 3D buffer.
    desc = TBuffer_Desc{DSBCAPS_CTRL3D, 400, TWave_Format{WAVE_FORMAT_PCM, 2, 22050, 88200, 4, 16, 0}};
    EXPECT_EQ(device->Create_Sound_Buffer(desc, buffer), DS_OK);
    ASSERT_NE(buffer, nullptr);
    // The lock's span is discarded; the matching Unlock must still succeed.
    buffer->Lock();
    EXPECT_EQ(buffer->Unlock(), DS_OK);
}

TEST_F(OpenAL_Device, Holds_More_Buffers_Than_OpenALs_Default_Source_Count) {
    auto device = Create_OpenAL_Sound_Device();
    ASSERT_NE(device, nullptr);
    // Every duplicate is kept in the vector, so all 600 exist at once.
    std::vector<std::unique_ptr<TSound_Buffer>> buffers;
    auto first = Tone_Buffer(*device, DSBCAPS_STATIC | DSBCAPS_CTRL3D, 100);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 600; ++i) {
        std::unique_ptr<TSound_Buffer> copy;
        ASSERT_EQ(device->Duplicate_Sound_Buffer(*first, copy), DS_OK) << i;
        buffers.push_back(std::move(copy));
    }
}
