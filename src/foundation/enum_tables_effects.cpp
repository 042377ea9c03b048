/*
 * Gives the data-file text of each component effect type 1..53 and says which of those types are
 * amount types. Effect_Type_To_Str indexes the table by value minus 1 and yields the empty text
 * for 0 and for 54..255.
 */
#include "foundation/enum_tables.h"

#include "foundation/enum_table_lookup.h"

namespace {

// Position in this array is the effect type's value minus one; inserting an entry anywhere but the
// end shifts every later value and its text.
constexpr const char* Effect_Type_Texts[] = {
    "Crew Amount",  // 1
    "Shields Maximum",  // 2
    "Energy Maximum",  // 3
    "Crew Maximum",  // 4
    "Hull Regeneration",  // 5
    "Armor Regeneration",  // 6
    "Shields Regeneration",  // 7
    "Energy Regeneration",  // 8
    "Crew Regeneration",  // 9
    "Attack Rating",  // 10
    "Defense Rating",  // 11
    "Negotiation",  // 12
    "Resist Shield Piercing",  // 13
    "Resist Armor Piercing",  // 14
    "Resist Crew Toxins",  // 15
    "Resist Energy Absorption",  // 16
    "Resist Psychic Attack",  // 17
    "Resist Speed Reduction",  // 18
    "Resist All",  // 19
    "Propulsion Base",  // 20
    "Reduce Resist All",  // 21
    "Reduce Target Attack Rating",  // 22
    "Reduce Target Defense Rating",  // 23
    "Armor Amount",  // 24
    "Shields Amount",  // 25
    "Energy Amount",  // 26
    "Increase Value",  // 27
    "Phased Shields Maximum",  // 28
    "Damage Resistance",  // 29
    "Radar Map Range",  // 30
    "Show Cloaked Ships",  // 31
    "Attack Rating Versus Fighters",  // 32
    "Propulsion Bonus",  // 33
    "Acceleration Bonus",  // 34
    "Hull Amount",  // 35
    "Allow Radar Display",  // 36
    "Allow Target Readout Display",  // 37
    "Allow Self Readout Display",  // 38
    "Allow System Map",  // 39
    "Allow Galaxy Map",  // 40
    "Prevent Crew Death",  // 41
    "Attack Rating Versus Satellites",  // 42
    "Hull Tonnage",  // 43
    "Cargo Hold Tonnage",  // 44
    "Additional Tonnage Structure",  // 45
    "Additional Energy Consumption",  // 46
    "Long Range Scan Distance",  // 47
    "Turn Rate Bonus",  // 48
    "Regenerate Shields From Damage",  // 49
    "Regenerate Energy From Damage",  // 50
    "Lays Mines",  // 51
    "Launches / Recovers Fighters",  // 52
    "Is Unit",  // 53
};

}  // namespace

void Effect_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Effect_Type_Low, Effect_Type_Texts);
}

// Tests the five values whose entries above end in Amount: 1 crew, 24 armor, 25 shields, 26 energy
// and 35 hull. It does not consult the text table, so renumbering the table requires changing
// these numbers too.
bool Effect_Type_Is_Amount(uint8_t value) {
    return value == 1 || value == 24 || value == 25 || value == 26 || value == 35;
}
