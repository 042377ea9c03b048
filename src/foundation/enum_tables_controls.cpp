/*
 * Maps control-command, control-group, speech friend-type and speech event-type numbers to their
 * data-file texts, and maps each control command to its group. Every table is indexed by value
 * minus the type's Low constant from enum_tables.h, so entry i belongs to value Low+i. Entry_Of
 * and Text_Of give 0 or the empty text for values outside a table, so each table must hold exactly
 * High-Low+1 entries in value order.
 */
#include "foundation/enum_tables.h"

#include "foundation/enum_table_lookup.h"

namespace {

constexpr const char* Control_Command_Texts[] = {
    "Fire Weapon Bank 1",  // 1
    "Fire Weapon Bank 2",  // 2
    "Fire Weapon Bank 3",  // 3
    "Fire Weapon Bank 4",  // 4
    "Increase Speed 1/4",  // 5
    "Decrease Speed 1/4",  // 6
    "Full Speed",  // 7
    "Zero Speed",  // 8
    "Use Shield Repair",  // 9
    "Use Armor Repair",  // 10
    "Use Hull Repair",  // 11
    "Next Target (Any)",  // 12
    "Next Target (Ally)",  // 13
    "Next Target (Enemy)",  // 14
    "Target Nearest Enemy",  // 15
    "Clear Targeting",  // 16
    "Increase Time Rate",  // 17
    "Decrease Time Rate",  // 18
    "Next Radar Mode",  // 19
    "Display Game Menu",  // 20
    "Display Quadrant Map",  // 21
    "Display System Map",  // 22
    "Display Missions",  // 23
    "Display Inventory",  // 24
    "Display Ship Status",  // 25
    "Change View - Set Offset",  // 26
    "Change View - Ship Front",  // 27
    "Change View - Ship Left Side",  // 28
    "Change View - Ship Right Side",  // 29
    "Change View - Ship Rear",  // 30
    "Change View - High Above Ship",  // 31
    "Change View - Above And Behind Ship",  // 32
    "Change View - Ship And Target",  // 33
    "Show System Grid",  // 34
    "Pause Game",  // 35
    "Increase Brightness",  // 36
    "Decrease Brightness",  // 37
    "Next Target Ship Readout Mode",  // 38
    "Shuttle Over",  // 39
    "Turn Left",  // 40
    "Turn Right",  // 41
    "Lay Mine",  // 42
    "Recover All Fighters",  // 43
    "Recover This Fighter",  // 44
    "Attack My Target",  // 45
    "Form Up On Me",  // 46
    "Break And Attack",  // 47
    "Launch Fighter",  // 48
};

// Group numbers of commands 1..48 in command order, each 1..8 and so a value Control_Group_To_Str
// accepts; for example, command 12 sits at index 11 and has group 4.
constexpr uint8_t Control_Command_Groups[] = {
    3, 3, 3, 3, 1, 1, 1, 1, 2, 2,  // 1..
    2, 4, 4, 4, 4, 4, 7, 7, 2, 5,  // 11..
    5, 5, 5, 5, 5, 6, 6, 6, 6, 6,  // 21..
    6, 6, 6, 7, 7, 7, 7, 2, 1, 1,  // 31..
    1, 3, 8, 8, 8, 8, 8, 8,  // 41..
};

constexpr const char* Control_Group_Texts[] = {
    "Navigation",  // 1
    "Ship Control",  // 2
    "Weapons",  // 3
    "Targeting",  // 4
    "Window Display",  // 5
    "Views",  // 6
    "Game Options",  // 7
    "Fighter Control",  // 8
};

constexpr const char* Friend_Type_Texts[] = {
    "Any",  // 1
    "Friend",  // 2
    "Enemy",  // 3
    "Player",  // 4
};

constexpr const char* Speech_Event_Type_Texts[] = {
    "Nearby",  // 1
    "In Combat With",  // 2
    "Taking Shield/Armor Damage",  // 3
    "Taking Internal Damage",  // 4
    "Almost Dead",  // 5
    "Death Spin",  // 6
    "Firing Beam On Target",  // 7
    "Firing Torpedo On Target",  // 8
};

}  // namespace

// Takes uint16_t, so values from 49 up to 65535 fall outside the table and give the empty text
// rather than wrapping into it.
void Control_Command_To_Str(uint16_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Control_Command_Low, Control_Command_Texts);
}

// Example: 48 reads index 47 and gives 8, while 0 and 49 give 0, a group with no text.
uint8_t Control_Command_Group(uint16_t value) {
    return enum_tables::Entry_Of(value, Control_Command_Low, Control_Command_Groups);
}

void Control_Group_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Control_Group_Low, Control_Group_Texts);
}

// Friend types and speech event types both start at 1, so 0 gives the empty text here and in
// Speech_Event_Type_To_Str.
void Friend_Type_To_Str(uint16_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Friend_Type_Low, Friend_Type_Texts);
}

void Speech_Event_Type_To_Str(uint16_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Speech_Event_Type_Low, Speech_Event_Type_Texts);
}
