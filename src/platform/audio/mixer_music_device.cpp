// Music through SDL2_mixer: one piece at a time; its end reaches the main loop as an SDL event.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "platform/audio/music_device.h"

namespace platform::audio {
namespace {

// Exchanging this to 0 in the hook limits each play to one end notification.
std::atomic<uint32_t> g_playing_device{0};  // read by the mixer's thread when a piece ends
// Set around Mix_HaltMusic so that the finished hook, if run inside the halt, posts nothing.
std::atomic<bool> g_halting{false};

void Post_Notification(int code, uint32_t device) {
    const uint32_t type = Music_Notification_Event_Type();
    // A registration failure returns (Uint32)-1 from SDL_RegisterEvents; then nothing is posted.
    if (type == 0 || type == static_cast<uint32_t>(-1)) return;
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    // The device id travels as a pointer-sized integer that Read_Music_Notification turns back
    // into an id.
    event.user.data1 = reinterpret_cast<void*>(static_cast<uintptr_t>(device));
    SDL_PushEvent(&event);
}

// Runs on the mixer's thread (or inside Mix_HaltMusic): only posts.
void On_Music_Finished() {
    if (g_halting.load()) return;
    const uint32_t device = g_playing_device.exchange(0);
    if (device != 0) Post_Notification(Music_Notify_Successful, device);
}

class TMixer_Music_Device final : public TMusic_Device {
public:
    TMixer_Music_Device() = default;
    ~TMixer_Music_Device() override {
        Halt();
        // The piece is halted before it is freed, and the hook is removed before the mixer closes.
        if (music_) Mix_FreeMusic(music_);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    }

    uint32_t Open(const std::string& path, uint32_t& device) override {
        device = 0;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return MUSIC_ERR_FILE_NOT_FOUND;
        // The new piece loads before the old one closes, so a failed load leaves the old device
        // open.
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) return MUSIC_ERR_CANNOT_LOAD;
        Close(open_device_);
        music_ = music;
        // Ids increase and skip 0, so a stale id fails every check. After 4294967295 the next id
        // is 1.
        open_device_ = ++last_device_ == 0 ? ++last_device_ : last_device_;
        device = open_device_;
        return 0;
    }

    uint32_t Play(uint32_t device, bool from_start) override {
        if (device == 0 || device != open_device_ || !music_) return MUSIC_ERR_INVALID_DEVICE_ID;
        // A piece already playing is left alone and reported as success unless a restart is asked
        // for.
        if (Mix_PlayingMusic() && !from_start) return 0;
        Halt();
        g_playing_device.store(device);
        // The piece plays once, with no loop. The stored volume is applied after it starts.
        if (Mix_PlayMusic(music_, 1) != 0) {
            g_playing_device.store(0);
            return MUSIC_ERR_HARDWARE;
        }
        Mix_VolumeMusic(volume_);
        return 0;
    }

    uint32_t Close(uint32_t device) override {
        if (device == 0 || device != open_device_) return MUSIC_ERR_INVALID_DEVICE_ID;
        Halt();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        open_device_ = 0;
        return 0;
    }

    uint32_t Set_Volume(uint32_t device, int level) override {
        if (device == 0 || device != open_device_) return MUSIC_ERR_INVALID_DEVICE_ID;
        volume_ = Music_Level_To_Mixer(level);
        Mix_VolumeMusic(volume_);
        return 0;
    }

private:
    // Stops the piece without a notification of its end.
    void Halt() {
        g_halting.store(true);
        Mix_HaltMusic();
        g_playing_device.store(0);
        g_halting.store(false);
    }

    Mix_Music* music_ = nullptr;
    uint32_t open_device_ = 0;
    uint32_t last_device_ = 0;
    int volume_ = MIX_MAX_VOLUME;
};

}  // namespace

int Music_Level_To_Mixer(int level) {
    level = std::clamp(level, 0, 1000);
    // 0..1000 maps with rounding onto 0..MIX_MAX_VOLUME (128). For example, 500 gives (64000 +
    // 500) / 1000 = 64.
    return (level * MIX_MAX_VOLUME + 500) / 1000;
}

uint32_t Music_Notification_Event_Type() {
    // The type is registered once, on the first call.
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

bool Read_Music_Notification(const void* sdl_event, int& code, uint32_t& device) {
    const auto* event = static_cast<const SDL_Event*>(sdl_event);
    const uint32_t type = Music_Notification_Event_Type();
    if (!event || type == static_cast<uint32_t>(-1) || event->type != type) return false;
    code = event->user.code;
    device = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event->user.data1));
    return true;
}

std::unique_ptr<TMusic_Device> Create_Mixer_Music_Device() {
    // On any failure the started subsystems are shut again and no device is returned.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The event type is registered before the hook is installed, so the hook's first post finds
    // it.
    Music_Notification_Event_Type();
    Mix_HookMusicFinished(On_Music_Finished);
    return std::make_unique<TMixer_Music_Device>();
}

}  // namespace platform::audio
