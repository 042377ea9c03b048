// TDC_Dlg_Inventory: what the mouse does (moving components between the ship, the hand and the
// side panel; buying and selling; storing; jettisoning) and the rule for closing the screen.

#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "campaign/store_stock.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/sound_services.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "simulation/effects/cargo.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

namespace inv_layout = inventory_layout;

// The light value given to every pod that Jettison_All drops.
constexpr uint8_t Jettison_Pod_Light = 2;  // blue
// Shown under Refusal_Hold_Full when a right-click purchase finds no free cargo position.
constexpr const char* Hold_Full_Message = "(There is no free cargo position for this component)";

// Falls back to 0 without game options. Used as Stored_At for storage cells.
int32_t Game_Time_Now() { return Game_Options ? Game_Options->Game_Time : 0; }

// The panel cell (1..Count) whose box holds the point, from the screen's corner; 0 when none.
template <typename Cell_Y>
int32_t Panel_Cell_At(int32_t x, int32_t y, int32_t count, Cell_Y cell_y) {
    // X and Y are relative to the dialog's corner. Cells are tested from 1 upward, and the first
    // box that holds the point wins.
    for (int32_t k = 1; k <= count; ++k)
        if (inv_layout::In_Box(x, y, inv_layout::Panel_Cell_X(k), cell_y(k))) return k;
    return 0;
}

// A jettison or storage cell holding the component, stored at that game time and owing nothing.
TDC_Dlg_Inventory::TSide_Cell Side_Cell_Holding(uint16_t id, int32_t stored_at = 0) {
    // Cost stays 0 and Text stays empty, so the component can be taken out for nothing until
    // storage sets a fee.
    TDC_Dlg_Inventory::TSide_Cell cell;
    cell.Component_ID = id;
    cell.Stored_At = stored_at;
    return cell;
}

TStore_Shelf_Cell Shelf_Cell_Of(const TShip_Component& c) {
    return TStore_Shelf_Cell{c.ID, c.Class_Name, c.Level, c.Sold_As_Commodity};
}

}  // namespace

void TDC_Dlg_Inventory::On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    // While a child dialog is open, clicks on the screen do nothing.
    if (Child_Dialog_Open()) return;
    const bool right = button == TMouse_Button::mbRight;
    // A ship slot takes precedence over tabs and panels. In target mode, slot clicks fall through
    // to the tabs and are otherwise ignored.
    if (const uint16_t slot = Slot_At(x, y); slot > 0 && f_mode != Mode_Target_Ship) {
        const bool docked = Docked();
        // Traced by case. Docked right click in storage: store. Undocked, or a left click: the
        // shared slot handler. Docked right click in the store: sell. Docked right click in
        // own-ship mode: nothing.
        if (docked && right && f_mode == Mode_Storage) {
            Store_From_Slot(slot);
        } else if (!docked || !right) {
            int32_t code = 0;
            std::string message;
            DisplayInv_Inventory_Slot_Clicked(button, shift, slot, Ship(), docked, code, message);
            // A refusal is shown only when the handler reports a positive code.
            if (code > 0) Show_Refusal(code, message);
        } else if (f_mode == Mode_Store) {
            Sell_From_Slot(slot);
        }
        return;
    }
    const int32_t dx = x - f_left, dy = y - f_top;
    // Each page tab spans Page_Tab_Width pixels from Page_Tab_X, inclusive at both ends.
    if (dy >= inv_layout::Page_Tab_Top && dy <= inv_layout::Page_Tab_Bottom) {
        for (int32_t page = 1; page <= inv_layout::Cargo_Pages; ++page) {
            if (dx < inv_layout::Page_Tab_X(page) || dx > inv_layout::Page_Tab_X(page) + inv_layout::Page_Tab_Width - 1)
                continue;
            f_cargo_page = page;
            Play_UI_Sound("Button Click");
            return;
        }
    }
    if (dy >= inv_layout::Right_Tab_Top && dy <= inv_layout::Right_Tab_Bottom) {
        const bool statistics = dx >= inv_layout::Statistics_Tab_Left && dx <= inv_layout::Statistics_Tab_Right;
        const bool options = dx >= inv_layout::Options_Tab_Left && dx <= inv_layout::Options_Tab_Right;
        if (statistics || options) {
            // If both tab ranges hold the point, the options page wins.
            Show_Right_Page(options ? 1 : 0);
            Play_UI_Sound("Button Click");
            return;
        }
    }
    // Anything else goes to the mode's side panel. Target mode has none.
    switch (f_mode) {
        case Mode_Store: Store_Panel_Click(button, shift, x, y); break;
        case Mode_Own_Ship: Jettison_Panel_Click(button, x, y); break;
        case Mode_Storage: Storage_Panel_Click(button, x, y); break;
        default: break;
    }
}

// ---- The side panels ----

void TDC_Dlg_Inventory::Store_Panel_Click(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    const int32_t category = Selected_Category();
    const int32_t k = Panel_Cell_At(x - f_left, y - f_top, Shelf_Cell_Count, inv_layout::Shelf_Cell_Y);
    // Nothing happens without a selected category, a cell under the point and Store_Info.
    if (category == 0 || k == 0 || !Store_Info) return;
    TStore_Shelf_Cell& cell = Store_Info->Shelf(category, k);
    TShip_Component* offered = Find_Ship_Component(cell.Item_ID);
    if (button == TMouse_Button::mbLeft) {
        // With an empty hand, the shelf cell is cleared only after the purchase succeeds.
        if (!DisplayInv_Comp_In_Hand()) {
            if (!offered) return;
            if (!Buy_Component(offered->ID)) {
                Play_UI_Sound("Cannot Afford Component");
                return;
            }
            DisplayInv_Add_Comp_To_Hand(offered);
            cell = TStore_Shelf_Cell{};
            Play_UI_Sound("Pick Up Item From Inventory");
        } else if (cell.Item_ID == 0) {
            TShip_Component* sold = DisplayInv_Take_Comp_From_Hand();
            Sell_Component(sold->ID);
            cell = Shelf_Cell_Of(*sold);
            Play_UI_Sound("Put Down Item In Inventory");
        }
    } else if (button == TMouse_Button::mbRight && !(shift & platform::forms::ssLeft)) {
        TShip* ship = Ship();
        if (!offered || !ship) return;
        // Bought only with a cargo position to take it: a full hold changes nothing.
        if (ship->Free_Cargo_Positions() == 0) {
            Play_UI_Sound("Cannot Place Component");
            Show_Refusal(Refusal_Hold_Full, Hold_Full_Message);
            return;
        }
        if (!Buy_Component(offered->ID)) {
            Play_UI_Sound("Cannot Afford Component");
            return;
        }
        // A free position was confirmed above, before any credits were taken.
        ship->Add_Cargo_Item(offered->ID);
        cell = TStore_Shelf_Cell{};
        Play_UI_Sound("Put Down Item In Inventory");
    }
}

void TDC_Dlg_Inventory::Jettison_Panel_Click(TMouse_Button button, int32_t x, int32_t y) {
    Side_Panel_Click(button, x, y, false);
}

void TDC_Dlg_Inventory::Storage_Panel_Click(TMouse_Button button, int32_t x, int32_t y) {
    Side_Panel_Click(button, x, y, true);
}

void TDC_Dlg_Inventory::Side_Panel_Click(TMouse_Button button, int32_t x, int32_t y, bool storage) {
    const int32_t k = Panel_Cell_At(x - f_left, y - f_top, Side_Cell_Count, inv_layout::Side_Cell_Y);
    // Only left clicks on a cell act.
    if (button != TMouse_Button::mbLeft || k == 0) return;
    TSide_Cell& cell = Side_Cell(k);
    TShip_Component* in_cell = Find_Ship_Component(cell.Component_ID);
    if (DisplayInv_Comp_In_Hand()) {
        // Stored free; what the cell held comes out free as well.
        cell = Side_Cell_Holding(DisplayInv_Take_Comp_From_Hand()->ID, storage ? Game_Time_Now() : 0);
        Play_UI_Sound("Put Down Item In Inventory");
        // An empty cell just takes the carried component. A filled cell goes on to the pickup
        // below, giving a swap with no fee.
        if (!in_cell) return;
    } else if (!in_cell) {
        return;
    } else if (storage && !Pay_Storage(cell.Cost)) {
        Play_UI_Sound("Cannot Afford Component");
        return;
    } else {
        cell = TSide_Cell{};
    }
    // In the swap case the hand was emptied by the take above, so this refills it with the cell's
    // old component.
    DisplayInv_Add_Comp_To_Hand(in_cell);
    Play_UI_Sound("Pick Up Item From Inventory");
}

// ---- Right clicks on the ship's slots at a space dock ----

void TDC_Dlg_Inventory::Sell_From_Slot(uint16_t slot) {
    TShip* ship = Ship();
    const int32_t category = Selected_Category();
    TShip_Component* sold = ship ? ship->Inventory->Component_In_Slot(slot) : nullptr;
    if (!sold || category == 0 || !Store_Info) return;
    int32_t last_empty = 0;
    // The scan keeps the highest-numbered empty shelf cell. If cells 3 and 20 are empty, the item
    // goes to 20.
    for (int32_t k = 1; k <= Shelf_Cell_Count; ++k)
        if (Store_Info->Shelf(category, k).Item_ID == 0) last_empty = k;
    // With no empty shelf cell in the category, the sale is refused without a sound.
    if (last_empty == 0) return;
    Sell_Component(sold->ID);
    ship->Inventory->Delete_Slot(slot);
    // Cargo changed, so the ship's statistics are recalculated.
    ship->Recalculate_Statistics();
    Store_Info->Shelf(category, last_empty) = Shelf_Cell_Of(*sold);
    Play_UI_Sound("Put Down Item In Inventory");
}

void TDC_Dlg_Inventory::Store_From_Slot(uint16_t slot) {
    TShip* ship = Ship();
    const TShip_Component* stored = ship ? ship->Inventory->Component_In_Slot(slot) : nullptr;
    int32_t last_empty = 0;
    // Storage also fills the highest-numbered empty cell, stamped with the current game time and
    // owing nothing.
    for (int32_t k = 1; k <= Side_Cell_Count; ++k)
        if (Side_Cell(k).Component_ID == 0) last_empty = k;
    // With no component in the slot or no free cell, nothing changes.
    if (!stored || last_empty == 0) return;
    ship->Inventory->Delete_Slot(slot);
    ship->Recalculate_Statistics();
    Side_Cell(last_empty) = Side_Cell_Holding(stored->ID, Game_Time_Now());
    Play_UI_Sound("Put Down Item In Inventory");
}

// ---- Closing ----

void TDC_Dlg_Inventory::Jettison_All() {
    TShip* ship = Ship();
    TD3DVector stern{};
    // The stern is read once, so every pod is dropped at the same point.
    if (ship) ship->Get_Stern_Point(stern);
    ::TWDirectX* device = f_directx ? engine::shell::TFrm_Main::Object_DirectX(*f_directx) : nullptr;
    // Every cell is emptied, even when its component is not found or there is no ship.
    for (TSide_Cell& cell : f_side_cells) {
        const TShip_Component* c = Find_Ship_Component(cell.Component_ID);
        if (c && ship) DisplayInv_Put_Down_In_Space(*c, ship, stern, Jettison_Pod_Light, device, f_owner);
        cell = TSide_Cell{};
    }
}

void TDC_Dlg_Inventory::Close_Inventory() {
    // Repeated closes, from the button, Esc and the bound key, run once.
    if (f_closed) return;
    TShip* ship = Ship();
    // In the store, the screen will not close while installed tonnage is over the hull tonnage. A
    // message opens and the screen stays.
    if (f_mode == Mode_Store && ship && ship->Installed_Tonnage > ship->Hull_Tonnage) {
        Open_Message("General Message 2", "Tonnage Exceeded", "Your ship's total hull tonnage exceeds its capacity.");
        return;
    }
    if (f_mode == Mode_Store) {
        Remove_Shelf_Components();
        Clear_Report_Price_Modifiers();
        if (ship) {
            // Leaving the store refills the shields and clears the store-stock flags on cargo.
            ship->Refill_Shields_Public();
            ship->Inventory->Clear_Store_Stock_Flags();
        }
        // Bought in this visit and still carried: it sells at the sell percentage from now on too.
        if (TShip_Component* carried = DisplayInv_Ptr_Comp_In_Hand()) carried->Set_Store_Stock(false);
    } else if (f_mode == Mode_Own_Ship) {
        // The jettison panel's contents go into space on closing.
        Jettison_All();
    } else if (f_mode == Mode_Storage) {
        // The storage panel is written back so it is kept at the site.
        Save_Storage();
    }
    // The toggle states are kept in the game options, except when viewing a target ship.
    if (f_mode != Mode_Target_Ship)
        if (TGame_Options* options = Current_Game_Options())
            for (int32_t i = 1; i <= Option_Count; ++i) options->Inventory_Switches[size_t(i - 1)] = Option_On(i);
    f_closed = true;
    // Marked for removal.
    Set_Kill_Object(true);
}
