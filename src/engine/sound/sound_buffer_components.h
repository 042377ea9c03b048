#pragma once
// The device layer's own sound components: TWDirectSoundBasicBuffer loads one RIFF WAVE file into a
// static buffer of the device component's sound device; TWDirectSoundBuffer groups one such buffer
// (SimpleBuffer) or one per entry of a list of wave names. The game plays its sounds through the
// sound list instead; these belong to the device layer's toolkit.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_device.h"

namespace platform::audio {
class TRiff_File;
}

// What the components take from the device component.
class TSound_Component_Host {
public:
    virtual ~TSound_Component_Host() = default;
    virtual platform::audio::TSound_Device* DirectSound() = 0;
    // The folder of the wave files (a game path ending in '\').
    virtual std::string PathWaves() = 0;
    virtual void Log(std::string_view text) = 0;
};

// A sound device that refused a buffer.
class EDirectSound_Error : public std::runtime_error {
public:
    EDirectSound_Error(const std::string& what, int32_t code) : std::runtime_error(what), code_(code) {}
    int32_t Code() const { return code_; }

private:
    int32_t code_;
};

class TWDirectSoundBasicBuffer {
public:
    TWDirectSoundBasicBuffer();
    ~TWDirectSoundBasicBuffer();

    // Loads the wave; active when it was found, read and put into a buffer. Throws EDirectSound_Error
    // when the device refuses the buffer.
    void Start(TSound_Component_Host& directx, const std::string& wave_name);
    void Stop();

    bool Active() const { return active_; }
    const platform::audio::TWave_Format& Wave_Format() const { return format_; }
    uint32_t Data_Size() const { return data_size_; }
    uint64_t Data_Start() const { return data_start_; }
    uint32_t Sample_Frames() const { return frames_; }
    platform::audio::TSound_Buffer* Buffer() const { return buffer_.get(); }

    // Reads the RIFF header and finds the format and the samples; false when the file is refused.
    bool ReadWaveHeader(platform::audio::TRiff_File* stream);

private:
    void CreateBuffer(TSound_Component_Host& directx);
    bool FillBuffer(platform::audio::TRiff_File& stream);

    bool active_ = false;
    std::string wave_name_;
    platform::audio::TWave_Format format_;
    uint32_t data_size_ = 0;
    uint64_t data_start_ = 0;
    uint32_t frames_ = 0;
    std::unique_ptr<platform::audio::TSound_Buffer> buffer_;
};

class TWDirectSoundBuffer {
public:
    TWDirectSoundBuffer();
    ~TWDirectSoundBuffer();

    void Start(TSound_Component_Host& directx);
    void Stop();

    bool Active() const { return active_; }
    bool SimpleBuffer = true;
    std::string SimpleWave;
    const std::vector<std::string>& Waves() const { return waves_; }
    void Set_Waves(const std::vector<std::string>& waves) { waves_ = waves; }

    TWDirectSoundBasicBuffer& Simple() { return simple_; }
    // The buffers of Waves while started without SimpleBuffer.
    const std::vector<std::unique_ptr<TWDirectSoundBasicBuffer>>& Buffers() const { return buffers_; }

private:
    bool active_ = false;
    std::vector<std::string> waves_;
    TWDirectSoundBasicBuffer simple_;
    std::vector<std::unique_ptr<TWDirectSoundBasicBuffer>> buffers_;
};
