#pragma once
// Real OpenAL in tests: OpenAL Soft's wave-file backend writes the mixed output to a file, which the
// test reads back once the device is closed. Call Use_OpenAL_Wave_Capture() before the first OpenAL
// call of the process (OpenAL Soft reads its configuration once).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/audio/riff_file.h"

namespace test_support {

// 16-bit stereo frames of the capture.
struct Captured_Sound {
    std::vector<int16_t> left, right;
    size_t Frames() const { return left.size(); }
};

inline std::filesystem::path OpenAL_Capture_File() {
    return std::filesystem::temp_directory_path() / ("kestrune_openal_" + std::to_string(::getpid()) + ".wav");
}

inline void Use_OpenAL_Wave_Capture() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto conf = std::filesystem::temp_directory_path() / ("kestrune_alsoft_" + std::to_string(::getpid()) + ".conf");
    std::ofstream out(conf);
    out << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\nhrtf = false\n"
        << "[wave]\nfile = " << OpenAL_Capture_File().string() << "\n";
    out.close();
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    static const std::filesystem::path conf_file = conf;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(conf_file, ec);
        std::filesystem::remove(OpenAL_Capture_File(), ec);
    });
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
}

// Reads the capture written by the last closed device.
inline Captured_Sound Read_OpenAL_Capture() {
    Captured_Sound result;
    auto file = platform::audio::TRiff_File::Open(OpenAL_Capture_File());
    if (!file) return result;
    platform::audio::TChunk_Info riff, data;
    if (file->Descend(riff, nullptr, 0) != 0) return result;
    data.ckid = platform::audio::Make_FourCC('d', 'a', 't', 'a');
    if (file->Descend(data, &riff, platform::audio::MMIO_FINDCHUNK) != 0) return result;
    const size_t frames = std::min<uint64_t>(data.cksize, file->Remaining()) / 4;
    for (size_t i = 0; i < frames; ++i) {
        int16_t s[2];
        file->Read(s, sizeof s);
        result.left.push_back(s[0]);
        result.right.push_back(s[1]);
    }
    return result;
}

// Root mean square of samples [from, to).
inline double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    to = std::min(to, samples.size());
    if (from >= to) return 0.0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The largest magnitude among the samples (a steady tone's level, whatever silence surrounds it).
inline int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// 16-bit mono samples of a sine tone.
inline std::vector<int16_t> Sine_Tone(double hz, size_t frames, uint32_t rate = 44100, double amplitude = 12000) {
    std::vector<int16_t> s(frames);
    for (size_t i = 0; i < frames; ++i)
        s[i] = static_cast<int16_t>(amplitude * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / rate));
    return s;
}

}  // namespace test_support
