#pragma once
// The push buttons of the control tree, drawn from the display object's button sheets: a picture
// button, one with a caption, and one that toggles between an "on" and an "off" picture. A button
// is as large as one cell of its sheet; the caller only places it.

#include <cstdint>
#include <functional>
#include <string>

#include "interface/widgets/display_class.h"

// A click, with the name of the control clicked.
using TClick_Event = std::function<void(const std::string& name)>;

class TDC_Button : public TDisplay_Class {
public:
    TDC_Button(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Width() override { return f_button_width; }
    int32_t Get_Height() override { return f_button_height; }
    // A release on the button (anywhere the tree does not mark as outside) clicks it.
    void On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) override;
    void Draw_2D() override;

    // Sheet 1..5 of the display object (1 133 x 39, 2 196 x 39, 3 29 x 30, 4 43 x 50, 5 23 x 14);
    // the size follows the sheet, and a kind outside 1..5 keeps the size.
    void Set_Image(uint8_t kind);
    void Set_Frame(int32_t frame) { f_frame = frame; }
    // Never modal.
    void Set_Position(const std::string& name, int32_t left, int32_t top);

    uint8_t f_image_kind = 0;  // 0 draws nothing
    int32_t f_frame = 0;       // the column of the sheet
    int32_t f_button_width = 0, f_button_height = 0;
    TClick_Event OnClick;
};

class TDC_Text_Button : public TDC_Button {
public:
    TDC_Text_Button(TWDirectX* directx, TFrm_Main* owner);

    // The face, then the caption centred on it in font type 3 with a black copy one pixel up and
    // left; the caption sinks with the pressed face.
    void Draw_2D() override;
    void Set_Caption(const std::string& text) { f_caption = text; }

    std::string f_caption;
    int32_t f_caption_offset_y = 0;
};

// On exactly when it shows its on frame.
class TDC_Button_Toggle : public TDC_Button {
public:
    TDC_Button_Toggle(TWDirectX* directx, TFrm_Main* owner);

    // Switches, then clicks as any button (OnClick sees the new state).
    void On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) override;

    // Stores both and shows the off frame.
    void Set_Frames(int32_t on_frame, int32_t off_frame);
    bool Is_On() const { return f_frame == f_on_frame; }
    void Set_On(bool on) { Set_Frame(on ? f_on_frame : f_off_frame); }

    int32_t f_on_frame = 0, f_off_frame = 0;
};
