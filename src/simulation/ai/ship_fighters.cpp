// Carried fighters: the carrier's lists of launched and docking fighters, their orders, docking
// and release, and the fighter's own bond to its carrier.

#include "foundation/services/sound_services.h"
#include "simulation/ships/fighter_orders.h"
#include "simulation/ships/ship_lookup.h"

namespace {

// Follow distance given to Set_Follow_Target when Make_Fighter binds a ship to its carrier.
constexpr uint16_t Carrier_Follow_Distance = 80;

// Removes at most the one entry Index_Of reports; a result below 1 is taken as absent and leaves
// the list unchanged.
void Remove_Fighter_ID(TWordList& list, Object_ID id) {
    const int32_t i = list.Index_Of(id);
    if (i > 0) list.Delete(i);
}

}  // namespace

// Docks only a fighter in this carrier's launched list that still exists, is a fighter and names
// this ship as its carrier; a docked fighter leaves space and both fighter lists.
void TShip::Dock_Fighter(Object_ID fighter_id) {
    if (Fighter_Capacity == 0 || Launched_Fighters.Index_Of(fighter_id) < 1) return;
    const TShip* fighter = Find_Ship(fighter_id);
    if (fighter == nullptr || !fighter->Is_Fighter || fighter->Carrier_ID != ID) return;
    // With a full hold the fighter stays out.
    if (!Add_Cargo_Item(fighter->Fighter_Component_ID)) return;
    Space_Object_List->Remove_By_ID(fighter_id);
    Remove_Fighter_ID(Launched_Fighters, fighter_id);
    Play_Sound_At_Position("Pick Up Item From Space", 0, Position.x, Position.y, Position.z);
    Remove_Fighter_ID(Docking_Fighters, fighter_id);
}

void TShip::Add_Docking_Fighter(Object_ID fighter_id) {
    // Checks first so the same ID is never listed twice.
    if (Docking_Fighters.Index_Of(fighter_id) < 1) Docking_Fighters.Add(fighter_id);
}

void TShip::Order_Fighters(uint16_t order) {
    for (const Object_ID id : Launched_Fighters) {
        TShip* fighter = Find_Ship(id);
        if (fighter == nullptr) continue;
        fighter->Set_Fighter_Order(order);
        // Only Attack also sets a target: the carrier's current one.
        if (order == Fighter_Orders::Attack) fighter->Set_Fighter_Order_Target(Get_Target_ID());
    }
}

void TShip::Release_Fighters() {
    for (const TWordList* list : {&Launched_Fighters, &Docking_Fighters})
        for (const Object_ID id : *list) {
            TShip* fighter = Find_Ship(id);
            // Only fighters still bound to this ship are released; IDs that no longer resolve are
            // dropped by the clears below.
            if (fighter != nullptr && fighter->Carrier_ID == ID) fighter->Release_From_Carrier();
        }
    Launched_Fighters.Clear();
    Docking_Fighters.Clear();
}

int32_t TShip::Launched_Fighter_Index(Object_ID id) const {
    const int32_t i = Launched_Fighters.Index_Of(id);
    // Any result below 1 is reported as 0, unlike Docking_Fighter_Index, which passes Index_Of
    // through.
    return i > 0 ? i : 0;
}

int32_t TShip::Docking_Fighter_Index(Object_ID id) const { return Docking_Fighters.Index_Of(id); }

void TShip::Forget_Fighter(Object_ID fighter_id) {
    if (Launched_Fighter_Count() == 0) return;
    Remove_Fighter_ID(Launched_Fighters, fighter_id);
    Remove_Fighter_ID(Docking_Fighters, fighter_id);
}

void TShip::Make_Fighter(Object_ID carrier_id, uint16_t component_id) {
    Is_Fighter = true;
    Carrier_ID = carrier_id;
    Fighter_Component_ID = component_id;
    Launch_Protection = Launch_Protection_Ms;
    Fighter_Order = 0;
    Fighter_Order_Target = 0;
    // Order and order target start cleared, and the fighter follows its carrier at
    // Carrier_Follow_Distance.
    Set_Follow_Target(carrier_id, Carrier_Follow_Distance);
}

void TShip::Release_From_Carrier() {
    Is_Fighter = true;
    // Stays a fighter, but Carrier_ID 0 no longer matches its old carrier's ID, so Dock_Fighter
    // refuses it and Is_Hostile_To no longer treats the two as bound.
    Carrier_ID = 0;
}

void TShip::Leave_Carrier() {
    if (!Is_Carried_Fighter()) return;
    // Only the carrier's lists change; this ship keeps its Carrier_ID.
    if (TShip* carrier = Find_Ship(Carrier_ID)) carrier->Forget_Fighter(ID);
}
