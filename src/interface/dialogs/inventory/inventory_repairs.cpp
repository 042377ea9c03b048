// TDC_Dlg_Inventory: the space yard's repairs, chosen in "Repair Options" and paid in one sum.

#include <cstdint>

#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/store_stock.h"
#include "foundation/game_singletons.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "simulation/ships/ship.h"

namespace {

// The store's price per damage point of a repair line: 1 the mounts' (hull), 2 the cargo's.
double Damage_Price(const TStore_Info& info, int32_t line) {
    return line == 1 ? info.Hull_Repair_Cost_Per_Unit : info.Cargo_Repair_Cost_Per_Unit;
}

}  // namespace

// Nothing happens while the options dialog is already open. Each line's cost is computed once here
// and kept in f_repair_costs, so Do_Repairs can total the chosen lines without asking the ship
// again. With no character, affordability is judged against 0 credits.
void TDC_Dlg_Inventory::Repair_Click(const std::string&) {
    TShip* ship = Ship();
    if (f_repair_dialog || !ship || !Store_Info) return;
    const TStore_Info& info = *Store_Info;
    const int32_t credits = Character ? Character->Credits : 0;
    f_repair_dialog = std::make_unique<TDC_Dlg_Repair_Options>(f_directx, f_owner);
    for (int32_t line = 1; line <= TDC_Dlg_Repair_Options::Line_Count; ++line) {
        bool affordable = false;
        const int32_t cost = ship->Repair_Cost(line, credits, affordable, Damage_Price(info, line),
                                               info.Energy_Repair_Cost_Per_Unit, info.Crew_Repair_Cost_Per_Unit);
        f_repair_costs[size_t(line - 1)] = cost;
        f_repair_dialog->Set_Line(line, cost, affordable);
    }
    f_repair_dialog->Center_On_Screen("Repair Options", true);
    f_repair_dialog->Set_Visible(true);
    Add_Child_Control(*f_repair_dialog);
}

void TDC_Dlg_Inventory::Do_Repairs(bool structure_chosen, bool cargo_chosen) {
    TShip* ship = Ship();
    TCharacter* character = Current_Character();
    if (!ship || !Store_Info) return;
    const TStore_Info& info = *Store_Info;
    // The sum is taken in 64 bits, so two costs near the 32-bit limit cannot overflow.
    const int64_t cost = (structure_chosen ? int64_t(f_repair_costs[0]) : 0) + (cargo_chosen ? f_repair_costs[1] : 0);
    const int32_t credits = character ? character->Credits : 0;
    std::string text = "You do not have enough credits to proceed with the repairs.";
    if (character && cost <= credits) {
        // The player pays what was repaired, which is what the chosen lines showed.
        int32_t spent = 0;
        for (int32_t line = 1; line <= TDC_Dlg_Repair_Options::Line_Count; ++line)
            if (line == 1 ? structure_chosen : cargo_chosen)
                spent += ship->Repair_Within_Budget(line, credits - spent, Damage_Price(info, line),
                                                    info.Energy_Repair_Cost_Per_Unit, info.Crew_Repair_Cost_Per_Unit);
        character->Subtract_Credits(spent);
        Play_UI_Sound("Money");
        text = "Repairs completed at a cost of " + Int_To_Str_Thousands(spent) + " credits.";
    }
    // The message opens in both cases, reporting either the spent sum or the shortage.
    Open_Message("General Message 1", "Repair All", text);
}
