#pragma once
// TDC_Dlg_Game_Options: sound effects and music on or off, the frame counter and the background
// grid, and the sound and music volumes in ten steps. The volumes are stored at once (heard on
// "Close"); the four switches are stored on "Close" (or Esc), with the machine options.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "interface/dialogs/game_dialog.h"

class TDC_Dlg_Game_Options : public TGame_Dialog {
public:
    static constexpr int32_t Width = 400, Height = 542;

    TDC_Dlg_Game_Options(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);
    // "Arrow Button " + volume (1 sound, 2 music) + " " + (1 down, 2 up).
    void Arrow_Click(const std::string& name);

    // "Sound Volume - 70%" (pair 1), "Music Volume - ..." (pair 2).
    const std::string& Volume_Label(int32_t pair) const { return volume_labels_[static_cast<size_t>(pair - 1)]; }
    TDC_Button_Toggle& Toggle(int32_t k) const { return *f_toggles[static_cast<size_t>(k - 1)]; }

    std::unique_ptr<TDC_Text_Button> f_close;
    std::array<std::unique_ptr<TDC_Button_Toggle>, 4> f_toggles;  // toggle k at k - 1
    std::array<std::unique_ptr<TDC_Button>, 4> f_arrows;          // sound down, up, music down, up
    int32_t f_result = 0;

private:
    void Update_Volume_Labels();
    std::array<std::string, 2> volume_labels_;  // made when a volume changes
};
