/*
 * Implements the three button kinds: the size comes from a sheet of the display object, the face
 * (and caption) is drawn, and a mouse release becomes a click. Set_Image has to come before
 * Set_Position, because the position call takes its width and height from the fields Set_Image
 * fills. A toggle flips its frame on release and then lets the base class raise OnClick.
 */
#include "interface/widgets/buttons.h"

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/widget_display.h"

TDC_Button::TDC_Button(TWDirectX* directx, TFrm_Main* owner) : TDisplay_Class(directx, owner) {}

void TDC_Button::Set_Image(uint8_t kind) {
    f_image_kind = kind;
    // Without a display object the kind is still stored, but width and height keep their old
    // values (0 on a new button).
    if (const TDisplay_Object* display = Widget_Display()) display->Button_Size(kind, f_button_width, f_button_height);
}

void TDC_Button::Set_Position(const std::string& name, int32_t left, int32_t top) {
    Set_Bounds(name, left, top, f_button_width, f_button_height, false);
}

// The outside flag comes from the tree's routing, and Hit_Test is checked as well, so letting go
// after dragging off the face gives no sound and no click.
void TDC_Button::On_MouseUp(TMouse_Button, TShift_State, int32_t x, int32_t y, bool outside) {
    if (outside || !Hit_Test(x, y) || !OnClick) return;
    Play_UI_Sound("Button Click");
    OnClick(f_name);
}

void TDC_Button::Draw_2D() {
    if (TDisplay_Object* display = Widget_Display())
        display->Draw_Button(f_left, f_top, f_frame, f_image_kind, f_mouse_over, f_mouse_down, !f_enabled);
}

TDC_Text_Button::TDC_Text_Button(TWDirectX* directx, TFrm_Main* owner) : TDC_Button(directx, owner) {}

void TDC_Text_Button::Draw_2D() {
    TDC_Button::Draw_2D();
    if (!f_directx || f_caption.empty()) return;
    TCanvas& canvas = f_directx->BackSurface();
    Set_Font_Type(canvas, 3);
    const int32_t w = Text_Width(canvas, f_caption), h = Text_Height(canvas, f_caption);
    // Example: a face at left 100 and width 133 with a caption 40 wide gives x = 100 + 66 - 20 + 1
    // = 147.
    int32_t x = f_left + f_width / 2 - w / 2 + 1;
    int32_t y = f_top + f_height / 2 + f_caption_offset_y - h / 2 + 1;
    // A pressed face shifts the caption one pixel right and down.
    if (f_mouse_down) ++x, ++y;
    Text_Out(canvas, x, y, f_caption);
    Set_Font_Color(canvas, 0);
    // The colour-0 copy is drawn second, so it lies over the first one where they overlap.
    Text_Out(canvas, x - 1, y - 1, f_caption);
}

TDC_Button_Toggle::TDC_Button_Toggle(TWDirectX* directx, TFrm_Main* owner) : TDC_Button(directx, owner) {}

void TDC_Button_Toggle::Set_Frames(int32_t on_frame, int32_t off_frame) {
    f_on_frame = on_frame;
    f_off_frame = off_frame;
    // A new toggle therefore starts off, whatever frame it showed before.
    Set_Frame(off_frame);
}

void TDC_Button_Toggle::On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) {
    if (!outside && Hit_Test(x, y) && f_enabled) {
        Play_UI_Sound("Button Click");
        // The frame is switched before the base call below, which is why OnClick sees the new
        // state.
        Set_On(!Is_On());
    }
    TDC_Button::On_MouseUp(button, shift, x, y, outside);
}
