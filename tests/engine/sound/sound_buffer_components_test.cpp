/*
 * Tests the wave header reader and the sound buffer components. Read_Header wraps bytes in a
 * TRiff_File and calls ReadWaveHeader, which yields the format, data size, data start and
 * sample-frame count, and refuses malformed files. Component_Host supplies a fake device or none,
 * the wave folder and a log. A group makes one buffer per wave name, leaves missing ones inactive,
 * and Stop clears them all.
 */
#include "engine/sound/sound_buffer_components.h"

#include <gtest/gtest.h>

#include "platform/audio/riff_file.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"

using namespace sound_test;

namespace {

class Component_Host : public TSound_Component_Host {
public:
    Fake_Device device;
    std::string folder;
    std::vector<std::string> log;
    bool with_device = true;
    // Returning null when with_device is false is how the last test makes a buffer's Start fail.
    platform::audio::TSound_Device* DirectSound() override { return with_device ? &device : nullptr; }
    std::string PathWaves() override { return folder; }
    void Log(std::string_view text) override { log.emplace_back(text); }
};

bool Read_Header(TWDirectSoundBasicBuffer& b, const std::string& bytes) {
    platform::audio::TRiff_File file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return b.ReadWaveHeader(&file);
}

}  // namespace

TEST(Sound_Buffer_Components, The_Header_Gives_Format_Data_And_Sample_Frames) {
    const std::string data(44100, '\x80');
    TWDirectSoundBasicBuffer b;
    ASSERT_TRUE(Read_Header(b, Pcm_Wave(data, 1, 22050, 8)));
    // Frames are data bytes divided by bytes per frame: 44100 bytes of 8-bit mono are 44100
    // frames, and as 16-bit stereo, 4 bytes a frame, they are 11025. Data starts at 44, after the
    // 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data chunk header.
    EXPECT_EQ(b.Sample_Frames(), 44100u);
    EXPECT_EQ(b.Data_Size(), 44100u);
    EXPECT_EQ(b.Data_Start(), 44u);
    ASSERT_TRUE(Read_Header(b, Pcm_Wave(data, 2, 22050, 16)));
    EXPECT_EQ(b.Sample_Frames(), 44100u / 4);

    // Two "fmt " chunks: the first counts.
    const std::string two = Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 11025, 8)) + Chunk("fmt ", Fmt(1, 2, 44100, 16)) +
                                             Chunk("data", "abcd"));
    ASSERT_TRUE(Read_Header(b, two));
    EXPECT_EQ(b.Wave_Format().nSamplesPerSec, 11025u);

    struct Refused {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"RIFF size not the file size - 8", "RIFF" + U32(100) + "WAVE" + Chunk("fmt ", Fmt(1, 1, 22050, 8)) + Chunk("data", "ab")},
        {"compressed", Riff("WAVE", Chunk("fmt ", Fmt(2, 1, 22050, 4)) + Chunk("data", "ab"))},
        {"no data chunk", Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 22050, 8)))},
        {"no format", Riff("WAVE", Chunk("data", "ab"))},
        {"zero sample rate", Riff("WAVE", Chunk("fmt ", Fmt(1, 1, 0, 8)) + Chunk("data", "ab"))},
        {"not a wave", Riff("AVI ", Chunk("data", "ab"))},
        {"empty", ""},
    };
    // The same reader is reused across cases, so each refusal must hold even after an earlier
    // header was read successfully.
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(Read_Header(b, r.bytes));
    }
    // A null file is refused rather than read.
    EXPECT_FALSE(b.ReadWaveHeader(nullptr));
}

TEST(Sound_Buffer_Components, A_Group_Loads_One_Buffer_Per_Wave_And_Skips_Missing_Ones) {
    test_support::Temp_Folder folder;
    folder.Write("Waves/a.wav", Pcm_Wave("abcdefgh"));
    folder.Write("Waves/b.wav", Pcm_Wave("12345678", 1, 22050, 16));
    Component_Host host;
    host.folder = folder.Path().string() + "/Waves/";

    TWDirectSoundBuffer group;
    group.SimpleBuffer = false;
    // missing.wav has no file, so its slot holds an inactive buffer; only the two present waves
    // reach the device.
    group.Set_Waves({"a.wav", "missing.wav", "b.wav"});
    group.Start(host);
    EXPECT_TRUE(group.Active());
    ASSERT_EQ(group.Buffers().size(), 3u);
    EXPECT_TRUE(group.Buffers()[0]->Active());
    EXPECT_FALSE(group.Buffers()[1]->Active());
    EXPECT_TRUE(group.Buffers()[2]->Active());
    ASSERT_EQ(host.device.buffers.size(), 2u);
    EXPECT_EQ(host.device.buffers[0]->Desc().dwFlags, 0xE2u);
    EXPECT_EQ(std::string(host.device.buffers[0]->bytes.begin(), host.device.buffers[0]->bytes.end()), "abcdefgh");
    group.Stop();
    EXPECT_FALSE(group.Active());
    EXPECT_TRUE(group.Buffers().empty());

    TWDirectSoundBuffer simple;
    simple.SimpleWave = "a.wav";
    simple.Start(host);
    EXPECT_TRUE(simple.Simple().Active());
    // host.log was never cleared, so front() is the first line any Start wrote on this host.
    EXPECT_EQ(host.log.front(), "TDirectSoundBuffer.Start");

    // A refused buffer is a device error.
    host.with_device = false;
    TWDirectSoundBasicBuffer refused;
    // With no device, Start throws EDirectSound_Error and leaves the buffer inactive.
    EXPECT_THROW(refused.Start(host, "a.wav"), EDirectSound_Error);
    EXPECT_FALSE(refused.Active());
}
