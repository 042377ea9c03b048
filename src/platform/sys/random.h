#pragma once
// The one random source of the game: seedable, and the same sequence for a seed on every machine.

#include <cstdint>

namespace platform {

class Random_Source {
public:
    explicit Random_Source(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // A whole number in 0..n-1, uniformly; 0 when n <= 0.
    int32_t Next(int32_t n);
    // A number in [0, 1).
    double Next_Real();
    uint64_t Next_Bits();

private:
    uint64_t s_[4];
};

// The installed source (a process-wide one unless a test installed another).
Random_Source& Current_Random();

// Seeds the installed source (from the clock at start-up, from a fixed value in tests).
void Randomize(uint64_t seed);

// Random(N): 0..N-1 from the installed source, as the platform's uniform generator gives it.
int32_t Random(int32_t n);
double Random_Real();

// Installs a source for the lifetime of this object, then restores the previous one.
class Scoped_Random {
public:
    explicit Scoped_Random(Random_Source& source);
    ~Scoped_Random();
    Scoped_Random(const Scoped_Random&) = delete;
    Scoped_Random& operator=(const Scoped_Random&) = delete;

private:
    Random_Source* previous_;
};

}  // namespace platform
