#pragma once
// What the foundation and the simulation use of the per-game options: the time rate, the game
// time, the difficulty and the console's debug switches. The game options object derives from
// TGame_Options_Services; tests use it (or a fake) directly.

#include <cstdint>
#include <string>

#include "foundation/game_types.h"
#include "platform/math/d3d_types.h"

class TCharacter_Services;

// Value / 100 with two decimals after rounding to six significant digits: 243700 is "2437.00",
// 1234567 is "12345.70".
std::string Stardate_To_Text(int32_t value);

class TGame_Options_Services {
public:
    virtual ~TGame_Options_Services() = default;

    uint8_t Difficulty = 2;  // 1 Easy, 2 Average, 3 Advanced, 4 Expert
    uint16_t Player_Level = 0;  // the level recorded when the player last changed system
    int32_t Game_Time = 243700;  // stardate x 100
    int32_t Map_Time = 0;        // the game time of the map file last loaded
    uint8_t Time_Rate = 4;       // 1..7: x1/8 .. x8

    // Console switches, off in a new game.
    bool Player_Invulnerable = false;
    bool AI_Halt = false;           // AI ships neither think, steer nor move
    bool AI_Movement_Halt = false;  // AI ships think but neither steer nor move
    bool All_Target_Player = false;
    bool Hide_Player_Ship = false;
    bool Show_Firing_Points = false;
    bool Show_Everything = false;   // every object passes the system-map and radar filters
    bool Show_Path_Grid = false;    // the grid rebuild also clears the path grid
    bool Show_Debug_Markers = false;
    bool Show_Target_IDs = false;        // console switch 8
    bool Hide_Target_Indicator = false;  // console switch 11

    // The HUD's settings.
    uint8_t Radar_Mode = 1;           // 1..4: system, local at 300, 150 and 75 units
    uint8_t Readout_Orientation = 1;  // 1 vertical, 2 horizontal

    // Display switches.
    bool Show_Background_Grid = false;
    bool Show_And_Set_Waypoint = false;  // system map switch 5

    // Value / 8, / 4, / 2, x 1, x 2, x 4, x 8 for time rates 1..7; any other rate returns Value.
    double Scale_By_Time_Rate(double value) const;
    // The same for whole numbers: rates 1..3 divide truncating toward zero; an overflowing
    // multiplication raises platform::EInt_Overflow.
    int32_t Scale_Int_By_Time_Rate(int32_t value) const;
    TD3DVector Scale_Vector_By_Time_Rate(const TD3DVector& v) const;
    // True when the game time and Time differ by more than 10.
    bool Stardate_Differs(int32_t time) const;

    // Copies the captain's and the player ship's status into the options record.
    virtual void Record_Player_Status(TCharacter_Services& character, Object_ID ship_id) = 0;
    // The game time as the HUD shows it (Stardate_To_Text).
    std::string Stardate_Text() const;
};
