#pragma once
// A DirectSound-like sound device: static secondary buffers (plain or 3D) filled through Lock and
// Unlock, duplicates that share one sample store, the primary buffer and its 3D listener. 3D values
// are in the game's left-handed coordinates. 3D settings made with Apply::Deferred take effect
// together at the listener's Commit_Deferred_Settings.
//
// Kept from DirectSound: Play of a playing buffer keeps it playing and only takes the new looping
// flag; Stop keeps the play position (the next Play continues from there); a buffer that played
// through starts from the beginning; a plain buffer, or a 3D buffer in Disable mode, plays
// unprocessed at the listener; attenuation is min / distance between the minimum and maximum
// distance (1 inside the minimum, min / max beyond the maximum, silence beyond it with
// DSBCAPS_MUTE3DATMAXDISTANCE).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/math/d3d_types.h"

namespace platform::audio {

// Results (HRESULT-like; 0 is success).
constexpr int32_t DS_OK = 0;
constexpr int32_t DSERR_INVALIDPARAM = static_cast<int32_t>(0x80070057u);  // E_INVALIDARG
constexpr int32_t DSERR_BADFORMAT = static_cast<int32_t>(0x88780064u);
constexpr int32_t DSERR_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);
constexpr int32_t DSERR_GENERIC = static_cast<int32_t>(0x80004005u);

// Buffer flags.
constexpr uint32_t DSBCAPS_PRIMARYBUFFER = 0x1;
constexpr uint32_t DSBCAPS_STATIC = 0x2;
constexpr uint32_t DSBCAPS_CTRL3D = 0x10;
constexpr uint32_t DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr uint32_t DSBCAPS_CTRLPAN = 0x40;
constexpr uint32_t DSBCAPS_CTRLVOLUME = 0x80;
constexpr uint32_t DSBCAPS_MUTE3DATMAXDISTANCE = 0x20000;

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// The 18-byte wave format record of a WAVE file.
struct TWave_Format {
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
    uint16_t cbSize = 0;
};

// The sample rates a buffer may have.
constexpr uint32_t Min_Sample_Rate = 100;
constexpr uint32_t Max_Sample_Rate = 200000;

// Why a buffer of this format cannot be played, in words ("its samples are in format 2 (Microsoft
// ADPCM), not plain PCM"); empty when it can: PCM, mono or stereo, 8 or 16 bits, a rate in range
// and a block size that fits. The device refuses the others with DSERR_BADFORMAT.
std::string Unplayable_Format_Reason(const TWave_Format& format);

struct TBuffer_Desc {
    uint32_t dwFlags = 0;
    uint32_t dwBufferBytes = 0;
    TWave_Format format;
};

enum class T3D_Mode { Normal = 0, Head_Relative = 1, Disable = 2 };
enum class Apply { Immediate, Deferred };

// The 3D part of a buffer created with DSBCAPS_CTRL3D.
class TSound_3D_Buffer {
public:
    virtual ~TSound_3D_Buffer() = default;
    virtual void Set_Mode(T3D_Mode mode, Apply when) = 0;
    // The mode last set, deferred or not.
    virtual T3D_Mode Get_Mode() const = 0;
    virtual void Set_Position(const TD3DVector& position, Apply when) = 0;
    virtual void Set_Velocity(const TD3DVector& velocity, Apply when) = 0;
    virtual void Set_Min_Distance(float distance, Apply when) = 0;
    virtual void Set_Max_Distance(float distance, Apply when) = 0;
};

// A secondary buffer.
class TSound_Buffer {
public:
    virtual ~TSound_Buffer() = default;
    // The whole buffer for writing; the samples take effect at Unlock.
    virtual std::span<uint8_t> Lock() = 0;
    virtual int32_t Unlock() = 0;
    virtual int32_t Play(bool looping) = 0;
    virtual int32_t Stop() = 0;
    virtual bool Is_Playing() const = 0;
    // The 3D part, owned by the buffer; nullptr for a plain buffer.
    virtual TSound_3D_Buffer* Get_3D() = 0;
};

struct TListener_Params {
    TD3DVector position;
    TD3DVector velocity;
    TD3DVector front{0, 0, 1};
    TD3DVector top{0, 1, 0};
    float distance_factor = 1.0f;
    float rolloff_factor = 1.0f;
    float doppler_factor = 1.0f;
};

class TSound_Listener {
public:
    virtual ~TSound_Listener() = default;
    virtual void Set_All_Parameters(const TListener_Params& params, Apply when) = 0;
    // Applies every deferred setting of the listener and of the device's 3D buffers at once.
    virtual void Commit_Deferred_Settings() = 0;
};

// The primary buffer: its format and its listener.
class TPrimary_Buffer {
public:
    virtual ~TPrimary_Buffer() = default;
    virtual int32_t Set_Format(const TWave_Format& format) = 0;
    virtual int32_t Play(bool looping) = 0;
    virtual TSound_Listener* Get_Listener() = 0;
};

class TSound_Device {
public:
    virtual ~TSound_Device() = default;
    virtual int32_t Create_Sound_Buffer(const TBuffer_Desc& desc, std::unique_ptr<TSound_Buffer>& buffer) = 0;
    // A buffer sharing the source's samples, with its own play position and 3D settings.
    virtual int32_t Duplicate_Sound_Buffer(TSound_Buffer& source, std::unique_ptr<TSound_Buffer>& duplicate) = 0;
    virtual int32_t Create_Primary_Buffer(std::unique_ptr<TPrimary_Buffer>& primary) = 0;
};

// The device on OpenAL Soft's default output; nullptr when there is none. Buffers and the primary
// buffer may outlive the device object.
std::unique_ptr<TSound_Device> Create_OpenAL_Sound_Device();

// The output of a loopback device: it mixes only when asked.
class TSound_Mix {
public:
    virtual ~TSound_Mix() = default;
    // Mixes the next frames into samples: 16-bit stereo at 44100 Hz, left and right in turn.
    virtual void Render(std::span<int16_t> samples) = 0;
};

// The same device on OpenAL Soft's loopback output (ALC_SOFT_loopback), for tests: what it plays
// comes out of mix, so much at a time, whatever the clock says. nullptr when OpenAL offers none.
std::unique_ptr<TSound_Device> Create_OpenAL_Loopback_Device(std::unique_ptr<TSound_Mix>& mix);

}  // namespace platform::audio
