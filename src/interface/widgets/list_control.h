#pragma once
// TDC_List: a scrolling list of equal-height text rows, each row's text cut to what fits within
// the list, left of its arrows when they show; a left release selects a row, a bar follows the
// pointer, and two arrow buttons page up and down. A dialog may draw the rows itself (OnDrawRow)
// and may receive the list's mouse events. Rows are 1-based.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/widgets/buttons.h"

class TDC_List : public TDisplay_Class {
public:
    using TSelect_Event = std::function<void(const std::string& name, int32_t row)>;
    // Name, row, left, top, width, height, selected, text, and a flag the list always passes false.
    using TDraw_Row_Event = std::function<void(const std::string& name, int32_t row, int32_t left, int32_t top,
                                               int32_t width, int32_t height, bool selected, const std::string& text,
                                               bool flag)>;
    using TMouse_Move_Event = std::function<void(TShift_State shift, int32_t x, int32_t y)>;
    using TMouse_Down_Event = std::function<void(TMouse_Button button, TShift_State shift, int32_t x, int32_t y)>;
    using TMouse_Up_Event =
        std::function<void(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside)>;

    TDC_List(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_List() override;

    void On_MouseMove(TShift_State shift, int32_t x, int32_t y) override;
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    // Selects by its own hit test, whatever the tree says of the release.
    void On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) override;
    void Draw_2D() override;
    // The arrows inside the right edge, 2 pixels from the top and bottom.
    void Reposition_Controls() override;
    // The left edge of the arrows' column.
    int32_t Arrows_Left() const;

    void Set_Position(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height);
    void Set_Back_Color(uint8_t red, uint8_t green, uint8_t blue);
    void Set_Font_Type(int32_t font_type) { f_font_type = font_type; }
    void Add_Item(const std::string& text);
    // Removes the rows and shows the first page; the selected and hover rows stay.
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(f_items.size()); }
    int32_t Get_Selected_Index() const { return f_selected_row; }
    void Set_Selected_Index(int32_t row) { f_selected_row = row; }
    // Empty without a selected row that exists.
    std::string Get_Selected_Text() const;
    void Set_Row_Height(int32_t height);
    void Set_Scroll_Buttons_Visible(bool visible);
    int32_t Visible_Rows() const;
    // The row at y, 0 when none; x is not consulted.
    int32_t Row_At(int32_t x, int32_t y) const;
    // True with the row's rectangle when it ends above the list's bottom.
    bool Get_Row_Rect(int32_t row, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const;
    void Update_Scroll_Buttons();
    void Scroll_Up_Click(const std::string& name);
    void Scroll_Down_Click(const std::string& name);
    // Row r (1-based).
    const std::string& Item(int32_t row) const { return f_items[static_cast<size_t>(row - 1)]; }

    int32_t f_font_type = 4;
    uint32_t f_back_color = 0;      // pixel value
    uint32_t f_text_color = 0;      // window colour
    uint32_t f_selected_color = 0;  // window colour
    uint32_t f_hover_color = 0;     // pixel value
    int32_t f_hover_row = 0;
    int32_t f_selected_row = 0;
    int32_t f_top_row = 1;
    std::vector<std::string> f_items;  // row r is f_items[r - 1]
    int32_t f_row_height = 22;
    std::unique_ptr<TDC_Button> f_scroll_up, f_scroll_down;
    TSelect_Event OnSelect;
    TDraw_Row_Event OnDrawRow;
    TMouse_Move_Event OnMouseMove;
    TMouse_Down_Event OnMouseDown;
    TMouse_Up_Event OnMouseUp;
    bool f_show_selection = true;
    bool f_show_hover = true;
    int32_t f_text_offset_y = 0;
};
