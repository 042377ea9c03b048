// TDC_Dlg_Inventory: construction and modes, the option toggles, the keys, the refusal line's
// fade, the child dialogs and the placing of the controls.

#include "interface/dialogs/inventory/dlg_inventory.h"

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/render/display_object.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "gamedata/store_class.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "interface/dialogs/inventory/inventory_ui.h"
#include "interface/dialogs/sites/site_kit.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_lookup.h"

namespace {

namespace inv_layout = inventory_layout;

// Each time more than 100 ms have gathered, the refusal line's fade drops by 5. From 255 it takes
// 51 steps, a little over five seconds, to reach 0.
constexpr int32_t Inventory_Fade_Step_Ms = 100, Inventory_Fade_Step = 5;

// Toggles 1..4 filter the mounts by their type text; toggles 5..9 pick one overlay or none.
bool Is_Overlay_Toggle(int32_t i) { return i >= 5 && i <= TDC_Dlg_Inventory::Option_Count; }


}  // namespace

// Scene drawing stays suspended while the dialog exists and is resumed in the destructor. The tick
// is seeded here so the first timer call measures from construction.
TDC_Dlg_Inventory::TDC_Dlg_Inventory(TWDirectX* directx, TFrm_Main* owner, bool at_space_dock)
    : TGame_Dialog(directx, owner, 1024, 768), f_at_space_dock(at_space_dock) {
    if (f_owner) f_owner->Suspend_Scene_Drawing();
    f_last_tick = platform::Tick_Count_Ms();

    f_close_button = Make_Text_Button(1, "Close", [this](const std::string&) { Close_Inventory(); });

    // Without game options, toggles 1..4 start on and the rest start off, so every mount type
    // shows and no overlay is chosen.
    const TGame_Options* options = Current_Game_Options();
    for (int32_t i = 1; i <= Option_Count; ++i) {
        f_option_toggles[size_t(i - 1)] =
            Make_Toggle(options ? options->Inventory_Switches[size_t(i - 1)] : i <= 4,
                        [this](const std::string& name) { Option_Toggle_Click(name); });
    }
}

// The report is cleared so the main window stops drawing a box for this screen. Store data and
// price percentages are released only when the dialog was in store mode.
TDC_Dlg_Inventory::~TDC_Dlg_Inventory() {
    Clear_Component_Report();
    if (f_mode == Mode_Store) {
        Clear_Report_Price_Modifiers();  // also when freed without closing
        Free_Store_Classes();
    }
    if (f_owner) f_owner->Resume_Scene_Drawing();
}

// Must follow construction. It picks the ship, loads the pictures, creates the store-only controls
// and then places every control. The ship is the player's, or in target mode the player's target.
// With no player or no target, the ID is 0.
void TDC_Dlg_Inventory::Set_Mode(int32_t mode) {
    f_mode = mode;
    const TShip* player = Find_Player_Ship();
    f_ship_id = player ? player->ID : 0;
    if (mode == Mode_Store) {
        if (const TCampaign* campaign = Current_Campaign(); campaign && Path_Settings)
            Load_Store_Classes(Path_Settings->Get_Campaign_File(campaign->Stores_Filename));
        f_category_list = std::make_unique<TDC_List>(f_directx, f_owner);
        f_category_list->Set_Font_Type(6);
        f_category_list->Set_Row_Height(inv_layout::Category_Row_Height);
        f_category_list->Set_Scroll_Buttons_Visible(false);
        f_category_list->Set_Visible(true);
        Add_Child_Control(*f_category_list);
        f_repair_button = Make_Text_Button(1, "Repair", [this](const std::string& name) { Repair_Click(name); });
        // Store mode alone loads the store classes, builds the category list and repair button,
        // and refills the ship's shields.
        if (TShip* ship = Ship()) ship->Refill_Shields_Public();
    } else if (mode == Mode_Target_Ship) {
        const TShip* target = player ? Find_Ship(player->Get_Target_ID()) : nullptr;
        f_ship_id = target ? target->ID : 0;
    }
    if (Path_Settings) {
        if (const TShip* ship = Ship())
            f_ship_picture = Load_Picture(Path_Settings->Get_Portrait_File(ship->Portrait_Bitmap), "Ship Picture");
        // Any mode other than store, target and storage gets the jettison background.
        const std::string background = mode == Mode_Store          ? Path_Settings->Get_Dlg_Inventory_Spacedock_Bmp()
                                       : mode == Mode_Target_Ship ? Path_Settings->Get_Dlg_Inventory_Enemy_Bmp()
                                       : mode == Mode_Storage     ? Path_Settings->Get_Dlg_Inventory_Storage_Bmp()
                                                                  : Path_Settings->Get_Dlg_Inventory_Jettison_Bmp();
        Load_Background(background, "Dlg_Inventory");
        f_options_picture = Load_Picture(Path_Settings->Get_Dlg_Inventory_DisplayOpt_Bmp(), "Dlg_Inventory_DisplayOpt");
    }
    Reposition_Controls();
}

// Looked up by ID on every call, so a ship that has gone yields null and the callers return early.
TShip* TDC_Dlg_Inventory::Ship() const { return Find_Ship(f_ship_id); }

bool TDC_Dlg_Inventory::Docked() const {
    const TGame_Options* options = Current_Game_Options();
    return f_at_space_dock || (options && options->Inventory_Always_Docked);
}

// Rows are 1-based. The result is 0 without a category list or when the selection is outside
// 1..Count.
int32_t TDC_Dlg_Inventory::Selected_Category() const {
    if (!f_category_list) return 0;
    const int32_t row = f_category_list->Get_Selected_Index();
    return row >= 1 && row <= f_category_list->Count() ? row : 0;
}

bool TDC_Dlg_Inventory::Option_On(int32_t i) const { return Option_Toggle(i).Is_On(); }

// Mount types are matched by substring: "armor" or "shield" goes to toggle 1, "engine" to 2,
// "weapon" to 3, and a type matching none of these to 4. A type matching more than one shows if
// any of its toggles is on.
bool TDC_Dlg_Inventory::Mount_Shown(int32_t mount) const {
    const TShip* ship = Ship();
    if (!ship) return false;
    const std::string_view type = ship->Get_Mount_Type(mount);
    const bool armor = platform::Contains_Text(type, "armor") || platform::Contains_Text(type, "shield");
    const bool engine = platform::Contains_Text(type, "engine");
    const bool weapon = platform::Contains_Text(type, "weapon");
    return (armor && Option_On(1)) || (engine && Option_On(2)) || (weapon && Option_On(3)) ||
           (!armor && !engine && !weapon && Option_On(4));
}

// Works in coordinates relative to the dialog. Mounts are checked first, then the cargo cells of
// the current page. A later hit overwrites an earlier one, so a cargo cell wins over an
// overlapping mount. The result is 0 when nothing is hit.
uint16_t TDC_Dlg_Inventory::Slot_At(int32_t x, int32_t y) const {
    const TShip* ship = Ship();
    if (!ship) return 0;
    x -= f_left;
    y -= f_top;
    const int32_t mounts = ship->Mount_Count();
    uint16_t slot = 0;
    for (int32_t i = 1; i <= mounts; ++i) {
        const inv_layout::TMount m = inv_layout::Mount_Of(*ship, i);
        if (inv_layout::In_Box(x, y, m.X, m.Y)) slot = uint16_t(i);
    }
    for (int32_t row = 0; row < inv_layout::Cargo_Rows; ++row)
        for (int32_t column = 0; column < inv_layout::Cargo_Columns; ++column)
            if (inv_layout::In_Box(x, y, inv_layout::Cargo_Cell_X(column), inv_layout::Cargo_Cell_Y(row)))
                slot = uint16_t(inv_layout::Cargo_Slot(mounts, f_cargo_page, row, column));
    return slot;
}

// Toggles 5..Option_Count act as a radio group: turning one on turns the others off, while turning
// one off leaves all of them off. An unknown name gives 0 and is ignored, and toggles 1..4 stay
// independent.
void TDC_Dlg_Inventory::Option_Toggle_Click(const std::string& name) {
    const int32_t i = Name_Number(name, "Opt Button ");
    if (!Is_Overlay_Toggle(i) || !Option_On(i)) return;
    for (int32_t other = 5; other <= Option_Count; ++other)
        if (other != i) Option_Toggle(other).Set_On(false);
}

// Setting the fade to 255 restarts the fade-out on every refusal, even if the previous one is
// still showing.
void TDC_Dlg_Inventory::Show_Refusal(int32_t code, const std::string& text) {
    f_fade = 255;
    f_message_code = code;
    f_message_text = text;
}

// The option toggles show only on page 1.
void TDC_Dlg_Inventory::Show_Right_Page(uint8_t page) {
    f_right_page = page;
    for (auto& toggle : f_option_toggles) toggle->Set_Visible(page == 1);
}

// ---- Keys ----

bool TDC_Dlg_Inventory::Mouse_Over_Mounts(int32_t& x, int32_t& y) const {
    // Returns false without a display. Otherwise X and Y hold the mouse's screen position even
    // when it is outside the mount area.
    TDisplay_Object* display = Widget_Display();
    if (!display) return false;
    display->Get_Mouse_Pos(x, y);
    const int32_t dx = x - f_left, dy = y - f_top;
    return dx >= inv_layout::Mount_Keys_Left && dx <= inv_layout::Mount_Keys_Right && dy >= inv_layout::Mount_Keys_Top &&
           dy <= inv_layout::Mount_Keys_Bottom;
}

// Applies Change to every mount under the mouse that holds a component. If mount boxes overlap,
// more than one mount can change.
template <typename Change>
void TDC_Dlg_Inventory::For_Mounts_At_Mouse(Change change) {
    int32_t x = 0, y = 0;
    TShip* ship = Ship();
    if (!ship || !Mouse_Over_Mounts(x, y)) return;
    for (int32_t i = 1; i <= ship->Mount_Count(); ++i) {
        const inv_layout::TMount m = inv_layout::Mount_Of(*ship, i);
        if (!inv_layout::In_Box(x - f_left, y - f_top, m.X, m.Y)) continue;
        if (TShip_Component* c = ship->Inventory->Component_In_Slot(i)) change(*ship, i, *c);
    }
}

void TDC_Dlg_Inventory::Set_Repair_Priority_At_Mouse(uint8_t priority) {
    For_Mounts_At_Mouse([priority](TShip&, int32_t, TShip_Component& c) { c.Set_Repair_Priority(priority); });
}

void TDC_Dlg_Inventory::Set_Weapon_Group_At_Mouse(uint16_t group) {
    For_Mounts_At_Mouse([group](TShip& ship, int32_t mount, TShip_Component& c) {
        if (c.Weapon_Type > 0) ship.Inventory->Set_Weapon_Group_By_Slot(mount, group);
    });
}

// Checks in order: Escape or the inventory key closes the dialog. Digits 1..9 set a repair
// priority only while toggle 9 is on. Then the keys bound to fire weapon banks 1..4 set a weapon
// group, which applies to weapons only. Any other key returns false so the caller can handle it.
bool TDC_Dlg_Inventory::On_KeyDown(uint16_t& key, TShift_State shift) {
    if (key == Key_Escape || Key_Is_Bound_To(key, shift, inventory_ui::Display_Inventory_Command)) {
        Close_Inventory();
        return true;
    }
    if (Option_On(9) && key >= '1' && key <= '9') {
        Set_Repair_Priority_At_Mouse(uint8_t(key - '0'));
        return true;
    }
    for (int32_t bank = 1; bank <= 4; ++bank) {
        if (!Key_Is_Bound_To(key, shift, inventory_ui::Fire_Weapon_Bank_1_Command + bank - 1)) continue;
        Set_Weapon_Group_At_Mouse(uint16_t(bank));
        return true;
    }
    return false;
}

// ---- Timer, child dialogs, placing ----

void TDC_Dlg_Inventory::On_Timer() {
    // Only one fade step is taken per call, however much time has gathered, and the remainder is
    // dropped.
    const uint64_t now = platform::Tick_Count_Ms();
    f_elapsed_ms += now - f_last_tick;
    f_last_tick = now;
    if (f_elapsed_ms <= Inventory_Fade_Step_Ms) return;
    f_elapsed_ms = 0;
    if (f_fade >= 1) f_fade -= Inventory_Fade_Step;
    // Once the fade falls below 1, the code is cleared as well, so the refusal line disappears.
    if (f_fade < 1) {
        f_fade = 0;
        f_message_code = 0;
    }
}

void TDC_Dlg_Inventory::Open_Message(const std::string& name, const std::string& title, const std::string& text) {
    // Only one message box at a time: a request while one is open is ignored.
    if (!f_message_dialog) f_message_dialog = sites::Open_Message(*this, name, title, text, sites::Mode_Close);
}

// The repair choice is read before the dialog is freed. Repairs run only when structure or cargo
// was chosen.
void TDC_Dlg_Inventory::Child_Closed(const std::string& name) {
    if (name == "General Message 1" || name == "General Message 2") {
        sites::Close_Message(*this, f_message_dialog);
    } else if (name == "Repair Options" && f_repair_dialog) {
        f_repair_dialog->Set_Visible(false);
        bool structure = false, cargo = false;
        f_repair_dialog->Get_Choice(structure, cargo);
        f_repair_dialog.reset();
        if (structure || cargo) Do_Repairs(structure, cargo);
    }
}

// Positions are offsets from the dialog's corner, and the control names are assigned here.
// Show_Right_Page runs again so the toggles' visibility still matches the current page.
void TDC_Dlg_Inventory::Reposition_Controls() {
    f_close_button->Set_Position("Button 1", f_left + inv_layout::Close_Button_X, f_top + inv_layout::Close_Button_Y);
    for (int32_t i = 1; i <= Option_Count; ++i)
        Option_Toggle(i).Set_Position("Opt Button " + std::to_string(i), f_left + inv_layout::Option_Toggle_X,
                                      f_top + inv_layout::Option_Toggle_Y(i));
    Show_Right_Page(f_right_page);
    if (f_repair_button)
        f_repair_button->Set_Position("Store Button 1", f_left + inv_layout::Repair_Button_X,
                                      f_top + inv_layout::Repair_Button_Y);
    if (f_category_list)
        f_category_list->Set_Position("Category List", f_left + inv_layout::Category_List_X,
                                      f_top + inv_layout::Category_List_Y, inv_layout::Category_List_Width,
                                      inv_layout::Category_List_Height);
}
