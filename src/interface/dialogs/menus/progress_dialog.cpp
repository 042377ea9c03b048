/*
 * Draws the progress box that a long operation updates through TProgress_Box. Set_Position clamps
 * the percentage, rebuilds its text and renders a frame through the owner at once. Draw_2D then
 * shows the caption, the percentage and as many bar segments as Progress_Segments gives.
 */
#include "interface/dialogs/menus/progress_dialog.h"

#include <algorithm>

#include "engine/device/basic_surface.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/path_settings.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"

int32_t Progress_Segments(int32_t position) {
    if (position < 1) return 0;
    // The + 0.999 rounds any fraction up: 1 gives 1 segment, 50 gives 23, and 98 already gives the
    // full 45. Positions above 100 count as 100.
    return static_cast<int32_t>(std::min(position, 100) * 45 / 100.0 + 0.999);
}

TDC_Dlg_Progress::TDC_Dlg_Progress(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height, false) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Progress_Bmp), "Dlg Progress");
}

void TDC_Dlg_Progress::Set_Position(int32_t percent) {
    f_position = std::clamp(percent, 0, 100);
    percent_ = platform::Int_To_Str(f_position) + "%";
    if (f_owner) f_owner->Render_Frame();
}

void TDC_Dlg_Progress::Process_Messages() {
    if (f_owner) f_owner->Process_Messages();
}

void TDC_Dlg_Progress::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Set_Font_Type(*canvas, 1);
    Draw_Text_Wrapped(*canvas, f_left + 38, f_top + 40, 270, 56, f_caption, 0, false);
    Write_Centred(*canvas, 1, f_left + 174, f_top + 100, percent_);
    TDisplay_Object* display = Widget_Display();
    const uint32_t blue = display ? display->Surface_Color(0, 0, 255) : canvas->RGBToPixel(0, 0, 255);
    const int32_t segments = Progress_Segments(f_position);
    // Segments are 6 pixels apart from f_left + 39, so the 45th ends near f_left + 308.
    for (int32_t i = 0; i < segments; ++i)
        canvas->FillRect({f_left + 39 + 6 * i, f_top + 128, f_left + 44 + 6 * i, f_top + 163}, blue);
}
