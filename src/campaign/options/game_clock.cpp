/*
 * Each frame, Advance scales the frame's milliseconds by the options' time rate and adds them up.
 * Once more than Step_Ms have gathered, it runs the stardate step and then the four protected
 * steps in a fixed order, and resets. Three of those steps reach the current campaign through its
 * singleton and do nothing without one. All four are virtual, so a subclass can replace any of
 * them.
 */
#include "campaign/options/game_clock.h"

#include <algorithm>
#include <limits>

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "simulation/building/dynamic_generation.h"

namespace {

constexpr int64_t Most_Ms = std::numeric_limits<int32_t>::max();

}  // namespace

bool TGame_Clock::Advance(int32_t frame_ms, TWDirectX* directx, TMain_Window_Services* owner) {
    TGame_Options* options = Current_Game_Options();
    if (!options) return false;
    const int64_t ms = std::max(frame_ms, 0);
    const uint8_t rate = options->Time_Rate;
    int64_t scaled = ms;
    if (rate >= 1 && rate <= 3) {
        // Rate 1 divides by 8, rate 2 by 4 and rate 3 by 2. For example, rate 2 with 3 ms carried
        // and a 10 ms frame gives a total of 13, scales it to 3 and carries 1.
        const int64_t divisor = int64_t(1) << (4 - rate);
        const int64_t total = carried_ + ms;
        scaled = total / divisor;
        carried_ = static_cast<int32_t>(total % divisor);
    } else if (rate >= 5 && rate <= 7) {
        // Rate 5 doubles the milliseconds, 6 multiplies by 4 and 7 by 8. Rate 4, or any other
        // value, passes them through unscaled and clears the carry.
        scaled = ms << (rate - 4);
        carried_ = 0;
    } else {
        carried_ = 0;
    }
    // The sum is taken in 64 bits and clamped to the int32 maximum before it is stored back.
    accumulated_ = static_cast<int32_t>(std::min(accumulated_ + scaled, Most_Ms));
    // Exactly 10,000 is not enough; the unit passes only above it.
    if (accumulated_ <= Step_Ms) return false;

    options->Advance_Stardate();
    Fire_Time_Elapsed(options->Game_Time);
    Advance_Appearance_Timers();
    Spawn_Due_Appearances(directx, owner);
    if (options->Is_Half_Day()) Drift_Commodity_Prices();
    // Reset drops both the excess above Step_Ms and any carried remainder.
    Reset();
    return true;
}

void TGame_Clock::Fire_Time_Elapsed(int32_t game_time) {
    if (TCampaign* campaign = Current_Campaign()) campaign->Events_List.Event_Time_Elapsed(game_time);
}

void TGame_Clock::Advance_Appearance_Timers() {
    if (TCampaign* campaign = Current_Campaign()) campaign->Advance_Appearance_Timers(1);
}

void TGame_Clock::Spawn_Due_Appearances(TWDirectX* directx, TMain_Window_Services* owner) {
    ::Spawn_Due_Appearances(directx, owner);
}

void TGame_Clock::Drift_Commodity_Prices() {
    if (TCampaign* campaign = Current_Campaign()) campaign->Drift_Commodity_Prices();
}
