#pragma once
// The game clock: each unpaused frame adds its milliseconds, scaled by the time rate, and once
// more than 10,000 have gathered one game-time unit passes: the stardate advances, "Time Elapsed"
// fires, the appearance timers of the current system advance, the due appearances spawn, and at
// half days the commodity prices drift. At most one unit passes per frame; what is above 10,000
// is dropped. At the slow rates the milliseconds that the division leaves over are carried to the
// next frame, so short frames still move the clock.

#include <cstdint>

class TWDirectX;
class TMain_Window_Services;

class TGame_Clock {
public:
    static constexpr int32_t Step_Ms = 10000;

    virtual ~TGame_Clock() = default;

    // One frame of Frame_Ms real milliseconds (negative counts as 0); true when a game-time unit
    // passed. Uses the Game_Options and Campaign singletons; nothing without game options.
    bool Advance(int32_t frame_ms, TWDirectX* directx, TMain_Window_Services* owner);

    // Scaled milliseconds gathered toward the next unit.
    int32_t Accumulated_Ms() const { return accumulated_; }
    void Reset() { accumulated_ = carried_ = 0; }

protected:
    // The parts of one game-time unit, in this order, after the stardate advanced.
    virtual void Fire_Time_Elapsed(int32_t game_time);
    virtual void Advance_Appearance_Timers();
    virtual void Spawn_Due_Appearances(TWDirectX* directx, TMain_Window_Services* owner);
    virtual void Drift_Commodity_Prices();

private:
    int32_t accumulated_ = 0;
    int32_t carried_ = 0;  // real milliseconds not yet scaled at rates 1..3
};
