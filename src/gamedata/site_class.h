#pragma once
// Sites: the places on a planet or base the player can enter, each with its sections (ship yard,
// space dock, job centre, mission text, storage, commodity lists).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/content_table.h"

class TSite_Class {
public:
    std::string Site_Name;
    std::string Site_Music;
    int32_t Section_Count = 0;  // as written; the lists hold only the matched sections
    // Parallel by section.
    std::vector<std::string> Section_Names;
    TbyteList Section_Types;  // Site_Section_Type 1..6
    std::vector<std::string> Section_Center_IDs;
};

extern TContent_Table<TSite_Class> Site_Classes;

// Frees the table, reads the file; faults give false and, with Report_Errors, go to the error-list
// window under "Site Class Data File Errors: " + the file name.
bool Load_Site_Classes(const std::string& file_name, bool report_errors = true);
void Free_Site_Classes();
