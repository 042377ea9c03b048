// Music on SDL_mixer (SDL's dummy audio driver): a piece that ends is played again once its
// notification reaches the front end from the main loop.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sound/sound_front_end.h"
#include "sound_test_support.h"
#include "support/openal_capture.h"
#include "support/temp_folder.h"

using namespace sound_test;

namespace {

// SDL's dummy driver plays in real time: a wait for a piece's end is held only against a hang.
constexpr int Hang_Ms = 60000;

// Pumps events (at least once) for up to timeout_ms; hands a music notification to the front end
// and says so.
bool Pump_Until_Notified(TSound_Front_End& front, int timeout_ms) {
    const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(timeout_ms);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            int code = 0;
            uint32_t device = 0;
            if (platform::audio::Read_Music_Notification(&event, code, device)) {
                front.On_MCI_Notify(code, device);
                return true;
            }
        }
        if (SDL_GetTicks64() >= end) return false;
        SDL_Delay(5);
    }
}

}  // namespace

TEST(Music_Restart, A_Piece_That_Ends_Plays_Again_And_A_Stopped_One_Does_Not) {
    auto music = platform::audio::Create_Mixer_Music_Device();
    if (!music) GTEST_SKIP() << "no SDL audio driver";
    test_support::Temp_Folder folder;
    folder.Write("Music/Loop.wav", Pcm_Wave(Samples_16(test_support::Sine_Tone(330, 2205, 22050)), 1, 22050, 16));
    Fake_Host host;
    host.music_folder = folder.Path().string() + "/Music/";
    TSound_Front_End front(host);
    front.Sound_Init(nullptr, std::move(music));

    front.Play_Music("Loop.wav");
    ASSERT_NE(front.Music_Device(), 0u);
    EXPECT_TRUE(Pump_Until_Notified(front, Hang_Ms));
    // Restarted from the notification: it ends again.
    EXPECT_TRUE(Pump_Until_Notified(front, Hang_Ms));

    front.Stop_Music();
    // On a slow machine the piece may have ended once more before the stop: that notification is
    // already queued and restarts nothing. After it, nothing plays to end.
    Pump_Until_Notified(front, 0);
    EXPECT_FALSE(Pump_Until_Notified(front, 400));
    front.Sound_Done();
}
