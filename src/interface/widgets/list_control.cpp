/*
 * Keeps a vector of row texts and draws the rows visible from f_top_row down, paged by two child
 * arrow buttons the list owns. Row_At, Get_Row_Rect and Draw_2D share one mapping: row r lies (r -
 * f_top_row) * f_row_height below f_top. Add_Item, Clear, Set_Row_Height and the scroll clicks
 * call Update_Scroll_Buttons to reset the arrows' enabled flags. Mouse handlers test the hit
 * themselves, track the hover row, select on a left release and pass events on to the optional
 * callbacks.
 */
#include "interface/widgets/list_control.h"

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/widget_display.h"

namespace {

// Frame 0 makes the up arrow and 1 the down; the button is added as the list's child while the
// returned pointer keeps ownership.
std::unique_ptr<TDC_Button> Make_Arrow(TDisplay_Class& list, int32_t frame, TClick_Event click) {
    auto arrow = std::make_unique<TDC_Button>(list.f_directx, list.f_owner);
    arrow->Set_Image(3);
    arrow->Set_Frame(frame);
    arrow->OnClick = std::move(click);
    arrow->Set_Visible(true);
    list.Add_Child_Control(*arrow);
    return arrow;
}

}  // namespace

TDC_List::TDC_List(TWDirectX* directx, TFrm_Main* owner) : TDisplay_Class(directx, owner) {
    f_text_color = TDisplay_Object::Color_White();
    f_selected_color = TDisplay_Object::Color_Green();
    if (TDisplay_Object* display = Widget_Display()) {
        f_back_color = display->Surface_Color_Black();
        f_hover_color = display->Surface_Color_Blue();
    }
    f_scroll_up = Make_Arrow(*this, 0, [this](const std::string& name) { Scroll_Up_Click(name); });
    f_scroll_down = Make_Arrow(*this, 1, [this](const std::string& name) { Scroll_Down_Click(name); });
    // Needs both arrows made first, since it writes their enabled flags.
    Update_Scroll_Buttons();
}

TDC_List::~TDC_List() {
    f_scroll_up.reset();
    f_scroll_down.reset();
}

void TDC_List::Set_Position(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height) {
    Set_Bounds(name, left, top, width, height, false);
}

void TDC_List::Set_Back_Color(uint8_t red, uint8_t green, uint8_t blue) {
    if (TDisplay_Object* display = Widget_Display()) f_back_color = display->Surface_Color(red, green, blue);
}

void TDC_List::Add_Item(const std::string& text) {
    f_items.push_back(text);
    Update_Scroll_Buttons();
}

void TDC_List::Clear() {
    f_items.clear();
    f_top_row = 1;
    Update_Scroll_Buttons();
}

std::string TDC_List::Get_Selected_Text() const {
    return f_selected_row >= 1 && f_selected_row <= Count() ? Item(f_selected_row) : std::string();
}

void TDC_List::Set_Row_Height(int32_t height) {
    f_row_height = height;
    Update_Scroll_Buttons();
}

void TDC_List::Set_Scroll_Buttons_Visible(bool visible) {
    f_scroll_up->Set_Visible(visible);
    f_scroll_down->Set_Visible(visible);
}

// Whole rows only: a 200-pixel list of 22-pixel rows shows 200 / 22 = 9; a row height below 1
// gives 0.
int32_t TDC_List::Visible_Rows() const { return f_row_height < 1 ? 0 : f_height / f_row_height; }

int32_t TDC_List::Row_At(int32_t, int32_t y) const {
    if (f_row_height <= 0) return 0;
    // Computed in 64 bits; y 50 below f_top with 22-pixel rows and top row 3 gives 50 / 22 + 3 =
    // 5.
    const int64_t row = (int64_t(y) - f_top) / f_row_height + f_top_row;
    return row >= 1 && row <= Count() ? static_cast<int32_t>(row) : 0;
}

bool TDC_List::Get_Row_Rect(int32_t row, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const {
    left = top = right = bottom = 0;
    if (row < 1 || row > Count()) return false;
    const int32_t row_top = (row - f_top_row) * f_row_height + f_top;
    const int32_t row_bottom = row_top + f_row_height - 1;
    // A row whose last pixel reaches the list's bottom counts as not shown.
    if (row_bottom >= f_top + f_height) return false;
    left = f_left;
    top = row_top;
    right = f_left + f_width - 1;
    bottom = row_bottom;
    return true;
}

void TDC_List::Update_Scroll_Buttons() {
    // Down is enabled while the top row is before the last page's first row: 20 items and 9
    // visible rows give 12, so down is on at top 1 and off at top 12.
    f_scroll_down->f_enabled = Count() - Visible_Rows() + 1 > f_top_row;
    f_scroll_up->f_enabled = f_top_row >= 2;
}

void TDC_List::Scroll_Up_Click(const std::string&) {
    f_top_row = std::max(1, f_top_row - Visible_Rows());
    Update_Scroll_Buttons();
}

void TDC_List::Scroll_Down_Click(const std::string&) {
    f_top_row += Visible_Rows();
    // Clamps so the last page is full: 20 items, 9 rows, top 10 becomes 19, and 19 + 9 > 21 pulls
    // it back to 12.
    if (f_top_row + Visible_Rows() > Count() + 1) f_top_row = Count() - Visible_Rows() + 1;
    if (f_top_row < 1) f_top_row = 1;
    Update_Scroll_Buttons();
}

int32_t TDC_List::Arrows_Left() const { return f_left + f_width - 32; }

void TDC_List::Reposition_Controls() {
    f_scroll_up->Set_Position("Button Up", Arrows_Left(), f_top + 2);
    f_scroll_down->Set_Position("Button Down", Arrows_Left(), f_top + f_height - 32);
}

void TDC_List::On_MouseMove(TShift_State shift, int32_t x, int32_t y) {
    if (!Hit_Test(x, y)) {
        // Leaving the list clears the hover bar; the callback hears only moves inside it.
        f_hover_row = 0;
        return;
    }
    f_hover_row = Row_At(x, y);
    if (OnMouseMove) OnMouseMove(shift, x, y);
}

void TDC_List::On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    if (Hit_Test(x, y) && OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TDC_List::On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) {
    if (!Hit_Test(x, y)) return;
    // A release over an arrow or with another button selects nothing, but any release inside still
    // reaches OnMouseUp below.
    if (!Is_Over_Child(x, y) && button == TMouse_Button::mbLeft) {
        if (const int32_t row = Row_At(x, y); row > 0) {
            f_selected_row = row;
            Play_UI_Sound("Select Item");
            if (OnSelect) OnSelect(f_name, row);
        }
    }
    if (OnMouseUp) OnMouseUp(button, shift, x, y, outside);
}

void TDC_List::Draw_2D() {
    if (!f_directx) return;
    TCanvas& back = f_directx->BackSurface();
    back.FillRect({f_left, f_top, f_left + f_width - 1, f_top + f_height - 1}, f_back_color);
    // The hover bar is drawn only when its last row of pixels ends above the list's bottom.
    if (f_mouse_over && f_hover_row > 0 && f_show_hover) {
        const int32_t row_top = (f_hover_row - f_top_row) * f_row_height + f_top;
        if (f_top + f_height > row_top + f_row_height - 1)
            back.FillRect({f_left, row_top, f_left + f_width - 1, row_top + f_row_height - 1}, f_hover_color);
    }
    if (Count() == 0) return;
    const int32_t x = f_left + 4;
    int32_t y = f_top + 4;
    const int32_t rows = Visible_Rows();
    // i is the 0-based index of the row drawn at step; text starts 4 pixels in from the list's
    // left and top.
    for (int32_t step = 0, i = f_top_row - 1; step < rows; ++step, ++i) {
        if (i < 0 || i >= Count() || y >= f_top + f_height) continue;
        const std::string& text = f_items[static_cast<size_t>(i)];
        const bool selected = i + 1 == f_selected_row && f_show_selection;
        if (OnDrawRow) {
            // The callback gets the row's top (y - 4) and the list's width less 8.
            OnDrawRow(f_name, i + 1, f_left, y - 4, f_width - 8, f_row_height, selected, text, false);
        } else {
            ::Set_Font_Type(back, f_font_type);
            Set_Font_Color(back, selected ? f_selected_color : f_text_color);
            // A row's text keeps within the list, left of the arrows when they show: its longest
            // start that fits.
            const int32_t right = f_scroll_up->f_visible ? Arrows_Left() - 4 : f_left + f_width - 4;
            Text_Out(back, x, y - f_text_offset_y, Fitting_Start(back, text, right - x));
            Set_Font_Color(back, f_text_color);
        }
        y += f_row_height;
    }
}
