// The thinking of the AI mind: the record and state in use, and the destination each state gives.

#include "foundation/utilities.h"
#include "gamedata/ai_script.h"
#include "platform/sys/checked.h"
#include "simulation/ai/ai_mind.h"

namespace {

namespace Mind_Behaviour {
// Update acts only on behaviours 1 to 4. Any other value, including 0, moves nothing, but its time
// and distance band are still checked.
constexpr uint8_t Chase = 1;
constexpr uint8_t Evade = 2;
constexpr uint8_t Random = 3;
constexpr uint8_t Pattern = 4;
}  // namespace Mind_Behaviour

double Sign_Of_Difference(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

}  // namespace

// Calling again with the same name returns early, so the state and timers survive repeated calls
// on each think.
void TAI_Mind::Set_AI(const std::string& name) {
    if (name == AI_Name) return;
    AI_Name = name;
    AI_Index = Current_AI_Script ? Current_AI_Script->Find_AI(name) : 0;
    // With all coordinates zero the state is chosen for distance 0, and a pattern's waypoint is
    // chosen from the origin.
    Choose_State(0.0, 0.0, 0.0, 0.0);
}

void TAI_Mind::Choose_State(double self_x, double self_y, double target_x, double target_y) {
    const double d = AI_Distance_2D(self_x, self_y, target_x, target_y);
    // Every state field is cleared first, so with no script loaded the mind is left with behaviour
    // 0 and a band of 0..0.
    State_Index = 0;
    Behaviour = 0;
    Min_Distance = 0.0;
    Max_Distance = 0.0;
    State_Time = 0;
    Random_Timer = 0;
    Pattern_Name.clear();
    const TAI_Script* script = Current_AI_Script.get();
    if (script == nullptr) return;
    script->Select_State(AI_Index, State_Index, Behaviour, d);
    State_Time = script->Random_State_Time(AI_Index, State_Index);
    script->Get_State_Distances(AI_Index, State_Index, Min_Distance, Max_Distance);
    if (Behaviour == Mind_Behaviour::Pattern) {
        script->Select_Pattern(AI_Index, State_Index, Pattern_Name, Pattern_Index);
        // Waypoint is only replaced for a pattern state; in other states it keeps its old value.
        Waypoint = script->Nearest_Waypoint(Pattern_Index, self_x, self_y, target_x, target_y);
    }
}

void TAI_Mind::Update(Object_ID /*ship_id*/, int32_t elapsed, double self_x, double self_y, double target_x,
                      double target_y, double self_radius, double target_radius, double& dest_x, double& dest_y) {
    const double d = AI_Distance_2D(self_x, self_y, target_x, target_y);
    switch (Behaviour) {
    case Mind_Behaviour::Chase:
        // Chase only moves the destination while the two circles do not touch. With radii 10 and
        // 15 at distance 20, the destination stays where it is.
        if (d > self_radius + target_radius) {
            dest_x = target_x;
            dest_y = target_y;
        }
        break;
    case Mind_Behaviour::Evade:
        // Evade moves five of its own radii away on each axis separately. Self at (100,100),
        // target at (90,120) and radius 4 give a destination of (120,80). An axis where both
        // coordinates are equal keeps its old value.
        if (self_x != target_x) dest_x = self_x + Sign_Of_Difference(self_x - target_x) * 5.0 * self_radius;
        if (self_y != target_y) dest_y = self_y + Sign_Of_Difference(self_y - target_y) * 5.0 * self_radius;
        break;
    case Mind_Behaviour::Random:
        Random_Timer = platform::Checked_Add(Random_Timer, elapsed);
        // The test is strictly greater than. With 300 ms per update, the fourth update (1200 ms)
        // picks a new random point.
        if (Random_Timer > Random_Interval_Ms) {
            Random_Timer = 0;
            dest_x = Random_Range(1, Map_Width);
            dest_y = Random_Range(1, Map_Height);
        }
        break;
    case Mind_Behaviour::Pattern:
        if (Current_AI_Script)
            Current_AI_Script->Next_Waypoint(Pattern_Index, Waypoint, self_x, self_y, target_x, target_y, self_radius,
                                             Last_Destination_X, Last_Destination_Y, Last_Position_X,
                                             Last_Position_Y, dest_x, dest_y);
        break;
    default:
        break;
    }
    // The destination is clamped into [0, Map_Width] × [0, Map_Height].
    if (dest_x < 0.0) dest_x = 0.0;
    if (dest_x > Map_Width) dest_x = Map_Width;
    if (dest_y < 0.0) dest_y = 0.0;
    if (dest_y > Map_Height) dest_y = Map_Height;
    // The last destination is kept only for a pattern state, for the next Next_Waypoint call;
    // other states zero it.
    if (Behaviour == Mind_Behaviour::Pattern) {
        Last_Destination_X = dest_x;
        Last_Destination_Y = dest_y;
    } else {
        Last_Destination_X = 0.0;
        Last_Destination_Y = 0.0;
    }
    Last_Position_X = self_x;
    Last_Position_Y = self_y;
    State_Time = platform::Saturated_Sub(State_Time, elapsed);  // a state's time comes from the AI script
    // The state is reselected once its time goes below zero or the distance leaves [Min_Distance,
    // Max_Distance]. With no script the band is 0..0, so any nonzero distance reselects on every
    // update.
    if (State_Time < 0 || d < Min_Distance || d > Max_Distance) Choose_State(self_x, self_y, target_x, target_y);
}
