#pragma once
// Where the in-flight HUD elements sit, read from "HUDSettings.txt": pixel positions and sizes used
// as they stand by the HUD code. All 0 without the file.

#include <array>
#include <cstdint>
#include <string>

// Numbered HUD positions 1..N; element [0] is unused.
template <size_t N>
using THUD_Slots = std::array<uint16_t, N + 1>;

class THUD_Settings {
public:
    uint16_t Radar_Map_X = 0, Radar_Map_Y = 0;
    THUD_Slots<6> Main_Button_X{}, Main_Button_Y{};
    uint16_t Compass_X = 0, Compass_Y = 0;
    THUD_Slots<4> Weapon_Bank_X{}, Weapon_Bank_Y{};
    uint16_t Comps_For_Use_Start_X = 0, Comps_For_Use_Start_Y = 0;
    uint16_t Stardate_Title_Middle_X = 0, Stardate_Title_Middle_Y = 0;
    uint16_t Stardate_Middle_X = 0, Stardate_Middle_Y = 0;
    uint16_t Time_Rate_Middle_X = 0, Time_Rate_Middle_Y = 0;
    uint16_t Speed_Bar_X = 0, Speed_Bar_Y = 0;
    uint16_t Crew_Bar_X = 0, Crew_Bar_Y = 0;
    uint16_t Energy_Bar_X = 0, Energy_Bar_Y = 0;
    uint16_t Target_Readout_X = 0, Target_Readout_Y = 0, Target_Readout_Width = 0, Target_Readout_Height = 0;
    uint16_t Self_Readout_X = 0, Self_Readout_Y = 0, Self_Readout_Width = 0, Self_Readout_Height = 0;
    int32_t Shuttle_Over_Button_X = 0, Shuttle_Over_Button_Y = 0;
    int32_t Fighter_Control_X = 0, Fighter_Control_Y = 0;
};

// Replaces HUD_Settings by fresh settings (all 0) and reads them from the file when it exists.
// Faults are shown under "HUD Settings File Errors: " and give false; a missing file is no fault.
bool Load_HUD_Settings(const std::string& file_name);
// Frees HUD_Settings and sets it to nil.
void Free_HUD_Settings();
