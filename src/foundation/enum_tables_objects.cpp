/*
 * Maps the numbered object, weapon and map enumerations to their data-file texts, with one table
 * per enumeration indexed by value minus the Low constant declared beside it in enum_tables.h.
 * Tables starting at 0 hold the None text at index 0. Those starting at 1 leave 0 without text, so
 * Text_Of gives the empty text there, as it does for any value past High. The system colour and
 * link colour functions share one colour table.
 */
#include "foundation/enum_tables.h"

#include "foundation/enum_table_lookup.h"

namespace {

constexpr const char* Site_Section_Type_Texts[] = {
    "Ship Purchase",  // 1
    "Spacedock",  // 2
    "Job Center",  // 3
    "Mission Text",  // 4
    "Storage",  // 5
    "Commodity Lists",  // 6
};

constexpr const char* Bitmap_Effect_Type_Texts[] = {
    "Blinking Light",  // 1
    "Firing Flare",  // 2
    "Explosion",  // 3
    "Weapon",  // 4
    "Engine Glow",  // 5
    "Smoke",  // 6
    "Warp Flash",  // 7
    "Star Glow",  // 8
    "Spark",  // 9
    "Shield Hit",  // 10
};

constexpr const char* Weapon_Type_Texts[] = {
    "Torpedo",  // 1
    "Directed Torpedo",  // 2
    "Beam",  // 3
    "Bolt",  // 4
    "Mine",  // 5
};

constexpr const char* Connection_Type_Texts[] = {
    "Two Way - Always",  // 1
    "Two Way - Destination Initiated",  // 2
    "Two Way - Source Initiated",  // 3
    "One Way Only",  // 4
};

constexpr const char* Intelligence_Category_Texts[] = {
    "None",  // 0
    "Minimal",  // 1
    "Animal",  // 2
    "Novice",  // 3
    "Expert",  // 4
};

constexpr const char* Stationary_Platform_Type_Texts[] = {
    "None",  // 0
    "Rotating",  // 1
    "Tracking",  // 2
};

// Twenty entries for values 0..19, matching Space_Object_Type_High; since loaders compare texts
// character for character, data files must use the Nebulae spelling for value 8.
constexpr const char* Space_Object_Type_Texts[] = {
    "None",  // 0
    "Ship",  // 1
    "Base",  // 2
    "Fighter",  // 3
    "Satellite",  // 4
    "Torpedo",  // 5
    "Planet",  // 6
    "Asteroid",  // 7
    "Nebulae",  // 8
    "Ember",  // 9
    "Shield Hit",  // 10
    "Explosion",  // 11
    "Ring Explosion",  // 12
    "Warp Point",  // 13
    "Star",  // 14
    "Cargo",  // 15
    "Smoke",  // 16
    "Beam",  // 17
    "Bolt",  // 18
    "Mine",  // 19
};

constexpr const char* Modifier_Type_Texts[] = {
    "Number",  // 1
    "Percent",  // 2
};

// Shared by system and link colours, so both Low/High pairs must stay equal to its 1..8 range, and
// editing one colour list changes both.
constexpr const char* Quad_Map_Color_Texts[] = {
    "Blue",  // 1
    "Green",  // 2
    "Red",  // 3
    "Yellow",  // 4
    "Purple",  // 5
    "Brown",  // 6
    "Orange",  // 7
    "Dark Green",  // 8
};

// Eleven texts for damage types 1..11; Damage_Type_To_Str reads index value minus 1, so 11,
// Disrupt Reload Time, is the last.
constexpr const char* Damage_Type_Texts[] = {
    "Normal",  // 1
    "Normal Shield Piercing",  // 2
    "Shields Only",  // 3
    "Shield Piercing",  // 4
    "Armor Piercing",  // 5
    "Shield And Armor Piercing",  // 6
    "Speed Slowing",  // 7
    "Psychic",  // 8
    "Energy Absorbing",  // 9
    "Crew Toxins",  // 10
    "Disrupt Reload Time",  // 11
};

constexpr const char* Restriction_Type_Texts[] = {
    "None",  // 0
    "Maximum Number Per Ship",  // 1
};

}  // namespace

void Site_Section_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Site_Section_Type_Low, Site_Section_Type_Texts);
}

void Bitmap_Effect_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_Texts);
}

void Weapon_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Weapon_Type_Low, Weapon_Type_Texts);
}

void Connection_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Connection_Type_Low, Connection_Type_Texts);
}

// Intelligence categories start at 0, so value 0 yields None rather than the empty text; uint16_t
// values above 4 give the empty text.
void Intelligence_Category_To_Str(uint16_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Intelligence_Category_Low, Intelligence_Category_Texts);
}

void Stationary_Platform_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Stationary_Platform_Type_Low, Stationary_Platform_Type_Texts);
}

void Space_Object_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Space_Object_Type_Low, Space_Object_Type_Texts);
}

void Modifier_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Modifier_Type_Low, Modifier_Type_Texts);
}

void Quad_Map_System_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Quad_Map_System_Type_Low, Quad_Map_Color_Texts);
}

// Uses the same table as Quad_Map_System_Type_To_Str, so value 3 gives Red for a link just as for
// a system.
void Quad_Map_Link_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Quad_Map_Link_Type_Low, Quad_Map_Color_Texts);
}

void Damage_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Damage_Type_Low, Damage_Type_Texts);
}

// Only 0 and 1 have texts; 2 and up give the empty text.
void Restriction_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Restriction_Type_Low, Restriction_Type_Texts);
}
