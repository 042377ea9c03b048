// The menus, maps, new-game, load/save, progress, message, score and option screens until they
// exist.

#include "interface/dialogs/pending_dialog.h"

// Each Create function here ignores its other arguments and returns Make_Pending_Dialog's dialog.
// Each getter returns a fixed value whatever dialog it is given.
TDialog_Ptr Create_Dlg_Message(TDialog_Device* d, TDialog_Owner* o, const std::string&, const std::string&, uint8_t,
                               uint8_t, uint8_t) {
    return Make_Pending_Dialog(d, o);
}
// The answer is 0 whatever the dialog.
uint8_t Dlg_Message_Get_Answer(TDisplay_Class&) { return 0; }
TDialog_Ptr Create_Dlg_StartMenu(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
int32_t Dlg_StartMenu_Get_Result(TDisplay_Class&) { return 0; }
TDialog_Ptr Create_Dlg_Select_Campaign(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
int32_t Dlg_Select_Campaign_Get_Result(TDisplay_Class&) { return 0; }
std::string Dlg_Select_Campaign_Get_Campaign_Name(TDisplay_Class&) { return {}; }
TDialog_Ptr Create_Dlg_Difficulty(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
// The difficulty result is 5 every time.
int32_t Dlg_Difficulty_Get_Result(TDisplay_Class&) { return 5; }
TDialog_Ptr Create_Dlg_Starting_Ship(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
int32_t Dlg_Starting_Ship_Get_Result(TDisplay_Class&) { return 0; }
void Dlg_Starting_Ship_Get_Choice(TDisplay_Class&, std::string&, std::string&, std::string&) {}
TDialog_Ptr Create_Dlg_Progress(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
// No progress box exists, so any caller gets std::logic_error.
TProgress_Box& Dlg_Progress_Box(TDisplay_Class&) { throw std::logic_error("no progress dialog yet"); }
TDialog_Ptr Create_Dlg_Game_Menu(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
int32_t Dlg_Game_Menu_Get_Result(TDisplay_Class&) { return 0; }
TDialog_Ptr Create_Dlg_Load_Save(TDialog_Device* d, TDialog_Owner* o, TProgress_Opener&, bool) {
    return Make_Pending_Dialog(d, o);
}
// Gives 2, the result the load/save dialog reports when nothing was saved or loaded.
int32_t Dlg_Load_Save_Get_Result(TDisplay_Class&) { return 2; }
TDialog_Ptr Create_Dlg_Galaxy_Map(TDialog_Device* d, TDialog_Owner* o, const std::string&) {
    return Make_Pending_Dialog(d, o);
}
// An empty name for the galaxy map's return dialog.
std::string Dlg_Galaxy_Map_Get_Return_Dialog(TDisplay_Class&) { return {}; }
TDialog_Ptr Create_Dlg_System_Map(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
TDialog_Ptr Create_Dlg_Highscores(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
TDialog_Ptr Create_Dlg_Game_Options(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
TDialog_Ptr Create_Dlg_Controls(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
TDialog_Ptr Create_Dlg_Dead(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
