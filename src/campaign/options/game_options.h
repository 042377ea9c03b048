#pragma once
// TGame_Options: the per-game record saved in game.id: difficulty, the game time (the stardate
// x 100), the player's status for the death screen and the high scores, the radar, readout and
// time-rate settings, the console's debug switches, the system map's and inventory's options and
// the postponed next campaign. The time-rate scaling is the base's.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/services/game_options_services.h"

class TSave_Writer;
class TSave_Reader;

class TGame_Options : public TGame_Options_Services {
public:
    static constexpr int Console_Switch_Count = 14;
    static constexpr int System_Map_Switch_Count = 5;
    static constexpr int Inventory_Switch_Count = 9;

    uint16_t Reserved_Word = 0;
    std::string Reserved_Text;
    // The player status copy.
    std::string Captain_Name;
    std::string Ship_Name;
    std::string Ship_Class;
    uint16_t Level = 0;
    int32_t Experience = 0;
    std::string Rank_Text;

    // Radar_Mode, Readout_Orientation, Show_Background_Grid: the base's.
    std::string Next_Campaign;
    bool Show_Frames_Per_Second = false;
    // Console switches without a reader below the campaign (the others are the base's).
    bool Scan_Always = false;
    bool Inventory_Always_Docked = false;
    bool Spare_Console_Switch = false;
    // Switches 1..4 at k - 1; switch 5 is the base's Show_And_Set_Waypoint.
    std::array<bool, System_Map_Switch_Count - 1> System_Map_Switches{true, false, false, true};
    std::array<int32_t, 3> System_Map_View{};                          // all 0: not set yet
    bool Show_Completed_Missions = true;
    bool Show_Failed_Missions = true;
    std::array<bool, Inventory_Switch_Count> Inventory_Switches{true, true, true, true};  // k at k - 1

    // The members start at their defaults; Set_Defaults puts every one back.
    void Set_Defaults();

    // Console switch 1..14 (platform::ERange_Error outside): 1 AI halt, 2 AI movement halt, 3 every
    // ship targets the player, 4 hide the player's ship, 5 debug markers, 6 invulnerable player,
    // 7 show everything, 8 target IDs, 9 firing points, 10 path grid, 11 hide the target
    // indicator, 12 long-range scan always, 13 every inventory docked, 14 unused.
    bool& Console_Switch(int number);
    bool Console_Switch(int number) const { return const_cast<TGame_Options*>(this)->Console_Switch(number); }
    // 1-based; platform::ERange_Error outside.
    bool& System_Map_Switch(int number);
    bool& Inventory_Switch(int number);

    bool Save(TSave_Writer& writer) const;
    // Reads the record with the version rules of Save_File_Version. A record that does not read,
    // or holds a difficulty, radar mode, orientation or time rate out of range, leaves the options
    // as they were (the stream's error is raised).
    bool Load(TSave_Reader& reader);

    // When a ship with that ID is in the object list: the captain's name, the ship's name and
    // descriptive class, the level, experience and rank text.
    void Record_Player_Status(TCharacter_Services& character, Object_ID ship_id) override;

    // Game time + 1 (no further at the largest value).
    void Advance_Stardate();
    // The game time ends in 00 or 50.
    bool Is_Half_Day() const { return Game_Time % 100 == 0 || Game_Time % 100 == 50; }
};
