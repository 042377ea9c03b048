#pragma once
// "Dlg Ship Status": the captain's record and the player ship's condition on one page, with a
// plus button beside each of the seven captain attributes for spending unspent command points.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/game_types.h"
#include "interface/dialogs/game_dialog.h"

class TShip;

class TDC_Dlg_Ship_Status final : public TGame_Dialog {
public:
    static constexpr int32_t Attribute_Count = 7;

    TDC_Dlg_Ship_Status(TWDirectX* directx, TFrm_Main* owner);

    // Esc and the key bound to "Display Ship Status" close it.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    void Close_Click(const std::string& name);
    // Plus button K (1..7): one command point into attribute K.
    void Plus_Click(int32_t k);
    // Every plus button shows while points remain, but not for an attribute at its maximum.
    void Update_Plus_Buttons();

    TDC_Button& Plus_Button(int32_t k) const { return *f_plus_buttons[size_t(k - 1)]; }
    // The ship shown, while it exists.
    TShip* Ship() const;

    std::unique_ptr<TDC_Text_Button> f_close_button;  // "Button 1"
    std::array<std::unique_ptr<TDC_Button>, Attribute_Count> f_plus_buttons;  // "Plus Button 1" ..
    int32_t f_result = 0;
    Object_ID f_ship_id = 0;  // the player's ship when the dialog opened
    std::string f_rank_text;  // the captain's rank, which cannot change while the game is paused
};
