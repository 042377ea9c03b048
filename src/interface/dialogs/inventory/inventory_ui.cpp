#include "interface/dialogs/inventory/inventory_ui.h"

#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"

namespace inventory_ui {

bool Is_Bound_Key(uint16_t key, platform::forms::TShift_State shift, int32_t command) {
    if (Machine_Options == nullptr || command < 1 || command > TMachine_Options::Key_Binding_Count) return false;
    const int32_t code = (shift & platform::forms::ssCtrl) ? key + 1000 : key;
    return Machine_Options->Key_Bindings[size_t(command)] == code;
}

void Text_Left(TCanvas& canvas, int32_t left, int32_t y, int32_t font_type, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, left, y, text);
}

void Text_Right(TCanvas& canvas, int32_t right, int32_t y, int32_t font_type, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, right - Text_Width(canvas, text), y, text);
}

void Text_Centred(TCanvas& canvas, int32_t centre, int32_t y, int32_t font_type, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, centre - Text_Width(canvas, text) / 2, y, text);
}

std::unique_ptr<TDC_Text_Button> Add_Text_Button(TDisplay_Class& parent, const char* caption, TClick_Event on_click) {
    auto button = std::make_unique<TDC_Text_Button>(parent.f_directx, parent.f_owner);
    button->Set_Image(1);
    button->Set_Frame(0);
    button->Set_Caption(caption);
    button->Set_Visible(true);
    button->OnClick = std::move(on_click);
    parent.Add_Child_Control(*button);
    return button;
}

std::unique_ptr<TDC_Button_Toggle> Add_Toggle(TDisplay_Class& parent) {
    auto toggle = std::make_unique<TDC_Button_Toggle>(parent.f_directx, parent.f_owner);
    toggle->Set_Image(3);
    toggle->Set_Frames(2, 4);
    toggle->Set_Visible(true);
    parent.Add_Child_Control(*toggle);
    return toggle;
}

}  // namespace inventory_ui
