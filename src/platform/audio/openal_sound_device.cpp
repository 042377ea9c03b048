// The DirectSound-like device on OpenAL Soft: one OpenAL buffer per sample store, one source per
// sound buffer. z is negated on the way to OpenAL (the game is left-handed, OpenAL right-handed).

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/sound_device.h"

namespace platform::audio {
namespace {

// The 3D settings of one buffer. Each buffer holds two of these: the applied one, which its source
// reflects, and the pending one, which every setter writes. Commit copies pending over applied.
// The defaults are normal mode, the origin, a minimum distance of 1 and a very large maximum.
struct T3D_State {
    T3D_Mode mode = T3D_Mode::Normal;
    TD3DVector position;
    TD3DVector velocity;
    float min_distance = 1.0f;
    float max_distance = 1.0e9f;
};

class TAL_Buffer;

// What the device, its buffers and its listener share: the OpenAL device and context, the live
// buffers and the listener state. Freed with the last of them.
struct TAL_Core {
    // The context is destroyed before the device is closed, in the destructor below.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Filled by Start only when AL_SOFT_deferred_updates is present. When it is null,
    // Commit_Deferred_Settings still applies everything, but one OpenAL call at a time.
    LPALDEFERUPDATESSOFT defer_updates = nullptr;
    LPALPROCESSUPDATESSOFT process_updates = nullptr;
    // Each TAL_Buffer adds itself here in its constructor and removes itself in its destructor.
    // That way Commit_Deferred_Settings reaches every live buffer. The pointers do not own the
    // buffers.
    std::vector<TAL_Buffer*> live;
    // Sources are set against listener. Set_All_Parameters writes listener_pending, and
    // Apply_Listener copies it over listener. listener_dirty marks a deferred change that has not
    // been applied yet.
    TListener_Params listener;
    TListener_Params listener_pending;
    bool listener_dirty = false;

    // No context may be current while it is destroyed, so the current one is cleared first.
    ~TAL_Core() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

// One OpenAL buffer: the samples that a buffer and its duplicates share.
struct TAL_Store {
    // Held so the context and device outlive the buffer name deleted below.
    std::shared_ptr<TAL_Core> core;
    ALuint id = 0;
    // Set only after a successful Unlock. A source made before that gets no buffer attached.
    bool filled = false;
    // The id stays 0 when alGenBuffers fails, and Create_Sound_Buffer reports that as out of
    // memory.
    explicit TAL_Store(std::shared_ptr<TAL_Core> c) : core(std::move(c)) { alGenBuffers(1, &id); }
    ~TAL_Store() {
        if (id) alDeleteBuffers(1, &id);
    }
};

// Only z flips between the two handednesses: (1, 2, 3) becomes (1, 2, -3).
void To_AL(const TD3DVector& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

float Distance(const TD3DVector& a, const TD3DVector& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class TAL_Buffer final : public TSound_Buffer, public TSound_3D_Buffer {
public:
    TAL_Buffer(std::shared_ptr<TAL_Core> core, const TBuffer_Desc& desc, std::shared_ptr<TAL_Store> store)
        : core_(std::move(core)), desc_(desc), store_(std::move(store)) {
        // A duplicate of an already filled store can play at once, without an Unlock of its own.
        alGenSources(1, &source_);
        if (store_->filled) alSourcei(source_, AL_BUFFER, static_cast<ALint>(store_->id));
        core_->live.push_back(this);
        // Gives the new source its plain or 3D settings before anything plays.
        Apply_State();
    }
    ~TAL_Buffer() override {
        auto& live = core_->live;
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
        if (source_) {
            alSourceStop(source_);
            alDeleteSources(1, &source_);
        }
    }

    // A source name of 0, or one OpenAL does not know, means alGenSources failed.
    bool Ok() const { return source_ != 0 && alIsSource(source_); }
    const TBuffer_Desc& Desc() const { return desc_; }
    const std::shared_ptr<TAL_Store>& Store() const { return store_; }
    const T3D_State& Applied() const { return applied_; }
    // Takes both the applied and the pending state of the original, then sets this source from the
    // applied one.
    void Copy_3D_From(const TAL_Buffer& other) {
        applied_ = other.applied_;
        pending_ = other.pending_;
        Apply_State();
    }

    std::span<uint8_t> Lock() override {
        // After an Unlock the staging copy is empty, so the next Lock hands out zeroed bytes. The
        // OpenAL buffer is never read back.
        staging_.resize(desc_.dwBufferBytes);
        return staging_;
    }

    int32_t Unlock() override {
        const TWave_Format& f = desc_.format;
        const size_t frame = static_cast<size_t>(f.nChannels) * (f.wBitsPerSample / 8);
        // Only whole frames are uploaded. A 16-bit stereo frame is 2 × 2 = 4 bytes, so 10 bytes
        // give 2 frames (8 bytes), and 2 bytes are dropped. A zero frame size uploads nothing.
        const size_t frames = frame ? staging_.size() / frame : 0;
        if (frames > 0) {
            std::vector<uint8_t> data(staging_.begin(), staging_.begin() + static_cast<std::ptrdiff_t>(frames * frame));
            ALenum format = 0;
            const bool stereo = f.nChannels == 2;
            // OpenAL places only mono sources: a 3D buffer gets its channels mixed down.
            if (stereo && Has_3D()) {
                data = Mix_Down(data, f.wBitsPerSample, frames);
                format = f.wBitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
            } else if (stereo) {
                format = f.wBitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
            } else {
                format = f.wBitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
            }
            // The source releases the buffer first, because OpenAL does not refill a buffer that a
            // source holds.
            alSourcei(source_, AL_BUFFER, 0);
            // Clears any earlier error, so the check below sees only alBufferData's.
            alGetError();
            alBufferData(store_->id, format, data.data(), static_cast<ALsizei>(data.size()),
                         static_cast<ALsizei>(f.nSamplesPerSec));
            if (alGetError() != AL_NO_ERROR) return DSERR_GENERIC;
            store_->filled = true;
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(store_->id));
        }
        // The staging copy is freed and reallocated by the next Lock. On the failure path above it
        // is kept.
        staging_.clear();
        staging_.shrink_to_fit();
        return DS_OK;
    }

    int32_t Play(bool looping) override {
        // Looping is set even on a playing source, so a second Play changes only the flag.
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        // A playing buffer keeps playing; a stopped one continues from where it stood.
        if (state != AL_PLAYING) alSourcePlay(source_);
        return DS_OK;
    }

    int32_t Stop() override {
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        // Pausing rather than stopping keeps the play position for the next Play.
        if (state == AL_PLAYING) alSourcePause(source_);
        return DS_OK;
    }

    bool Is_Playing() const override {
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    TSound_3D_Buffer* Get_3D() override { return Has_3D() ? this : nullptr; }

    // The pending state always takes the value, which is why Get_Mode reports a deferred mode at
    // once. Changed then applies it now or marks the buffer for the next commit.
    void Set_Mode(T3D_Mode mode, Apply when) override {
        pending_.mode = mode;
        Changed(when, [&](T3D_State& s) { s.mode = mode; });
    }
    T3D_Mode Get_Mode() const override { return pending_.mode; }
    void Set_Position(const TD3DVector& p, Apply when) override {
        pending_.position = p;
        Changed(when, [&](T3D_State& s) { s.position = p; });
    }
    void Set_Velocity(const TD3DVector& v, Apply when) override {
        pending_.velocity = v;
        Changed(when, [&](T3D_State& s) { s.velocity = v; });
    }
    void Set_Min_Distance(float d, Apply when) override {
        pending_.min_distance = d;
        Changed(when, [&](T3D_State& s) { s.min_distance = d; });
    }
    void Set_Max_Distance(float d, Apply when) override {
        pending_.max_distance = d;
        Changed(when, [&](T3D_State& s) { s.max_distance = d; });
    }

    // Set by a deferred setter and cleared by Commit. The listener's Commit_Deferred_Settings
    // commits only the buffers that have it set.
    bool dirty = false;

    void Commit() {
        applied_ = pending_;
        dirty = false;
        Apply_State();
    }

    // Sets the source from the applied state and the listener.
    void Apply_State() {
        ALfloat v[3];
        if (!Has_3D() || applied_.mode == T3D_Mode::Disable) {
            // Unprocessed: at the listener, no attenuation.
            alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source_, AL_POSITION, 0, 0, 0);
            alSource3f(source_, AL_VELOCITY, 0, 0, 0);
            alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
            alSourcef(source_, AL_GAIN, 1.0f);
            gain_ = 1.0f;
            return;
        }
        // A head-relative source is placed relative to the listener; a normal one is placed in
        // world space.
        alSourcei(source_, AL_SOURCE_RELATIVE, applied_.mode == T3D_Mode::Head_Relative ? AL_TRUE : AL_FALSE);
        To_AL(applied_.position, v);
        alSourcefv(source_, AL_POSITION, v);
        To_AL(applied_.velocity, v);
        alSourcefv(source_, AL_VELOCITY, v);
        // Negative distances clamp to 0, and a maximum below the minimum is raised to it: min 5
        // and max 2 give reference 5 and maximum 5.
        const float min = std::max(0.0f, applied_.min_distance);
        const float max = std::max(min, applied_.max_distance);
        // Rolloff is read from the listener as applied at the moment this runs.
        alSourcef(source_, AL_ROLLOFF_FACTOR, core_->listener.rolloff_factor);
        alSourcef(source_, AL_REFERENCE_DISTANCE, min);
        alSourcef(source_, AL_MAX_DISTANCE, max);
        // Forgets the last gain, so Update_Gain always writes AL_GAIN after the unprocessed branch
        // may have set it to 1.
        gain_ = -1.0f;
        Update_Gain();
    }

    // Only a buffer muted beyond its maximum distance depends on where the listener stands.
    bool Gain_Follows_Listener() const {
        // Head-relative distances do not change when the listener moves, and other modes ignore
        // distance for the gain.
        return Has_3D() && applied_.mode == T3D_Mode::Normal && (desc_.dwFlags & DSBCAPS_MUTE3DATMAXDISTANCE);
    }

    // A minimum distance of 0 leaves nothing audible; past the maximum a muting buffer is silent.
    void Update_Gain() {
        const float min = std::max(0.0f, applied_.min_distance);
        const float max = std::max(min, applied_.max_distance);
        // For example, with min 0 the gain is 0. With min 1, max 100, muting on and the source 150
        // from the listener, the gain is also 0. At 50 it is 1, and OpenAL's distance model does
        // the rest.
        float gain = min > 0.0f ? 1.0f : 0.0f;
        if (desc_.dwFlags & DSBCAPS_MUTE3DATMAXDISTANCE) {
            const float distance = applied_.mode == T3D_Mode::Head_Relative
                                       ? Distance(applied_.position, TD3DVector{})
                                       : Distance(applied_.position, core_->listener.position);
            if (distance > max) gain = 0.0f;
        }
        // AL_GAIN is written only on a change, since every listener move may call this for many
        // buffers.
        if (gain != gain_) alSourcef(source_, AL_GAIN, gain);
        gain_ = gain;
    }

private:
    bool Has_3D() const { return (desc_.dwFlags & DSBCAPS_CTRL3D) != 0; }

    template <typename F>
    void Changed(Apply when, F&& set) {
        // Immediate sets applied_ and the source now. Deferred only marks the buffer, because the
        // setter has already written pending_.
        if (when == Apply::Immediate) {
            set(applied_);
            Apply_State();
        } else if (!dirty) {
            dirty = true;
        }
    }

    static std::vector<uint8_t> Mix_Down(const std::vector<uint8_t>& data, uint16_t bits, size_t frames) {
        std::vector<uint8_t> out;
        if (bits == 8) {
            out.resize(frames);
            // 8-bit samples are unsigned, so plain averaging keeps the midpoint: 0 and 255 give
            // 127.
            for (size_t i = 0; i < frames; ++i) out[i] = static_cast<uint8_t>((data[2 * i] + data[2 * i + 1]) / 2);
        } else {
            out.resize(frames * 2);
            for (size_t i = 0; i < frames; ++i) {
                // Samples are little-endian and signed. The sum is taken in int, so 32767 and
                // 32767 average to 32767 without overflow.
                const auto l = static_cast<int16_t>(data[4 * i] | (data[4 * i + 1] << 8));
                const auto r = static_cast<int16_t>(data[4 * i + 2] | (data[4 * i + 3] << 8));
                const auto m = static_cast<int16_t>((l + r) / 2);
                out[2 * i] = static_cast<uint8_t>(m & 0xFF);
                out[2 * i + 1] = static_cast<uint8_t>((m >> 8) & 0xFF);
            }
        }
        return out;
    }

    std::shared_ptr<TAL_Core> core_;
    TBuffer_Desc desc_;
    std::shared_ptr<TAL_Store> store_;
    ALuint source_ = 0;
    std::vector<uint8_t> staging_;
    T3D_State applied_;
    T3D_State pending_;
    float gain_ = -1.0f;  // the source's gain as last set
};

class TAL_Listener final : public TSound_Listener {
public:
    explicit TAL_Listener(std::shared_ptr<TAL_Core> core) : core_(std::move(core)) {}

    // A deferred call replaces any earlier deferred one; only the last parameters reach commit.
    void Set_All_Parameters(const TListener_Params& params, Apply when) override {
        core_->listener_pending = params;
        if (when == Apply::Immediate) Apply_Listener();
        else core_->listener_dirty = true;
    }

    void Commit_Deferred_Settings() override {
        // Between the defer and process calls, OpenAL holds every change, so the listener and all
        // sources move in the same mix.
        if (core_->defer_updates) core_->defer_updates();
        const bool moved = core_->listener_dirty;
        // When only the listener moved, buffers with no pending change still redo their muting
        // gain, because it depends on the listener's position.
        if (moved) Apply_Listener();
        for (TAL_Buffer* b : core_->live) {
            if (b->dirty) b->Commit();
            else if (moved && b->Gain_Follows_Listener()) b->Update_Gain();
        }
        if (core_->process_updates) core_->process_updates();
    }

private:
    void Apply_Listener() {
        TListener_Params& l = core_->listener;
        l = core_->listener_pending;
        core_->listener_dirty = false;
        ALfloat v[3];
        To_AL(l.position, v);
        alListenerfv(AL_POSITION, v);
        To_AL(l.velocity, v);
        alListenerfv(AL_VELOCITY, v);
        ALfloat orientation[6];
        To_AL(l.front, orientation);
        To_AL(l.top, orientation + 3);
        alListenerfv(AL_ORIENTATION, orientation);
        // A negative doppler factor is clamped to 0, which turns doppler off.
        alDopplerFactor(std::max(0.0f, l.doppler_factor));
    }

    std::shared_ptr<TAL_Core> core_;
};

class TAL_Primary final : public TPrimary_Buffer {
public:
    // The listener shares the core, so it reaches every buffer of the device.
    explicit TAL_Primary(std::shared_ptr<TAL_Core> core) : listener_(std::move(core)) {}
    // The output format stays the device's own (stereo); the mixer works at 44100 Hz.
    int32_t Set_Format(const TWave_Format&) override { return DS_OK; }
    // Does nothing and reports success.
    int32_t Play(bool) override { return DS_OK; }
    TSound_Listener* Get_Listener() override { return &listener_; }

private:
    TAL_Listener listener_;
};

// A format is supported exactly when Unplayable_Format_Reason gives no reason.
bool Supported(const TBuffer_Desc& desc) { return Unplayable_Format_Reason(desc.format).empty(); }

class TAL_Device final : public TSound_Device {
public:
    explicit TAL_Device(std::shared_ptr<TAL_Core> core) : core_(std::move(core)) {}

    int32_t Create_Sound_Buffer(const TBuffer_Desc& desc, std::unique_ptr<TSound_Buffer>& buffer) override {
        buffer.reset();
        // Primary buffers come only from Create_Primary_Buffer.
        if (desc.dwFlags & DSBCAPS_PRIMARYBUFFER) return DSERR_INVALIDPARAM;
        // The minimum of 4 bytes is one frame of 16-bit stereo.
        if (desc.dwBufferBytes < 4 || desc.dwBufferBytes > 0x0FFFFFFFu) return DSERR_INVALIDPARAM;
        if (!Supported(desc)) return DSERR_BADFORMAT;
        auto store = std::make_shared<TAL_Store>(core_);
        if (!store->id) return DSERR_OUTOFMEMORY;
        auto b = std::make_unique<TAL_Buffer>(core_, desc, std::move(store));
        if (!b->Ok()) return DSERR_OUTOFMEMORY;
        buffer = std::move(b);
        return DS_OK;
    }

    int32_t Duplicate_Sound_Buffer(TSound_Buffer& source, std::unique_ptr<TSound_Buffer>& duplicate) override {
        duplicate.reset();
        // Only buffers made by this kind of device can be duplicated; anything else is an invalid
        // parameter.
        auto* src = dynamic_cast<TAL_Buffer*>(&source);
        if (!src) return DSERR_INVALIDPARAM;
        // The duplicate shares the store, so an Unlock on either one changes what both play.
        auto b = std::make_unique<TAL_Buffer>(core_, src->Desc(), src->Store());
        if (!b->Ok()) return DSERR_OUTOFMEMORY;
        b->Copy_3D_From(*src);
        duplicate = std::move(b);
        return DS_OK;
    }

    int32_t Create_Primary_Buffer(std::unique_ptr<TPrimary_Buffer>& primary) override {
        primary = std::make_unique<TAL_Primary>(core_);
        return DS_OK;
    }

private:
    std::shared_ptr<TAL_Core> core_;
};

class TAL_Mix final : public TSound_Mix {
public:
    TAL_Mix(std::shared_ptr<TAL_Core> core, LPALCRENDERSAMPLESSOFT render) : core_(std::move(core)), render_(render) {}
    void Render(std::span<int16_t> samples) override {
        // OpenAL counts frames, so interleaved stereo is halved: 882 values are 441 frames, 10 ms
        // at 44100 Hz.
        render_(core_->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    std::shared_ptr<TAL_Core> core_;
    LPALCRENDERSAMPLESSOFT render_;
};

// Makes the context on the core's open device current; a loopback device names its output format first.
std::unique_ptr<TSound_Device> Start(std::shared_ptr<TAL_Core> core, std::vector<ALCint> output) {
    // Null when opening the device failed.
    if (!core->device) return nullptr;
    // DirectSound knows no limit on buffers; every instance of every effect holds a source.
    const ALCint attributes[] = {ALC_FREQUENCY, 44100, ALC_MONO_SOURCES, 2048, ALC_STEREO_SOURCES, 64, 0};
    output.insert(output.end(), std::begin(attributes), std::end(attributes));
    core->context = alcCreateContext(core->device, output.data());
    if (!core->context || !alcMakeContextCurrent(core->context)) return nullptr;
    // Gain is ref / (ref + rolloff × (d − ref)), with d clamped between the reference and maximum
    // distances. With rolloff 1 this is the min / distance rule of the interface.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
        core->defer_updates = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
        core->process_updates = reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
    }
    return std::make_unique<TAL_Device>(std::move(core));
}

}  // namespace

std::unique_ptr<TSound_Device> Create_OpenAL_Sound_Device() {
    auto core = std::make_shared<TAL_Core>();
    // A null name asks for the default output. On failure the device stays null and Start returns
    // nullptr.
    core->device = alcOpenDevice(nullptr);
    return Start(std::move(core), {});
}

std::unique_ptr<TSound_Device> Create_OpenAL_Loopback_Device(std::unique_ptr<TSound_Mix>& mix) {
    mix.reset();
    // All three loopback functions are required; without any one of them there is no device.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return nullptr;
    auto core = std::make_shared<TAL_Core>();
    core->device = open(nullptr);
    // Requires 44100 Hz 16-bit stereo, the same format that TAL_Mix::Render writes into.
    if (!core->device || !supported(core->device, 44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) return nullptr;
    auto device = Start(core, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
    // The mix holds the core, so the loopback device stays open for rendering even after the
    // device object is gone.
    if (device) mix = std::make_unique<TAL_Mix>(std::move(core), render);
    return device;
}

}  // namespace platform::audio
