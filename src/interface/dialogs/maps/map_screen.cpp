/*
 * Gives the galaxy and system maps their shared frame. The constructor takes the screen's size,
 * loads the panel picture and makes "Close" and the arrow buttons. Reposition_Controls then names
 * and places them at fixed offsets from the panel's corner. An arrow press turns its button name
 * back into a number and hands it to the subclass's Arrow_Click, while "Close" sets result 1 and
 * asks for the dialog's removal.
 */
#include "interface/dialogs/maps/map_screen.h"

namespace {

// The arrows in order: sheet frame and place on the panel.
struct TMap_Arrow {
    int32_t frame, x, y;
};
constexpr TMap_Arrow Map_Arrows[] = {{5, 878, 19}, {6, 909, 19}, {0, 940, 19}, {1, 971, 19}, {7, 878, 51}, {8, 909, 51}};

}  // namespace

TMap_Screen::TMap_Screen(TWDirectX* directx, TFrm_Main* owner, const std::string& panel_path, const char* name,
                         int32_t arrows)
    : TGame_Dialog(directx, owner, 0, 0) {
    Dialog_Screen_Size(f_screen_width, f_screen_height);
    Load_Background(panel_path, name);
    f_close = Make_Text_Button(1, "Close", [this](const std::string& n) { Close_Click(n); });
    // The count is capped by the table's six rows, so asking for eight arrows still makes six.
    for (int32_t i = 0; i < arrows && i < int32_t(std::size(Map_Arrows)); ++i)
        f_arrows.push_back(Make_Button(3, Map_Arrows[i].frame, [this](const std::string& n) {
            // The names "Arrow 1".. are given in Reposition_Controls, so the number read here is
            // the arrow's index plus one.
            if (const int32_t arrow = Name_Number(n, "Arrow "); arrow >= 1) Arrow_Click(arrow);
        }));
}

void TMap_Screen::Reposition_Controls() {
    const int32_t bx = Panel_X(), by = Panel_Y();
    f_close->Set_Position("Button 1", bx + 873, by + 97);
    for (size_t i = 0; i < f_arrows.size(); ++i)
        f_arrows[i]->Set_Position("Arrow " + std::to_string(i + 1), bx + Map_Arrows[i].x, by + Map_Arrows[i].y);
}

void TMap_Screen::Close_Click(const std::string& name) {
    if (name != "Button 1") return;
    f_result = 1;
    Set_Kill_Object(true);
}
