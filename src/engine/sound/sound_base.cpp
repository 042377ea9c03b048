/*
 * Loads wave files into sound device buffers through the wave file functions and the owned
 * TSound_Device. Each load opens the file, checks its format, reads the data chunk header for the
 * size, and creates a static buffer of that size. It then locks the buffer, copies the samples in
 * and unlocks it. Failures are written to the host's log and are never thrown. The 3D load logs
 * each step with its result code, and retries with only DSBCAPS_CTRL3D when creation returns
 * DSERR_INVALIDPARAM.
 */
#include "engine/sound/sound_base.h"

#include "engine/sound/sound_host.h"
#include "engine/sound/wave_file.h"
#include "platform/sys/text.h"

using namespace platform::audio;

namespace {

constexpr uint32_t Plain_Flags = DSBCAPS_STATIC | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;            // C2
constexpr uint32_t Flags_3D = DSBCAPS_STATIC | DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE;        // 20012
constexpr uint32_t Flags_3D_Retry = DSBCAPS_CTRL3D;                                                 // 10

// The code is cast to unsigned, so a negative error code prints as its unsigned value without a
// minus sign.
std::string Hr_Text(int32_t hr) { return "  hr = " + platform::Int_To_Str(static_cast<uint32_t>(hr)); }

// This gives a text for the creation refusals the log can explain; any other code is shown as an
// unsigned number.
std::string Refusal_Text(int32_t hr) {
    switch (hr) {
        case DSERR_BADFORMAT: return "its format is not one it plays";
        case DSERR_OUTOFMEMORY: return "it is out of memory";
        case DSERR_INVALIDPARAM: return "the wave holds too few or too many samples";
        default: return "error " + platform::Int_To_Str(static_cast<uint32_t>(hr));
    }
}

// Opens File_Name and reads its format; true when the device can play it. Otherwise the log says
// which file and why, and the handle is closed.
bool Open_Playable_Wave(TSound_Host& host, const std::string& file_name, TWave_Handle& handle,
                        TWave_Format_Ptr& format, TChunk_Info& riff) {
    // A nonzero result from WaveOpenFile is an open error, which Wave_Error_Text puts into words.
    if (const int32_t r = WaveOpenFile(file_name, handle, format, riff); r != 0) {
        host.Write_Log("Sound file " + file_name + " not loaded: " + Wave_Error_Text(r));
        return false;
    }
    // An empty reason means the device can play the format.
    if (const std::string reason = Unplayable_Format_Reason(format->format); !reason.empty()) {
        host.Write_Log("Sound file " + file_name + " not loaded: " + reason);
        WaveCloseReadFile(handle, format);
        return false;
    }
    return true;
}

void Log_Refused_Buffer(TSound_Host& host, const std::string& file_name, int32_t hr) {
    host.Write_Log("Sound file " + file_name + " not loaded: the sound device refused it, " + Refusal_Text(hr));
}

}  // namespace

bool TSound_Base::SoundBase_Init(std::unique_ptr<TSound_Device> device) {
    // Any earlier device is destroyed when it is replaced.
    dx_sound_ = std::move(device);
    return true;
}

bool TSound_Base::SoundBase_Done() {
    dx_sound_.reset();
    return true;
}

void TSound_Base::SoundBase_LoadSound(const std::string& file_name, std::unique_ptr<TSound_Buffer>& buffer) {
    TWave_Handle handle;
    TWave_Format_Ptr format;
    TChunk_Info riff, data;
    // Without a device, or when the file cannot be opened, buffer is left as it was.
    if (dx_sound_ && Open_Playable_Wave(host_, file_name, handle, format, riff)) {
        WaveStartDataRead(handle, data, riff);
        // The buffer is sized to the data chunk's byte count.
        TBuffer_Desc desc{Plain_Flags, data.cksize, format->format};
        buffer.reset();
        // Failure is judged by whether a buffer came back, not by hr; hr only names the reason in
        // the log.
        if (const int32_t hr = dx_sound_->Create_Sound_Buffer(desc, buffer); !buffer)
            Log_Refused_Buffer(host_, file_name, hr);
        if (buffer) {
            auto part = buffer->Lock();
            uint32_t read = 0;
            // This fills the locked part from the data chunk, up to the part's size.
            WaveReadFile(handle, static_cast<uint32_t>(part.size()), part.data(), data, read);
            buffer->Unlock();
        }
    }
    WaveCloseReadFile(handle, format);
}

bool TSound_Base::SoundBase_Load3DSound(const std::string& file_name, std::unique_ptr<TSound_Buffer>& buffer,
                                        TSound_3D_Buffer*& buffer_3d) {
    // Each step writes its name and then its result code, so the log shows where a load stopped.
    host_.Write_Log("*** SoundBase_Load3DSound - Start ***");
    bool result = false;
    if (dx_sound_) {
        TWave_Handle handle;
        TWave_Format_Ptr format;
        TChunk_Info riff, data;
        host_.Write_Log("WaveOpenFile - " + file_name);
        if (Open_Playable_Wave(host_, file_name, handle, format, riff)) {
            host_.Write_Log("WaveStartDataRead");
            WaveStartDataRead(handle, data, riff);
            host_.Write_Log("FillMemory");
            TBuffer_Desc desc{Flags_3D, data.cksize, format->format};
            host_.Write_Log("DXSound.CreateSoundBuffer");
            buffer.reset();
            int32_t hr = dx_sound_->Create_Sound_Buffer(desc, buffer);
            host_.Write_Log(Hr_Text(hr));
            // Only DSERR_INVALIDPARAM triggers the retry, and the retry keeps just DSBCAPS_CTRL3D;
            // any other failure goes straight to the refusal log.
            if (hr == DSERR_INVALIDPARAM) {
                host_.Write_Log("** Invalid Param **");
                host_.Write_Log("Create buffer again without DSBCAPS_MUTE3DATMAXDISTANCE");
                desc.dwFlags = Flags_3D_Retry;
                host_.Write_Log("DXSound.CreateSoundBuffer");
                hr = dx_sound_->Create_Sound_Buffer(desc, buffer);
                host_.Write_Log(Hr_Text(hr));
            }
            if (!buffer) Log_Refused_Buffer(host_, file_name, hr);
            if (buffer) {
                host_.Write_Log("Buffer.Lock");
                auto part = buffer->Lock();
                // Lock gives back no code, so DS_OK is logged in its place.
                host_.Write_Log(Hr_Text(DS_OK));
                host_.Write_Log("WaveReadFile");
                uint32_t read = 0;
                host_.Write_Log(Hr_Text(WaveReadFile(handle, static_cast<uint32_t>(part.size()), part.data(), data, read)));
                host_.Write_Log("Buffer.Unlock");
                host_.Write_Log(Hr_Text(buffer->Unlock()));
                host_.Write_Log("WaveCloseReadFile");
                host_.Write_Log(Hr_Text(WaveCloseReadFile(handle, format)));
                host_.Write_Log("Buffer.QueryInterface");
                // The 3D part may be null, which the log shows as DSERR_INVALIDPARAM, yet the load
                // still returns true because a buffer exists.
                buffer_3d = buffer->Get_3D();
                host_.Write_Log(Hr_Text(buffer_3d ? DS_OK : DSERR_INVALIDPARAM));
                result = true;
            }
        }
        WaveCloseReadFile(handle, format);
    }
    host_.Write_Log("*** SoundBase_Load3DSound - End ***");
    return result;
}

bool TSound_Base::SoundBase_Duplicate_Buffers(TSound_Buffer* source, std::unique_ptr<TSound_Buffer>& dest,
                                              TSound_3D_Buffer*& dest_3d) {
    // The result is false without a device or a source, and then dest and dest_3d are left
    // untouched.
    if (!dx_sound_ || !source) return false;
    // Both outputs are cleared first, so a failed duplicate leaves no earlier buffer in them.
    dest.reset();
    dest_3d = nullptr;
    const bool ok = dx_sound_->Duplicate_Sound_Buffer(*source, dest) == DS_OK;
    // The 3D part is taken whenever a buffer came back, even if the result was not DS_OK.
    if (dest) dest_3d = dest->Get_3D();
    return ok;
}

void TSound_Base::SoundBase_Create_Primary_Buffer(std::unique_ptr<TPrimary_Buffer>& primary,
                                                  TSound_Listener*& listener) {
    if (!dx_sound_) return;
    dx_sound_->Create_Primary_Buffer(primary);
    if (!primary) return;
    // The primary format is PCM, one channel, 44100 Hz at 16 bits: a 2-byte block, so 44100 × 2 =
    // 88200 bytes a second.
    TWave_Format format{WAVE_FORMAT_PCM, 1, 44100, 88200, 2, 16, 0};
    primary->Set_Format(format);
    // The listener is set only when a primary buffer was created; otherwise it keeps its old
    // value.
    listener = primary->Get_Listener();
}
