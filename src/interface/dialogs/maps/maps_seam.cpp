// The root control's way to the maps.

#include "interface/dialogs/maps/galaxy_map_dialog.h"
#include "interface/dialogs/maps/system_map_dialog.h"
#include "interface/widgets/dialog_seam.h"

// The return dialog's name is stored on the new dialog and read back later through
// Dlg_Galaxy_Map_Get_Return_Dialog.
TDialog_Ptr Create_Dlg_Galaxy_Map(TDialog_Device* directx, TDialog_Owner* owner, const std::string& return_dialog) {
    auto dialog = std::make_unique<TDC_Dlg_Galaxy_Map>(directx, owner);
    dialog->Set_Return_Dialog(return_dialog);
    return dialog;
}
std::string Dlg_Galaxy_Map_Get_Return_Dialog(TDisplay_Class& dialog) {
    // The dialog must really be a TDC_Dlg_Galaxy_Map, since a failed reference dynamic_cast throws
    // std::bad_cast.
    return dynamic_cast<TDC_Dlg_Galaxy_Map&>(dialog).Return_Dialog();
}

TDialog_Ptr Create_Dlg_System_Map(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_System_Map>(directx, owner);
}
