// TDC_Main: the game tick, the pause model, warp point entry and the fading HUD messages.

#include <algorithm>
#include <cmath>

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/game_singletons.h"
#include "interface/widgets/root/tdc_main.h"
#include "platform/sys/clock.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

// A frame longer than this counts as this long (every accumulator stays far inside 32 bits).
constexpr uint64_t Longest_Frame_Ms = 3600000;
// A connection end counts as reached within this straight-line distance, in world units. For
// example, a ship 6, 8, 0 away from an end is at distance 10 and still counts.
constexpr float Warp_Reach = 10.0f;
// At its source end, Always and Source_Initiated always let the ship through, and
// Destination_Initiated only once Used. The destination end mirrors this. Any other type value is
// never entered.
constexpr uint8_t Two_Way_Always = 1, Two_Way_Destination_Initiated = 2, Two_Way_Source_Initiated = 3;

bool Within_Warp_Reach(const TD3DVector& p, double x, double y, double z) {
    // The double coordinates are narrowed to float before the distance is taken.
    const float dx = p.x - static_cast<float>(x), dy = p.y - static_cast<float>(y), dz = p.z - static_cast<float>(z);
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= Warp_Reach;
}

// One channel of a window colour less Step, not below 0.
uint32_t Faded(uint32_t colour, uint32_t step) {
    // All three low bytes are lowered separately and clamped at 0, and the top byte is always
    // cleared. For example, 0x00030201 with step 2 gives 0x00010000.
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = (colour >> shift) & 0xFF;
        result |= (channel > step ? channel - step : 0) << shift;
    }
    return result;
}

}  // namespace

// The value is stored only while the override is on, and Is_Paused reads it only then.
void TDC_Main::Set_Pause_Override(bool on, bool value) {
    f_pause_override_on = on;
    f_pause_override_value = on && value;
}

void TDC_Main::On_Timer() {
    const uint64_t now = platform::Tick_Count_Ms();
    // dt is 0 on the first tick and when the clock has not moved. A longer gap is capped, so a
    // 5,000,000 ms stall counts as 3,600,000 ms.
    const int32_t dt =
        f_ticked && now > f_last_tick ? static_cast<int32_t>(std::min(now - f_last_tick, Longest_Frame_Ms)) : 0;
    Update_Main_Buttons();
    f_blink_ms += dt;
    // The blink and the music tick run even while paused. Resetting to 0 drops the overshoot, so a
    // flip takes a little over a second.
    if (f_blink_ms > 1000) {
        f_blink_ms = 0;
        f_blink_on = !f_blink_on;
    }
    if (TSound_Front_End* sound = engine::shell::Sound_Front_End()) sound->Music_Tick(dt);

    // Both the dialog pause and the user's pause stop everything below, including message fading
    // and the warp cooldown.
    if (!Is_Paused() && !f_user_paused) {
        if (Space_Object_List) Space_Object_List->Build_Occupancy_Grid();
        f_fade_ms += dt;
        // Fading runs at most once per 50 ms of unpaused time, and the excess over 50 is
        // discarded.
        if (f_fade_ms > 50) {
            Fade_Messages();
            f_fade_ms = 0;
        }
        f_game_clock.Advance(dt, Object_Device(), f_owner);
        if (f_ticked && Space_Object_List) Space_Object_List->Update_All(dt);

        // A jump takes two phases. One tick finds an entry and starts the flash; later ticks skip
        // the entry check, and so the cooldown, until the ship stops warping and the move happens.
        if (f_jump_pending) {
            TShip* ship = Find_Player_Ship();
            // A ship gone or dying during the entry flash goes nowhere.
            if (!ship || ship->Get_Dying()) {
                f_jump_pending = false;
            } else if (ship->Not_Warping()) {
                f_jump_pending = false;
                Move_Player_To_New_Map(f_jump_map, f_jump_position);
            }
        } else {
            int32_t map = 0;
            TD3DVector position;
            if (Check_Warp_Point_Entry(dt, map, position)) {
                f_jump_pending = true;
                f_jump_map = map;
                f_jump_position = position;
            }
        }

        if (Space_Object_List) Space_Object_List->Purge_Removed();

        // The f_dlg_dead check keeps the death dialog from opening twice.
        if (f_game_running && !Find_Player_Ship() && !f_dlg_dead) {
            Set_Paused(true);
            Open_Dialog(f_dlg_dead, Create_Dlg_Dead(f_directx, f_owner), "Dlg Dead");
        }
    }
    // The clock is read again after the work, so the next dt is measured from the end of this
    // tick.
    f_last_tick = platform::Tick_Count_Ms();
    f_ticked = true;
}

bool TDC_Main::Check_Warp_Point_Entry(int32_t elapsed_ms, int32_t& map, TD3DVector& position) {
    map = 0;
    position = {};
    TShip* ship = Find_Player_Ship();
    TCampaign* campaign = Current_Campaign();
    if (!ship) return false;
    // Any cooldown blocks entry for this tick, even the tick that brings it to 0. For example, a
    // cooldown of 30 with elapsed 50 becomes 0 and still returns false.
    if (ship->Warp_Cooldown != 0) {
        ship->Warp_Cooldown = elapsed_ms >= ship->Warp_Cooldown ? 0 : ship->Warp_Cooldown - elapsed_ms;
        return false;
    }
    if (!campaign) return false;
    const int32_t count = campaign->Map_Count();
    const int32_t m = campaign->Current_Map_Number;
    // Map numbers are 1-based; a current map outside 1..count finds no connections.
    if (m < 1 || m > count) return false;
    double px = 0, py = 0, pz = 0;
    ship->Get_Position(px, py, pz);
    const TD3DVector p{static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz)};
    auto leads_somewhere = [count](int32_t destination) { return destination >= 1 && destination <= count; };

    // Connections of this system, by their source ends; the last one within reach wins.
    for (TCampaign_Map_Connection& c : campaign->Map(m).Connections) {
        if (!leads_somewhere(c.Destination_Map) || !Within_Warp_Reach(p, c.Source_X, c.Source_Y, c.Source_Z)) continue;
        const uint8_t type = c.Connection_Type;
        if (type == Two_Way_Always || type == Two_Way_Source_Initiated ||
            (type == Two_Way_Destination_Initiated && c.Used)) {
            map = c.Destination_Map;
            position = {static_cast<float>(c.Destination_X), static_cast<float>(c.Destination_Y),
                        static_cast<float>(c.Destination_Z)};
            // Marking Used opens the initiated direction of this connection for later jumps.
            c.Used = true;
        }
    }
    // Else connections of other systems into this one, by their destination ends.
    if (map == 0) {
        for (int32_t j = 1; j <= count; ++j) {
            for (TCampaign_Map_Connection& c : campaign->Map(j).Connections) {
                if (c.Destination_Map != m ||
                    !Within_Warp_Reach(p, c.Destination_X, c.Destination_Y, c.Destination_Z))
                    continue;
                const uint8_t type = c.Connection_Type;
                if (type == Two_Way_Always || type == Two_Way_Destination_Initiated ||
                    (type == Two_Way_Source_Initiated && c.Used)) {
                    map = j;
                    position = {static_cast<float>(c.Source_X), static_cast<float>(c.Source_Y),
                                static_cast<float>(c.Source_Z)};
                    c.Used = true;
                }
            }
        }
    }
    // map is still 0 when neither loop found a usable end.
    if (map < 1) return false;
    // On_Timer moves the player only after this flash ends, when Not_Warping reports true.
    ship->Set_Warp_Flash(2);
    return true;
}

// Unlike Check_Warp_Point_Entry, this ignores type, Used and destination range. Maps is 0-based,
// hence the j + 1 compared to the map number.
bool TDC_Main::On_Warp_Connection(const TD3DVector& p) {
    const TCampaign* campaign = Current_Campaign();
    if (!campaign) return false;
    const int32_t m = campaign->Current_Map_Number;
    for (size_t j = 0; j < campaign->Maps.size(); ++j)
        for (const TCampaign_Map_Connection& c : campaign->Maps[j].Connections)
            if ((int32_t(j) + 1 == m && Within_Warp_Reach(p, c.Source_X, c.Source_Y, c.Source_Z)) ||
                (c.Destination_Map == m && Within_Warp_Reach(p, c.Destination_X, c.Destination_Y, c.Destination_Z)))
                return true;
    return false;
}

void TDC_Main::Fade_Messages() {
    // Lines already at black are removed before the fading, so a line faded to black survives one
    // more call. Both vectors are erased together to stay parallel.
    for (size_t i = 0; i < f_message_colours.size();) {
        if ((f_message_colours[i] & 0xFFFFFF) == 0) {
            f_message_colours.erase(f_message_colours.begin() + std::ptrdiff_t(i));
            f_message_lines.erase(f_message_lines.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    // Yellow (0x00FFFF) at 2 per call reaches 1 after 127 calls and 0 on the 128th. It is removed
    // on the 129th, at least 6.4 s of play.
    for (uint32_t& colour : f_message_colours) colour = Faded(colour, 2);
    if ((f_center_colour & 0xFFFFFF) == 0) {
        f_center_message.clear();
        f_center_colour = 0;
    } else {
        // The centre message fades twice as fast as the lines.
        f_center_colour = Faded(f_center_colour, 4);
    }
}
