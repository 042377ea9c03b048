#pragma once
// The one time source of the game: milliseconds as a 64-bit count. Tests install a Test_Clock.

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t Ticks_Ms() const = 0;
};

// Milliseconds since the program started, from the monotonic clock.
class Real_Clock final : public Clock {
public:
    uint64_t Ticks_Ms() const override;
};

// A clock that moves only when told to.
class Test_Clock final : public Clock {
public:
    explicit Test_Clock(uint64_t start_ms = 0) : now_(start_ms) {}
    uint64_t Ticks_Ms() const override { return now_; }
    void Set(uint64_t ms) { now_ = ms; }
    void Advance(uint64_t ms) { now_ += ms; }

private:
    uint64_t now_;
};

// The installed clock (the real one unless a test installed another).
const Clock& Current_Clock();
uint64_t Tick_Count_Ms();

// Installs a clock for the lifetime of this object, then restores the previous one.
class Scoped_Clock {
public:
    explicit Scoped_Clock(const Clock& clock);
    ~Scoped_Clock();
    Scoped_Clock(const Scoped_Clock&) = delete;
    Scoped_Clock& operator=(const Scoped_Clock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace platform
