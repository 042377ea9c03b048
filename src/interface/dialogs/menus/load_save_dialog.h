#pragma once
// TDC_Dlg_Load_Save: the ten save slots with their titles; saves the running game into the chosen
// slot (whose title can be typed first) or loads the chosen slot. The work is the slot save and
// slot load of the saved games: a failure leaves the slot, the last saved slot, the running game
// and the current-game folder as they were, and the dialog open. Result 1 once a game was saved
// or loaded, 2 otherwise.

#include <array>
#include <cstdint>
#include <memory>

#include "interface/dialogs/game_dialog.h"
#include "interface/widgets/dialog_seam.h"
#include "interface/widgets/edit_text.h"

class TDC_Dlg_Load_Save : public TGame_Dialog {
public:
    static constexpr int32_t Width = 400, Height = 542;
    static constexpr int32_t Slot_Count = 10;

    TDC_Dlg_Load_Save(TWDirectX* directx, TFrm_Main* owner);

    // One of them right after creation; Opener opens and closes the progress box.
    void Set_Load_Mode(TProgress_Opener& opener);
    void Set_Save_Mode(TProgress_Opener& opener);
    int32_t Get_Result() const { return f_result; }
    // The slot chosen, 0 when none.
    int32_t Chosen_Slot() const;

    // Esc cancels (after the save or load when one is running).
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Slot_Toggle_Click(const std::string& name);
    void Button_Click(const std::string& name);
    // Saves into or loads slot N; true when it was done.
    bool Save_Or_Load_Slot(int32_t n);

    TDC_Button_Toggle& Slot_Toggle(int32_t n) const { return *f_toggles[static_cast<size_t>(n - 1)]; }
    TDC_EditText& Slot_Box(int32_t n) const { return *f_boxes[static_cast<size_t>(n - 1)]; }

    std::unique_ptr<TDC_Text_Button> f_ok, f_cancel;
    std::array<std::unique_ptr<TDC_Button_Toggle>, Slot_Count> f_toggles;  // slot n at n - 1
    std::array<std::unique_ptr<TDC_EditText>, Slot_Count> f_boxes;
    bool f_load_mode = false, f_save_mode = false;
    int32_t f_result = 2;
    TProgress_Opener* f_opener = nullptr;
    // A save or load is running (the progress box is open).
    bool f_busy = false;
    // Esc came while it ran.
    bool f_cancel_after = false;

private:
    void Set_Controls_Visible(bool visible);
    bool Save_Slot(int32_t n);
    bool Load_Slot(int32_t n);
};
