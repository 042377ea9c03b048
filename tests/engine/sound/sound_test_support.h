/*
 * Test doubles for the sound code. The wave helpers join little-endian fields into RIFF chunks.
 * Fake_Host answers every setting from a public field and records what it is asked to log, show or
 * note. Fake_Device makes Fake_Buffers that share one Device_Record, so a test reads one ordered
 * list of calls for every buffer. That list sits beside the listener state set through the primary
 * buffer. Fake_Music keeps its calls in a Shared block the test holds after the device is handed
 * over.
 */
#pragma once
// Test doubles of the sound code: wave file bytes, a host with settable options and recorded log and
// error lists, a sound device that records what is done to its buffers, and a music device.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/sound_host.h"
#include "platform/audio/music_device.h"
#include "platform/audio/sound_device.h"

namespace sound_test {

// Little-endian: 0x1234 gives the bytes 0x34, 0x12.
inline std::string U16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
inline std::string U32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// Chunk layout is id, 32-bit size, data, then one pad byte when the size is odd; the size does not
// count the pad. Three data bytes make a 12-byte chunk.
inline std::string Chunk(const std::string& id, const std::string& data) {
    std::string s = id + U32(static_cast<uint32_t>(data.size())) + data;
    if (data.size() & 1) s += '\0';
    return s;
}
// The RIFF size counts the 4-byte form and the chunks, but not the 8-byte "RIFF" and size header.
inline std::string Riff(const std::string& form, const std::string& chunks) {
    return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + form + chunks;
}
// Block align is channels * bits / 8 and the byte rate is rate * align. Mono 8-bit at 22050 gives
// align 1 and 22050 bytes per second.
inline std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
}
// A PCM wave of the given sample bytes.
inline std::string Pcm_Wave(const std::string& samples, uint16_t channels = 1, uint32_t rate = 22050,
                            uint16_t bits = 8) {
    return Riff("WAVE", Chunk("fmt ", Fmt(1, channels, rate, bits)) + Chunk("data", samples));
}
// The samples are copied in host byte order, so they are little-endian only on a little-endian
// machine.
inline std::string Samples_16(const std::vector<int16_t>& s) {
    std::string bytes(s.size() * 2, '\0');
    std::memcpy(bytes.data(), s.data(), bytes.size());
    return bytes;
}

class Fake_Host : public TSound_Host {
public:
    bool play_sounds = true;
    bool play_music = true;
    int sound_level = 10;
    int music_level = 6;
    std::string sounds_folder;    // Get_Sound_File gives sounds_folder + name
    std::string music_folder;
    std::string campaign_folder;
    std::string sound_effects_filename = "SoundEffects.txt";
    std::vector<std::string> log;
    std::vector<std::string> sound_files_asked;
    struct Error_List {
        std::vector<std::string> lines;
        std::string title, subtitle;
    };
    std::vector<Error_List> error_lists;
    std::vector<std::string> missing;  // "<kind> <path>" of each file noted as missing

    bool Play_Sounds() const override { return play_sounds; }
    bool Play_Music() const override { return play_music; }
    int Sound_Volume_Level() const override { return sound_level; }
    int Music_Volume_Level() const override { return music_level; }
    std::string Get_Sound_File(const std::string& name) const override {
        // The cast lets a const override record the request.
        const_cast<Fake_Host*>(this)->sound_files_asked.push_back(name);
        return sounds_folder + name;
    }
    std::string Get_Music_File(const std::string& name) const override { return music_folder + name; }
    std::string Get_Campaign_File(const std::string& name) const override { return campaign_folder + name; }
    std::string Sound_Effects_Filename() const override { return sound_effects_filename; }
    void Write_Log(std::string_view text) override { log.emplace_back(text); }
    void Display_Error_List(const std::vector<std::string>& lines, const std::string& title,
                            const std::string& subtitle) override {
        error_lists.push_back({lines, title, subtitle});
    }
    void Note_Missing_File(const std::string& path, const std::string& kind) override {
        missing.push_back(kind + " " + path);
    }
};

// What a recording device's buffers were told, one line per call: "<id> play", "<id> play loop",
// "<id> stop", "<id> mode normal", "<id> pos x y z", "<id> min d", "<id> max d".
struct Device_Record {
    std::vector<std::string> calls;
    // Ids count up from 1 across created and duplicated buffers alike, so "1 play" names the first
    // buffer made.
    int next_id = 1;
    // Counts Commit_Deferred_Settings calls, so a test can check that a listener update commits
    // once.
    int commits = 0;
    // The last parameters given to the listener, replaced whole on each call.
    platform::audio::TListener_Params listener;
};

class Fake_Buffer : public platform::audio::TSound_Buffer, public platform::audio::TSound_3D_Buffer {
public:
    // The id is read from the shared record and the counter advanced in one step, so ids follow
    // creation order.
    Fake_Buffer(std::shared_ptr<Device_Record> record, const platform::audio::TBuffer_Desc& desc)
        : record_(std::move(record)), desc_(desc), id_(record_->next_id++) {}
    int Id() const { return id_; }
    const platform::audio::TBuffer_Desc& Desc() const { return desc_; }
    std::vector<uint8_t> bytes;
    bool playing = false;
    bool looping = false;
    platform::audio::T3D_Mode mode = platform::audio::T3D_Mode::Normal;

    // Each lock gives a fresh zero-filled block of the buffer's size, replacing what an earlier
    // lock held.
    std::span<uint8_t> Lock() override {
        bytes.assign(desc_.dwBufferBytes, 0);
        return bytes;
    }
    int32_t Unlock() override { return platform::audio::DS_OK; }
    int32_t Play(bool loop) override {
        playing = true;
        looping = loop;
        Add(loop ? "play loop" : "play");
        return 0;
    }
    int32_t Stop() override {
        playing = false;
        Add("stop");
        return 0;
    }
    bool Is_Playing() const override { return playing; }
    // Only buffers created with the 3D flag expose a 3D interface; plain ones give null.
    TSound_3D_Buffer* Get_3D() override {
        return (desc_.dwFlags & platform::audio::DSBCAPS_CTRL3D) ? this : nullptr;
    }
    void Set_Mode(platform::audio::T3D_Mode m, platform::audio::Apply) override {
        mode = m;
        Add(m == platform::audio::T3D_Mode::Disable ? "mode disable" : "mode normal");
    }
    platform::audio::T3D_Mode Get_Mode() const override { return mode; }
    void Set_Position(const TD3DVector& p, platform::audio::Apply) override {
        Add("pos " + Num(p.x) + " " + Num(p.y) + " " + Num(p.z));
    }
    void Set_Velocity(const TD3DVector&, platform::audio::Apply) override {}
    void Set_Min_Distance(float d, platform::audio::Apply) override { Add("min " + Num(d)); }
    void Set_Max_Distance(float d, platform::audio::Apply) override { Add("max " + Num(d)); }

private:
    // %g prints whole numbers without a fraction, so a distance of 10 appears as "10" and 5.5 as
    // "5.5".
    static std::string Num(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
    void Add(const std::string& what) { record_->calls.push_back(std::to_string(id_) + " " + what); }
    std::shared_ptr<Device_Record> record_;
    platform::audio::TBuffer_Desc desc_;
    int id_;
};

class Fake_Listener : public platform::audio::TSound_Listener {
public:
    explicit Fake_Listener(std::shared_ptr<Device_Record> record) : record_(std::move(record)) {}
    void Set_All_Parameters(const platform::audio::TListener_Params& p, platform::audio::Apply) override {
        record_->listener = p;
    }
    void Commit_Deferred_Settings() override { ++record_->commits; }

private:
    std::shared_ptr<Device_Record> record_;
};

class Fake_Primary : public platform::audio::TPrimary_Buffer {
public:
    explicit Fake_Primary(std::shared_ptr<Device_Record> record) : listener_(std::move(record)) {}
    int32_t Set_Format(const platform::audio::TWave_Format&) override { return 0; }
    int32_t Play(bool) override { return 0; }
    platform::audio::TSound_Listener* Get_Listener() override { return &listener_; }

private:
    Fake_Listener listener_;
};

class Fake_Device : public platform::audio::TSound_Device {
public:
    std::shared_ptr<Device_Record> record = std::make_shared<Device_Record>();
    std::vector<Fake_Buffer*> buffers;  // every buffer made, in order (not owned)
    bool refuse_duplicates = false;
    int32_t refuse_buffers = 0;  // the answer to every Create_Sound_Buffer when not 0

    int32_t Create_Sound_Buffer(const platform::audio::TBuffer_Desc& desc,
                                std::unique_ptr<platform::audio::TSound_Buffer>& buffer) override {
        // A nonzero refuse_buffers fails every creation with that code and makes no buffer.
        if (refuse_buffers != 0) return refuse_buffers;
        auto b = std::make_unique<Fake_Buffer>(record, desc);
        buffers.push_back(b.get());
        buffer = std::move(b);
        return 0;
    }
    int32_t Duplicate_Sound_Buffer(platform::audio::TSound_Buffer& source,
                                   std::unique_ptr<platform::audio::TSound_Buffer>& duplicate) override {
        if (refuse_duplicates) return platform::audio::DSERR_GENERIC;
        // The duplicate copies the source's description, so it has the same size and flags. The
        // cast holds because this device makes only Fake_Buffer objects.
        auto b = std::make_unique<Fake_Buffer>(record, static_cast<Fake_Buffer&>(source).Desc());
        buffers.push_back(b.get());
        duplicate = std::move(b);
        return 0;
    }
    int32_t Create_Primary_Buffer(std::unique_ptr<platform::audio::TPrimary_Buffer>& primary) override {
        primary = std::make_unique<Fake_Primary>(record);
        return 0;
    }
};

// A music device that records its calls: "open <path>", "play <id>", "play <id> from start",
// "close <id>", "volume <id> <level>".
class Fake_Music : public platform::audio::TMusic_Device {
public:
    struct Shared {
        std::vector<std::string> calls;
        uint32_t last_id = 0;
        uint32_t open_id = 0;
        std::string unplayable;  // a path whose file the device cannot open (a damaged piece)
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    // Ids count up from 1 with each successful open. A failed open is still recorded, but leaves
    // device at 0 and does not use up an id.
    uint32_t Open(const std::string& path, uint32_t& device) override {
        shared->calls.push_back("open " + path);
        device = 0;
        if (!shared->unplayable.empty() && path == shared->unplayable) return platform::audio::MUSIC_ERR_CANNOT_LOAD;
        device = shared->open_id = ++shared->last_id;
        return 0;
    }
    uint32_t Play(uint32_t device, bool from_start) override {
        shared->calls.push_back("play " + std::to_string(device) + (from_start ? " from start" : ""));
        // Play fails unless the id is the one currently open and not 0.
        return device == shared->open_id && device != 0 ? 0 : platform::audio::MUSIC_ERR_INVALID_DEVICE_ID;
    }
    uint32_t Close(uint32_t device) override {
        shared->calls.push_back("close " + std::to_string(device));
        // Closing an id other than the open one records the call but leaves the open id alone.
        if (device == shared->open_id) shared->open_id = 0;
        return 0;
    }
    uint32_t Set_Volume(uint32_t device, int level) override {
        shared->calls.push_back("volume " + std::to_string(device) + " " + std::to_string(level));
        return 0;
    }
};

}  // namespace sound_test
