/*
 * Fixed numbers for the effect types that ship statistics and item queries look up, plus the
 * weapon kind used for mines. Numbers 1, 26, 31, 32, 42, 45 and 46 have no name here.
 */
#pragma once
// The effect types (1..53) the ship's statistics and item queries ask for by number.

#include <cstdint>

namespace Effect {
// Each value is the number compared against, so changing one changes which effect a query matches.
inline constexpr uint8_t Shields_Maximum = 2;
inline constexpr uint8_t Energy_Maximum = 3;
inline constexpr uint8_t Crew_Maximum = 4;
inline constexpr uint8_t Hull_Regeneration = 5;
inline constexpr uint8_t Armor_Regeneration = 6;
inline constexpr uint8_t Shields_Regeneration = 7;
inline constexpr uint8_t Energy_Regeneration = 8;
inline constexpr uint8_t Crew_Regeneration = 9;
inline constexpr uint8_t Attack_Rating = 10;
inline constexpr uint8_t Defense_Rating = 11;
inline constexpr uint8_t Negotiation = 12;
// Only the first resistance is named; the others are reached by offset, e.g.
// Resist_Shield_Piercing + 5 is 18.
inline constexpr uint8_t Resist_Shield_Piercing = 13;  // the six resistances are 13..18
// Resist_All has its own number, apart from the six single resistances.
inline constexpr uint8_t Resist_All = 19;
inline constexpr uint8_t Propulsion_Base = 20;
inline constexpr uint8_t Reduce_Resist_All = 21;
inline constexpr uint8_t Reduce_Target_Attack = 22;
inline constexpr uint8_t Reduce_Target_Defense = 23;
inline constexpr uint8_t Armor_Amount = 24;
inline constexpr uint8_t Shields_Amount = 25;
inline constexpr uint8_t Increase_Value = 27;
inline constexpr uint8_t Phased_Shields_Maximum = 28;
inline constexpr uint8_t Damage_Resistance = 29;
inline constexpr uint8_t Radar_Map_Range = 30;
// Propulsion_Bonus is a separate number from Propulsion_Base.
inline constexpr uint8_t Propulsion_Bonus = 33;
inline constexpr uint8_t Acceleration_Bonus = 34;
inline constexpr uint8_t Hull_Amount = 35;
inline constexpr uint8_t Allow_Radar_Display = 36;
inline constexpr uint8_t Allow_Target_Readout = 37;
inline constexpr uint8_t Allow_Self_Readout = 38;
inline constexpr uint8_t Allow_System_Map = 39;
inline constexpr uint8_t Allow_Galaxy_Map = 40;
inline constexpr uint8_t Prevent_Crew_Death = 41;
inline constexpr uint8_t Hull_Tonnage = 43;
inline constexpr uint8_t Cargo_Hold_Tonnage = 44;
inline constexpr uint8_t Long_Range_Scan_Distance = 47;
inline constexpr uint8_t Turn_Rate_Bonus = 48;
inline constexpr uint8_t Shields_From_Damage = 49;
inline constexpr uint8_t Energy_From_Damage = 50;
inline constexpr uint8_t Lays_Mines = 51;
inline constexpr uint8_t Launches_Fighters = 52;
inline constexpr uint8_t Is_Unit = 53;
}  // namespace Effect

namespace Weapon_Kind {
// Weapon kinds are numbered separately; this 5 is not the Effect value 5.
inline constexpr uint8_t Mine = 5;
}  // namespace Weapon_Kind
