// The inventory screens and the component hand until they exist.

#include "interface/dialogs/pending_dialog.h"

class TShip_Component;

// Both dialog creators ignore every argument except the device and owner, and return the dialog
// that Make_Pending_Dialog builds.
TDialog_Ptr Create_Dlg_Inventory(TDialog_Device* d, TDialog_Owner* o, bool, int32_t) { return Make_Pending_Dialog(d, o); }
void Dlg_Inventory_Load_Store(TDisplay_Class&, uint16_t, const std::string&, const std::string&, uint8_t) {}
bool Dlg_Inventory_Is_Planet_Mode(TDisplay_Class&) { return false; }
TDialog_Ptr Create_Dlg_Ship_Status(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
// The hand always reads as empty: the pointer queries return null, and adding a component stores
// nothing.
bool DisplayInv_Comp_In_Hand() { return false; }
TShip_Component* DisplayInv_Ptr_Comp_In_Hand() { return nullptr; }
TShip_Component* DisplayInv_Take_Comp_From_Hand() { return nullptr; }
void DisplayInv_Add_Comp_To_Hand(TShip_Component*) {}
