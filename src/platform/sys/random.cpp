/*
 * Keeps a replaceable global generator. The free functions draw from the installed Random_Source,
 * which starts as a process-wide source seeded with 1, and Scoped_Random swaps it for the lifetime
 * of a scope. Seeding expands one 64-bit value into four state words, so equal seeds give equal
 * sequences.
 */
#include "platform/sys/random.h"

namespace platform {
namespace {

uint64_t Split_Mix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

Random_Source process_source(1);
Random_Source* installed_random = &process_source;

}  // namespace

void Random_Source::Seed(uint64_t seed) {
    // Split_Mix advances its argument on each call, so the four words come from successive steps
    // of one counter.
    for (auto& s : s_) s = Split_Mix(seed);
}

// xoshiro256**
uint64_t Random_Source::Next_Bits() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int32_t Random_Source::Next(int32_t n) {
    if (n <= 0) return 0;
    // Lemire's bounded draw without bias.
    const uint64_t range = static_cast<uint64_t>(n);
    // Only the top 32 bits are used, so their product with range fits in 64 bits. The high half is
    // the result; with n = 6, for example, it falls in 0..5.
    uint64_t x = Next_Bits() >> 32;
    uint64_t m = x * range;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < range) {
        // threshold is 2^32 mod range. Draws whose low half falls below it are redrawn, which
        // removes the bias.
        const uint32_t threshold = static_cast<uint32_t>(-static_cast<uint32_t>(range) % static_cast<uint32_t>(range));
        while (low < threshold) {
            x = Next_Bits() >> 32;
            m = x * range;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(m >> 32);
}

// The top 53 bits, scaled by 2^-53, give a multiple of 2^-53 in [0, 1).
double Random_Source::Next_Real() { return static_cast<double>(Next_Bits() >> 11) * 0x1.0p-53; }

Random_Source& Current_Random() { return *installed_random; }
void Randomize(uint64_t seed) { installed_random->Seed(seed); }
int32_t Random(int32_t n) { return installed_random->Next(n); }
double Random_Real() { return installed_random->Next_Real(); }

Scoped_Random::Scoped_Random(Random_Source& source) : previous_(installed_random) { installed_random = &source; }
Scoped_Random::~Scoped_Random() { installed_random = previous_; }

}  // namespace platform
