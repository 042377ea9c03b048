/*
 * Maps the console, system map and inventory switch numbers onto the option fields. Copies the
 * player's captain and ship into the status fields, and steps the game time by one.
 */
#include "campaign/options/game_options.h"

#include <charconv>
#include <limits>

#include "campaign/character/character.h"
#include "foundation/game_singletons.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

// Assigning a freshly constructed object resets every field, the base's included, to its initial
// value.
void TGame_Options::Set_Defaults() { *this = TGame_Options(); }

bool& TGame_Options::Console_Switch(int number) {
    switch (number) {
        case 1: return AI_Halt;
        case 2: return AI_Movement_Halt;
        case 3: return All_Target_Player;
        case 4: return Hide_Player_Ship;
        case 5: return Show_Debug_Markers;
        case 6: return Player_Invulnerable;
        case 7: return Show_Everything;
        case 8: return Show_Target_IDs;
        case 9: return Show_Firing_Points;
        case 10: return Show_Path_Grid;
        case 11: return Hide_Target_Indicator;
        case 12: return Scan_Always;
        case 13: return Inventory_Always_Docked;
        case 14: return Spare_Console_Switch;
    }
    // Any number outside 1..14 falls out of the switch, so for example 0 or 15 throws.
    throw platform::ERange_Error();
}

bool& TGame_Options::System_Map_Switch(int number) {
    // Number 5 maps to the base's waypoint flag and 1..4 index the array. The range check then
    // refuses 0 and anything above 4 other than 5.
    if (number == System_Map_Switch_Count) return Show_And_Set_Waypoint;
    platform::Check_Index_1(number, System_Map_Switches.size());
    return System_Map_Switches[static_cast<size_t>(number - 1)];
}

bool& TGame_Options::Inventory_Switch(int number) {
    platform::Check_Index_1(number, Inventory_Switches.size());
    return Inventory_Switches[static_cast<size_t>(number - 1)];
}

void TGame_Options::Record_Player_Status(TCharacter_Services& character, Object_ID ship_id) {
    if (!Space_Object_List) return;
    // The ID must name a TShip in the object list; otherwise every status field stays unchanged.
    const auto* ship = dynamic_cast<const TShip*>(Space_Object_List->Find_By_ID(ship_id));
    if (!ship) return;
    // Character services that are not a TCharacter still record the level and rank, but with an
    // empty captain name and 0 experience.
    const auto* captain = dynamic_cast<const TCharacter*>(&character);
    Captain_Name = captain ? captain->Name : std::string();
    Ship_Name = ship->Ship_Name;
    Ship_Class = ship->Descriptive_Class_Name;
    Level = character.Level;
    Experience = captain ? captain->Experience : 0;
    Rank_Text = Rank_Text_Of_Level(character.Level);
    // The level is kept twice: in the status copy and in Player_Level, which the record writes
    // separately.
    Player_Level = character.Level;
}

void TGame_Options::Advance_Stardate() {
    // Saturates at the int32 maximum, so the game time never wraps to a negative value.
    if (Game_Time < std::numeric_limits<int32_t>::max()) ++Game_Time;
}
