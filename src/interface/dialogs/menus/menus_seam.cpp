// The root control's way to the menus and their results.

#include "interface/dialogs/menus/controls_dialog.h"
#include "interface/dialogs/menus/difficulty_dialog.h"
#include "interface/dialogs/menus/game_menu.h"
#include "interface/dialogs/menus/game_options_dialog.h"
#include "interface/dialogs/menus/highscores_dialog.h"
#include "interface/dialogs/menus/load_save_dialog.h"
#include "interface/dialogs/menus/message_dialog.h"
#include "interface/dialogs/menus/progress_dialog.h"
#include "interface/dialogs/menus/select_campaign_dialog.h"
#include "interface/dialogs/menus/start_menu.h"
#include "interface/dialogs/menus/starting_ship_dialog.h"
#include "interface/widgets/dialog_seam.h"

// Each Create function builds the concrete dialog and hands it back as a TDialog_Ptr. Each getter
// below casts a dialog back with a reference dynamic_cast, which throws std::bad_cast for a dialog
// of another class, so each getter must be given a dialog its own Create made.
TDialog_Ptr Create_Dlg_Message(TDialog_Device* directx, TDialog_Owner* owner, const std::string& title,
                               const std::string& text, uint8_t kind, uint8_t answer_2, uint8_t answer_1) {
    auto dialog = std::make_unique<TDC_Dlg_Message>(directx, owner);
    // Kind becomes the message mode: 2 makes a Cancel/OK question, anything else a single Close.
    // answer_2 and answer_1 are the codes Get_Answer returns for buttons 2 and 1.
    dialog->Set_Message(title, text, kind, answer_2, answer_1);
    return dialog;
}
uint8_t Dlg_Message_Get_Answer(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Message&>(dialog).Get_Answer(); }

TDialog_Ptr Create_Dlg_StartMenu(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_StartMenu>(directx, owner);
}
int32_t Dlg_StartMenu_Get_Result(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_StartMenu&>(dialog).Result; }
// True while the start menu's credits screen is open; the Credits button sets Result without
// closing the menu.
bool Dlg_StartMenu_Credits_Shown(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_StartMenu&>(dialog).Credits != nullptr;
}

TDialog_Ptr Create_Dlg_Select_Campaign(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Select_Campaign>(directx, owner);
}
int32_t Dlg_Select_Campaign_Get_Result(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Select_Campaign&>(dialog).Get_Result();
}
// Empty until OK was pressed with a campaign selected.
std::string Dlg_Select_Campaign_Get_Campaign_Name(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Select_Campaign&>(dialog).Get_Campaign_Name();
}

TDialog_Ptr Create_Dlg_Difficulty(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Difficulty>(directx, owner);
}
int32_t Dlg_Difficulty_Get_Result(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Difficulty&>(dialog).Get_Result(); }

TDialog_Ptr Create_Dlg_Starting_Ship(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Starting_Ship>(directx, owner);
}
int32_t Dlg_Starting_Ship_Get_Result(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Starting_Ship&>(dialog).Get_Result();
}
// Fills the three strings from the starting-ship dialog's choice.
void Dlg_Starting_Ship_Get_Choice(TDisplay_Class& dialog, std::string& class_name, std::string& ship_name,
                                  std::string& captain_name) {
    dynamic_cast<TDC_Dlg_Starting_Ship&>(dialog).Get_Choice(class_name, ship_name, captain_name);
}

TDialog_Ptr Create_Dlg_Progress(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Progress>(directx, owner);
}
// Hands out the dialog's TProgress_Box base, which long operations report to.
TProgress_Box& Dlg_Progress_Box(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Progress&>(dialog); }

TDialog_Ptr Create_Dlg_Game_Menu(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Game_Menu>(directx, owner);
}
int32_t Dlg_Game_Menu_Get_Result(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Game_Menu&>(dialog).Get_Result(); }

TDialog_Ptr Create_Dlg_Load_Save(TDialog_Device* directx, TDialog_Owner* owner, TProgress_Opener& root,
                                 bool save_mode) {
    // Save_Mode picks which mode is set. The dialog keeps a pointer to Root as its progress
    // opener, so Root must outlive it.
    auto dialog = std::make_unique<TDC_Dlg_Load_Save>(directx, owner);
    if (save_mode)
        dialog->Set_Save_Mode(root);
    else
        dialog->Set_Load_Mode(root);
    return dialog;
}
// 1 after a save or load was done, 2 otherwise.
int32_t Dlg_Load_Save_Get_Result(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Load_Save&>(dialog).Get_Result(); }

// These dialogs have no result getter here.
TDialog_Ptr Create_Dlg_Highscores(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Highscores>(directx, owner);
}
TDialog_Ptr Create_Dlg_Game_Options(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Game_Options>(directx, owner);
}
TDialog_Ptr Create_Dlg_Controls(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Controls>(directx, owner);
}
TDialog_Ptr Create_Dlg_Dead(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Dead>(directx, owner);
}
