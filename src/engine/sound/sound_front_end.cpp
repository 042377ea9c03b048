/*
 * Implements the sound front end over a TSound_Base and an optional TSound_List. Sound_Init hands
 * the device to the base and starts the primary buffer. Positional and UI sound calls go to the
 * list, which queues them until Set_Listener performs the queue each frame. Without a list, UI
 * sounds fall back to a fixed table of wave files played through one private buffer. Music runs on
 * two parallel queues that Music_Tick works through one step at a time, and On_MCI_Notify plays
 * the current piece again when it reports success.
 */
#include "engine/sound/sound_front_end.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/sound/sound_host.h"
#include "engine/sound/sound_list_loader.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

using namespace platform::audio;

namespace {

// One row of the fallback table: the exact UI sound name, and the wave file name that
// Play_Wave_File passes to the host's Get_Sound_File.
struct TFallback_Sound {
    const char* name;
    const char* file;
};

// UI sounds while no sound list is loaded; names compared exactly.
constexpr TFallback_Sound Fallback_Sounds[] = {
    {"Button Click", "UIButtonPress.wav"},
    {"Select Item", "UIItemSelected.wav"},
    {"New Level", "UILevelGained.wav"},
    {"Mission Completed", "UIMissionCompleted.wav"},
    {"Mission Failed", "UIMissionFailed.wav"},
    {"New Mission", "UINewMission.wav"},
    {"Money", "UIMoney.wav"},
    {"Cargo Beep", "CargoBeep.wav"},
    {"Key Press", "UIKeyPress.wav"},
    {"Pick Up Item From Inventory", "ComponentPickUpInv.wav"},
    {"Put Down Item In Inventory", "ComponentDropIntoInv.wav"},
    {"Pick Up Item From Space", "ComponentPickUpFromSpace.wav"},
    {"Put Down Item In Space", "ComponentDropIntoSpace.wav"},
    {"Communications Established", "UICommunicationsEstablished.wav"},
    {"Window Opened", "UIWindowOpened.wav"},
    {"Window Closed", "UIWindowClosed.wav"},
    {"Space Yard Window", "UISpaceYard.wav"},
    {"Use Armor Plating", "ComponentUseArmorPlating.wav"},
    {"Use Energy Core", "ComponentUseEnergyCore.wav"},
    {"Use Shield Capacitor", "ComponentUseShieldCapacitor.wav"},
    {"Code Omega", "CodeOmega.wav"},
};

}  // namespace

TSound_Front_End::TSound_Front_End(TSound_Host& host) : host_(host), base_(host) {}

TSound_Front_End::~TSound_Front_End() {
    // The list's buffers go before the device.
    master_sound_list_.reset();
    wave_file_buffer_.reset();
}

// A linear search with an exact, case-sensitive comparison, so "button click" finds nothing and
// the caller plays no sound.
const char* TSound_Front_End::Fallback_Wave_File(std::string_view name) {
    for (const auto& f : Fallback_Sounds) {
        if (name == f.name) return f.file;
    }
    return nullptr;
}

// music_ is stored before Apply_Sound_Volumes so that the music level can reach the music device.
// sound_volume_ is reset to 0, the full-volume value, so a host level that Set_Sound_Volume
// rejects still leaves a defined volume. The primary buffer and the listener are asked of the base
// only after SoundBase_Init has taken the device.
void TSound_Front_End::Sound_Init(std::unique_ptr<TSound_Device> device, std::unique_ptr<TMusic_Device> music) {
    music_ = std::move(music);
    music_commands_.Clear();
    music_files_.clear();
    sound_volume_ = 0;
    Apply_Sound_Volumes();
    base_.SoundBase_Init(std::move(device));
    sound_listener_ = nullptr;
    primary_buffer_.reset();
    base_.SoundBase_Create_Primary_Buffer(primary_buffer_, sound_listener_);
    if (primary_buffer_) primary_buffer_->Play(true);
    // 0 means no piece is open; Play_Music closes a previous piece only when this is nonzero.
    music_device_ = 0;
    music_busy_ = false;
}

// Undoes Sound_Init in reverse order: every buffer held here or in the list is released before
// SoundBase_Done. Both volumes go back to level 1000 (sound_volume_ 0) while music_ still exists,
// so the music call still has a device.
void TSound_Front_End::Sound_Done() {
    Free_Master_Sound_List();
    wave_file_buffer_.reset();
    sound_listener_ = nullptr;
    primary_buffer_.reset();
    base_.SoundBase_Done();
    if (host_.Play_Music() && music_) music_->Close(music_device_);
    Set_Sound_Volume(1000);
    Set_Music_Volume(1000);
    music_commands_.Clear();
    music_files_.clear();
    music_.reset();
}

void TSound_Front_End::Load_All_Sound_Effects() {
    host_.Write_Log("*** Load_All_Sound_Effects - Start ***");
    Load_Master_Sound_List(host_.Get_Campaign_File(host_.Sound_Effects_Filename()));
    host_.Write_Log("*** Load_All_Sound_Effects - End ***");
}

// When parsing fails, the new list is still kept but Load_Wav_Files is not run, so its effects
// have no buffers and Play_All_Queued_Sounds skips them.
bool TSound_Front_End::Load_Master_Sound_List(const std::string& file_name) {
    host_.Write_Log("*** Load_Master_Sound_List - Start ***");
    bool result = true;
    Free_Master_Sound_List();
    master_sound_list_ = std::make_unique<TSound_List>(base_, host_, listener_position_);
    std::vector<std::string> errors;
    result = Load_Sound_List_File(*master_sound_list_, file_name, errors);
    if (!errors.empty()) host_.Display_Error_List(errors, "Sound List File Errors: ", file_name);
    if (result) master_sound_list_->Load_Wav_Files();
    host_.Write_Log("*** Load_Master_Sound_List - End ***");
    return result;
}

void TSound_Front_End::Free_Master_Sound_List() { master_sound_list_.reset(); }

// Called once per frame with the camera. It first performs everything queued since the last call,
// then moves the listener. The list's volume is refreshed from sound_volume_ first, so
// Set_3D_Distances scales by the current setting.
void TSound_Front_End::Set_Listener(double front_x, double front_y, double front_z, double top_x, double top_y,
                                    double top_z, double pos_x, double pos_y, double pos_z, double vel_x,
                                    double vel_y, double vel_z) {
    if (!base_.DXSound()) {
        // Nothing can be performed: what was queued is dropped, so the queue never grows.
        if (master_sound_list_) master_sound_list_->Clear_Queue();
        return;
    }
    if (master_sound_list_) {
        master_sound_list_->volume = sound_volume_;
        master_sound_list_->Play_All_Queued_Sounds();
    }
    // Stored even without a listener object, because Distance_To depends on it; the sounds just
    // performed were range-checked against the previous call's position.
    listener_position_ = TSound_Position{pos_x, pos_y, pos_z};
    if (!sound_listener_) return;
    TListener_Params params;
    auto single = [](double x, double y, double z) {
        return TD3DVector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    };
    params.position = single(pos_x, pos_y, pos_z);
    params.velocity = single(vel_x, vel_y, vel_z);
    // The orientation is in the same coordinates as the positions; the device converts all of them.
    params.front = single(front_x, front_y, front_z);
    params.top = single(top_x, top_y, top_z);
    sound_listener_->Set_All_Parameters(params, Apply::Deferred);
    sound_listener_->Commit_Deferred_Settings();
}

// The listener distance in single precision: a listener at (0,0,0) and a sound at (3,4,0) give
// sqrt(9+16) = 5.
float TSound_Front_End::Distance_To(double x, double y, double z) const {
    const float dx = static_cast<float>(listener_position_.x) - static_cast<float>(x);
    const float dy = static_cast<float>(listener_position_.y) - static_cast<float>(y);
    const float dz = static_cast<float>(listener_position_.z) - static_cast<float>(z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Returns 0, the no-sound handle, when there is no list; the handle-taking calls below ignore 0,
// so callers can pass it back unchecked.
int32_t TSound_Front_End::Play_Sound_At_Position(std::string_view name, int32_t distance_mode, double x, double y,
                                                 double z, double vx, double vy, double vz) {
    if (!master_sound_list_) return 0;
    return master_sound_list_->Play_3D_Sound(name, distance_mode, x, y, z, vx, vy, vz, Distance_To(x, y, z));
}

void TSound_Front_End::Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy,
                                             double vz) {
    if (!master_sound_list_ || handle == 0) return;
    master_sound_list_->Update_3D_Sound_Position(handle, x, y, z, vx, vy, vz, Distance_To(x, y, z));
}

void TSound_Front_End::Stop_Sound(int32_t handle) {
    if (master_sound_list_ && handle != 0) master_sound_list_->Stop_3D_Sound(handle);
}

int32_t TSound_Front_End::Play_Looping_Sound_At_Position(std::string_view name, int32_t distance_mode, double x,
                                                         double y, double z, double vx, double vy, double vz) {
    if (!master_sound_list_) return 0;
    return master_sound_list_->Play_Looped_3D_Sound(name, distance_mode, x, y, z, vx, vy, vz, Distance_To(x, y, z));
}

void TSound_Front_End::Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) {
    if (!master_sound_list_ || handle == 0) return;
    master_sound_list_->Set_Looped_3D_Sound_Position(handle, x, y, z, Distance_To(x, y, z));
}

void TSound_Front_End::Release_Looping_Sound(int32_t handle) {
    if (master_sound_list_ && handle != 0) master_sound_list_->Release_Looped_3D_Sound(handle);
}

// UI sounds are queued 5000 below the sound volume: at level 10 (sound_volume_ 0) they play at
// -5000, and at level 5 (-5000) at -10000.
void TSound_Front_End::Play_UI_Sound(std::string_view name) {
    if (master_sound_list_) {
        master_sound_list_->Play_Sound(name, sound_volume_ - 5000);
        return;
    }
    if (const char* file = Fallback_Wave_File(name)) Play_Wave_File(file, true);
}

// The previous buffer is freed before loading; if the load fails, the member stays empty and
// nothing plays. With async false, the caller waits until the sound ends or 6000 polls of 10 ms
// (about 60 seconds) have passed.
void TSound_Front_End::Play_Wave_File(const std::string& file_name, bool async) {
    if (!host_.Play_Sounds() || !base_.DXSound()) return;
    // One such sound at a time: a new one replaces the last.
    wave_file_buffer_.reset();
    base_.SoundBase_LoadSound(platform::Resolve_Path(host_.Get_Sound_File(file_name)), wave_file_buffer_);
    if (!wave_file_buffer_) return;
    wave_file_buffer_->Play(false);
    if (!async) {
        for (int i = 0; i < 6000 && wave_file_buffer_->Is_Playing(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Host levels 0..10 become 0..1000 in steps of 100, the only values Set_Sound_Volume accepts.
void TSound_Front_End::Apply_Sound_Volumes() {
    Set_Sound_Volume(host_.Sound_Volume_Level() * 100);
    Set_Music_Volume(host_.Music_Volume_Level() * 100);
}

// Any other level is ignored and the old volume stays. Accepted levels map to 0 down to -10000:
// 1000 gives 0, 700 gives -3000 and 0 gives -10000.
void TSound_Front_End::Set_Sound_Volume(int32_t level) {
    if (level < 0 || level > 1000 || level % 100 != 0) return;
    sound_volume_ = level * 10 - 10000;
}

// Without a music device this returns MUSIC_ERR_INVALID_DEVICE_ID; otherwise the level is passed
// on unchanged for the open piece.
uint32_t TSound_Front_End::Set_Music_Volume(int32_t level) {
    if (!music_) return MUSIC_ERR_INVALID_DEVICE_ID;
    return music_->Set_Volume(music_device_, level);
}

// Every command gets one entry in music_files_, empty except for Music_Play, so Music_Tick can
// take the command and its file together. The fade starts from the configured level, not from
// wherever an earlier fade stopped.
void TSound_Front_End::Queue_Play_Music(const std::string& file_name) {
    music_current_volume_ = host_.Music_Volume_Level() * 100;
    music_commands_.Add(Music_Fade_Out);
    music_files_.emplace_back();
    music_commands_.Add(Music_Play);
    music_files_.push_back(file_name);
    music_commands_.Add(Music_Fade_In);
    music_files_.emplace_back();
}

void TSound_Front_End::Queue_Stop_Music() {
    music_current_volume_ = host_.Music_Volume_Level() * 100;
    music_commands_.Add(Music_Fade_Out);
    music_files_.emplace_back();
    music_commands_.Add(Music_Stop);
    music_files_.emplace_back();
}

// Acts only once more than 100 ms have built up, then zeroes the timer, so any excess time is
// dropped; with 16 ms ticks, every seventh tick acts (112 ms). A fade moves 100 per step and ends
// only on the step that finds its target already reached: fading out from 800 takes eight steps
// down to 0 and a ninth to end. Play and Stop end on the step that runs them.
void TSound_Front_End::Music_Tick(int32_t elapsed) {
    if (music_commands_.Count() == 0) return;
    music_step_timer_ += elapsed;
    if (music_step_timer_ <= 100) return;

    const uint16_t command = music_commands_.Get(1);
    const std::string file = music_files_.front();
    bool ended = true;
    switch (command) {
        case Music_Fade_In:
            if (music_current_volume_ < host_.Music_Volume_Level() * 100) {
                music_current_volume_ += 100;
                Set_Music_Volume(music_current_volume_);
                ended = false;
            }
            break;
        case Music_Fade_Out:
            if (music_current_volume_ > 0) {
                // Values of 100 or less go straight to 0: 150 becomes 50, then 0.
                music_current_volume_ = music_current_volume_ >= 101 ? music_current_volume_ - 100 : 0;
                Set_Music_Volume(music_current_volume_);
                ended = false;
            }
            break;
        case Music_Play:
            Play_Music(file);
            break;
        case Music_Stop:
            Stop_Music();
            break;
        default:
            break;
    }
    // The command and its file are removed together, which keeps the two queues in step.
    if (ended) {
        music_commands_.Delete(1);
        music_files_.erase(music_files_.begin());
    }
    music_step_timer_ = 0;
}

// music_busy_ is raised around the close and the open so that On_MCI_Notify ignores notifications
// while the piece changes. The previous piece is closed even when the new one is missing, so a
// missing piece leaves silence.
void TSound_Front_End::Play_Music(const std::string& file_name) {
    if (!host_.Play_Music()) return;
    const std::string path = host_.Get_Music_File(file_name);
    // A piece that is not there, or that the device cannot open, is named (no piece named, or a
    // folder, is not: the host's list skips it).
    const bool there = platform::File_Exists(path);
    if (!there) host_.Note_Missing_File(path, "music");
    if (!music_) return;
    music_busy_ = true;
    if (music_device_ != 0) music_->Close(music_device_);
    if (there) {
        // The path as resolved: the campaign's own music when it has one.
        uint32_t device = 0;
        if (const uint32_t error = music_->Open(platform::Resolve_Path(path), device)) {
            host_.Write_Log("MCI_OPEN MCIError = " + platform::Int_To_Str(error));
            host_.Note_Missing_File(path, "music");
        }
        music_device_ = device;
        // The new piece starts at the current level, not at full volume.
        Set_Music_Volume(music_current_volume_);
        if (const uint32_t error = music_->Play(music_device_, false))
            host_.Write_Log("MCI_PLAY MCIError = " + platform::Int_To_Str(error));
    }
    music_busy_ = false;
}

void TSound_Front_End::Stop_Music() {
    music_busy_ = true;
    if (music_) music_->Close(music_device_);
    music_busy_ = false;
}

// A successful notification from the open piece calls Play with true, where Play_Music passes
// false. Other codes, other devices, or a call while music_busy_ is set do nothing.
void TSound_Front_End::On_MCI_Notify(int code, uint32_t device) {
    if (music_busy_ || code != Music_Notify_Successful || !music_) return;
    // A notification of a piece that was since closed or replaced restarts nothing.
    if (device != music_device_) return;
    music_busy_ = true;
    music_->Play(music_device_, true);
    music_busy_ = false;
}
