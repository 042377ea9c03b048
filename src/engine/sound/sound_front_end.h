#pragma once
// The sound front end: UI sounds by name, positional sounds of space objects (queued, performed once
// per frame when the listener moves to the camera), the listener, the sound volume, and music with
// a queue of fade-out, play, fade-in and stop steps. Without a sound device, with "Play Sounds" off
// or with no sound list, every call is a cheap no-op returning handle 0.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/sound_base.h"
#include "engine/sound/sound_list.h"
#include "foundation/services/sound_services.h"
#include "foundation/typed_lists.h"
#include "platform/audio/music_device.h"

class TSound_Host;

// Music command codes.
constexpr uint16_t Music_Fade_In = 1;
constexpr uint16_t Music_Fade_Out = 2;
constexpr uint16_t Music_Play = 3;
constexpr uint16_t Music_Stop = 4;

class TSound_Front_End : public TSound_Services {
public:
    explicit TSound_Front_End(TSound_Host& host);
    ~TSound_Front_End() override;
    TSound_Front_End(const TSound_Front_End&) = delete;
    TSound_Front_End& operator=(const TSound_Front_End&) = delete;

    // Takes the sound device and the music device (either may be nullptr: none).
    void Sound_Init(std::unique_ptr<platform::audio::TSound_Device> device,
                    std::unique_ptr<platform::audio::TMusic_Device> music);
    void Sound_Done();

    void Load_All_Sound_Effects() override;
    // Replaces the sound list with the definitions of file_name; false when the file had faults.
    bool Load_Master_Sound_List(const std::string& file_name);
    void Free_Master_Sound_List();

    void Set_Listener(double front_x, double front_y, double front_z, double top_x, double top_y, double top_z,
                      double pos_x, double pos_y, double pos_z, double vel_x, double vel_y, double vel_z);

    int32_t Play_Sound_At_Position(std::string_view name, int32_t distance_mode, double x, double y, double z,
                                   double vx, double vy, double vz) override;
    void Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy, double vz) override;
    void Stop_Sound(int32_t handle) override;
    int32_t Play_Looping_Sound_At_Position(std::string_view name, int32_t distance_mode, double x, double y,
                                           double z, double vx, double vy, double vz) override;
    void Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) override;
    void Release_Looping_Sound(int32_t handle) override;
    void Play_UI_Sound(std::string_view name) override;
    void Play_Wave_File(const std::string& file_name, bool async);

    void Apply_Sound_Volumes() override;
    void Set_Sound_Volume(int32_t level);
    uint32_t Set_Music_Volume(int32_t level);

    void Queue_Play_Music(const std::string& file_name) override;
    void Queue_Stop_Music() override;
    void Music_Tick(int32_t elapsed);
    void Play_Music(const std::string& file_name);
    void Stop_Music();
    // A music notification from the main loop (code, and the device it came from).
    void On_MCI_Notify(int code, uint32_t device);

    // The wave file that UI sounds fall back to without a sound list; nullptr for other names.
    static const char* Fallback_Wave_File(std::string_view name);

    int32_t Sound_Volume() const { return sound_volume_; }
    const TSound_Position& Listener_Position() const { return listener_position_; }
    TSound_List* Master_Sound_List() const { return master_sound_list_.get(); }
    const TWordList& Music_Commands() const { return music_commands_; }
    int32_t Music_Current_Volume() const { return music_current_volume_; }
    uint32_t Music_Device() const { return music_device_; }
    TSound_Base& Sound_Base() { return base_; }

private:
    float Distance_To(double x, double y, double z) const;

    TSound_Host& host_;
    TSound_Base base_;
    std::unique_ptr<TSound_List> master_sound_list_;
    int32_t sound_volume_ = 0;
    TSound_Position listener_position_;
    std::unique_ptr<platform::audio::TPrimary_Buffer> primary_buffer_;
    platform::audio::TSound_Listener* sound_listener_ = nullptr;
    std::unique_ptr<platform::audio::TSound_Buffer> wave_file_buffer_;

    std::unique_ptr<platform::audio::TMusic_Device> music_;
    TWordList music_commands_;
    std::vector<std::string> music_files_;
    int32_t music_step_timer_ = 0;
    int32_t music_current_volume_ = 0;
    uint32_t music_device_ = 0;
    bool music_busy_ = false;
};
