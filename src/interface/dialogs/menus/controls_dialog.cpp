/*
 * Edits key bindings one command group at a time. The list picks a group, and Choose_Group gathers
 * that group's command numbers. Eight rows show a page of them, and their texts are rebuilt
 * whenever the page or the bindings change. A press in a key box selects a row, and the next key
 * binds that row's command after clearing the same key from every other command. Draw_2D writes
 * the rows, blinks a bar under the selected key and blacks out empty rows' boxes.
 */
#include "interface/dialogs/menus/controls_dialog.h"

#include "engine/device/basic_surface.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/enum_tables.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "interface/dialogs/menus/key_texts.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/clock.h"

namespace {

// Key_Box_Right equals Key_Box_Left plus Key_Box_Width, so presses and blacked-out boxes cover the
// same 70 pixels.
constexpr int32_t Control_Group_Count = 8, Control_Command_Count = TMachine_Options::Key_Binding_Count;
constexpr int32_t Key_Box_Left = 579, Key_Box_Right = 649, Key_Box_Top = 129, Key_Box_Width = 70;
constexpr uint64_t Key_Blink_Ms = 500;

}  // namespace

TDC_Dlg_Controls::TDC_Dlg_Controls(TWDirectX* directx, TFrm_Main* owner) : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Controls_Bmp), "Dlg Controls");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_close = Make_Text_Button(1, "Close", click);
    f_default = Make_Text_Button(1, "Default", click);
    auto scroll = [this](const std::string& name) { Scroll_Click(name); };
    f_up = Make_Button(3, 0, scroll);
    f_down = Make_Button(3, 1, scroll);
    f_list = Adopt(std::make_unique<TDC_List>(f_directx, f_owner));
    f_list->Set_Font_Type(6);
    f_list->Set_Row_Height(12);
    f_list->f_text_offset_y = 4;  // each group's name inside the 12-pixel row that picks it
    f_list->Set_Scroll_Buttons_Visible(false);
    for (uint8_t g = 1; g <= Control_Group_Count; ++g) {
        std::string name;
        Control_Group_To_Str(g, name);
        f_list->Add_Item(name);
    }
    f_list->OnSelect = [this](const std::string&, int32_t row) { Choose_Group(row); };
    // Choose_Group is called here directly rather than relying on OnSelect firing for this call.
    f_list->Set_Selected_Index(1);
    Choose_Group(1);
    // The blink clock starts at construction, so the first toggle comes after 500 ms.
    f_last_blink = platform::Tick_Count_Ms();
}

void TDC_Dlg_Controls::Choose_Group(int32_t group) {
    f_group = group;
    // A new group always opens at its first page.
    f_first_shown = 1;
    f_commands.clear();
    for (uint16_t c = 1; c <= Control_Command_Count; ++c)
        if (Control_Command_Group(c) == group) f_commands.push_back(c);
    Update_Scroll_Buttons();
    Update_Row_Texts();
}

void TDC_Dlg_Controls::Update_Scroll_Buttons() {
    f_up->f_enabled = f_first_shown > 1;
    // Down is enabled while commands lie past the page: with 10 commands, first shown 1 gives 8 <
    // 10 (on), and first shown 9 gives 16 < 10 (off).
    f_down->f_enabled = f_first_shown + 7 < static_cast<int32_t>(f_commands.size());
}

int32_t TDC_Dlg_Controls::Row_Command(int32_t row) const {
    // Row r shows command f_first_shown + r - 1; with first shown 9, row 2 is the tenth command.
    // Rows or positions out of range give 0.
    const int32_t position = f_first_shown + row - 1;
    if (row < 1 || row > Rows || position < 1 || position > static_cast<int32_t>(f_commands.size())) return 0;
    return f_commands[static_cast<size_t>(position - 1)];
}

void TDC_Dlg_Controls::Update_Row_Texts() {
    // The texts are cleared first, so empty rows keep empty strings.
    row_names_.assign(Rows, {});
    row_keys_.assign(Rows, {});
    for (int32_t r = 1; r <= Rows; ++r) {
        const int32_t c = Row_Command(r);
        if (c == 0) continue;
        Control_Command_To_Str(static_cast<uint16_t>(c), row_names_[size_t(r - 1)]);
        // Key_Bindings is indexed by the command number itself.
        if (Machine_Options) row_keys_[size_t(r - 1)] = Key_Binding_Text(Machine_Options->Key_Bindings[size_t(c)]);
    }
}

void TDC_Dlg_Controls::Scroll_Click(const std::string& name) {
    if (name == "Button Up")
        f_first_shown = std::max(1, f_first_shown - Rows);
    else if (name == "Button Down")
        f_first_shown += Rows;
    else
        return;
    // The selection is dropped because the rows now show other commands.
    f_selected_row = 0;
    Update_Scroll_Buttons();
    Update_Row_Texts();
}

void TDC_Dlg_Controls::Reposition_Controls() {
    f_close->Set_Position("Button 1", f_left + 521, f_top + 492);
    f_default->Set_Position("Button 2", f_left + 380, f_top + 492);
    f_up->Set_Position("Button Up", f_left + 621, f_top + 83);
    f_down->Set_Position("Button Down", f_left + 621, f_top + 444);
    f_list->Set_Position("Category List", f_left + 52, f_top + 105, 225, 371);
}

void TDC_Dlg_Controls::On_MouseDown(TMouse_Button, TShift_State, int32_t x, int32_t y) {
    const int32_t dx = x - f_left, dy = y - f_top;
    // Rows 1..8 span y 129..432; a press on the ninth row's first line selects nothing.
    if (dx >= Key_Box_Left && dx <= Key_Box_Right && dy >= Key_Box_Top && dy < Key_Box_Top + Rows * Row_Height)
        f_selected_row = (dy - Key_Box_Top) / Row_Height + 1;
}

bool TDC_Dlg_Controls::On_KeyDown(uint16_t& key, TShift_State shift) {
    // Ctrl and Shift pressed alone are not bound, so they can serve as the modifier of the next
    // key.
    if (key == Key_Ctrl || key == Key_Shift) return false;
    if (key == Key_Escape) {
        Button_Click("Button 1");
        return true;
    }
    // With no row selected, or an empty one, Row_Command gives 0 and the key is left to others.
    const int32_t command = Row_Command(f_selected_row);
    if (command == 0 || !Machine_Options) return false;
    const int32_t code = Key_Binding_Of(key, (shift & platform::forms::ssCtrl) != 0);
    // Any command already holding this code loses it (set to 0), so a key serves one command only.
    for (int32_t n = 1; n <= Control_Command_Count; ++n)
        if (Machine_Options->Key_Bindings[size_t(n)] == code) Machine_Options->Key_Bindings[size_t(n)] = 0;
    Machine_Options->Key_Bindings[size_t(command)] = code;
    // Binding ends the selection, so a second key needs a new press on a box.
    f_selected_row = 0;
    Update_Row_Texts();
    return true;
}

void TDC_Dlg_Controls::Button_Click(const std::string& name) {
    if (name == "Button 1") {
        f_result = 1;
        if (Machine_Options) Machine_Options->Save();
        Set_Kill_Object(true);
    } else if (name == "Button 2") {
        f_result = 2;
        if (Machine_Options) Machine_Options->Set_Default_Keys(true);
        Update_Row_Texts();
    }
}

void TDC_Dlg_Controls::Draw_2D() {
    TGame_Dialog::Draw_2D();
    if (TCanvas* canvas = Canvas()) {
        Set_Font_Type(*canvas, 6);
        for (int32_t r = 1; r <= Rows; ++r) {
            if (Row_Command(r) == 0) continue;
            const int32_t y = f_top + 140 + (r - 1) * Row_Height;
            Text_Out(*canvas, f_left + 280, y, row_names_[size_t(r - 1)]);
            Write_Centred(*canvas, 6, f_left + 615, y, row_keys_[size_t(r - 1)]);
        }
        TDisplay_Object* display = Widget_Display();
        if (f_selected_row > 0 && f_blink_on) {
            // The blinking bar sits 16 pixels below the row's text line, under the key text
            // centred at x 615.
            const int32_t y = f_top + 156 + (f_selected_row - 1) * Row_Height;
            canvas->FillRect({f_left + 605, y, f_left + 625, y + 2},
                             display ? display->Surface_Color(255, 255, 255) : canvas->RGBToPixel(255, 255, 255));
        }
        const uint32_t black = display ? display->Surface_Color(0, 0, 0) : canvas->RGBToPixel(0, 0, 0);
        // Rows without a command have their key box covered in black.
        for (int32_t r = 1; r <= Rows; ++r) {
            if (Row_Command(r) != 0) continue;
            const int32_t y = f_top + Key_Box_Top + (r - 1) * Row_Height;
            canvas->FillRect({f_left + Key_Box_Left, y, f_left + Key_Box_Left + Key_Box_Width, y + Row_Height}, black);
        }
    }
    const uint64_t now = platform::Tick_Count_Ms();
    // The blink is advanced only when the dialog is drawn, switching at most once per frame after
    // 500 ms have passed.
    if (now - f_last_blink > Key_Blink_Ms) {
        f_blink_on = !f_blink_on;
        f_last_blink = now;
    }
}
