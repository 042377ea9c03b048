#pragma once
// Ship classes: the hull a ship is built on (names, pictures, prices, base statistics, its slot
// layout, the stores that sell it and the components it comes with). One file at a time (the
// starting ships, the player's purchase ships or the enemies' hulls) is loaded into
// Starting_Player_Ship_Classes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/typed_lists.h"

class TClass_Starting_Player_Ship {
public:
    uint16_t Record_Index = 0;
    std::string Ship_Class_Name;
    std::string Short_Description;
    std::string Descriptive_Class_Name;
    std::string Displayed_Size_Name;
    std::string XFile_Name;  // a mesh definition name
    std::string Layout_Name;  // a slot layout name
    std::string Portrait_Bitmap;
    std::string Shield_Layout_Bitmap;
    std::string Side_View_Portrait;
    uint8_t Stationary_Platform_Type = 0;
    uint8_t Target_Type = 0;  // a space-object type
    std::vector<std::string> Seller_IDs;
    TWordList Seller_Chances;  // parallel to Seller_IDs, 1-based
    int32_t Buy_Value = 0;
    int32_t Sell_Value = 0;
    int32_t Hull_Tonnage = 0;
    int32_t Cargo_Hold_Tonnage = 0;
    double Maximum_Speed = 0;
    double Acceleration = 0;
    double Turn_Rate = 0;
    int32_t Crew_Complement = 0;
    int32_t Hull = 0;
    std::array<int32_t, 4> Armor{};    // facing F is element F - 1
    std::array<int32_t, 4> Shields{};  // facing F is element F - 1
    int32_t Energy = 0;
    uint8_t Resist_Shield_Piercing = 0;
    uint8_t Resist_Armor_Piercing = 0;
    uint8_t Resist_Crew_Toxins = 0;
    uint8_t Resist_Energy_Absorption = 0;
    uint8_t Resist_Psychic = 0;
    uint8_t Resist_Speed_Reduction = 0;
    double Hull_Regeneration = 0;
    double Armor_Regeneration = 0;
    double Shields_Regeneration = 0;
    double Energy_Regeneration = 0;
    double Crew_Regeneration = 0;
    double Crew_Death_Rate = 0;
    double Radar_Map_Range = 0;
    double Attack_Ability = 0;
    double Defense_Ability = 0;
    std::string Engine_Sound;
    uint16_t Viewing_Distance_Rotating_Portrait = 0;
    uint16_t Viewing_Distance_Side = 0;
    uint16_t Viewing_Distance_Overhead = 0;
    uint16_t Viewing_Distance_Above_Behind_XY = 0;
    uint16_t Viewing_Distance_Above_Behind_Z = 0;
    // Parallel: component class I goes to the mount group at location I.
    std::vector<std::string> Starting_Component_Names;
    std::vector<std::string> Starting_Component_Locations;
};

// The class of record N at slot N. A record without a ship class name leaves its slot empty.
class TShip_Class_Table {
public:
    // The highest slot filled.
    int32_t Count() const { return static_cast<int32_t>(entries_.empty() ? 0 : entries_.size() - 1); }
    // nullptr outside 1..Count and for an empty slot.
    TClass_Starting_Player_Ship* Get(int64_t index) const;
    TClass_Starting_Player_Ship& Store_At(int32_t n, std::unique_ptr<TClass_Starting_Player_Ship> ship_class);
    void Clear() { entries_.clear(); }
    // The last class named exactly Name; nullptr when none.
    TClass_Starting_Player_Ship* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<TClass_Starting_Player_Ship>> entries_;
};

extern TShip_Class_Table Starting_Player_Ship_Classes;

// Reads a ship class file, replacing every class. Asking again for the file last asked for
// (exact name) reads nothing and gives that load's outcome. Faults are shown under "Starting
// Player Ships Data File Errors: " and give false; the classes read stay.
bool Load_Starting_Player_Ships(const std::string& file_name);
// Frees every class and forgets the file last asked for.
void Free_Starting_Player_Ships();
