/*
 * Holds the shared rules for enemy fitting: turning difficulty and level into percent chances over
 * choice lists, sizing tonnage budgets, finding empty mounts by group name and facing, and
 * balancing weapons across firing points. It also finds the lightest or heaviest component class
 * whose name contains a text. Every name comparison is a case-insensitive substring test. The slot
 * searches return a mount's group name rather than its index, so callers install by group.
 */
#include "simulation/building/fitting_rules.h"

#include <array>

#include "foundation/game_log.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// used and usable are indexed by firing point 1..20. Points above 20 are logged once per search
// and skipped.
constexpr int32_t Max_Firing_Point = 20;

// Both arguments must already be lower-cased; no case folding happens here.
bool Contains_Lower(const std::string& haystack_lower, const std::string& needle_lower) {
    return haystack_lower.find(needle_lower) != std::string::npos;
}

}  // namespace

// Difficulties up to 2 give 0, and each level above adds one step; for example, 5 gives 3.
int32_t Difficulty_Step(int32_t difficulty) { return difficulty - 2 > 0 ? difficulty - 2 : 0; }

// The sum is taken in 64 bits and clamped to the int32 range. For example, chance 20, +5 per
// difficulty with d 2, and +2 per level with l 3 give 20 + 10 + 6 = 36.
int32_t Choice_Chance(const TEnemy_Choice_List& list, int32_t k, int32_t d, int32_t l) {
    const int64_t chance = static_cast<int64_t>(list.Chances.Get(k)) +
                           static_cast<int64_t>(list.Inc_Per_Difficulty.Get(k)) * d +
                           static_cast<int64_t>(list.Inc_Per_Level.Get(k)) * l;
    return chance > INT32_MAX ? INT32_MAX : chance < INT32_MIN ? INT32_MIN : static_cast<int32_t>(chance);
}

// Entries are rolled in order and the first that passes is taken, so earlier entries win more
// often than their chance alone suggests. "" means no entry passed.
std::string Pick_Choice(const TEnemy_Choice_List& list, int32_t d, int32_t l) {
    const int32_t n = static_cast<int32_t>(list.Classes.size());
    for (int32_t k = 1; k <= n; ++k) {
        // Lists read from a file are parallel; a shorter weight list counts as chance 0.
        const int32_t chance = k <= list.Chances.Count() && k <= list.Inc_Per_Difficulty.Count() &&
                                       k <= list.Inc_Per_Level.Count()
                                   ? Choice_Chance(list, k, d, l)
                                   : 0;
        if (chance >= Random_Range(1, 100)) return list.Classes[static_cast<size_t>(k - 1)];
    }
    return "";
}

// Gives a percentage of the hull tonnage as whole tons; for example, 40 and 250 give 100.
int32_t Tonnage_Budget(int32_t percent, int32_t hull_tonnage) {
    return platform::Saturated_Trunc<int32_t>(percent / 100.0 * hull_tonnage);
}

std::string Find_Free_Slot_By_Group(const TMount_View& mounts, const std::string& text, uint8_t facing) {
    const std::string wanted = platform::Lower_Case(text);
    for (int32_t s = 1; s <= mounts.Count(); ++s) {
        // A mount without a facing entry counts as facing 0, so it only matches a search with
        // facing 0 (any facing).
        const uint8_t slot_facing = s <= mounts.Facings.Count() ? mounts.Facings.Get(s) : 0;
        if (facing != 0 && slot_facing != facing) continue;
        const std::string& group = mounts.Group_Names[static_cast<size_t>(s - 1)];
        if (!Contains_Lower(platform::Lower_Case(group), wanted)) continue;
        if (mounts.Is_Empty(s)) return group;
    }
    return "";
}

std::string Find_Weapon_Slot(const TMount_View& mounts, const std::string& placement) {
    const std::string wanted = platform::Lower_Case(placement);
    // used counts occupied mounts of any weapon group per firing point. usable marks points that
    // have a mount whose group contains the placement text.
    std::array<int32_t, Max_Firing_Point + 1> used{};
    std::array<bool, Max_Firing_Point + 1> usable{};
    int32_t highest = 0;
    bool logged = false;
    const auto firing_point = [&](int32_t s) -> int32_t {
        return s <= mounts.Firing_Points.Count() ? mounts.Firing_Points.Get(s) : 0;
    };
    for (int32_t s = 1; s <= mounts.Count(); ++s) {
        const std::string group = platform::Lower_Case(mounts.Group_Names[static_cast<size_t>(s - 1)]);
        const int32_t fp = firing_point(s);
        if (!Contains_Lower(group, "weapon") || fp <= 0) continue;
        if (fp > Max_Firing_Point) {
            if (!logged)
                Write_Log(6, "Slot layout: weapon firing point " + std::to_string(fp) +
                                 " above 20 ignored (mount " + std::to_string(s) + ")");
            logged = true;
            continue;
        }
        if (fp > highest) highest = fp;
        if (!mounts.Is_Empty(s)) ++used[static_cast<size_t>(fp)];
        if (Contains_Lower(group, wanted)) usable[static_cast<size_t>(fp)] = true;
    }
    int32_t best = 0;
    // The least-used usable point wins, and ties go to the lowest point. For example, with point 1
    // holding 2 weapons and point 2 holding 1, point 2 is chosen.
    for (int32_t fp = 1; fp <= highest; ++fp)
        if (usable[static_cast<size_t>(fp)] && (best == 0 || used[static_cast<size_t>(fp)] < used[static_cast<size_t>(best)]))
            best = fp;
    if (best == 0) return "";
    // Only mounts at the chosen point are searched. If all of its matching mounts are full, the
    // result is "" even when another point has room.
    for (int32_t s = 1; s <= mounts.Count(); ++s) {
        if (firing_point(s) != best) continue;
        const std::string& group = mounts.Group_Names[static_cast<size_t>(s - 1)];
        if (Contains_Lower(platform::Lower_Case(group), wanted) && mounts.Is_Empty(s)) return group;
    }
    return "";
}

std::string Find_Largest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                    uint8_t vehicle_type, double budget) {
    const TComp_Class* c = Largest_Comp_Class(classes, text, vehicle_type, budget);
    return c ? c->Class_Name : "";
}

std::string Find_Smallest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                     uint8_t vehicle_type) {
    const TComp_Class* c = Smallest_Comp_Class(classes, text, vehicle_type);
    return c ? c->Class_Name : "";
}

// Picks the heaviest allowed class whose name contains text and whose tonnage is within budget.
// Classes of tonnage 0 or less are never picked because best_tonnage starts at 0, and on equal
// tonnage the lowest id is kept.
const TComp_Class* Largest_Comp_Class(const TComp_Class_List& classes, const std::string& text, uint8_t vehicle_type,
                                      double budget) {
    const std::string wanted = platform::Lower_Case(text);
    const TComp_Class* best = nullptr;
    int32_t best_tonnage = 0;
    for (int32_t id = 1; id <= classes.Count(); ++id) {
        const TComp_Class* c = classes.Get(id);
        if (!c || !c->Allows_Vehicle_Type(vehicle_type)) continue;
        if (!Contains_Lower(platform::Lower_Case(c->Class_Name), wanted)) continue;
        if (c->Tonnage > budget || c->Tonnage <= best_tonnage) continue;
        best = c;
        best_tonnage = c->Tonnage;
    }
    return best;
}

const TComp_Class* Smallest_Comp_Class(const TComp_Class_List& classes, const std::string& text,
                                       uint8_t vehicle_type) {
    const std::string wanted = platform::Lower_Case(text);
    const TComp_Class* best = nullptr;
    // Classes of 9999999 tons or more are never picked. On equal tonnage the lowest id is kept,
    // and null means no allowed class matched.
    int32_t best_tonnage = 9999999;
    for (int32_t id = 1; id <= classes.Count(); ++id) {
        const TComp_Class* c = classes.Get(id);
        if (!c || !c->Allows_Vehicle_Type(vehicle_type)) continue;
        if (!Contains_Lower(platform::Lower_Case(c->Class_Name), wanted)) continue;
        if (c->Tonnage >= best_tonnage) continue;
        best = c;
        best_tonnage = c->Tonnage;
    }
    return best;
}
