/*
 * Serves milliseconds from a replaceable global clock. The real clock counts from a steady-clock
 * reading taken during static initialization. Scoped_Clock swaps the installed pointer and
 * restores the previous one on destruction, so installations nest.
 */
#include "platform/sys/clock.h"

#include <chrono>

namespace platform {
namespace {

const auto start_time = std::chrono::steady_clock::now();
const Real_Clock real_clock;
const Clock* installed_clock = &real_clock;

}  // namespace

uint64_t Real_Clock::Ticks_Ms() const {
    auto elapsed = std::chrono::steady_clock::now() - start_time;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

const Clock& Current_Clock() { return *installed_clock; }
uint64_t Tick_Count_Ms() { return installed_clock->Ticks_Ms(); }

Scoped_Clock::Scoped_Clock(const Clock& clock) : previous_(installed_clock) { installed_clock = &clock; }
Scoped_Clock::~Scoped_Clock() { installed_clock = previous_; }

}  // namespace platform
