#pragma once
// Setting up a computer-controlled ship from its enemy class: the hull of its purchase ship class,
// identity, level, response range and resistances, carried components, and mounted components from
// the class's fixed list or from a random fitting to a tonnage budget and an energy balance, every
// part picked by chances that grow with difficulty and level.

#include <cstdint>
#include <string>

class TShip;
class TCampaign_Services;
class TEnemy_Class;
class TEnemy_Race_Settings;
class TClass_Starting_Player_Ship;
class TComp_Config_Class;
struct TMount_View;

// Race_Group empty: the enemy class's own race group.
void Setup_Enemy_Ship(TCampaign_Services& campaign, TShip& ship, const TEnemy_Class& enemy_class,
                      const TClass_Starting_Player_Ship& ship_class, uint16_t ship_level_lo, uint16_t ship_level_hi,
                      uint16_t comp_level_lo, uint16_t comp_level_hi, const std::string& race_group);

// The random fitting; called by Setup_Enemy_Ship.
void Fit_Enemy_Components(TCampaign_Services& campaign, TShip& ship, const TEnemy_Class& enemy_class,
                          const TClass_Starting_Player_Ship& ship_class, uint16_t ship_level, uint16_t comp_level_lo,
                          uint16_t comp_level_hi);

// The ship's mounts for the slot searches.
TMount_View Mount_View_Of(const TShip& ship);
std::string Find_Free_Slot_By_Group(const TShip& ship, const std::string& text, uint8_t facing);
std::string Find_Weapon_Slot(const TShip& ship, const std::string& placement);

// A component of that class at a level in Level_Lo..Level_Hi into the first empty mount of the
// layout's group Location: True when mounted; Tonnage_Left and Energy_Consumption then account for
// it. A class not found, not allowed on Vehicle_Type or heavier than Tonnage_Left, and a group
// without an empty mount, mount nothing (and register nothing).
bool Install_Component_In_Slot(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi,
                               const std::string& location, const TComp_Config_Class& layout, uint8_t vehicle_type,
                               int32_t& tonnage_left, double& energy_consumption);

// A component of that class into the cargo hold; the hold's answer, False when the class is unknown.
bool Add_Cargo_Component(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi);

// Up to Number_To_Place weapons of that class over the firing points while weapons, weapon budget
// and tonnage last; True when at least one was mounted.
bool Place_Weapons(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi,
                   const TComp_Config_Class& layout, int32_t number_to_place, uint8_t vehicle_type,
                   int32_t& weapons_left, double& weapon_budget, int32_t& tonnage_left, double& energy_consumption);

// Reactors of the race's pick into the hull until production covers consumption.
void Fit_Reactors(TShip& ship, const TEnemy_Race_Settings& race, uint16_t level_lo, uint16_t level_hi,
                  const TComp_Config_Class& layout, int32_t d, int32_t l, int32_t& tonnage_left,
                  double& energy_consumption, double& energy_production);
