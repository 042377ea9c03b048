/*
 * Draws right-aligned text: it sets the font, then starts the text its measured width to the left
 * of the right edge.
 */
#include "interface/dialogs/inventory/inventory_ui.h"

namespace inventory_ui {

void Text_Right(TCanvas& canvas, int32_t right, int32_t y, int32_t font_type, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, right - Text_Width(canvas, text), y, text);
}

}  // namespace inventory_ui
