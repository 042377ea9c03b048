/*
 * Runs one save-or-load session over the ten slots. The constructor builds a toggle and a grey,
 * disabled title box for each slot. Set_Load_Mode or Set_Save_Mode then picks the mode and the
 * progress opener. A toggle click makes its slot the only one chosen, and OK hands that slot to
 * Save_Or_Load_Slot. That method checks a load first, then hides the controls and runs Save_Slot
 * or Load_Slot with the progress box open. Only a finished save or load closes the dialog with
 * result 1; Cancel or Esc closes it with result 2.
 */
#include "interface/dialogs/menus/load_save_dialog.h"

#include <utility>

#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_slots.h"
#include "engine/shell/frm_main.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "interface/dialogs/menus/slot_games.h"
#include "interface/widgets/root/input_hold.h"
#include "platform/sys/text.h"

TDC_Dlg_Load_Save::TDC_Dlg_Load_Save(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_LoadSave_Bmp), "Dlg Load Save");
    if (Machine_Options) Machine_Options->Load();
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_ok = Make_Text_Button(1, "OK", click);
    f_cancel = Make_Text_Button(1, "Cancel", click);
    // Every toggle starts off, so Chosen_Slot is 0 and OK does nothing until a slot is clicked;
    // each box shows Slot_Title, which is empty for a slot without a game.
    for (int32_t n = 1; n <= Slot_Count; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        f_toggles[i] = Make_Toggle(false, [this](const std::string& name) { Slot_Toggle_Click(name); });
        f_boxes[i] = Adopt(std::make_unique<TDC_EditText>(f_directx, f_owner));
        f_boxes[i]->f_text = Slot_Title(n);
        f_boxes[i]->Set_Text_Color(150, 150, 150);
        f_boxes[i]->f_enabled = false;
        f_boxes[i]->f_fit_to_box = true;
    }
}

void TDC_Dlg_Load_Save::Set_Load_Mode(TProgress_Opener& opener) {
    f_load_mode = true;
    // Only the pointer is kept, so the opener must outlive the dialog.
    f_opener = &opener;
}

void TDC_Dlg_Load_Save::Set_Save_Mode(TProgress_Opener& opener) {
    f_save_mode = true;
    f_opener = &opener;
}

int32_t TDC_Dlg_Load_Save::Chosen_Slot() const {
    for (int32_t n = 1; n <= Slot_Count; ++n)
        if (Slot_Toggle(n).Is_On()) return n;
    return 0;
}

bool TDC_Dlg_Load_Save::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    // Esc during a running save or load only sets f_cancel_after, which Save_Or_Load_Slot acts on
    // afterwards; either way the key is consumed.
    if (f_busy)
        f_cancel_after = true;
    else
        Button_Click("Cancel Button");
    return true;
}

void TDC_Dlg_Load_Save::Reposition_Controls() {
    // The names given here are the ones Button_Click compares and Slot_Toggle_Click parses.
    f_ok->Set_Position("OK Button", f_left + 90, f_top + 452);
    f_cancel->Set_Position("Cancel Button", f_left + 231, f_top + 452);
    for (int32_t n = 1; n <= Slot_Count; ++n) {
        const std::string number = platform::Int_To_Str(n);
        // Rows are 38 pixels apart, starting 72 below the top: slot 3 sits at f_top + 148.
        const int32_t top = f_top + 72 + 38 * (n - 1);
        Slot_Toggle(n).Set_Position("Opt " + number, f_left + 38, top);
        Slot_Box(n).Set_Position("Edit Box " + number, f_left + 79, top + 1, 283, 28);
    }
}

void TDC_Dlg_Load_Save::Draw_2D() {
    if (f_busy) return;
    TGame_Dialog::Draw_2D();
    if (TCanvas* canvas = Canvas()) Write_Text(*canvas, 2, f_left + 40, f_top + 43, f_save_mode ? "Save Game" : "Load Game");
}

void TDC_Dlg_Load_Save::Slot_Toggle_Click(const std::string& name) {
    const int32_t chosen = Name_Number(name, "Opt ");
    // A name such as "Opt 4" gives 4; a number outside 1..10 changes nothing.
    if (chosen < 1 || chosen > Slot_Count) return;
    for (int32_t n = 1; n <= Slot_Count; ++n) {
        const bool on = n == chosen;
        Slot_Toggle(n).Set_On(on);
        // The chosen row turns white and the others grey. Only in save mode does the chosen title
        // box take typing, and the typed text becomes the saved title.
        Slot_Box(n).Set_Text_Color(on ? 255 : 150, on ? 255 : 150, on ? 255 : 150);
        Slot_Box(n).f_enabled = on && f_save_mode;
    }
}

void TDC_Dlg_Load_Save::Button_Click(const std::string& name) {
    if (name == "Cancel Button") {
        f_result = 2;
        Set_Kill_Object(true);
    } else if (name == "OK Button") {
        const int32_t slot = Chosen_Slot();
        // With no slot chosen, or after a failed save or load, the dialog stays open and f_result
        // keeps 2.
        if (slot != 0 && Save_Or_Load_Slot(slot)) {
            f_result = 1;
            Set_Kill_Object(true);
        }
    }
}

void TDC_Dlg_Load_Save::Set_Controls_Visible(bool visible) {
    f_ok->Set_Visible(visible);
    f_cancel->Set_Visible(visible);
    for (int32_t n = 1; n <= Slot_Count; ++n) {
        Slot_Toggle(n).Set_Visible(visible);
        Slot_Box(n).Set_Visible(visible);
    }
}

bool TDC_Dlg_Load_Save::Save_Or_Load_Slot(int32_t n) {
    // Without an opener or a mode, nothing is done.
    if (!f_opener || (!f_save_mode && !f_load_mode)) return false;
    // A slot without a game, or one that cannot be read, is refused before anything changes.
    if (f_load_mode) {
        std::string refusal = Unreadable_Slot_Refusal(n);
        // The unreadable-slot refusal comes first; only a readable slot is checked for a game.
        if (refusal.empty() && !Slot_Holds_Game(n))
            refusal = "There is no saved game in slot " + platform::Int_To_Str(n) + ".";
        if (!refusal.empty()) {
            Show_Game_Message("Load Game", refusal);
            return false;
        }
    }
    // The player's input waits until the work is done.
    TInput_Hold hold(f_owner);
    Set_Controls_Visible(false);
    f_busy = true;
    // When both modes were set, the save is the one run here.
    const bool done = f_save_mode ? Save_Slot(n) : Load_Slot(n);
    // The progress box is closed whether or not the work succeeded; Save_Slot and Load_Slot are
    // the ones that open it.
    f_opener->Close_Progress();
    f_busy = false;
    if (!done) Set_Controls_Visible(true);
    // A deferred Esc is cleared in every case but cancels only after a failure; after a success,
    // the OK click that called this closes the dialog with result 1.
    if (std::exchange(f_cancel_after, false) && !done) Button_Click("Cancel Button");
    return done;
}

bool TDC_Dlg_Load_Save::Save_Slot(int32_t n) {
    TProgress_Box& progress = f_opener->Open_Progress();
    // The title passed is the text now in the slot's box.
    return Write_With_Hand_Stowed([&] { return Save_Game_To_Slot(n, Slot_Box(n).f_text, &progress); });
}

bool TDC_Dlg_Load_Save::Load_Slot(int32_t n) {
    TProgress_Box& progress = f_opener->Open_Progress();
    const bool loaded = Load_Game_From_Slot(
        n, &progress, f_directx ? engine::shell::TFrm_Main::Object_DirectX(*f_directx) : nullptr, f_owner);
    // The loaded game's component table replaced the one the hand took its component from.
    if (loaded) DisplayInv_Empty_Hand();
    return loaded;
}
