// The slot rules of the hand: taking a component out of a ship's slot and putting one in.

#include "foundation/services/sound_services.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "platform/sys/text.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace {

// Slots are 1-based. The first Mount_Count slots are mounts and the next Cargo_Positions slots are
// cargo, so with 4 mounts, slot 5 is the first cargo slot. Slot 0 and anything past the cargo
// slots are not ship slots.
bool Is_Ship_Slot(uint16_t slot, const TShip& ship) {
    return slot >= 1 && slot <= ship.Mount_Count() + TShip::Cargo_Positions;
}

}  // namespace

// Slots above Mount_Count are cargo and can always be emptied; a mount can be emptied only at a
// space dock. On refusal, code and message say why; when this returns true they are left
// untouched.
bool DisplayInv_Can_Remove_From_Slot(uint16_t slot, const TShip& ship, bool at_space_dock, int32_t& code,
                                     std::string& message) {
    if (slot > ship.Mount_Count() || at_space_dock) return true;
    code = Slot_Refusal::Not_At_Spacedock;
    message = Spacedock_Only_Message;
    return false;
}

// The checks run in order and stop at the first refusal. Only the space-dock, vehicle-type and
// limit refusals set code; the other refusals return false with code as the caller left it. A
// cargo slot goes straight to the requirements check.
bool DisplayInv_Can_Place_In_Slot(const TShip_Component& component, uint16_t slot, const TShip& ship,
                                  bool at_space_dock, int32_t& code, std::string& message) {
    if (!Is_Ship_Slot(slot, ship)) return false;
    if (slot <= ship.Mount_Count()) {
        if (!at_space_dock) {
            code = Slot_Refusal::Not_At_Spacedock;
            message = Spacedock_Only_Message;
            return false;
        }
        if (!component.Is_Allowed_On_Vehicle_Type(ship.Get_Space_Object_Type())) {
            code = Slot_Refusal::Vehicle_Type;
            message = Vehicle_Type_Message;
            return false;
        }
        // Check_Component_Limit writes its own message, so only code is set here.
        if (!ship.Check_Component_Limit(component, message)) {
            code = Slot_Refusal::Component_Limit;
            return false;
        }
        // The mount's type must occur as text within the component's placement locations.
        if (!platform::Contains_Text(component.Placement_Locations, ship.Get_Mount_Type(slot))) return false;
    }
    return component.Requirements.Are_Met(&ship, component.Level);
}

// The component leaves the hand first and goes back on refusal. The failure sound plays only while
// code is still None, so the caller must reset code before the call. On success the slot's earlier
// component ends up in the hand, so placing onto a full slot swaps the two.
void DisplayInv_Put_Down_In_Inventory(uint16_t slot, TShip& ship, bool at_space_dock, int32_t& code,
                                      std::string& message) {
    TShip_Component* component = DisplayInv_Take_Comp_From_Hand();
    if (component == nullptr) return;
    if (!DisplayInv_Can_Place_In_Slot(*component, slot, ship, at_space_dock, code, message)) {
        if (code == Slot_Refusal::None) Play_UI_Sound("Cannot Place Component");
        DisplayInv_Add_Comp_To_Hand(component);
        return;
    }
    TInventory_List& inventory = *ship.Inventory;
    // This is fetched before Delete_Slot so the displaced component can be returned to the hand at
    // the end.
    TShip_Component* old = inventory.Component_In_Slot(slot);
    inventory.Delete_Slot(slot);  // also a record whose component left the table
    const bool mount = slot <= ship.Mount_Count();
    const bool weapon_mount = mount && platform::Contains_Text(ship.Get_Mount_Type(slot), "weapon");
    uint8_t facing = 0, location = 0;
    if (mount) ship.Get_Mount_Placement(slot, facing, location);
    // The third Add_Item value is 1 only for a component with a nonzero Weapon_Type on a mount
    // whose type contains "weapon". A cargo slot keeps facing and location at 0.
    inventory.Add_Item(component->ID, slot, component->Weapon_Type != 0 && weapon_mount ? 1 : 0, 0, facing, location);
    Play_UI_Sound("Put Down Item In Inventory");
    ship.Recalculate_Statistics();
    if (old) DisplayInv_Add_Comp_To_Hand(old);
}

// A left click puts down the held component; with an empty hand, it picks up the slot's component
// if removal is allowed. A right click uses the slot's item. A null ship or a slot outside the
// ship does nothing.
void DisplayInv_Inventory_Slot_Clicked(TMouse_Button /*button*/, TShift_State shift, uint16_t slot, TShip* ship,
                                       bool at_space_dock, int32_t& code, std::string& message) {
    if (ship == nullptr || !Is_Ship_Slot(slot, *ship)) return;
    TInventory_List& inventory = *ship->Inventory;
    if (shift & platform::forms::ssLeft) {
        if (DisplayInv_Comp_In_Hand()) {
            DisplayInv_Put_Down_In_Inventory(slot, *ship, at_space_dock, code, message);
            return;
        }
        TShip_Component* component = inventory.Component_In_Slot(slot);
        if (component == nullptr || !DisplayInv_Can_Remove_From_Slot(slot, *ship, at_space_dock, code, message))
            return;
        // The component goes into the hand before its slot record is deleted; the statistics then
        // reflect the removal.
        DisplayInv_Add_Comp_To_Hand(component);
        inventory.Delete_Slot(slot);
        ship->Recalculate_Statistics();
        Play_UI_Sound("Pick Up Item From Inventory");
    } else if (shift & platform::forms::ssRight) {
        if (const TShip_Component* component = inventory.Component_In_Slot(slot)) ship->Use_Item(component->ID, slot);
    }
}
