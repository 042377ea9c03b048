/*
 * Declares the difficulty dialog. Its result is the number of the clicked button and stays 0 until
 * one is clicked.
 */
#pragma once
// TDC_Dlg_Difficulty: "Easy", "Average", "Advanced", "Expert" (results 1..4) and "Cancel" (5).

#include <array>
#include <cstdint>
#include <memory>

#include "interface/dialogs/game_dialog.h"

class TDC_Dlg_Difficulty : public TGame_Dialog {
public:
    static constexpr int32_t Width = 246, Height = 309;
    // Equals the result given both by the Cancel button and by Esc.
    static constexpr int32_t Cancelled = 5;

    TDC_Dlg_Difficulty(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    // Esc cancels.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);

    std::array<std::unique_ptr<TDC_Text_Button>, 5> f_buttons;  // button n at n - 1
    int32_t f_result = 0;
};
