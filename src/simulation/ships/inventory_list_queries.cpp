// What the ship's statistics, weapons and item use ask of its items, and the reload tick.

#include <algorithm>
#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Calls Visit(item, component) for every record in places 1..N whose component exists.
template <typename Visit>
void For_Mounted(const std::vector<TInventory_Item>& items, int32_t n, Visit&& visit) {
    // Only the upper bound is tested, so a record in place 0 is visited too. Records whose ID has
    // no component are skipped.
    for (const auto& item : items) {
        if (item.Slot > n) continue;
        if (TShip_Component* c = Find_Ship_Component(item.Component_ID)) visit(item, *c);
    }
}

}  // namespace

bool TInventory_List::Has_Effect(uint8_t effect_type, int32_t n, bool include_destroyed) const {
    bool found = false;
    For_Mounted(items_, n, [&](const TInventory_Item&, const TShip_Component& c) {
        // Once found is true, the || skips asking any further component, although the loop still
        // walks every record.
        found = found || c.Has_Effect(effect_type, include_destroyed);
    });
    return found;
}

double TInventory_List::Effect_Total(uint8_t effect_type, int32_t n) const {
    double total = 0.0;
    // Duplicate records of one component each add their amount.
    For_Mounted(items_, n, [&](const TInventory_Item&, const TShip_Component& c) { total += c.Effect_Amount(effect_type); });
    return total;
}

double TInventory_List::Facing_Effect_Total(uint8_t effect_type, int32_t n, uint8_t facing) const {
    double total = 0.0;
    For_Mounted(items_, n, [&](const TInventory_Item& item, const TShip_Component& c) {
        if (item.Facing == facing) total += c.Effect_Amount(effect_type);
    });
    return total;
}

// Class names are compared with Same_Text, and the passed component itself is counted if it is
// mounted.
uint16_t TInventory_List::Count_Same_Class(int32_t n, const TShip_Component& component) const {
    uint16_t count = 0;
    For_Mounted(items_, n, [&](const TInventory_Item&, const TShip_Component& c) {
        if (platform::Same_Text(c.Class_Name, component.Class_Name)) ++count;
    });
    return count;
}

int32_t TInventory_List::Longest_Weapon_Range(int32_t n) const {
    int32_t longest = 0;
    For_Mounted(items_, n, [&](const TInventory_Item&, const TShip_Component& c) {
        if (c.Is_Destroyed()) return;
        // The negated test also rejects a NaN range. Ranges at or below the current longest,
        // including any at or below 0, change nothing.
        if (!(c.Max_Range > longest)) return;  // not a number either
        // Clamps before truncating: 1500.7 becomes 1500, and 1e12 becomes 2147483647.
        longest = static_cast<int32_t>(std::trunc(std::min(c.Max_Range, 2147483647.0)));
    });
    return longest;
}

// Checks every record, not just places 1..n.
bool TInventory_List::Has_Illegal_Cargo() const {
    return std::any_of(items_.begin(), items_.end(), [](const TInventory_Item& item) {
        const TShip_Component* c = Find_Ship_Component(item.Component_ID);
        return c != nullptr && c->Illegal_Cargo;
    });
}

// Here n is a required count, not a place limit. When n is 0 or less, the result is true even with
// no items.
bool TInventory_List::Has_Event_Components(int32_t event_id, int32_t n) const {
    int32_t count = 0;
    for (const auto& item : items_) {
        const TShip_Component* c = Find_Ship_Component(item.Component_ID);
        if (c != nullptr && c->Event_ID == event_id) ++count;
    }
    return count >= n;
}

void TInventory_List::Remove_Event_Components(int32_t event_id) {
    // Walks backwards so that erasing a record does not shift the next one to be checked.
    for (int32_t i = Count() - 1; i >= 0; --i) {
        const TShip_Component* c = Find_Ship_Component(items_[static_cast<size_t>(i)].Component_ID);
        if (c != nullptr && c->Event_ID == event_id) items_.erase(items_.begin() + i);
    }
}

void TInventory_List::Clear_Store_Stock_Flags() {
    for (const auto& item : items_)
        if (TShip_Component* c = Find_Ship_Component(item.Component_ID)) c->Set_Store_Stock(false);
}

bool TInventory_List::Group_Reload_State(uint16_t group, double& shortest_timer, double& longest_reload) const {
    // When nothing is counted, these starting values are what the caller gets back, together with
    // false.
    shortest_timer = 99999999.0;
    longest_reload = 0.0;
    bool counted = false;
    for (const auto& item : items_) {
        if (item.Weapon_Group != group) continue;
        const TShip_Component* c = Find_Ship_Component(item.Component_ID);
        if (c == nullptr || c->Is_Destroyed()) continue;  // a record whose component is gone counts for nothing
        shortest_timer = std::min(shortest_timer, item.Timer);
        longest_reload = std::max(longest_reload, static_cast<double>(c->Reload_Time()));
        counted = true;
    }
    return counted;
}

void TInventory_List::Update_Weapon_Timers(int32_t elapsed, double& energy) {
    if (elapsed < 0) throw platform::ERange_Error("Negative elapsed time");
    // Elapsed time is scaled by Game_Options when it is set, and used raw otherwise.
    const double t = Game_Options != nullptr ? Game_Options->Scale_By_Time_Rate(elapsed) : elapsed;
    for (auto& item : items_) {
        if (!(item.Timer > 0.0)) continue;
        const TShip_Component* c = Find_Ship_Component(item.Component_ID);
        if (c == nullptr) continue;  // its component is gone: nothing to reload
        const int32_t reload = c->Reload_Time();
        // Each record's share is t / reload of the component's Energy. For example, t 100, reload
        // 2000 and Energy 10 give a cost of 0.5. A reload of 0 or less costs nothing.
        const double cost = reload > 0 ? t / reload * c->Energy : 0.0;
        // The energy must exceed the cost strictly, so even a free weapon stalls at zero energy.
        // Records are served in order, so earlier ones get the energy first when it is short.
        if (!(energy > cost)) continue;  // stalls until the energy returns
        energy -= cost;
        // The timer is clamped at 0 rather than going negative.
        item.Timer = item.Timer - t > 0.0 ? item.Timer - t : 0.0;
    }
}

void TInventory_List::Delay_Random_Weapon(int32_t ms) {
    int32_t candidates = 0;
    // A candidate needs a weapon group and a component with Weapon_Type above 0; ready weapons
    // count too.
    auto is_weapon = [](const TInventory_Item& item) {
        if (item.Weapon_Group == 0) return false;
        const TShip_Component* c = Find_Ship_Component(item.Component_ID);
        return c != nullptr && c->Weapon_Type > 0;
    };
    for (const auto& item : items_)
        if (is_weapon(item)) ++candidates;
    if (candidates == 0) return;
    // Picks a value between 1 and the number of candidates with Random_Range.
    int32_t pick = Random_Range(1, candidates);
    for (auto& item : items_) {
        // Because of the ||, pick is decremented only on candidates, so the pick-th candidate in
        // record order receives the delay.
        if (!is_weapon(item) || --pick > 0) continue;
        item.Timer += ms;
        return;
    }
}
