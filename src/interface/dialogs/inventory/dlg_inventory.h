#pragma once
// "Dlg Inventory": the full-screen screen where the player sees a ship's mounts and cargo and
// moves components between them, the mouse hand and the side panel at the left. Four modes share
// the layout (inventory_layout.h):
//   1 store (space yard): the player's ship; the store's shelves, a category list and 27 cells
//   2 own ship: the player's ship; a jettison area of 45 cells, dropped into space on closing
//   3 target ship: the player's target; no panel, nothing can be moved
//   4 storage: the player's ship; 45 cells kept at the site for a daily fee
// Modes 1 and 4 are opened at a space dock. The game is paused while the screen is open.
//
// The screen's work is spread over: dlg_inventory.cpp (modes, controls, keys, timer),
// inventory_draw.cpp (drawing), inventory_clicks.cpp (the mouse and closing), inventory_store.cpp
// (stocking the store, prices, storage) and inventory_repairs.cpp (the space yard's repairs).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "engine/render/fonts.h"
#include "interface/dialogs/game_dialog.h"
#include "interface/dialogs/inventory/dlg_repair_options.h"
#include "interface/widgets/dialog_seam.h"
#include "interface/widgets/list_control.h"

class TShip;
class TShip_Component;
class TDisplay_Object;

class TDC_Dlg_Inventory final : public TGame_Dialog {
public:
    static constexpr int32_t Mode_Store = 1, Mode_Own_Ship = 2, Mode_Target_Ship = 3, Mode_Storage = 4;
    static constexpr int32_t Side_Cell_Count = 45, Shelf_Cell_Count = 27, Option_Count = 9;
    static constexpr uint16_t Default_Fee_Per_Day = 10;
    // A refusal of the screen's own: no free cargo position for a purchase.
    static constexpr int32_t Refusal_Hold_Full = 4;

    // A cell of the jettison or storage panel.
    struct TSide_Cell {
        uint16_t Component_ID = 0;  // 0: empty
        int32_t Stored_At = 0;      // game time (stardate x 100)
        int32_t Cost = 0;           // credits owed to take it out
        std::string Text;           // the cost as the report box shows it
    };

    // Stops the 3D scene while the screen is open.
    TDC_Dlg_Inventory(TWDirectX* directx, TFrm_Main* owner, bool at_space_dock);
    ~TDC_Dlg_Inventory() override;

    void Child_Closed(const std::string& name) override;
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void On_Timer() override;

    // ---- Modes, controls, keys (dlg_inventory.cpp) ----
    // Once, right after creation: the ship, the pictures, and in mode 1 the store's controls.
    void Set_Mode(int32_t mode);
    bool Is_Planet_Mode() const { return f_mode == Mode_Store || f_mode == Mode_Storage; }
    // The ship slot under a screen point: a mount (the last one listed wins), or a cargo cell of
    // the current page, which wins over a mount; 0 for none.
    uint16_t Slot_At(int32_t x, int32_t y) const;
    // Whether the filters (toggles 1..4) show mount 1..N.
    bool Mount_Shown(int32_t mount) const;
    bool Option_On(int32_t i) const;
    // Overlays 5..9 switch each other off.
    void Option_Toggle_Click(const std::string& name);
    void Set_Repair_Priority_At_Mouse(uint8_t priority);
    void Set_Weapon_Group_At_Mouse(uint16_t group);
    // The refusal line at full strength.
    void Show_Refusal(int32_t code, const std::string& text);

    // ---- The mouse and closing (inventory_clicks.cpp) ----
    void Store_Panel_Click(TMouse_Button button, TShift_State shift, int32_t x, int32_t y);
    void Jettison_Panel_Click(TMouse_Button button, int32_t x, int32_t y);
    void Storage_Panel_Click(TMouse_Button button, int32_t x, int32_t y);
    // A left click on a jettison or storage cell: the carried component goes in and what the cell
    // held comes out into the hand, or the cell's component comes out into an empty hand (from
    // storage for the fee it owes).
    void Side_Panel_Click(TMouse_Button button, int32_t x, int32_t y, bool storage);
    void Sell_From_Slot(uint16_t slot);
    void Store_From_Slot(uint16_t slot);
    void Jettison_All();
    // The Close button, Esc and the key bound to "Display Inventory".
    void Close_Inventory();

    // ---- The store and the storage (inventory_store.cpp) ----
    // Mode 1: Parameter names the store definition; mode 4: the fee per day (empty: the default).
    void Load_Store(uint16_t site_id, const std::string& section_name, const std::string& parameter,
                    uint8_t area_kind);
    void Load_Storage();
    void Save_Storage();
    int32_t Component_Price(uint16_t id, bool buying) const;
    bool Buy_Component(uint16_t id);
    bool Sell_Component(uint16_t id);
    bool Pay_Storage(int32_t cost);
    // Every component left on the shelves leaves the component table.
    void Remove_Shelf_Components();

    // ---- Repairs (inventory_repairs.cpp) ----
    void Repair_Click(const std::string& name);
    void Do_Repairs(bool structure_chosen, bool cargo_chosen);

    // ---- What the screen works on ----
    TShip* Ship() const;
    bool Docked() const;
    // Category selected in the list, 0 when none (the list's row is the shelf table's category).
    int32_t Selected_Category() const;
    TSide_Cell& Side_Cell(int32_t k) { return f_side_cells[size_t(k - 1)]; }
    const TSide_Cell& Side_Cell(int32_t k) const { return f_side_cells[size_t(k - 1)]; }
    TDC_Button_Toggle& Option_Toggle(int32_t i) const { return *f_option_toggles[size_t(i - 1)]; }
    // A child dialog is open over the screen.
    bool Child_Dialog_Open() const { return f_message_dialog || f_repair_dialog; }

    // ---- Fields ----
    TDialog_Picture f_ship_picture, f_options_picture;  // the background is the base's
    int32_t f_mode = 0;
    std::unique_ptr<TDC_Text_Button> f_close_button;   // "Button 1"
    std::unique_ptr<TDC_Text_Button> f_repair_button;  // "Store Button 1", mode 1
    std::array<std::unique_ptr<TDC_Button_Toggle>, Option_Count> f_option_toggles;  // "Opt Button 1" ..
    int32_t f_cargo_page = 1;
    bool f_closed = false;
    Object_ID f_ship_id = 0;
    bool f_at_space_dock = false;
    std::array<TSide_Cell, Side_Cell_Count> f_side_cells;
    int32_t f_fade = 0;  // of the refusal line, 0..255
    int32_t f_message_code = 0;
    std::string f_message_text;
    uint64_t f_last_tick = 0;
    uint64_t f_elapsed_ms = 0;
    std::unique_ptr<TDC_List> f_category_list;  // "Category List", mode 1
    TDialog_Ptr f_message_dialog;               // "General Message 1" or "General Message 2"
    std::unique_ptr<TDC_Dlg_Repair_Options> f_repair_dialog;
    std::array<int32_t, 2> f_repair_costs{};
    uint8_t f_right_page = 0;  // 0 ship statistics, 1 display options
    uint16_t f_fee_per_day = Default_Fee_Per_Day;
    Object_ID f_site_id = 0;  // the planet or base of the store or storage

private:
    // The component under the mouse and where its report box goes.
    struct THover {
        uint16_t Component_ID = 0;
        int32_t X = 0, Y = 0;
        bool Store_Item = false;
        const std::string* Text = nullptr;  // a storage cell's cost text
    };
    // Drawing (inventory_draw.cpp).
    void Draw_Mounts(TDisplay_Object& display, TCanvas& canvas, const TShip& ship, int32_t mx, int32_t my,
                     THover& hover) const;
    void Draw_Cargo(const TShip& ship, int32_t mx, int32_t my, THover& hover) const;
    void Draw_Side_Panel(int32_t mx, int32_t my, THover& hover) const;
    void Draw_Statistics(TCanvas& canvas, const TShip& ship) const;
    void Draw_Messages(TCanvas& canvas) const;
    void Set_Report_Box(int32_t mx, int32_t my, THover hover) const;

    void Open_Message(const std::string& name, const std::string& title, const std::string& text);
    void Show_Right_Page(uint8_t page);
    // Whether a mount under the mouse may be changed by a key, with the mouse position.
    bool Mouse_Over_Mounts(int32_t& x, int32_t& y) const;
    // Change(ship, mount, component) for each filled mount under the mouse.
    template <typename Change>
    void For_Mounts_At_Mouse(Change change);
    // Stocking a store (inventory_store.cpp).
    void Stock_New_Visit(int32_t definition, const std::vector<std::string>& categories);
    void Rebuild_Shelves();
};
