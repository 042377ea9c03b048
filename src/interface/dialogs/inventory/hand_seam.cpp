// The one hand of the program, and the seam's functions the root reads it with.

#include "foundation/game_singletons.h"
#include "interface/widgets/dialog_seam.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// The one hand of the program: the carried component and the ID it has in the component table.
struct THand {
    TShip_Component* component = nullptr;
    uint16_t id = 0;
};

THand& The_Hand() {
    static THand hand;
    return hand;
}

// The carried component while the component table still holds it under its ID. A table cleared
// or replaced under the hand empties it, so that the hand never reaches a freed component.
TShip_Component* Held_Component() {
    THand& hand = The_Hand();
    if (hand.component == nullptr) return nullptr;
    if (Ship_Component_List == nullptr || Ship_Component_List->Get(hand.id) != hand.component) hand = THand{};
    return hand.component;
}

}  // namespace

void DisplayInv_Add_Comp_To_Hand(TShip_Component* component) {
    The_Hand() = component ? THand{component, component->ID} : THand{};
}

bool DisplayInv_Comp_In_Hand() { return Held_Component() != nullptr; }

TShip_Component* DisplayInv_Ptr_Comp_In_Hand() { return Held_Component(); }

TShip_Component* DisplayInv_Take_Comp_From_Hand() {
    TShip_Component* component = Held_Component();
    The_Hand() = THand{};
    return component;
}

void DisplayInv_Empty_Hand() { The_Hand() = THand{}; }
