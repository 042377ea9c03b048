#pragma once
// A music device shaped after the media control interface the game was written for: open a file
// (ogg, wav, mp3) as a numbered device, play it with a notification when it ends, set its volume
// (0..1000), close it. The notification is never acted on where it arises (the mixer's thread): it
// is posted to the main loop as an SDL event of type Music_Notification_Event_Type().

#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {

// Notification codes.
constexpr int Music_Notify_Successful = 1;
constexpr int Music_Notify_Superseded = 2;
constexpr int Music_Notify_Aborted = 4;
constexpr int Music_Notify_Failure = 8;

// Error codes (0 is success).
constexpr uint32_t MUSIC_ERR_INVALID_DEVICE_ID = 257;
constexpr uint32_t MUSIC_ERR_CANNOT_LOAD = 266;
constexpr uint32_t MUSIC_ERR_FILE_NOT_FOUND = 275;
constexpr uint32_t MUSIC_ERR_HARDWARE = 262;

class TMusic_Device {
public:
    virtual ~TMusic_Device() = default;
    // Opens the file; device is its ID (0 when the open failed).
    virtual uint32_t Open(const std::string& path, uint32_t& device) = 0;
    // Plays the device from where it stands, or from the start; a notification follows its end.
    virtual uint32_t Play(uint32_t device, bool from_start) = 0;
    virtual uint32_t Close(uint32_t device) = 0;
    // Level 0..1000.
    virtual uint32_t Set_Volume(uint32_t device, int level) = 0;
};

// SDL2_mixer's music on SDL's audio output; nullptr when it cannot be opened.
std::unique_ptr<TMusic_Device> Create_Mixer_Music_Device();

// The SDL event type of music notifications (registered on first use): user.code is the
// notification code, user.data1 the device ID (as an integer).
uint32_t Music_Notification_Event_Type();
// Reads a notification from an SDL_Event; false when the event is not one.
bool Read_Music_Notification(const void* sdl_event, int& code, uint32_t& device);

// The mixer's volume (0..128) for a level 0..1000.
int Music_Level_To_Mixer(int level);

}  // namespace platform::audio
