/*
 * Maps event trigger types 0..30, result types 0..31 and job parameter types 1..7 to their
 * data-file texts, and gives, for each trigger and result type, how many Param fields its event
 * reads. Each count table runs parallel to its text table: entry i belongs to the same value as
 * text i. Both tables must therefore grow together and keep High-Low+1 entries.
 */
#include "foundation/enum_tables.h"

#include "foundation/enum_table_lookup.h"

namespace {

constexpr const char* Trigger_Type_Texts[] = {
    "None",  // 0
    "Component Given To Ship",  // 1
    "Component Picked Up By Player Ship",  // 2
    "Job Completed",  // 3
    "Job Failed",  // 4
    "Job Any Completed Or Failed",  // 5
    "Map Loaded",  // 6
    "Mission Completed",  // 7
    "Mission Failed",  // 8
    "Mission Visible",  // 9
    "Player Within Range Of Location",  // 10
    "Player Within Range Of Space Obj",  // 11
    "Player Enters Site",  // 12
    "Player Enters Site Center",  // 13
    "Player Changes Credits",  // 14
    "Ship Killed",  // 15
    "Ship Within Range Of Location",  // 16
    "Ship Within Range Of Space Obj",  // 17
    "Time Elapsed",  // 18
    "Status Mission Complete",  // 19
    "Status Mission Failed",  // 20
    "Status Mission In Progress",  // 21
    "Status Component On Player Ship",  // 22
    "Status Player Has Cargo Space",  // 23
    "Status No Enemy Ships In System",  // 24
    "Status Player Has Credits",  // 25
    "Status Player Num Jobs Completed",  // 26
    "Player Enters System",  // 27
    "Player Leaves Site",  // 28
    "Status Game Date After Date",  // 29
    "Status Game Date Before Date",  // 30
};

// One count per trigger type from 0, in rows of ten; for example, Player Within Range Of Space Obj
// at value 11 is index 11 and reads 3 params, while None at 0 reads none.
constexpr uint8_t Trigger_Param_Counts[] = {
    0, 2, 1, 1, 1, 0, 2, 1, 1, 2,  // 0..9
    2, 3, 2, 3, 0, 1, 3, 3, 1, 1,  // 10..
    1, 1, 2, 1, 1, 1, 2, 1, 2, 1,  // 20..
    1,  // 30..
};

constexpr const char* Result_Type_Texts[] = {
    "None",  // 0
    "Change Mission Description",  // 1
    "Change Topic Section",  // 2
    "Display Site Text",  // 3
    "Display Text",  // 4
    "End Game",  // 5
    "Event Enable",  // 6
    "Job Completed",  // 7
    "Job Failed",  // 8
    "Job Execute",  // 9
    "Mission Completed",  // 10
    "Mission Failed",  // 11
    "Mission Set Visible",  // 12
    "Move Ship To Location",  // 13
    "Move Player To Location",  // 14
    "Move Ship Within Range Of Space Object",  // 15
    "Move Player Within Range Of Space Object",  // 16
    "Play Music",  // 17
    "Quadrant Map System Visible",  // 18
    "Change Player Credits",  // 19
    "Remove Player Cargo",  // 20
    "Remove Player Job",  // 21
    "Delete Event Group ID",  // 22
    "Add Player Cargo",  // 23
    "Change Race Allies",  // 24
    "Change Enemy Appearance Group",  // 25
    "Change Map System Type",  // 26
    "Change Quad Map System Type",  // 27
    "Change Quad Map Link Types",  // 28
    "Go To Next Campaign",  // 29
    "Change Player Experience",  // 30
    "Remove Job Appearances",  // 31
};

// Built the same way for result types 0..31; Display Site Text at value 3 reads the most, 4
// params.
constexpr uint8_t Result_Param_Counts[] = {
    0, 2, 3, 4, 2, 0, 2, 2, 2, 1,  // 0..9
    1, 1, 2, 2, 1, 3, 2, 1, 2, 1,  // 10..
    1, 1, 1, 3, 2, 2, 2, 2, 2, 1,  // 20..
    1, 1,  // 30..
};

constexpr const char* Job_Param_Type_Texts[] = {
    "Component",  // 1
    "System",  // 2
    "Planet",  // 3
    "Ship",  // 4
    "Ship With Captain",  // 5
    "Ship Groups",  // 6
    "Distance",  // 7
};

}  // namespace

void Trigger_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Trigger_Type_Low, Trigger_Type_Texts);
}

// Low is 0, so the value is the index itself; values 31..255 fall past the end and give 0, the
// same count as None.
uint8_t Trigger_Param_Count(uint8_t value) {
    return enum_tables::Entry_Of(value, Trigger_Type_Low, Trigger_Param_Counts);
}

void Result_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Result_Type_Low, Result_Type_Texts);
}

// Result types stop at 31, so 32 and above give 0 params.
uint8_t Result_Param_Count(uint8_t value) {
    return enum_tables::Entry_Of(value, Result_Type_Low, Result_Param_Counts);
}

// Job parameter types start at 1, so 0 gives the empty text.
void Job_Param_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Job_Param_Type_Low, Job_Param_Type_Texts);
}
