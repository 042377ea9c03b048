#pragma once
// Real OpenAL in tests on OpenAL Soft's loopback device: the test mixes a given number of frames when
// it chooses, so what it reads never depends on how fast the machine runs. Call
// Use_OpenAL_Test_Config() before the first OpenAL call of the process (OpenAL Soft reads its
// configuration once).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/audio/sound_device.h"

namespace test_support {

constexpr size_t OpenAL_Rate = 44100;

// 16-bit stereo frames of the capture.
struct Captured_Sound {
    std::vector<int16_t> left, right;
    size_t Frames() const { return left.size(); }
};

// Plain stereo panning, no head-related filters: the channels' levels follow where a sound stands.
// The default device plays into nothing.
inline void Use_OpenAL_Test_Config() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto conf =
        std::filesystem::temp_directory_path() / ("kestrune_alsoft_" + std::to_string(::getpid()) + ".conf");
    std::ofstream out(conf);
    out << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\nhrtf = false\n";
    out.close();
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    static const std::filesystem::path conf_file = conf;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(conf_file, ec);
    });
    ::setenv("ALSOFT_DRIVERS", "null", 1);
}

// The OpenAL device on the loopback output and what it mixed so far. Nothing plays between
// calls of Mix_Ms.
class OpenAL_Loopback {
public:
    OpenAL_Loopback() : device_(platform::audio::Create_OpenAL_Loopback_Device(mix_)) {}

    // The device, until the code under test takes it; nullptr when OpenAL has no loopback output.
    std::unique_ptr<platform::audio::TSound_Device>& Device() { return device_; }
    // Mixes the next ms of output onto the capture.
    void Mix_Ms(size_t ms) {
        if (!mix_) return;
        std::vector<int16_t> samples(OpenAL_Rate * ms / 1000 * 2);
        mix_->Render(samples);
        for (size_t i = 0; i < samples.size(); i += 2) {
            sound_.left.push_back(samples[i]);
            sound_.right.push_back(samples[i + 1]);
        }
    }
    const Captured_Sound& Sound() const { return sound_; }

private:
    std::unique_ptr<platform::audio::TSound_Mix> mix_;
    std::unique_ptr<platform::audio::TSound_Device> device_;
    Captured_Sound sound_;
};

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
