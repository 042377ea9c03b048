// Music through SDL_mixer on SDL's dummy audio driver.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/audio/music_device.h"
#include "support/openal_capture.h"
#include "support/temp_folder.h"

using namespace platform::audio;

namespace {

// A 16-bit mono wave of the given samples.
std::string Wave_Bytes(const std::vector<int16_t>& samples) {
    auto u32 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const std::string fmt = u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) + u16(16);
    std::string data(samples.size() * 2, '\0');
    std::memcpy(data.data(), samples.data(), data.size());
    const std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// SDL's dummy driver plays in real time: a wait for a piece's end is held only against a hang.
constexpr int Hang_Ms = 60000;

// Waits up to timeout_ms for a music notification, looking at least once.
bool Wait_For_Notification(int timeout_ms, int& code, uint32_t& device) {
    const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(timeout_ms);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (Read_Music_Notification(&event, code, device)) return true;
        }
        if (SDL_GetTicks64() >= end) return false;
        SDL_Delay(5);
    }
}

}  // namespace

TEST(Mixer_Music_Device, Volume_Levels_Map_Onto_The_Mixer_Scale) {
    EXPECT_EQ(Music_Level_To_Mixer(0), 0);
    EXPECT_EQ(Music_Level_To_Mixer(500), 64);
    EXPECT_EQ(Music_Level_To_Mixer(1000), 128);
    EXPECT_EQ(Music_Level_To_Mixer(1200), 128);
    EXPECT_EQ(Music_Level_To_Mixer(-5), 0);
}

TEST(Mixer_Music_Device, The_End_Of_A_Piece_Reaches_The_Main_Loop_And_A_Close_Does_Not) {
    auto music = Create_Mixer_Music_Device();
    if (!music) GTEST_SKIP() << "no SDL audio driver";
    test_support::Temp_Folder folder;
    const auto path = folder.Write("Music/short.wav", Wave_Bytes(test_support::Sine_Tone(300, 2205, 22050)));

    uint32_t device = 0;
    EXPECT_EQ(music->Open((folder.Path() / "missing.ogg").string(), device), MUSIC_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(device, 0u);
    ASSERT_EQ(music->Open(path.string(), device), 0u);
    ASSERT_NE(device, 0u);
    EXPECT_EQ(music->Set_Volume(device, 600), 0u);
    EXPECT_EQ(music->Set_Volume(device + 1, 600), MUSIC_ERR_INVALID_DEVICE_ID);
    ASSERT_EQ(music->Play(device, false), 0u);

    int code = 0;
    uint32_t from = 0;
    ASSERT_TRUE(Wait_For_Notification(Hang_Ms, code, from));
    EXPECT_EQ(code, Music_Notify_Successful);
    EXPECT_EQ(from, device);

    // Restarted and closed while it plays: no notification. The piece is long enough that it
    // cannot end meanwhile, however slowly the test runs.
    const auto long_path =
        folder.Write("Music/long.wav", Wave_Bytes(test_support::Sine_Tone(300, 22050 * 30, 22050)));
    ASSERT_EQ(music->Open(long_path.string(), device), 0u);
    ASSERT_EQ(music->Play(device, false), 0u);
    ASSERT_EQ(music->Play(device, true), 0u);
    EXPECT_EQ(music->Close(device), 0u);
    EXPECT_FALSE(Wait_For_Notification(400, code, from));
    EXPECT_EQ(music->Play(device, true), MUSIC_ERR_INVALID_DEVICE_ID);
}
