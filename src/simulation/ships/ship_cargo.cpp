// The ship's cargo positions (N+1..N+108 after the N mounts) and the item queries of the
// interface, the campaign events and the other simulation parts.

#include <cmath>
#include <numbers>

#include "foundation/game_singletons.h"
#include "simulation/effects/effect_types.h"
#include "simulation/objects/heading.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// The first cargo position without a component, or 0.
int32_t First_Free_Cargo_Position(const TInventory_List& inventory, int32_t n) {
    // Cargo positions follow the mounts. With 12 mounts they are 13..120.
    for (int32_t s = n + 1; s <= n + TShip::Cargo_Positions; ++s)
        if (inventory.Component_In_Slot(s) == nullptr) return s;
    // 0 cannot be a cargo position, because positions start at n+1.
    return 0;
}

}  // namespace

bool TShip::Add_Cargo_Item(uint16_t component_id) {
    const int32_t slot = First_Free_Cargo_Position(*Inventory, Mount_Count());
    if (slot == 0) return false;
    Inventory->Add_Item(component_id, static_cast<uint16_t>(slot), 0, 0, 0, Location_Kind::Cargo);
    Recalculate_Statistics();
    return true;
}

uint16_t TShip::Add_New_Cargo_Component(const TShip_Component& component) {
    // The hold is checked before Add, so a full hold never leaves a table entry without an
    // inventory record, and Add_Cargo_Item cannot fail afterwards.
    if (Ship_Component_List == nullptr || First_Free_Cargo_Position(*Inventory, Mount_Count()) == 0) return 0;
    const uint16_t id = Ship_Component_List->Add(component);
    Add_Cargo_Item(id);
    return id;
}

uint16_t TShip::Add_New_Mount_Component(const TShip_Component& component, int32_t slot) {
    // A slot outside 1..Mount_Count or an occupied slot returns before anything is registered.
    if (Ship_Component_List == nullptr || slot < 1 || slot > Mount_Count()) return 0;
    if (Inventory->Component_In_Slot(slot) != nullptr) return 0;
    Inventory->Delete_Slot(slot);  // a record whose component left the table
    uint8_t facing = 0, location = 0;
    Get_Mount_Placement(slot, facing, location);
    const uint16_t id = Ship_Component_List->Add(component);
    // Weapon group 1 is set only when Weapon_Type is above 0; other items get 0.
    Inventory->Add_Item(id, static_cast<uint16_t>(slot), component.Weapon_Type > 0 ? 1 : 0, 0, facing, location);
    Recalculate_Statistics();
    return id;
}

std::string_view TShip::Get_Mount_Type(int32_t mount) const {
    // Mounts are 1-based while the vector is 0-based, hence mount - 1.
    return mount >= 1 && static_cast<size_t>(mount) <= Slot_Allowed_Types.size()
               ? std::string_view(Slot_Allowed_Types[static_cast<size_t>(mount - 1)])
               : std::string_view();
}

void TShip::Get_Mount_Placement(int32_t mount, uint8_t& facing, uint8_t& location_kind) const {
    // A mount beyond the section or facing lists falls back to the hull section and facing 0. Only
    // the armour section maps to Armor; any other section value maps to Hull.
    const uint8_t section = mount >= 1 && mount <= Slot_Sections.Count() ? Slot_Sections[mount] : Location_Kind::Hull;
    facing = mount >= 1 && mount <= Slot_Facings.Count() ? Slot_Facings[mount] : 0;
    location_kind = section == Location_Kind::Armor ? Location_Kind::Armor : Location_Kind::Hull;
}

int32_t TShip::Free_Cargo_Positions() const {
    const int32_t n = Mount_Count();
    int32_t free = 0;
    // Every empty position in the 108 is counted, so an empty hold gives 108.
    for (int32_t s = n + 1; s <= n + Cargo_Positions; ++s)
        if (Inventory->Component_In_Slot(s) == nullptr) ++free;
    return free;
}

bool TShip::Has_Cargo_Room_For(const TShip_Component& component) const {
    if (First_Free_Cargo_Position(*Inventory, Mount_Count()) == 0) return false;
    // The sum is taken in 64 bits so a large tonnage cannot overflow. For example, with 90 used in
    // a 100-ton hold, an item of 10 fits and one of 15 does not.
    return component.Tonnage == 0 || int64_t{Cargo_Tonnage_Used} + component.Tonnage <= Cargo_Hold_Tonnage;
}

bool TShip::Count_Components_With_Event_ID(int32_t event_id, int32_t count) const {
    return Inventory->Has_Event_Components(event_id, count);
}

void TShip::Remove_Components_With_Event_ID(int32_t event_id) {
    Inventory->Remove_Event_Components(event_id);
    // Statistics are recomputed because mounted items may have been among those removed.
    Recalculate_Statistics();
}

void TShip::Release_Components() {
    // Without a component table, only the inventory is emptied.
    if (Ship_Component_List != nullptr)
        for (int32_t i = 1; i <= Inventory->Count(); ++i) Ship_Component_List->Remove(Inventory->Get_Component_ID(i));
    Inventory->Clear();
}

void TShip::List_Usable_Items(TWordList& ids, TWordList& slots) const {
    ids.Set_Count(0);  // keeps the lists' storage: the HUD asks every frame
    slots.Set_Count(0);
    for (const TInventory_Item& item : Inventory->Items()) {
        // Only items in cargo positions are considered.
        if (item.Location != Location_Kind::Cargo || Ship_Component_List == nullptr) continue;
        const TShip_Component* c = Ship_Component_List->Get(item.Component_ID);
        if (c == nullptr) continue;
        // An item is usable when it has an amount effect, is a mine on a ship that lays mines, or
        // is a unit while fewer fighters are launched than Fighter_Capacity.
        const bool usable = c->Effects.Has_Amount_Effect() || (Lays_Mines && c->Weapon_Type == Weapon_Kind::Mine) ||
                            (Launched_Fighters.Count() < Fighter_Capacity && c->Has_Effect(Effect::Is_Unit, false));
        if (!usable) continue;
        ids.Add(item.Component_ID);
        slots.Add(item.Slot);
    }
}

void TShip::Get_Stern_Point(TD3DVector& point) const {
    // The copy keeps Position's z; only x and y are moved.
    point = Position;
    // At Heading 0, a is π (once wrapped), so x is unchanged and y becomes Position.y - Radius,
    // opposite the +y bow used by Get_Hit_Facing.
    const double a = ::Wrap_Heading(Heading - std::numbers::pi);
    point.x = static_cast<float>(Position.x - std::sin(a) * Radius);
    point.y = static_cast<float>(Position.y + std::cos(a) * Radius);
}
