#pragma once
// A ship's place in its AI script: the AI record and state in use, the state's distance band and
// timers, and the pattern being flown. Owned by its ship and saved inside the ship's record.

#include <cstdint>
#include <string>

#include "foundation/game_types.h"

class TSave_Writer;
class TSave_Reader;

class TAI_Mind {
public:
    // Every field 0 or empty; the map size truncated (beyond 32 bits a platform::ERange_Error).
    TAI_Mind(double width, double height);

    bool Save(TSave_Writer& stream) const;
    // A behaviour of 256 or more is a platform::ERange_Error.
    bool Load(TSave_Reader& stream);

    // Switches to the AI record named Name (exactly) of Current_AI_Script and picks a state for it;
    // the same name again changes nothing. An unknown name gives AI_Index 0.
    void Set_AI(const std::string& name);
    // Picks a state for the distance between the two points, with its time, band and pattern.
    void Choose_State(double self_x, double self_y, double target_x, double target_y);
    // One think of the mind: moves (Dest_X, Dest_Y) by the state's behaviour, kept inside the map,
    // and picks a new state when the state's time is up or the target left its band.
    void Update(Object_ID ship_id, int32_t elapsed, double self_x, double self_y, double target_x, double target_y,
                double self_radius, double target_radius, double& dest_x, double& dest_y);

    std::string AI_Name;
    uint16_t AI_Index = 0;  // 1-based in the loaded AI script, 0 = none
    uint16_t State_Index = 0;
    int32_t Map_Width = 0;
    int32_t Map_Height = 0;
    uint8_t Behaviour = 0;  // 1 Chase .. 9 Hide, 0 none
    uint16_t Pattern_Index = 0;
    std::string Pattern_Name;
    uint16_t Waypoint = 0;
    double Min_Distance = 0.0;
    double Max_Distance = 0.0;
    int32_t State_Time = 0;    // ms left in the state
    int32_t Random_Timer = 0;  // ms toward the next random destination
    static constexpr int32_t Random_Interval_Ms = 1000;  // a new random destination after it
    double Last_Destination_X = 0.0;
    double Last_Destination_Y = 0.0;
    double Last_Position_X = 0.0;
    double Last_Position_Y = 0.0;
};
