#pragma once
// The texts of the game's enumerations: the keywords of the data files, character for character.
// X_To_Str gives the text of a value, or the empty text outside the table. Text to value is the
// loaders' job: they walk X_Low..X_High, compare, and take the last match.

#include <cstdint>
#include <string>

// Objects, weapons and maps.

// Site sections of site definitions.
inline constexpr int Site_Section_Type_Low = 1;
inline constexpr int Site_Section_Type_High = 6;
void Site_Section_Type_To_Str(uint8_t value, std::string& result);

// Bitmap effect types.
inline constexpr int Bitmap_Effect_Type_Low = 1;
inline constexpr int Bitmap_Effect_Type_High = 10;
void Bitmap_Effect_Type_To_Str(uint8_t value, std::string& result);

// Weapon types; 0 is no weapon and has no text.
inline constexpr int Weapon_Type_Low = 1;
inline constexpr int Weapon_Type_High = 5;
void Weapon_Type_To_Str(uint8_t value, std::string& result);

// Map connection types of campaign maps.
inline constexpr int Connection_Type_Low = 1;
inline constexpr int Connection_Type_High = 4;
void Connection_Type_To_Str(uint8_t value, std::string& result);

// Enemy intelligence categories.
inline constexpr int Intelligence_Category_Low = 0;
inline constexpr int Intelligence_Category_High = 4;
void Intelligence_Category_To_Str(uint16_t value, std::string& result);

// Stationary platform types of ship classes.
inline constexpr int Stationary_Platform_Type_Low = 0;
inline constexpr int Stationary_Platform_Type_High = 2;
void Stationary_Platform_Type_To_Str(uint8_t value, std::string& result);

// Space-object types (8 is "Nebulae", plural).
inline constexpr int Space_Object_Type_Low = 0;
inline constexpr int Space_Object_Type_High = 19;
void Space_Object_Type_To_Str(uint8_t value, std::string& result);

// Per-level modifier types of requirements.
inline constexpr int Modifier_Type_Low = 1;
inline constexpr int Modifier_Type_High = 2;
void Modifier_Type_To_Str(uint8_t value, std::string& result);

// Galaxy-map system colours.
inline constexpr int Quad_Map_System_Type_Low = 1;
inline constexpr int Quad_Map_System_Type_High = 8;
void Quad_Map_System_Type_To_Str(uint8_t value, std::string& result);

// Galaxy-map link colours: the same texts as the system colours.
inline constexpr int Quad_Map_Link_Type_Low = 1;
inline constexpr int Quad_Map_Link_Type_High = 8;
void Quad_Map_Link_Type_To_Str(uint8_t value, std::string& result);

// Weapon damage types.
inline constexpr int Damage_Type_Low = 1;
inline constexpr int Damage_Type_High = 11;
void Damage_Type_To_Str(uint8_t value, std::string& result);

// Component restriction types.
inline constexpr int Restriction_Type_Low = 0;
inline constexpr int Restriction_Type_High = 1;
void Restriction_Type_To_Str(uint8_t value, std::string& result);

// Component effects.

// Component effect types of effect lists.
inline constexpr int Effect_Type_Low = 1;
inline constexpr int Effect_Type_High = 53;
void Effect_Type_To_Str(uint8_t value, std::string& result);
// True for the five amount types: crew, armor, shields, energy and hull amounts.
bool Effect_Type_Is_Amount(uint8_t value);

// Events and jobs.

// Event trigger types.
inline constexpr int Trigger_Type_Low = 0;
inline constexpr int Trigger_Type_High = 30;
void Trigger_Type_To_Str(uint8_t value, std::string& result);
// How many "Param" fields an event of that trigger type reads (0..4); 0 outside the table.
uint8_t Trigger_Param_Count(uint8_t value);

// Event result types.
inline constexpr int Result_Type_Low = 0;
inline constexpr int Result_Type_High = 31;
void Result_Type_To_Str(uint8_t value, std::string& result);
// How many "Param" fields an event of that result type reads (0..4); 0 outside the table.
uint8_t Result_Param_Count(uint8_t value);

// Job parameter types.
inline constexpr int Job_Param_Type_Low = 1;
inline constexpr int Job_Param_Type_High = 7;
void Job_Param_Type_To_Str(uint8_t value, std::string& result);

// Controls and speech.

// Control commands; command N is bound by the machine option "Key " + N.
inline constexpr int Control_Command_Low = 1;
inline constexpr int Control_Command_High = 48;
void Control_Command_To_Str(uint16_t value, std::string& result);
// The group (1..8) of a control command; 0 outside 1..48.
uint8_t Control_Command_Group(uint16_t value);

// Control groups of the controls dialog.
inline constexpr int Control_Group_Low = 1;
inline constexpr int Control_Group_High = 8;
void Control_Group_To_Str(uint8_t value, std::string& result);

// Speech friend types.
inline constexpr int Friend_Type_Low = 1;
inline constexpr int Friend_Type_High = 4;
void Friend_Type_To_Str(uint16_t value, std::string& result);

// Speech event types.
inline constexpr int Speech_Event_Type_Low = 1;
inline constexpr int Speech_Event_Type_High = 8;
void Speech_Event_Type_To_Str(uint16_t value, std::string& result);
