#pragma once
// Component slot layouts: where a ship's components can be fitted, how each mount is drawn in the
// fitting screen, its hull section and side, and the firing point and arc of a weapon there. One
// layout file (the player's or the enemies') is loaded at a time into Comp_Config_Classes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/content_table.h"

class TComp_Config_Class {
public:
    uint16_t Record_Index = 0;
    std::string Layout_Name;
    // Eleven parallel lists, one entry per slot: slot S is element S of the word and byte lists
    // and element S - 1 of the string lists.
    TWordList X_Positions;
    TWordList Y_Positions;
    std::vector<std::string> Group_Names;
    std::vector<std::string> Comp_Types_Allowed;
    std::vector<std::string> Comp_Type_Abbreviations;
    TbyteList Box_Color_Indexes;
    TbyteList Section_Kinds;  // 1 armour, 2 anything else
    TbyteList Side_Facings;
    TWordList Weapon_Firing_Points;  // 0: none
    TWordList Weapon_Arc_Starts;     // tenths of a degree
    TWordList Weapon_Arc_Ends;

    int32_t Slot_Count() const { return static_cast<int32_t>(Group_Names.size()); }
};

// The layouts of record N at slot N.
extern TContent_Table<TComp_Config_Class> Comp_Config_Classes;

// Reads the layout file, replacing every layout. Asking again for the file last asked for (exact
// name) reads nothing and gives that load's outcome. Faults are shown under "Component
// Configuration Slots Class Data File Errors: " and give false; the layouts read stay.
bool Load_Comp_Configs(const std::string& file_name);
// Frees every layout and forgets the file last asked for.
void Free_Comp_Configs();
// The last layout named exactly Name; nullptr when none.
TComp_Config_Class* Find_Comp_Config(std::string_view name);
