#pragma once
// The numbers of the captain's progression: command points per level, starting credits, base
// ratings and regeneration, the gain per command point and the maxima, and the experience needed
// per level. The character copies them and frees the definition again.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/typed_lists.h"

class TCharacter_Class {
public:
    uint16_t Command_Points_Per_Level = 0;
    int32_t Starting_Credits = 0;
    int32_t Base_Attack_Rating = 0;
    int32_t Base_Defense_Rating = 0;
    int32_t Base_Negotiation = 0;
    double Base_Hull_Regeneration = 0;
    double Base_Armor_Regeneration = 0;
    double Base_Shields_Regeneration = 0;
    double Base_Energy_Regeneration = 0;
    double Attack_Per_Point = 0;
    double Defense_Per_Point = 0;
    double Negotiation_Per_Point = 0;
    double Hull_Regen_Per_Point = 0;
    double Armor_Regen_Per_Point = 0;
    double Shields_Regen_Per_Point = 0;
    double Energy_Regen_Per_Point = 0;
    int32_t Maximum_Attack_Rating = 0;
    int32_t Maximum_Defense_Rating = 0;
    int32_t Maximum_Negotiation = 0;
    double Maximum_Hull_Regen = 0;
    double Maximum_Armor_Regen = 0;
    double Maximum_Shields_Regen = 0;
    double Maximum_Energy_Regen = 0;
    int32_t Experience_Added_Past_Last_Level = 0;
    // The experience needed for level 1, 2, ... (the entries found, in order).
    TLongintList Experience_For_Level;
};

// The loaded definition; nullptr when none is.
extern std::unique_ptr<TCharacter_Class> Character_Class;

// Frees the definition and reads the file again (a file of several records leaves the last);
// faults are shown under "Character Class Data File Errors: " and give false.
bool Load_Character_Class(const std::string& file_name);
void Free_Character_Class();
