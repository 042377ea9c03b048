/*
 * Runs seven waves that TSound_Base must refuse, each with its expected reason, through both the
 * plain and the 3D load. Each load must give no buffer and one log line "Sound file <path> not
 * loaded: <reason>", and no refused wave may reach the fake device. A playable wave the device
 * refuses is then logged the same way, and it loads once the refusal is cleared.
 */
#include "engine/sound/sound_base.h"

#include <gtest/gtest.h>

#include "sound_test_support.h"
#include "support/temp_folder.h"

using namespace sound_test;

namespace {

struct Refused_Wave {
    const char* file;
    std::string bytes;  // nothing written when empty
    const char* reason;
};

// The log line that names File, or "".
std::string Line_Naming(const std::vector<std::string>& log, const std::string& file) {
    // Returns the first line holding both the path and "not loaded", so other log lines never
    // match.
    for (const std::string& line : log)
        if (line.find(file) != std::string::npos && line.find("not loaded") != std::string::npos) return line;
    return "";
}

}  // namespace

TEST(Sound_Base, A_Wave_That_Cannot_Play_Is_Logged_With_Its_Name_And_Why_On_Both_Loads) {
    const std::string samples(64, '\x10');
    const Refused_Wave waves[] = {
        {"Adpcm.wav", Riff("WAVE", Chunk("fmt ", Fmt(2, 1, 22050, 4) + U16(2) + "ab") + Chunk("data", samples)),
         "its samples are in format 2 (Microsoft ADPCM), not plain PCM"},
        {"Silent.wav", Riff("WAVE", Chunk("fmt ", Fmt(1, 0, 22050, 8)) + Chunk("data", samples)), "it has no channels"},
        {"Still.wav", Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 0, 8)) + Chunk("data", samples)), "its sample rate is 0"},
        {"Deep.wav", Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 22050, 24)) + Chunk("data", samples)),
         "it has 24 bits per sample (only 8 and 16 play)"},
        {"Surround.wav", Riff("WAVE", Chunk("fmt ", Fmt(1, 6, 22050, 16)) + Chunk("data", samples)),
         "it has 6 channels (only mono and stereo play)"},
        {"Picture.wav", "BM not a sound at all", "it is not a WAVE file"},
        {"Gone.wav", "", "the file cannot be opened"},
    };
    test_support::Temp_Folder folder;
    Fake_Host host;
    TSound_Base base{host};
    auto device = std::make_unique<Fake_Device>();
    Fake_Device* fake = device.get();
    base.SoundBase_Init(std::move(device));
    for (const Refused_Wave& w : waves) {
        SCOPED_TRACE(w.file);
        // An empty byte string writes nothing, so Gone.wav never exists and yields the
        // cannot-be-opened reason.
        if (!w.bytes.empty()) folder.Write(w.file, w.bytes);
        const std::string path = (folder.Path() / w.file).string();
        const std::string expected = "Sound file " + path + " not loaded: " + w.reason;

        // The log is cleared before each load so Line_Naming cannot pick up the line the previous
        // load wrote.
        host.log.clear();
        std::unique_ptr<platform::audio::TSound_Buffer> buffer;
        base.SoundBase_LoadSound(path, buffer);
        EXPECT_EQ(buffer, nullptr);
        EXPECT_EQ(Line_Naming(host.log, path), expected);

        host.log.clear();
        platform::audio::TSound_3D_Buffer* buffer_3d = nullptr;
        EXPECT_FALSE(base.SoundBase_Load3DSound(path, buffer, buffer_3d));
        EXPECT_EQ(Line_Naming(host.log, path), expected);
    }
    // The device's buffer list stays empty only if every case was refused before a buffer was
    // asked for.
    EXPECT_TRUE(fake->buffers.empty()) << "nothing unplayable reached the device";

    // A playable wave the device still refuses is logged the same way.
    folder.Write("Laser.wav", Pcm_Wave(samples));
    const std::string laser = (folder.Path() / "Laser.wav").string();
    // The device now refuses with out-of-memory; setting refuse_buffers back to 0 lets the same
    // file load with no not-loaded line.
    fake->refuse_buffers = platform::audio::DSERR_OUTOFMEMORY;
    host.log.clear();
    std::unique_ptr<platform::audio::TSound_Buffer> buffer;
    base.SoundBase_LoadSound(laser, buffer);
    EXPECT_EQ(Line_Naming(host.log, laser),
              "Sound file " + laser + " not loaded: the sound device refused it, it is out of memory");
    fake->refuse_buffers = 0;
    host.log.clear();
    base.SoundBase_LoadSound(laser, buffer);
    EXPECT_NE(buffer, nullptr);
    EXPECT_EQ(Line_Naming(host.log, laser), "");
}
