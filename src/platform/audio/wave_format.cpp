/*
 * Checks a wave format against what the sound device can play and returns a sentence fragment
 * naming the first problem found. An empty string means the format plays. The checks run in a
 * fixed order, so each message can rely on the earlier checks having passed: a block-size message,
 * for example, only ever sees 8- or 16-bit mono or stereo.
 */
#include <string>

#include "platform/audio/sound_device.h"

namespace platform::audio {

namespace {

// Returns a readable suffix for a known non-PCM tag, starting with a space so it can follow the
// number directly. Unknown tags get nothing.
std::string Format_Tag_Name(uint16_t tag) {
    switch (tag) {
        case 2: return " (Microsoft ADPCM)";
        case 3: return " (IEEE float)";
        case 6: return " (A-law)";
        case 7: return " (mu-law)";
        case 0x11: return " (IMA ADPCM)";
        case 0x31: return " (GSM 6.10)";
        case 0x55: return " (MPEG layer 3)";
        case 0xFFFE: return " (extensible)";
        default: return "";
    }
}

}  // namespace

// Checks the tag, then channels, bits, sample rate and block size, and returns at the first
// failure.
std::string Unplayable_Format_Reason(const TWave_Format& f) {
    if (f.wFormatTag != WAVE_FORMAT_PCM)
        return "its samples are in format " + std::to_string(f.wFormatTag) + Format_Tag_Name(f.wFormatTag) +
               ", not plain PCM";
    if (f.nChannels == 0) return "it has no channels";
    if (f.nChannels > 2) return "it has " + std::to_string(f.nChannels) + " channels (only mono and stereo play)";
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16)
        return "it has " + std::to_string(f.wBitsPerSample) + " bits per sample (only 8 and 16 play)";
    // A zero rate gets its own message before the range check.
    if (f.nSamplesPerSec == 0) return "its sample rate is 0";
    if (f.nSamplesPerSec < Min_Sample_Rate || f.nSamplesPerSec > Max_Sample_Rate)
        return "its sample rate of " + std::to_string(f.nSamplesPerSec) + " Hz is outside " +
               std::to_string(Min_Sample_Rate) + " to " + std::to_string(Max_Sample_Rate) + " Hz";
    // The block size must equal channels times bytes per sample: 16-bit stereo gives 2 * 2 = 4 and
    // 8-bit mono gives 1. Bits are already 8 or 16 here, so the division by 8 is exact.
    if (const uint32_t frame = uint32_t(f.nChannels) * (f.wBitsPerSample / 8u); f.nBlockAlign != frame)
        return "its block size is " + std::to_string(f.nBlockAlign) + " bytes where a sample frame takes " +
               std::to_string(frame);
    return {};
}

}  // namespace platform::audio
