/*
 * Keeps the game's sound effects, each loaded from one wave file into one buffer per instance.
 * Play, move, stop and release calls become queued requests that Play_All_Queued_Sounds performs
 * once per frame. A handle joins the 1-based effect index from Find_Sound with an instance number.
 * Instances are taken in turn, and reserved counts the loops holding each instance so that the
 * turn passes over it. 3D buffers are loaded with 3D switched off and switched on at their first
 * 3D play, with distances scaled by the list-wide volume.
 */
#include "engine/sound/sound_list.h"

#include <algorithm>

#include "engine/sound/sound_base.h"
#include "engine/sound/sound_host.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

using namespace platform::audio;

namespace {

// Writes a start line now and an end line when the scope ends.
class Log_Scope {
public:
    // end_ is a view, so the end text must outlive the scope; every caller here passes a literal.
    Log_Scope(TSound_Host& host, std::string_view start, std::string_view end) : host_(host), end_(end) {
        host_.Write_Log(start);
    }
    ~Log_Scope() { host_.Write_Log(end_); }
    Log_Scope(const Log_Scope&) = delete;
    Log_Scope& operator=(const Log_Scope&) = delete;

private:
    TSound_Host& host_;
    std::string_view end_;
};

TD3DVector Single(double x, double y, double z) {
    return TD3DVector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Switches a 3D buffer from unprocessed play to 3D.
void Switch_3D_On(TSound_3D_Buffer* buffer) {
    // Only a buffer still in Disable is switched, so a buffer already in 3D gets no new setting
    // queued.
    if (buffer->Get_Mode() == T3D_Mode::Disable) buffer->Set_Mode(T3D_Mode::Normal, Apply::Deferred);
}

}  // namespace

// Takes instances in turn over 1..instance_count and skips those held by loops. With 3 instances,
// current 3 and instance 1 held, 4 wraps to 1 (held) and 2 is taken. A current value out of range,
// such as 0 at the start, also restarts at 1. When every instance is held, the 101 steps run out
// and a held instance is shared.
int32_t TSound_Effect::Next_Instance() {
    if (instance_count == 0) return 0;
    for (int step = 0; step < 101; ++step) {
        ++current_instance;
        if (current_instance > instance_count || current_instance < 1) current_instance = 1;
        if (!reserved[static_cast<size_t>(current_instance)]) break;
    }
    return current_instance;
}

TSound_List::TSound_List(TSound_Base& base, TSound_Host& host, const TSound_Position& listener_position)
    : base_(base), host_(host), listener_position_(listener_position) {}

TSound_List::~TSound_List() = default;

bool TSound_List::Sound_On() const { return host_.Play_Sounds(); }
bool TSound_List::Device() const { return base_.DXSound() != nullptr; }

// Returns the 1-based index of the effect that has the name, or 0 for none. The scan runs to the
// end, so the last match wins. Effects whose file was missing have no names and are never found.
int32_t TSound_List::Find_Sound(std::string_view name) const {
    // The names are stored in lower case; comparing without regard to case needs no copy.
    int32_t found = 0;
    for (size_t e = 0; e < effects_.size(); ++e) {
        for (const std::string& n : effects_[e]->names) {
            if (platform::Same_Text(n, name)) found = static_cast<int32_t>(e + 1);
        }
    }
    return found;
}

// Effects are keyed by the lower-cased file name. A second name for the same file joins the
// existing effect and its buffers, and its distances and 3D flag replace the earlier ones. The
// instance count only grows, and each vector keeps count+1 slots because slot 0 is never an
// instance.
bool TSound_List::Add_Sound_Effect(const std::string& name, const std::string& file_name, uint16_t instances,
                                   uint16_t min_distance, uint16_t max_distance, bool is_3d) {
    // A handle holds the instance in its last three digits.
    instances = std::min<uint16_t>(instances, Max_Instances);
    const std::string lower_name = platform::Lower_Case(name);
    const std::string lower_file = platform::Lower_Case(file_name);
    TSound_Effect* effect = nullptr;
    for (auto& e : effects_) {
        if (e->file_name == lower_file) effect = e.get();
    }
    if (!effect) {
        effects_.push_back(std::make_unique<TSound_Effect>());
        effect = effects_.back().get();
        effect->buffers.resize(1);
        effect->buffers_3d.resize(1, nullptr);
        effect->reserved.resize(1, 0);
    }
    effect->names.push_back(lower_name);
    effect->file_name = lower_file;
    effect->min_distance = min_distance;
    effect->max_distance = max_distance;
    effect->is_3d = is_3d;
    if (effect->instance_count < instances) {
        effect->instance_count = instances;
        effect->buffers.resize(static_cast<size_t>(instances) + 1);
        effect->buffers_3d.resize(static_cast<size_t>(instances) + 1, nullptr);
        effect->reserved.resize(static_cast<size_t>(instances) + 1, 0);
    }
    // Clears the loop holders only up to the requested count: adding a name with 2 instances to an
    // effect of 4 clears instances 1 and 2.
    for (size_t i = 1; i <= instances; ++i) effect->reserved[i] = 0;
    return true;
}

// Must run after every Add_Sound_Effect call, so that each effect has its final instance count. A
// missing file only drops the effect's names, so the effect keeps its index and the handles of
// later effects keep pointing at the right effect.
bool TSound_List::Load_Wav_Files() {
    Log_Scope log(host_, "*** TSound_List.Load_Wav_Files - Start ***", "*** TSound_List.Load_Wav_Files - End ***");
    for (auto& e : effects_) {
        TSound_Effect& effect = *e;
        const std::string path = host_.Get_Sound_File(effect.file_name);
        if (!platform::File_Exists(path)) {
            host_.Write_Log("File Not Found: " + path);
            effect.names.clear();
            continue;
        }
        host_.Write_Log("Load Sound Effect: " + path);
        // Plain effects get no 3D buffers. Instance 1 is loaded and the others are duplicated from
        // it; if instance 1 failed to load, none of the others are tried.
        if (!effect.is_3d) {
            host_.Write_Log("  SoundBase_LoadSound");
            effect.buffers_3d[1] = nullptr;
            base_.SoundBase_LoadSound(platform::Resolve_Path(path), effect.buffers[1]);
            // Every instance gets a buffer: requests take the instances in turn, and one without a
            // buffer would drop every other click of a two-instance effect.
            for (size_t i = 2; i <= effect.instance_count && effect.buffers[1]; ++i) {
                host_.Write_Log("  SoundBase_Duplicate_Buffers");
                TSound_3D_Buffer* none = nullptr;
                // A failed duplicate is replaced by a separate load of the same file.
                if (!base_.SoundBase_Duplicate_Buffers(effect.buffers[1].get(), effect.buffers[i], none)) {
                    host_.Write_Log("  SoundBase_LoadSound");
                    base_.SoundBase_LoadSound(platform::Resolve_Path(path), effect.buffers[i]);
                }
                effect.buffers_3d[i] = nullptr;
            }
            continue;
        }
        // For 3D effects, instance 1 is loaded with its 3D buffer and the others are duplicated
        // from it or, failing that, loaded on their own. Each 3D buffer obtained is set to Disable
        // until Switch_3D_On.
        for (size_t i = 1; i <= effect.instance_count; ++i) {
            bool duplicated = false;
            if (i > 1) {
                host_.Write_Log("  SoundBase_Duplicate_Buffers");
                duplicated = base_.SoundBase_Duplicate_Buffers(effect.buffers[1].get(), effect.buffers[i],
                                                               effect.buffers_3d[i]);
                if (duplicated && effect.buffers_3d[i]) effect.buffers_3d[i]->Set_Mode(T3D_Mode::Disable, Apply::Deferred);
            }
            if (i == 1 || !duplicated) {
                host_.Write_Log("  SoundBase_Load3DSound");
                effect.buffers_3d[i] = nullptr;
                if (base_.SoundBase_Load3DSound(platform::Resolve_Path(path), effect.buffers[i], effect.buffers_3d[i]) && effect.buffers_3d[i])
                    effect.buffers_3d[i]->Set_Mode(T3D_Mode::Disable, Apply::Deferred);
            }
        }
    }
    return true;
}

TQueued_Play_Sound* TSound_List::Queue_Sound(bool looping, bool update, bool stop, int32_t handle,
                                             int32_t distance_mode, const TD3DVector& position,
                                             const TD3DVector& velocity, int32_t request_volume, bool is_3d) {
    // Once Max_Requests are queued, further requests are dropped until the queue is performed and
    // cleared.
    if (requests_.size() >= Max_Requests) return nullptr;
    requests_.push_back(
        TQueued_Play_Sound{looping, update, stop, handle, distance_mode, position, velocity, request_volume, is_3d});
    return &requests_.back();
}

// Splits the handle and checks both parts: an effect index outside 1..Effect_Count or an invalid
// instance gives nullptr, so the caller does nothing.
TSound_Effect* TSound_List::Handle_Effect(int32_t handle, int32_t& instance) {
    int32_t effect = 0;
    Split_Handle(handle, effect, instance);
    if (effect < 1 || effect > Effect_Count()) return nullptr;
    TSound_Effect& e = Effect(effect);
    return e.Valid_Instance(instance) ? &e : nullptr;
}

// The handle is returned even when the distance is out of range and nothing was queued. Later
// updates to that handle are then dropped, because its buffer is not playing.
int32_t TSound_List::Play_3D_Sound(std::string_view name, int32_t distance_mode, double x, double y, double z,
                                   double vx, double vy, double vz, double distance) {
    Log_Scope log(host_, "*** TSound_List.Play_3D_Sound - Start ***", "*** TSound_List.Play_3D_Sound - End ***");
    if (!Sound_On() || !Device()) return 0;
    const int32_t e = Find_Sound(name);
    if (e <= 0) return 0;
    TSound_Effect& effect = Effect(e);
    const int32_t instance = effect.Next_Instance();
    effect.reserved[static_cast<size_t>(instance)] = 0;
    const int32_t handle = Make_Handle(e, instance);
    if (In_Range(distance))
        Queue_Sound(false, false, false, handle, distance_mode, Single(x, y, z), Single(vx, vy, vz), volume,
                    effect.is_3d);
    return handle;
}

void TSound_List::Update_3D_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy,
                                           double vz, double distance) {
    Log_Scope log(host_, "*** TSound_List.Update_3D_Sound_Position - Start ***",
                  "*** TSound_List.Update_3D_Sound_Position - End ***");
    if (!In_Range(distance)) return;
    int32_t instance = 0;
    TSound_Effect* effect = Handle_Effect(handle, instance);
    if (!effect) return;
    const auto& buffer = effect->buffers[static_cast<size_t>(instance)];
    if (!buffer || !buffer->Is_Playing()) return;
    Queue_Sound(false, true, false, handle, 0, Single(x, y, z), Single(vx, vy, vz), volume, effect->is_3d);
}

void TSound_List::Stop_3D_Sound(int32_t handle) {
    Log_Scope log(host_, "*** TSound_List.Stop_3D_Sound - Start ***", "*** TSound_List.Stop_3D_Sound - End ***");
    int32_t instance = 0;
    TSound_Effect* effect = Handle_Effect(handle, instance);
    if (!effect) return;
    // Stops are queued whatever the distance, so a sound that has moved out of range can still be
    // stopped.
    Queue_Sound(false, true, true, handle, 0, TD3DVector{}, TD3DVector{}, volume, effect->is_3d);
}

// Loops are queued whatever the distance. Each start adds a holder to the instance, capped at
// UINT16_MAX, so Next_Instance passes over it until Release_Looped_3D_Sound takes the holder back.
int32_t TSound_List::Play_Looped_3D_Sound(std::string_view name, int32_t distance_mode, double x, double y,
                                          double z, double vx, double vy, double vz, double distance) {
    Log_Scope log(host_, "*** TSound_List.Play_Looped_3D_Sound - Start ***",
                  "*** TSound_List.Play_Looped_3D_Sound - End ***");
    if (!Sound_On() || !Device()) return 0;
    const int32_t e = Find_Sound(name);
    if (e <= 0) return 0;
    TSound_Effect& effect = Effect(e);
    const int32_t instance = effect.Next_Instance();
    uint16_t& holders = effect.reserved[static_cast<size_t>(instance)];
    if (holders < UINT16_MAX) ++holders;
    const int32_t handle = Make_Handle(e, instance);
    Queue_Sound(true, false, false, handle, distance_mode, Single(x, y, z), Single(vx, vy, vz), volume, effect.is_3d);
    return handle;
}

void TSound_List::Set_Looped_3D_Sound_Position(int32_t handle, double x, double y, double z, double distance) {
    Log_Scope log(host_, "*** TSound_List.Set_Looped_3D_Sound_Position - Start ***",
                  "*** TSound_List.Set_Looped_3D_Sound_Position - End ***");
    int32_t instance = 0;
    TSound_Effect* effect = Handle_Effect(handle, instance);
    if (!effect) return;
    Queue_Sound(true, true, false, handle, 0, Single(x, y, z), TD3DVector{}, volume, effect->is_3d);
}

void TSound_List::Release_Looped_3D_Sound(int32_t handle) {
    Log_Scope log(host_, "*** TSound_List.Release_Looped_3D_Sound - Start ***",
                  "*** TSound_List.Release_Looped_3D_Sound - End ***");
    int32_t instance = 0;
    TSound_Effect* effect = Handle_Effect(handle, instance);
    if (!effect) return;
    // The loop is stopped when its last holder lets go, so that it does not sound on after its owner
    // is gone; while another holder shares the instance (all were held), it sounds on for that one.
    uint16_t& holders = effect->reserved[static_cast<size_t>(instance)];
    if (holders == 0) return;
    if (--holders == 0) Queue_Sound(false, true, true, handle, 0, TD3DVector{}, TD3DVector{}, volume, effect->is_3d);
}

// Queued at the listener's position with zero velocity, so a 3D effect plays as a one-shot on the
// listener using its own distances. Without a device the request still queues, and Set_Listener
// then clears it.
void TSound_List::Play_Sound(std::string_view name, int32_t request_volume) {
    Log_Scope log(host_, "*** TSound_List.Play_Sound - Start ***", "*** TSound_List.Play_Sound - End ***");
    if (!Sound_On()) return;
    const int32_t e = Find_Sound(name);
    if (e <= 0) return;
    TSound_Effect& effect = Effect(e);
    const int32_t instance = effect.Next_Instance();
    Queue_Sound(false, false, false, Make_Handle(e, instance), 0,
                Single(listener_position_.x, listener_position_.y, listener_position_.z), TD3DVector{},
                request_volume, effect.is_3d);
}

// Distance mode 1 halves the minimum, then a nonzero list volume (-10000..0) scales both distances
// by (volume+10000)/10000. For example, min 100, max 1000, mode 1 and volume -5000 give 25 and
// 500.
void TSound_List::Set_3D_Distances(TSound_3D_Buffer* buffer, int32_t distance_mode, uint16_t min_distance,
                                   uint16_t max_distance) const {
    double min = min_distance;
    double max = max_distance;
    if (distance_mode == 1) min *= 0.5;
    if (volume != 0) {
        const double f = (volume + 10000) / 10000.0;
        min *= f;
        max *= f;
    }
    buffer->Set_Min_Distance(static_cast<float>(min), Apply::Deferred);
    buffer->Set_Max_Distance(static_cast<float>(max), Apply::Deferred);
}

// Requests are performed in queue order, and the queue is cleared at the end so each runs once. A
// request whose handle no longer resolves, or whose instance has no buffer, is skipped. A plain
// effect plays once, and a 3D request without a 3D buffer is skipped.
void TSound_List::Play_All_Queued_Sounds() {
    Log_Scope log(host_, "*** TSound_List.Play_All_Queued_Sounds - Start ***",
                  "*** TSound_List.Play_All_Queued_Sounds - End ***");
    for (const TQueued_Play_Sound& request : requests_) {
        int32_t instance = 0;
        TSound_Effect* effect = Handle_Effect(request.handle, instance);
        host_.Write_Log("  Determine Type");
        if (!effect) continue;
        TSound_Buffer* buffer = effect->buffers[static_cast<size_t>(instance)].get();
        TSound_3D_Buffer* buffer_3d = effect->buffers_3d[static_cast<size_t>(instance)];
        if (!buffer) continue;
        if (request.stop) {
            host_.Write_Log("  - Stop");
            buffer->Stop();
            host_.Write_Log("  -- this_buffer.stop");
            continue;
        }
        if (!request.is_3d) {
            host_.Write_Log("  - Play");
            buffer->Play(false);
            host_.Write_Log("  -- this_buffer.play");
            continue;
        }
        if (!buffer_3d) continue;
        // The 3D cases follow from the looping and update flags. A new one-shot or a new loop sets
        // distances, position and velocity. An update sets the position, and only a one-shot
        // update also switches 3D on.
        if (!request.looping && !request.update) {
            host_.Write_Log("  - Play 3D");
            Switch_3D_On(buffer_3d);
            Set_3D_Distances(buffer_3d, request.distance_mode, effect->min_distance, effect->max_distance);
            buffer_3d->Set_Position(request.position, Apply::Deferred);
            buffer_3d->Set_Velocity(request.velocity, Apply::Deferred);
            buffer->Play(false);
        } else if (!request.looping) {
            host_.Write_Log("  - Set 3D");
            Switch_3D_On(buffer_3d);
            buffer_3d->Set_Position(request.position, Apply::Deferred);
            buffer->Play(false);
        } else if (!request.update) {
            host_.Write_Log("  - Play Looping");
            Switch_3D_On(buffer_3d);
            Set_3D_Distances(buffer_3d, request.distance_mode, effect->min_distance, effect->max_distance);
            buffer_3d->Set_Position(request.position, Apply::Deferred);
            buffer_3d->Set_Velocity(request.velocity, Apply::Deferred);
            buffer->Play(true);
        } else {
            // A looping sound that moves keeps looping.
            host_.Write_Log("  - Set Looping");
            buffer_3d->Set_Position(request.position, Apply::Deferred);
            buffer->Play(true);
        }
        host_.Write_Log("  -- this_buffer.play");
    }
    Clear_Queue();
}
