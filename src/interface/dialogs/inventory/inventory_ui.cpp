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

}  // namespace inventory_ui
