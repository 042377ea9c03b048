/*
 * Builds mono sample buffers from a few generators and encodes them as 16-bit PCM WAVE files.
 * Tone, Burst and Hum each return a fresh buffer of seconds × Sample_Rate samples. Mix, Concat and
 * Normalise combine and scale those buffers, and Write_Wave encodes the result. Tone and Burst
 * share Envelope for their fade, and Burst and Hum draw from a seeded Noise, so the same seed
 * gives the same samples.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include "bytes.h"

namespace gen {
namespace {

constexpr double Two_Pi = 6.283185307179586;


// Rises linearly over attack, then falls as the square of what remains; with length 1 and attack
// 0.2, t 0.6 gives u 0.5 and gain 0.25. The 1e-6 floor keeps attack ≥ length from dividing by
// zero.
double Envelope(double t, double length, double attack) {
  if (attack > 0 && t < attack) return t / attack;
  const double rest = std::max(1e-6, length - attack);
  const double u = (t - attack) / rest;
  return std::pow(std::max(0.0, 1.0 - u), 2.0);
}

}  // namespace

void Write_Wave(const std::string& path, const Samples& samples, int rate) {
  // Two bytes per sample behind a 44-byte header, so the RIFF size 36 + data counts everything
  // after its first 8 bytes.
  const uint32_t data = uint32_t(samples.size()) * 2;
  std::vector<uint8_t> out;
  out.reserve(44 + data);
  for (char c : std::string("RIFF")) out.push_back(uint8_t(c));
  Put32(out, 36 + data);
  for (char c : std::string("WAVEfmt ")) out.push_back(uint8_t(c));
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, uint32_t(rate));
  // Byte rate, then block align 2 and 16 bits per sample, for one 2-byte channel.
  Put32(out, uint32_t(rate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back(uint8_t(c));
  Put32(out, data);
  for (float s : samples) {
    // Clamping first makes loud sums clip instead of wrap; ±1 maps to ±32767, and the int16_t cast
    // yields two's-complement bits.
    const int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put16(out, uint32_t(uint16_t(int16_t(v))));
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Buffered writes can fail only at close, so fclose is checked too.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

// Xorshift never reaches zero from the nonzero seed; the low 16 bits map 0..65535 onto -1..1.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ & 0xFFFF) / 32767.5f - 1.0f;
}

Samples Silence(double seconds) { return Samples(size_t(seconds * Sample_Rate), 0.0f); }

Samples Tone(double seconds, double f0, double f1, double attack, double volume, int harmonics) {
  const size_t n = size_t(seconds * Sample_Rate);
  Samples s(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / Sample_Rate;
    // The frequency moves linearly, and accumulating phase keeps the sweep continuous; harmonic h
    // is weighted 1/h.
    const double f = f0 + (f1 - f0) * (t / seconds);
    phase += Two_Pi * f / Sample_Rate;
    double v = 0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / h;
    s[i] = float(v * volume * Envelope(t, seconds, attack));
  }
  return s;
}

Samples Burst(double seconds, double c0, double c1, double attack, double volume, uint32_t seed) {
  const size_t n = size_t(seconds * Sample_Rate);
  Samples s(n);
  Noise noise(seed);
  double low = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / Sample_Rate;
    const double c = c0 + (c1 - c0) * (t / seconds);
    // One-pole low-pass: c near 1 passes raw noise, c near 0 smooths heavily.
    low += c * (noise.Next() - low);
    s[i] = float(low * volume * Envelope(t, seconds, attack) * 2.0);
  }
  return s;
}

Samples Hum(double seconds, double base, double volume, double noise_level, uint32_t seed) {
  // Whole cycles of every partial over the loop, so the loop point does not click.
  const size_t n = size_t(seconds * Sample_Rate);
  Samples s(n);
  Noise noise(seed);
  // Every partial count is whole, so the sample after the last matches the first; base 60 over 2 s
  // gives 120, 241, 359 and 1 cycles.
  const double cycles = std::round(base * seconds);
  double low = 0;
  for (size_t i = 0; i < n; ++i) {
    const double u = double(i) / double(n);
    const double v = std::sin(Two_Pi * cycles * u) + 0.5 * std::sin(Two_Pi * (cycles * 2 + 1) * u) +
                     0.3 * std::sin(Two_Pi * (cycles * 3 - 1) * u) +
                     0.2 * std::sin(Two_Pi * std::round(seconds * 0.5) * u);
    low += 0.05 * (noise.Next() - low);
    s[i] = float(volume * (v / 2.0 + noise_level * low * 4.0));
  }
  return s;
}

void Mix(Samples& a, const Samples& b, double at_seconds, double gain) {
  const size_t at = size_t(at_seconds * Sample_Rate);
  // Pads a with zeros when b runs past its end; a never shrinks.
  if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) a[at + i] += float(b[i] * gain);
}

Samples Concat(const Samples& a, const Samples& b) {
  Samples s = a;
  s.insert(s.end(), b.begin(), b.end());
  return s;
}

void Normalise(Samples& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // Empty or silent buffers are left unchanged, avoiding a divide by zero.
  if (m <= 0) return;
  const float k = float(peak / m);
  for (float& v : s) v *= k;
}

}  // namespace gen
