#pragma once
// What the galaxy and system maps share: a dialog as large as the screen whose framed panel lies
// centred along the bottom, carrying "Close" (result 1) and the scroll arrows ("Arrow 1" ..).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/dialogs/game_dialog.h"

class TMap_Screen : public TGame_Dialog {
public:
    // Arrows: 4 (left, right, up, down) or 6 (and closer, farther).
    TMap_Screen(TWDirectX* directx, TFrm_Main* owner, const std::string& panel_path, const char* name,
                int32_t arrows);

    int32_t Get_Result() const { return f_result; }
    // The screen's size.
    int32_t Get_Width() override { return f_screen_width; }
    int32_t Get_Height() override { return f_screen_height; }
    // "Close" and the arrows on the panel.
    void Reposition_Controls() override;

    void Close_Click(const std::string& name);
    // Arrow N of "Arrow N".
    virtual void Arrow_Click(int32_t arrow) = 0;

    std::unique_ptr<TDC_Text_Button> f_close;
    std::vector<std::unique_ptr<TDC_Button>> f_arrows;  // "Arrow n" at n - 1
    int32_t f_result = 0;
    int32_t f_screen_width = 0, f_screen_height = 0;

protected:
    // The size of the bottom panel's picture ("Dlg_GalaxyMap.bmp", "Dlg_SystemMap.bmp"): its
    // controls keep their places when the picture cannot be had.
    static constexpr int32_t Panel_Width = 1024, Panel_Height = 150;
    // The panel's corner on the screen.
    int32_t Panel_X() const { return f_left + (f_screen_width - Panel_Width) / 2; }
    int32_t Panel_Y() const { return f_top + f_screen_height - Panel_Height; }
    // The map covers the whole screen, edges included.
    bool On_Map(int32_t x, int32_t y) const {
        return x >= f_left && y >= f_top && x <= f_left + f_screen_width && y <= f_top + f_screen_height;
    }
};
