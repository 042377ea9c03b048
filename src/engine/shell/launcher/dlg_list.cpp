/*
 * Presents a pick-one list. Setup fills a string grid and marks the current entry. OK and Cancel
 * write Result_Index and Result_Text and close. Two arrow buttons scroll the grid by one row.
 * Update_Arrows runs after anything that can move the top row, so each arrow is disabled at its
 * end of the list. Mouse presses reach the grid before the buttons, and Paint draws the visible
 * grid rows itself.
 */
#include "engine/shell/launcher/dlg_list.h"

#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"

namespace engine::shell {

namespace {

// The grid spans x 33..419 and y 61..323.
constexpr TRect Grid_Bounds{33, 61, 33 + 386, 61 + 262};

std::vector<TRect> List_Button_Rects() {
    const int32_t arrow_x = Grid_Bounds.right + 5;
    // The order matches the Button_ enum starting at 1. The arrows sit 5 pixels right of the grid
    // at x 424..453, the up arrow level with the grid's top and the down arrow with its bottom.
    return {{190, 328, 190 + 133, 328 + 39},
            {330, 328, 330 + 133, 328 + 39},
            {arrow_x, Grid_Bounds.top, arrow_x + 29, Grid_Bounds.top + 30},
            {arrow_x, Grid_Bounds.bottom - 30, arrow_x + 29, Grid_Bounds.bottom}};
}

}  // namespace

// The machine options are not read again here: the settings window's changes not yet stored
// would be lost with them.
TDlg_List::TDlg_List() : TLauncher_Window(List_Button_Rects()) {
    background_ = Load_Launcher_Picture(Path_Settings->Get_Dlg_Base_Bmp());
    buttons_bitmap_ = Load_Launcher_Picture(Path_Settings->Get_ButtonsMetal_Bmp());
    arrows_bitmap_ = Load_Launcher_Picture(Path_Settings->Get_ButtonsArrow_Bmp());
    Report_Missing_Files();
    Size_To_Background(*background_, Width, Height);
    grid_.Set_Bounds(Grid_Bounds);
    grid_.Set_Row_Height(18);
}

TDlg_List::~TDlg_List() = default;

void TDlg_List::Setup(const std::vector<std::string>& items, const std::string& title, int32_t index) {
    List_Title = title;
    List_Items = items;
    // An empty list leaves the grid's rows as they were.
    if (!items.empty()) grid_.Set_Rows(items);
    // A negative index keeps the grid's own row; an index past the end falls back to row 0, e.g.
    // index 7 with 5 items.
    if (index >= 0) grid_.Set_Row(index < grid_.Row_Count() ? index : 0);
    Update_Arrows();
    Invalidate();
}

void TDlg_List::Update_Arrows() {
    const int32_t top = grid_.Top_Row();
    // Example: 20 rows, 14 visible and top 0 disable Up and enable Down (20 - 14 = 6 > 0); at top
    // 6, Down is disabled and Up enabled.
    const bool all_visible = grid_.Row_Count() <= grid_.Visible_Row_Count();
    buttons_.Set_State(Button_Up, all_visible || top == 0 ? bsDisabled : bsNormal);
    buttons_.Set_State(Button_Down,
                       !all_visible && grid_.Row_Count() - grid_.Visible_Row_Count() > top ? bsNormal : bsDisabled);
    Invalidate();
}

void TDlg_List::Button_Action(int32_t button) {
    switch (button) {
        case Button_OK:
            // Takes the grid's current row, which a click, a key or Setup may have set.
            Result_Index = grid_.Row();
            Result_Text = grid_.Cell(grid_.Row());
            Close();
            break;
        case Button_Cancel:
            Result_Text.clear();
            Result_Index = -1;
            Close();
            break;
        case Button_Up:
        case Button_Down:
            // This check is what keeps the top row between 0 and the last full page.
            if (buttons_.State(button) == bsDisabled) return;
            grid_.Set_Top_Row(grid_.Top_Row() + (button == Button_Up ? -1 : 1));
            Update_Arrows();
            break;
        default: break;
    }
}

void TDlg_List::Paint() {
    TForm_Canvas canvas(Picture());
    canvas.Copy_Rect(0, 0, *background_, {0, 0, background_->Width(), background_->Height()});
    canvas.Set_Font_Type(2);
    // The title's bottom sits 2 pixels above the grid.
    canvas.Text_Out(Grid_Bounds.left, Grid_Bounds.top - canvas.Text_Height(List_Title) - 2, List_Title);
    canvas.Draw_Button(buttons_.Rect(Button_OK), *buttons_bitmap_, 0, buttons_.State(Button_OK), "OK");
    canvas.Draw_Button(buttons_.Rect(Button_Cancel), *buttons_bitmap_, 0, buttons_.State(Button_Cancel), "Cancel");
    canvas.Draw_Button(buttons_.Rect(Button_Up), *arrows_bitmap_, 0, buttons_.State(Button_Up), "");
    // Both arrows come from one sheet, the down arrow at column 29.
    canvas.Draw_Button(buttons_.Rect(Button_Down), *arrows_bitmap_, 29, buttons_.State(Button_Down), "");
    // dg_listDrawCell: each visible row in font type 4, the current one green.
    canvas.Fill(Grid_Bounds, 0);
    for (int32_t i = 0; i < grid_.Visible_Row_Count(); ++i) {
        const int32_t row = grid_.Top_Row() + i;
        // With fewer rows than fit, the rest of the black-filled area stays empty.
        if (row >= grid_.Row_Count()) break;
        canvas.Set_Font_Type(4);
        if (row == grid_.Row()) canvas.Set_Font_Color(TDisplay_Object::Color_Green());
        canvas.Text_Out(Grid_Bounds.left, Grid_Bounds.top + i * grid_.Row_Height(), grid_.Cell(row));
    }
}

void TDlg_List::Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                           int32_t y) {
    // Repaints only when the grid took the press; the base class still receives it for the
    // buttons.
    if (grid_.Mouse_Down(x, y)) Invalidate();
    TLauncher_Window::Mouse_Down(button, shift, x, y);
}

void TDlg_List::Mouse_Wheel(platform::forms::TShift_State, int32_t notches, int32_t, int32_t) {
    grid_.Mouse_Wheel(notches);
    Update_Arrows();
}

void TDlg_List::Key_Down(uint16_t& key, platform::forms::TShift_State) {
    // The arrows are updated only when the grid handled the key.
    if (grid_.Key_Down(key)) Update_Arrows();
}

}  // namespace engine::shell
