/*
 * Checks the enum-to-text functions of enum_tables.h against hand-written lists of expected texts,
 * plus the lookups for parameter counts, control groups and amount effects. Each Table row pairs a
 * type's Low..High range with its To_Str function, wrapped by Text_Of so that every type takes a
 * plain int and one loop can walk them all. The first test checks each value's text and that a
 * reverse search by exact or lower-cased text finds the same value. It also checks that values
 * just outside the range give the empty text. The later tests pin numeric lookups value by value
 * and a few single cases.
 */
#include "foundation/enum_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sys/text.h"

namespace {

// One row per enum type; expected must hold exactly high - low + 1 texts, and the first test
// asserts this before it indexes expected.
struct Table {
    const char* name;
    int low, high;
    // Built by Text_Of, so rows for enum types with different parameter types can share one
    // vector.
    std::function<std::string(int)> text;
    std::vector<const char*> expected;  // the texts of low..high
};

// Adapts a To_Str function that fills an out-parameter into one that returns the string. V is
// deduced from the function pointer, so each int is cast to that function's own parameter type.
template <typename V>
std::function<std::string(int)> Text_Of(void (*to_str)(V, std::string&)) {
    return [to_str](int value) {
        // The result starts non-empty, so an out-of-range value passes the empty-text checks only
        // if To_Str clears or overwrites the string rather than leaving it alone.
        std::string result = "stale";
        to_str(static_cast<V>(value), result);
        return result;
    };
}

// Pastes the type name into its _Low, _High and _To_Str names; TABLE(Weapon_Type) gives
// "Weapon_Type", Weapon_Type_Low, Weapon_Type_High, Text_Of(Weapon_Type_To_Str), and the row's own
// braces then fill expected.
#define TABLE(name) #name, name##_Low, name##_High, Text_Of(name##_To_Str)

// A function-local static, built on the first call and shared by every later one.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {TABLE(Site_Section_Type),
         {"Ship Purchase", "Spacedock", "Job Center", "Mission Text", "Storage", "Commodity Lists"}},
        {TABLE(Bitmap_Effect_Type),
         {"Blinking Light", "Firing Flare", "Explosion", "Weapon", "Engine Glow", "Smoke", "Warp Flash", "Star Glow", "Spark", "Shield Hit"}},
        {TABLE(Weapon_Type),
         {"Torpedo", "Directed Torpedo", "Beam", "Bolt", "Mine"}},
        {TABLE(Connection_Type),
         {"Two Way - Always", "Two Way - Destination Initiated", "Two Way - Source Initiated", "One Way Only"}},
        {TABLE(Intelligence_Category),
         {"None", "Minimal", "Animal", "Novice", "Expert"}},
        {TABLE(Stationary_Platform_Type),
         {"None", "Rotating", "Tracking"}},
        {TABLE(Space_Object_Type),
         {"None", "Ship", "Base", "Fighter", "Satellite", "Torpedo", "Planet", "Asteroid", "Nebulae", "Ember", "Shield Hit", "Explosion", "Ring Explosion", "Warp Point", "Star", "Cargo", "Smoke", "Beam", "Bolt", "Mine"}},
        {TABLE(Modifier_Type),
         {"Number", "Percent"}},
        {TABLE(Effect_Type),
         {"Crew Amount", "Shields Maximum", "Energy Maximum", "Crew Maximum", "Hull Regeneration", "Armor Regeneration", "Shields Regeneration", "Energy Regeneration", "Crew Regeneration", "Attack Rating", "Defense Rating", "Negotiation", "Resist Shield Piercing", "Resist Armor Piercing", "Resist Crew Toxins", "Resist Energy Absorption", "Resist Psychic Attack", "Resist Speed Reduction", "Resist All", "Propulsion Base", "Reduce Resist All", "Reduce Target Attack Rating", "Reduce Target Defense Rating", "Armor Amount", "Shields Amount", "Energy Amount", "Increase Value", "Phased Shields Maximum", "Damage Resistance", "Radar Map Range", "Show Cloaked Ships", "Attack Rating Versus Fighters", "Propulsion Bonus", "Acceleration Bonus", "Hull Amount", "Allow Radar Display", "Allow Target Readout Display", "Allow Self Readout Display", "Allow System Map", "Allow Galaxy Map", "Prevent Crew Death", "Attack Rating Versus Satellites", "Hull Tonnage", "Cargo Hold Tonnage", "Additional Tonnage Structure", "Additional Energy Consumption", "Long Range Scan Distance", "Turn Rate Bonus", "Regenerate Shields From Damage", "Regenerate Energy From Damage", "Lays Mines", "Launches / Recovers Fighters", "Is Unit"}},
        {TABLE(Trigger_Type),
         {"None", "Component Given To Ship", "Component Picked Up By Player Ship", "Job Completed", "Job Failed", "Job Any Completed Or Failed", "Map Loaded", "Mission Completed", "Mission Failed", "Mission Visible", "Player Within Range Of Location", "Player Within Range Of Space Obj", "Player Enters Site", "Player Enters Site Center", "Player Changes Credits", "Ship Killed", "Ship Within Range Of Location", "Ship Within Range Of Space Obj", "Time Elapsed", "Status Mission Complete", "Status Mission Failed", "Status Mission In Progress", "Status Component On Player Ship", "Status Player Has Cargo Space", "Status No Enemy Ships In System", "Status Player Has Credits", "Status Player Num Jobs Completed", "Player Enters System", "Player Leaves Site", "Status Game Date After Date", "Status Game Date Before Date"}},
        {TABLE(Result_Type),
         {"None", "Change Mission Description", "Change Topic Section", "Display Site Text", "Display Text", "End Game", "Event Enable", "Job Completed", "Job Failed", "Job Execute", "Mission Completed", "Mission Failed", "Mission Set Visible", "Move Ship To Location", "Move Player To Location", "Move Ship Within Range Of Space Object", "Move Player Within Range Of Space Object", "Play Music", "Quadrant Map System Visible", "Change Player Credits", "Remove Player Cargo", "Remove Player Job", "Delete Event Group ID", "Add Player Cargo", "Change Race Allies", "Change Enemy Appearance Group", "Change Map System Type", "Change Quad Map System Type", "Change Quad Map Link Types", "Go To Next Campaign", "Change Player Experience", "Remove Job Appearances"}},
        {TABLE(Quad_Map_System_Type),
         {"Blue", "Green", "Red", "Yellow", "Purple", "Brown", "Orange", "Dark Green"}},
        {TABLE(Quad_Map_Link_Type),
         {"Blue", "Green", "Red", "Yellow", "Purple", "Brown", "Orange", "Dark Green"}},
        {TABLE(Damage_Type),
         {"Normal", "Normal Shield Piercing", "Shields Only", "Shield Piercing", "Armor Piercing", "Shield And Armor Piercing", "Speed Slowing", "Psychic", "Energy Absorbing", "Crew Toxins", "Disrupt Reload Time"}},
        {TABLE(Job_Param_Type),
         {"Component", "System", "Planet", "Ship", "Ship With Captain", "Ship Groups", "Distance"}},
        {TABLE(Control_Command),
         {"Fire Weapon Bank 1", "Fire Weapon Bank 2", "Fire Weapon Bank 3", "Fire Weapon Bank 4", "Increase Speed 1/4", "Decrease Speed 1/4", "Full Speed", "Zero Speed", "Use Shield Repair", "Use Armor Repair", "Use Hull Repair", "Next Target (Any)", "Next Target (Ally)", "Next Target (Enemy)", "Target Nearest Enemy", "Clear Targeting", "Increase Time Rate", "Decrease Time Rate", "Next Radar Mode", "Display Game Menu", "Display Quadrant Map", "Display System Map", "Display Missions", "Display Inventory", "Display Ship Status", "Change View - Set Offset", "Change View - Ship Front", "Change View - Ship Left Side", "Change View - Ship Right Side", "Change View - Ship Rear", "Change View - High Above Ship", "Change View - Above And Behind Ship", "Change View - Ship And Target", "Show System Grid", "Pause Game", "Increase Brightness", "Decrease Brightness", "Next Target Ship Readout Mode", "Shuttle Over", "Turn Left", "Turn Right", "Lay Mine", "Recover All Fighters", "Recover This Fighter", "Attack My Target", "Form Up On Me", "Break And Attack", "Launch Fighter"}},
        {TABLE(Control_Group),
         {"Navigation", "Ship Control", "Weapons", "Targeting", "Window Display", "Views", "Game Options", "Fighter Control"}},
        {TABLE(Friend_Type),
         {"Any", "Friend", "Enemy", "Player"}},
        {TABLE(Speech_Event_Type),
         {"Nearby", "In Combat With", "Taking Shield/Armor Damage", "Taking Internal Damage", "Almost Dead", "Death Spin", "Firing Beam On Target", "Firing Torpedo On Target"}},
        {TABLE(Restriction_Type),
         {"None", "Maximum Number Per Ship"}},
    };
    return tables;
}

}  // namespace

TEST(Enum_Tables, EveryValueGivesItsTextAndEveryTextFindsItsValue) {
    for (const Table& t : Tables()) {
        SCOPED_TRACE(t.name);
        // A size mismatch stops the whole test here, before expected[value - t.low] could read
        // past the end of the list.
        ASSERT_EQ(t.high - t.low + 1, static_cast<int>(t.expected.size()));
        for (int value = t.low; value <= t.high; ++value) {
            const std::string text = t.text(value);
            EXPECT_EQ(text, t.expected[value - t.low]) << value;
            // The loaders' way back: walk the table, take the last match, exact or lower-cased.
            int exact = -1, lowered = -1;
            // Because the last match wins, a text repeated at two values, exactly or differing
            // only in case, leaves exact or lowered at the later value, so the check for the
            // earlier value fails; this also proves the texts within a table are distinct.
            for (int v = t.low; v <= t.high; ++v) {
                if (t.text(v) == text) exact = v;
                if (platform::Lower_Case(t.text(v)) == platform::Lower_Case(text)) lowered = v;
            }
            EXPECT_EQ(exact, value) << text;
            EXPECT_EQ(lowered, value) << text;
        }
        // Outside the table: the empty text.
        if (t.low > 0) {
            // Tables that start at 0 have no value below them to try.
            EXPECT_EQ(t.text(t.low - 1), "");
        }
        EXPECT_EQ(t.text(t.high + 1), "");
        // 255 lies above the high of every table here, the largest being Effect_Type's 53 values,
        // so each To_Str must give the empty text for it as well.
        EXPECT_EQ(t.text(255), "");
    }
}

TEST(Enum_Tables, ParameterCountsAndGroups) {
    // trigger[v] is the parameter count of Trigger_Type value v, one entry for each of its 31
    // values 0..30; value 11, "Player Within Range Of Space Obj", takes 3.
    const int trigger[] = {0, 2, 1, 1, 1, 0, 2, 1, 1, 2, 2, 3, 2, 3, 0, 1, 3, 3, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1};
    for (int v = 0; v <= 30; ++v) EXPECT_EQ(Trigger_Param_Count(static_cast<uint8_t>(v)), trigger[v]) << v;
    // Thirty-two counts, for Result_Type values 0..31.
    const int result[] = {0, 2, 3, 4, 2, 0, 2, 2, 2, 1, 1, 1, 2, 2, 1, 3, 2, 1, 2, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2, 1, 1, 1};
    for (int v = 0; v <= 31; ++v) EXPECT_EQ(Result_Param_Count(static_cast<uint8_t>(v)), result[v]) << v;
    // group[v - 1] is the group of command v, counted from 1 in the Control_Group list above;
    // "Fire Weapon Bank 1" gives 3, the third text, "Weapons".
    const int group[] = {3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 4, 4, 4, 4, 4, 7, 7, 2, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 2, 1, 1, 1, 3, 8, 8, 8, 8, 8, 8};
    for (int v = 1; v <= 48; ++v) EXPECT_EQ(Control_Command_Group(static_cast<uint16_t>(v)), group[v - 1]) << v;
    // One past each table gives 0; Control_Command_Group is also tried below its first value and
    // at the largest 16-bit value.
    EXPECT_EQ(Trigger_Param_Count(31), 0);
    EXPECT_EQ(Result_Param_Count(32), 0);
    EXPECT_EQ(Control_Command_Group(0), 0);
    EXPECT_EQ(Control_Command_Group(49), 0);
    EXPECT_EQ(Control_Command_Group(0xFFFF), 0);
}

TEST(Enum_Tables, EffectTypesThatAreAmounts) {
    // Every 8-bit value is tried, so anything outside the table must also be false.
    for (int v = 0; v <= 255; ++v) {
        // With the table starting at 1, as the Effect_Type case below shows, these are "Crew
        // Amount", "Armor Amount", "Shields Amount", "Energy Amount" and "Hull Amount".
        const bool amount = v == 1 || v == 24 || v == 25 || v == 26 || v == 35;
        EXPECT_EQ(Effect_Type_Is_Amount(static_cast<uint8_t>(v)), amount) << v;
    }
}

TEST(Enum_Tables, EdgeCases) {
    std::string s;
    // Value 8 is the ninth text, so Space_Object_Type counts "None" as 0.
    Space_Object_Type_To_Str(8, s);
    EXPECT_EQ(s, "Nebulae");
    // Weapon_Type has no text for 0, unlike Intelligence_Category below, and the earlier "Nebulae"
    // in s must be overwritten with the empty text.
    Weapon_Type_To_Str(0, s);
    EXPECT_EQ(s, "");
    Intelligence_Category_To_Str(0, s);
    EXPECT_EQ(s, "None");
    // 52 is the last Effect_Type text, with its slash kept as written.
    Effect_Type_To_Str(52, s);
    EXPECT_EQ(s, "Launches / Recovers Fighters");
    Speech_Event_Type_To_Str(3, s);
    EXPECT_EQ(s, "Taking Shield/Armor Damage");
    // Cut to its low byte, 0x104 would be 4 and give "Novice"; the empty text shows that the whole
    // value is checked against the range.
    Intelligence_Category_To_Str(0x104, s);  // 16-bit: no wrap into the table
    EXPECT_EQ(s, "");
    // The map system and link types share the same eight colour texts for the values 1..8.
    for (uint8_t v = 1; v <= 8; ++v) {
        std::string system, link;
        Quad_Map_System_Type_To_Str(v, system);
        Quad_Map_Link_Type_To_Str(v, link);
        EXPECT_EQ(system, link);
    }
}
