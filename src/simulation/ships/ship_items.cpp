// Using items from the hold (plating, energy cores, shield capacitors, crew, mines, fighters), the
// per-ship limit of a component class, and repairs: all at once, within a budget, or by points.

#include <algorithm>

#include "foundation/game_singletons.h"
#include "foundation/services/sound_services.h"
#include "platform/sys/checked.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

namespace Item_Amount {
constexpr uint8_t Crew = 1;
constexpr uint8_t Armor = 24;
constexpr uint8_t Shields = 25;
constexpr uint8_t Energy = 26;
constexpr uint8_t Hull = 35;
}  // namespace Item_Amount

constexpr uint8_t Lowest_Repair_Priority = 9;
constexpr uint8_t Repair_Budget_Passes = 10;  // the last pass takes every priority

// What Amount points cost at Price each: never below 0, and the most credits there are when the
// product passes them (prices per point come from the campaign's stores).
int32_t Repair_Price(double amount, double price) { return std::max(0, platform::Saturated_Trunc<int32_t>(amount * price)); }

bool Is_Mounted_Location(uint8_t location) { return location == Location_Kind::Armor || location == Location_Kind::Hull; }

// Hands out Points one at a time over the facings below their maximum, 1, 2, 3, 4, 1, ...
void Charge_Shields(TShip& ship, int32_t points) {
    while (points > 0) {
        bool gave = false;
        for (int32_t f = 1; f <= 4 && points > 0; ++f) {
            if (ship.Shields[f] >= ship.Shields_Max[f]) continue;
            ship.Add_Shield(f, 1);
            --points;
            gave = true;
        }
        if (!gave) return;
    }
}

// The UI sound of a used item, by the first amount effect it has.
const char* Use_Sound(const TShip_Component& c) {
    if (c.Effects.Has_Effect(Item_Amount::Armor) || c.Effects.Has_Effect(Item_Amount::Hull)) return "Use Armor Plating";
    if (c.Effects.Has_Effect(Item_Amount::Energy)) return "Use Energy Core";
    if (c.Effects.Has_Effect(Item_Amount::Shields)) return "Use Shield Capacitor";
    if (c.Effects.Has_Effect(Item_Amount::Crew)) return "Use Armor Plating";
    return nullptr;
}

}  // namespace

// The component stays in the table; only the item leaves the hold, and the hold's tonnage, the
// illegal-cargo flag and the speed caps that follow from it are counted again.
void TShip::Remove_Used_Item(uint16_t slot) {
    Inventory->Delete_Slot(slot);
    Recalculate_Statistics();
}

bool TShip::Use_Item(uint16_t component_id, uint16_t slot) {
    TShip_Component* c = Ship_Component_List != nullptr ? Ship_Component_List->Get(component_id) : nullptr;
    if (c == nullptr) return false;
    if (Lays_Mines && c->Weapon_Type == Weapon_Kind::Mine) {
        if (!Lay_Mine(*c)) return false;
        Remove_Used_Item(slot);
        return true;
    }
    if (Launched_Fighter_Count() < Fighter_Capacity && c->Has_Effect(Effect::Is_Unit, false)) {
        if (!Launch_Fighter(*c)) return false;
        Remove_Used_Item(slot);
        return true;
    }
    bool used = false;
    const int32_t damage_percent = c->Damage_Percent();
    for (int32_t i = 1; i <= c->Effects.Count(); ++i) {
        const int32_t a = platform::Saturated_Trunc<int32_t>(c->Effects.Get_Amount(i, c->Level, damage_percent));
        switch (c->Effects.Get_Type(i)) {
        case Item_Amount::Energy: Add_Energy(a); break;
        case Item_Amount::Hull: Repair_By_Points(Location_Kind::Hull, a); break;
        case Item_Amount::Shields: Charge_Shields(*this, a); break;
        case Item_Amount::Crew: Add_Crew(a); break;
        case Item_Amount::Armor: Repair_By_Points(Location_Kind::Armor, a); break;
        default: continue;
        }
        used = true;
    }
    if (!used) return false;
    Remove_Used_Item(slot);
    if (const char* sound = Use_Sound(*c)) Play_UI_Sound(sound);
    return true;
}

bool TShip::Check_Component_Limit(const TShip_Component& component, std::string& message) const {
    if (component.Restriction_Type != 1) return true;
    if (Inventory->Count_Same_Class(Mount_Count(), component) < component.Restriction_Value) return true;
    std::string limit;
    component.Limit_Text(limit);
    message = "(" + limit + ")";
    return false;
}

void TShip::Repair_All() {
    Refill_Crew();
    Refill_Energy();
    for (int32_t i = 1; i <= Inventory->Count(); ++i)
        if (Is_Mounted_Location(Inventory->Get_Location(i)))
            if (TShip_Component* c = Inventory->Get_Component(i)) c->Repair();
    Recalculate_Statistics();
}

namespace {

// What a repair of Mode within Budget buys, each part whole or not at all, in this order: mode 1's
// missing energy, then its missing crew, then the damaged components of the mode by repair priority
// (priorities 1..9 in turn, then every other). A part costing exactly what is left is bought.
// Take(component, energy) is called for each part bought, with no component for the energy and the
// crew; the sum spent is returned. Nothing is changed here, so the same walk prices and repairs.
template <typename Take>
int32_t Buy_Repairs(const TShip& ship, int32_t mode, int32_t budget, double damage_price, double energy_price,
                    double crew_price, Take&& take) {
    if (mode != 1 && mode != 2) return 0;
    int32_t spent = 0;
    const auto buy = [&](double amount, double price) {
        const int32_t cost = Repair_Price(amount, price);
        if (cost > budget - spent) return false;
        spent += cost;
        return true;
    };
    if (mode == 1) {
        if (ship.Energy < ship.Energy_Max && buy(ship.Energy_Max - ship.Energy, energy_price)) take(nullptr, true);
        if (ship.Crew < ship.Crew_Max && buy(ship.Crew_Max - ship.Crew, crew_price)) take(nullptr, false);
    }
    const TInventory_List& inventory = *ship.Inventory;
    for (uint8_t p = 1; p <= Repair_Budget_Passes; ++p) {
        for (int32_t i = 1; i <= inventory.Count(); ++i) {
            TShip_Component* c = inventory.Get_Component(i);
            if (c == nullptr || Is_Mounted_Location(inventory.Get_Location(i)) != (mode == 1)) continue;
            // Each component is weighed once: in its priority's pass, else in the last. (A
            // component passed over in its own pass would not fit in the last either: what is left
            // only shrinks.)
            const bool own_pass = c->Repair_Priority >= 1 && c->Repair_Priority < Repair_Budget_Passes;
            if (own_pass ? c->Repair_Priority != p : p < Repair_Budget_Passes) continue;
            if (c->Damage <= 0.0) continue;
            if (buy(c->Damage, damage_price)) take(c, false);
        }
    }
    return spent;
}

}  // namespace

int32_t TShip::Repair_Cost(int32_t mode, int32_t credits, bool& affordable, double damage_price, double energy_price,
                           double crew_price) const {
    int32_t total = 0;
    if (mode == 1 || mode == 2) {
        for (int32_t i = 1; i <= Inventory->Count(); ++i) {
            const TShip_Component* c = Inventory->Get_Component(i);
            if (c == nullptr || Is_Mounted_Location(Inventory->Get_Location(i)) != (mode == 1)) continue;
            total = platform::Saturated_Add(total, Repair_Price(c->Damage, damage_price));
        }
    }
    if (mode == 1) {
        if (Energy < Energy_Max) total = platform::Saturated_Add(total, Repair_Price(Energy_Max - Energy, energy_price));
        if (Crew < Crew_Max) total = platform::Saturated_Add(total, Repair_Price(Crew_Max - Crew, crew_price));
    }
    affordable = total <= credits;
    if (affordable) return total;
    // Short of the whole: what a repair within the credits would buy and charge.
    return Buy_Repairs(*this, mode, credits, damage_price, energy_price, crew_price, [](TShip_Component*, bool) {});
}

int32_t TShip::Repair_Within_Budget(int32_t mode, int32_t budget, double damage_price, double energy_price,
                                    double crew_price) {
    const int32_t spent = Buy_Repairs(*this, mode, budget, damage_price, energy_price, crew_price,
                                      [this](TShip_Component* c, bool energy) {
                                          if (c != nullptr)
                                              c->Repair();
                                          else if (energy)
                                              Refill_Energy();
                                          else
                                              Refill_Crew();
                                      });
    Recalculate_Statistics();
    return spent;
}

void TShip::Repair_By_Points(uint8_t location_kind, double points) {
    if (points <= 0.0) return;
    // Priority by priority, the points go round the damaged components one at a time, so they
    // spread evenly over the most urgent ones first.
    for (uint8_t p = 1; p <= Lowest_Repair_Priority && points > 0.0; ++p) {
        bool damaged = true;
        while (damaged && points > 0.0) {
            damaged = false;
            for (int32_t i = 1; i <= Inventory->Count() && points > 0.0; ++i) {
                if (Inventory->Get_Location(i) != location_kind) continue;
                TShip_Component* c = Inventory->Get_Component(i);
                if (c == nullptr || c->Repair_Priority != p || c->Damage <= 0.0) continue;
                damaged = true;
                if (points > 1.0) {
                    c->Repair_Points(1.0);
                    points -= 1.0;
                } else {
                    c->Repair_Points(points);
                    points = 0.0;
                }
            }
        }
    }
    Recalculate_Statistics();
}
