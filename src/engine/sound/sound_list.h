#pragma once
// The sound list: every sound effect of the campaign (names, wave file, instances, 3D distances)
// and the queue of play, move and stop requests that is performed once per frame.
//
// Effects are numbered from 1 in the order their file names first appear; instances from 1 to the
// effect's instance count. A handle is effect x 1000 + instance; 0 means nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_device.h"
#include "platform/math/d3d_types.h"

class TSound_Base;
class TSound_Host;

// A position of doubles (the listener's).
struct TSound_Position {
    double x = 0, y = 0, z = 0;
};

class TSound_Effect {
public:
    // The next instance of the rotation that no looping sound holds (the 101st step's instance when
    // all are held: then two loops share it).
    int32_t Next_Instance();
    // Instance i (1-based) is inside the effect.
    bool Valid_Instance(int32_t i) const { return i >= 1 && i <= instance_count; }

    std::vector<std::string> names;  // lower case
    std::string file_name;           // lower case
    uint16_t min_distance = 0;
    uint16_t max_distance = 0;
    uint16_t instance_count = 0;
    bool is_3d = false;
    int32_t current_instance = 0;
    // Indexed by instance, 1-based (element 0 holds nothing).
    std::vector<std::unique_ptr<platform::audio::TSound_Buffer>> buffers;
    std::vector<platform::audio::TSound_3D_Buffer*> buffers_3d;
    // The number of looping sounds holding each instance (0: free).
    std::vector<uint16_t> reserved;
};

struct TQueued_Play_Sound {
    bool looping = false;
    bool update = false;
    bool stop = false;
    int32_t handle = 0;
    int32_t distance_mode = 0;
    TD3DVector position;
    TD3DVector velocity;
    int32_t volume = 0;
    bool is_3d = false;
};

class TSound_List {
public:
    static constexpr double Max_Distance = 200.0;
    // Requests beyond this many in one frame are dropped.
    static constexpr size_t Max_Requests = 65535;
    // More instances would make handles ambiguous; larger counts are cut to this.
    static constexpr uint16_t Max_Instances = 999;

    TSound_List(TSound_Base& base, TSound_Host& host, const TSound_Position& listener_position);
    ~TSound_List();
    TSound_List(const TSound_List&) = delete;
    TSound_List& operator=(const TSound_List&) = delete;

    int32_t Find_Sound(std::string_view name) const;
    bool Add_Sound_Effect(const std::string& name, const std::string& file_name, uint16_t instances,
                          uint16_t min_distance, uint16_t max_distance, bool is_3d);
    bool Load_Wav_Files();

    int32_t Play_3D_Sound(std::string_view name, int32_t distance_mode, double x, double y, double z, double vx,
                          double vy, double vz, double distance);
    void Update_3D_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy, double vz,
                                  double distance);
    void Stop_3D_Sound(int32_t handle);
    int32_t Play_Looped_3D_Sound(std::string_view name, int32_t distance_mode, double x, double y, double z,
                                 double vx, double vy, double vz, double distance);
    void Set_Looped_3D_Sound_Position(int32_t handle, double x, double y, double z, double distance);
    void Release_Looped_3D_Sound(int32_t handle);
    void Play_Sound(std::string_view name, int32_t volume);
    void Play_All_Queued_Sounds();

    TQueued_Play_Sound* Queue_Sound(bool looping, bool update, bool stop, int32_t handle, int32_t distance_mode,
                                    const TD3DVector& position, const TD3DVector& velocity, int32_t volume,
                                    bool is_3d);
    void Set_3D_Distances(platform::audio::TSound_3D_Buffer* buffer, int32_t distance_mode, uint16_t min_distance,
                          uint16_t max_distance) const;
    static int32_t Make_Handle(int32_t effect, int32_t instance) { return effect * 1000 + instance; }
    static void Split_Handle(int32_t handle, int32_t& effect, int32_t& instance) {
        effect = handle / 1000;
        instance = handle - effect * 1000;
    }
    bool In_Range(double distance) const { return distance <= max_distance_; }
    void Clear_Queue() { requests_.clear(); }

    // 1-based.
    int32_t Effect_Count() const { return static_cast<int32_t>(effects_.size()); }
    TSound_Effect& Effect(int32_t i) { return *effects_.at(static_cast<size_t>(i - 1)); }
    const std::vector<TQueued_Play_Sound>& Requests() const { return requests_; }

    int32_t volume = 0;

private:
    bool Sound_On() const;
    bool Device() const;
    // The effect and instance of a valid handle; nullptr otherwise.
    TSound_Effect* Handle_Effect(int32_t handle, int32_t& instance);

    TSound_Base& base_;
    TSound_Host& host_;
    const TSound_Position& listener_position_;
    std::vector<std::unique_ptr<TSound_Effect>> effects_;
    std::vector<TQueued_Play_Sound> requests_;
    double max_distance_ = Max_Distance;
};
