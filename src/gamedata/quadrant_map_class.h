#pragma once
// The galaxy (quadrant) map: a header with its legend (record 1) and one entry per star system,
// with its colour, place, links to other systems, text lines and icons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/content_table.h"

class TClass_Quadrant_Map {
public:
    uint16_t Systems_X_Offset = 0;
    uint16_t Systems_Y_Offset = 0;
    uint16_t Legend_Item_Count = 0;
    // Parallel by legend item; a missing key leaves 0 or "" in its place.
    TbyteList Legend_System_Types;  // colours 1..8, 0 when unmatched
    std::vector<std::string> Legend_Descriptions;
};

class TClass_Quadrant_Map_System {
public:
    uint16_t System_ID = 0;
    std::string System_Name;
    uint8_t System_Type = 0;  // colour 1..8, 0 when unmatched
    uint16_t X = 0;           // with the header's offsets
    uint16_t Y = 0;
    bool Visible = false;
    uint16_t Link_Count = 0;
    // Parallel by link; a missing system ID leaves 0 in its place.
    TWordList Link_System_IDs;
    TbyteList Link_Types;  // colour 1..8, 0 when unmatched
    uint16_t Text_Line_Count = 0;
    std::vector<std::string> Text_Lines;
    uint16_t Icon_Count = 0;
    std::vector<std::string> Icons;
};

extern std::unique_ptr<TClass_Quadrant_Map> Quadrant_Map_Class;
// System k comes from record k + 1.
extern TContent_Table<TClass_Quadrant_Map_System> Quadrant_Map_Systems;

// Frees both, then reads the file; faults go to the error-list window under "Quadrant Map Data File
// Errors: " + the file name and give false.
bool Load_Quadrant_Map_Class(const std::string& file_name);
void Free_Quadrant_Map_Class();
