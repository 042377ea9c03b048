// Writes 16-bit PCM RIFF WAVE files and holds the small synthesiser the sounds are made with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

constexpr int Sample_Rate = 22050;

// Mono samples in -1..1; stored clipped to 16 bits.
using Samples = std::vector<float>;

void Write_Wave(const std::string& path, const Samples& samples, int rate = Sample_Rate);

// A tiny deterministic noise source, so every build writes the same bytes.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();  // -1..1
 private:
  uint32_t state_;
};

Samples Silence(double seconds);
// Sine sweep from f0 to f1 Hz with an attack-decay envelope.
Samples Tone(double seconds, double f0, double f1, double attack, double volume, int harmonics = 1);
// Filtered noise burst: cutoff falls from c0 to c1 (0..1 of a one-pole smoothing factor).
Samples Burst(double seconds, double c0, double c1, double attack, double volume, uint32_t seed);
// A steady hum for loops: the sum of a few detuned tones and soft noise, seamless at its ends.
Samples Hum(double seconds, double base, double volume, double noise, uint32_t seed);

// Mixes b into a starting at sample offset (grows a).
void Mix(Samples& a, const Samples& b, double at_seconds, double gain = 1.0);
Samples Concat(const Samples& a, const Samples& b);
void Normalise(Samples& s, double peak);

}  // namespace gen
