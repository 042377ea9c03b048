#pragma once
// The sound base: owns the one sound device (DXSound) and turns wave files into static buffers,
// plain or 3D, duplicates 3D buffers and creates the primary buffer with its listener.

#include <memory>
#include <string>

#include "platform/audio/sound_device.h"

class TSound_Host;

class TSound_Base {
public:
    explicit TSound_Base(TSound_Host& host) : host_(host) {}

    // Takes the device (nullptr when there is none). Always true.
    bool SoundBase_Init(std::unique_ptr<platform::audio::TSound_Device> device);
    bool SoundBase_Done();

    // A plain static buffer holding the file's samples; buffer stays empty on failure.
    void SoundBase_LoadSound(const std::string& file_name, std::unique_ptr<platform::audio::TSound_Buffer>& buffer);
    // A static 3D buffer and its 3D part; true when a buffer was created.
    bool SoundBase_Load3DSound(const std::string& file_name, std::unique_ptr<platform::audio::TSound_Buffer>& buffer,
                               platform::audio::TSound_3D_Buffer*& buffer_3d);
    bool SoundBase_Duplicate_Buffers(platform::audio::TSound_Buffer* source,
                                     std::unique_ptr<platform::audio::TSound_Buffer>& dest,
                                     platform::audio::TSound_3D_Buffer*& dest_3d);
    void SoundBase_Create_Primary_Buffer(std::unique_ptr<platform::audio::TPrimary_Buffer>& primary,
                                         platform::audio::TSound_Listener*& listener);

    platform::audio::TSound_Device* DXSound() const { return dx_sound_.get(); }

private:
    TSound_Host& host_;
    std::unique_ptr<platform::audio::TSound_Device> dx_sound_;
};
