#pragma once
// The arithmetic of enemy fitting, over the definitions and a ship's mount lists: chances of
// choice entries, picking from a choice list, the tonnage budget, and the searches for a free
// mount, a weapon mount and the largest or smallest component class.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"

struct TEnemy_Choice_List;
class TComp_Class;
class TComp_Class_List;

// A ship's mounts as the searches see them: mount S (1..Count) has group name Group_Names[S - 1],
// side facing Facings[S], firing point Firing_Points[S] (0 none), and is empty when Is_Empty(S).
struct TMount_View {
    const std::vector<std::string>& Group_Names;
    const TbyteList& Facings;
    const TWordList& Firing_Points;
    std::function<bool(int32_t)> Is_Empty;
    int32_t Count() const { return static_cast<int32_t>(Group_Names.size()); }
};

// The difficulty step: difficulty - 2, at least 0.
int32_t Difficulty_Step(int32_t difficulty);

// Chance + increase per difficulty x D + increase per level x L of entry K (1-based).
int32_t Choice_Chance(const TEnemy_Choice_List& list, int32_t k, int32_t d, int32_t l);

// Walks the entries in order, one roll (Random_Range(1, 100)) per entry until one passes; the
// passing entry's class text, or "" when none passed.
std::string Pick_Choice(const TEnemy_Choice_List& list, int32_t d, int32_t l);

// Trunc(percent / 100 x hull tonnage).
int32_t Tonnage_Budget(int32_t percent, int32_t hull_tonnage);

// The group name of the first empty mount whose facing is Facing (any when 0) and whose lower-cased
// group name contains lower-cased Text; "" when none.
std::string Find_Free_Slot_By_Group(const TMount_View& mounts, const std::string& text, uint8_t facing);

// Weapons spread over firing points 1..20: the usable firing point (one with a weapon mount whose
// group name contains Placement) with the fewest occupied weapon mounts, lowest number on ties;
// the result is the group name of its first empty matching mount, "" when there is none. A weapon
// mount with a firing point above 20 is ignored and logged once per call.
std::string Find_Weapon_Slot(const TMount_View& mounts, const std::string& placement);

// Over Comp_Classes in ID order, the classes allowed on Vehicle_Type whose lower-cased class name
// contains lower-cased Text: the heaviest not above Budget (tonnage 0 never), or the lightest;
// the first in ID order among equals; "" when none.
std::string Find_Largest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                    uint8_t vehicle_type, double budget);
std::string Find_Smallest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                     uint8_t vehicle_type);
// The same searches giving the class itself (nullptr when none), without a look-up by name.
const TComp_Class* Largest_Comp_Class(const TComp_Class_List& classes, const std::string& text, uint8_t vehicle_type,
                                      double budget);
const TComp_Class* Smallest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                       uint8_t vehicle_type);
