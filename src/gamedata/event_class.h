#pragma once
// Event definitions: each waits for one or more triggers and then runs its results in order. The
// event engine copies them into the campaign.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/content_table.h"

// A trigger (types 0..30 from the file; 31 and 32 only job creation sets) or a result (types
// 0..31) with up to four text parameters; parameter P is element P - 1. The file fills at most
// three.
struct TEvent_Trigger_Class {
    uint8_t Type = 0;
    std::array<std::string, 4> Params;
};

struct TEvent_Result_Class {
    uint8_t Type = 0;
    std::array<std::string, 4> Params;
};

class TEvent_Class {
public:
    std::string Name;
    uint16_t Group_ID = 0;
    bool Enabled = false;
    bool Permanent = false;
    std::string Only_On_Map;
    std::string Trigger_Conditionals;
    std::vector<TEvent_Trigger_Class> Triggers;  // trigger I is element I - 1
    std::vector<TEvent_Result_Class> Results;    // result I is element I - 1

    int32_t Trigger_Count() const { return static_cast<int32_t>(Triggers.size()); }
    int32_t Result_Count() const { return static_cast<int32_t>(Results.size()); }
};

// The definition of record N at slot N.
extern TContent_Table<TEvent_Class> Event_Classes;

// Frees the definitions and reads the file again; faults are shown under "Event Class Data File
// Errors: " and give false.
bool Load_Event_Classes(const std::string& file_name);
void Free_Event_Classes();
