/*
 * Plays component sounds from wave files. A basic buffer parses the RIFF WAVE header itself,
 * creates one static device buffer sized to the data chunk, and fills it with one lock. The outer
 * buffer starts either its one embedded basic buffer with SimpleWave, or one new basic buffer per
 * name in its wave list. Active flags make a repeated Start or Stop return early. A missing file
 * or a bad header leaves a buffer inactive without an error, while a missing device or a refused
 * buffer throws EDirectSound_Error.
 */
#include "engine/sound/sound_buffer_components.h"

#include <algorithm>

#include "platform/audio/riff_file.h"
#include "platform/sys/paths.h"
#include "platform/sys/little_endian.h"

using namespace platform::audio;

namespace {


// Component buffers add frequency control to the pan and volume controls.
constexpr uint32_t Component_Flags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;

}  // namespace

TWDirectSoundBasicBuffer::TWDirectSoundBasicBuffer() = default;
TWDirectSoundBasicBuffer::~TWDirectSoundBasicBuffer() = default;

bool TWDirectSoundBasicBuffer::ReadWaveHeader(TRiff_File* stream) {
    // All results are reset first, so a failed read leaves no values from an earlier file.
    format_ = TWave_Format{};
    data_size_ = 0;
    data_start_ = 0;
    frames_ = 0;
    if (!stream || stream->Size() == 0) return false;
    stream->Seek(0);
    uint8_t header[12];
    if (stream->Read(header, sizeof header) != sizeof header) return false;
    // The RIFF size field must equal the stream size minus the 8 header bytes exactly, and the
    // form type must be WAVE.
    if (platform::Get_LE32(header) != FOURCC_RIFF || platform::Get_LE32(header + 4) != stream->Size() - 8 ||
        platform::Get_LE32(header + 8) != Make_FourCC('W', 'A', 'V', 'E'))
        return false;

    bool have_format = false;
    bool have_data = false;
    // The walk ends at the "data" chunk or at the end of the file.
    while (stream->Remaining() >= 8) {
        uint8_t chunk[8];
        stream->Read(chunk, sizeof chunk);
        const FOURCC id = platform::Get_LE32(chunk);
        const uint32_t size = platform::Get_LE32(chunk + 4);
        const uint64_t next = stream->Position() + size;
        // The data chunk leaves the stream at its first sample. For example, a chunk that claims
        // 1000 bytes with only 600 left gives data_size_ 600.
        if (id == Make_FourCC('d', 'a', 't', 'a')) {
            // Only the samples the file holds.
            data_size_ = static_cast<uint32_t>(std::min<uint64_t>(size, stream->Remaining()));
            data_start_ = stream->Position();
            have_data = true;
            break;
        }
        // Only the first fmt chunk counts, and at most 18 bytes of it are read. Fields a shorter
        // chunk lacks stay zero, so a 16-byte chunk gives cbSize 0.
        if (id == Make_FourCC('f', 'm', 't', ' ') && !have_format) {
            uint8_t f[18] = {};
            const size_t wanted = std::min<uint32_t>(size, 18);
            if (stream->Read(f, wanted) != wanted) return false;
            format_ = TWave_Format{platform::Get_LE16(f),      platform::Get_LE16(f + 2),  platform::Get_LE32(f + 4), platform::Get_LE32(f + 8),
                                   platform::Get_LE16(f + 12), platform::Get_LE16(f + 14), platform::Get_LE16(f + 16)};
            have_format = true;
        }
        // A failed seek to the next chunk ends the walk, which then fails because no data chunk
        // was reached.
        if (!stream->Seek(next)) break;
    }
    // Only PCM with both chunks present is accepted.
    if (!have_data || !have_format || format_.wFormatTag != WAVE_FORMAT_PCM) return false;
    // Bytes per frame come from the average rate: 88200 / 44100 gives 2. A zero sample rate, or a
    // quotient of 0, rejects the file.
    const uint32_t bytes_per_frame = format_.nSamplesPerSec ? format_.nAvgBytesPerSec / format_.nSamplesPerSec : 0;
    if (bytes_per_frame == 0) return false;
    // A partial last frame is dropped: 1001 bytes at 2 a frame give 500 frames.
    frames_ = data_size_ / bytes_per_frame;
    return true;
}

void TWDirectSoundBasicBuffer::CreateBuffer(TSound_Component_Host& directx) {
    TSound_Device* device = directx.DirectSound();
    // Without a device this throws rather than returning, so Start stops at this point.
    if (!device) throw EDirectSound_Error("DirectSound error", DSERR_GENERIC);
    const TBuffer_Desc desc{Component_Flags, data_size_, format_};
    const int32_t hr = device->Create_Sound_Buffer(desc, buffer_);
    // A buffer that came back without DS_OK is dropped too, so buffer_ is null after any failure.
    if (hr != DS_OK || !buffer_) {
        buffer_.reset();
        throw EDirectSound_Error("DirectSound error", hr);
    }
}

bool TWDirectSoundBasicBuffer::FillBuffer(TRiff_File& stream) {
    auto part = buffer_->Lock();
    // Consumed counts the data bytes read since data_start_, and left is clamped at 0 when the
    // stream is past the data.
    const uint64_t consumed = stream.Position() - data_start_;
    const uint64_t left = data_size_ > consumed ? data_size_ - consumed : 0;
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, part.size()));
    const size_t read = stream.Read(part.data(), wanted);
    const bool unlocked = buffer_->Unlock() == DS_OK;
    // This is true only when the whole locked part was filled and the unlock succeeded.
    return read == part.size() && unlocked;
}

void TWDirectSoundBasicBuffer::Start(TSound_Component_Host& directx, const std::string& wave_name) {
    // The name is stored even while the buffer is active, but a new name only takes effect after
    // Stop.
    wave_name_ = wave_name;
    if (active_) return;
    directx.Log("TDirectSoundBasicBuffer.Start");
    const std::string path = directx.PathWaves() + wave_name;
    // A missing file or a bad header returns quietly with the buffer inactive; only CreateBuffer
    // throws.
    if (!platform::File_Exists(path)) return;
    auto stream = TRiff_File::Open(platform::Resolve_Path(path));
    if (!stream || !ReadWaveHeader(stream.get())) return;
    CreateBuffer(directx);
    stream->Seek(data_start_);
    active_ = FillBuffer(*stream);
    // A short fill drops the buffer, leaving it inactive.
    if (!active_) buffer_.reset();
}

void TWDirectSoundBasicBuffer::Stop() {
    if (!active_) return;
    active_ = false;
    buffer_.reset();
}

TWDirectSoundBuffer::TWDirectSoundBuffer() = default;

// The destructor stops the buffer, so the inner buffers are released with the object.
TWDirectSoundBuffer::~TWDirectSoundBuffer() { Stop(); }

void TWDirectSoundBuffer::Start(TSound_Component_Host& directx) {
    if (active_) return;
    directx.Log("TDirectSoundBuffer.Start");
    // SimpleBuffer selects the embedded basic buffer for SimpleWave. Otherwise one new basic
    // buffer per name in waves_ is started, in order.
    if (SimpleBuffer) {
        simple_.Start(directx, SimpleWave);
    } else {
        for (const std::string& wave : waves_) {
            buffers_.push_back(std::make_unique<TWDirectSoundBasicBuffer>());
            buffers_.back()->Start(directx, wave);
        }
    }
    // The outer buffer is marked active even when some or all inner buffers failed, so a later
    // Start does not retry them until Stop clears the list.
    active_ = true;
}

void TWDirectSoundBuffer::Stop() {
    if (!active_) return;
    active_ = false;
    // A non-empty list means the wave-list path was used; otherwise the simple buffer is stopped,
    // which does nothing if it never became active.
    if (!buffers_.empty()) {
        for (auto& b : buffers_) b->Stop();
        buffers_.clear();
    } else {
        simple_.Stop();
    }
}
