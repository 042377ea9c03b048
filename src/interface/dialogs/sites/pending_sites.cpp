// The planet dialog and its site sections until they exist.

#include "interface/dialogs/pending_dialog.h"

// Each factory ignores its extra arguments and returns what Make_Pending_Dialog builds from the
// device and owner.
TDialog_Ptr Create_Dlg_Mission_Status(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
TDialog_Ptr Create_Dlg_Planet(TDialog_Device* d, TDialog_Owner* o, uint16_t, bool) { return Make_Pending_Dialog(d, o); }
// The planet result is a default-built TPlanet_Choice, whatever the dialog is.
TPlanet_Choice Dlg_Planet_Get_Result(TDisplay_Class&) { return {}; }
TDialog_Ptr Create_Dlg_Jobs(TDialog_Device* d, TDialog_Owner* o, const TPlanet_Area&) { return Make_Pending_Dialog(d, o); }
// The jobs result is always 1.
int32_t Dlg_Jobs_Get_Result(TDisplay_Class&) { return 1; }
TDialog_Ptr Create_Dlg_Ship_Purchase(TDialog_Device* d, TDialog_Owner* o, const TPlanet_Area&) {
    return Make_Pending_Dialog(d, o);
}
TDialog_Ptr Create_Dlg_Mission_Text(TDialog_Device* d, TDialog_Owner* o, const std::string&, const std::string&) {
    return Make_Pending_Dialog(d, o);
}
TDialog_Ptr Create_Dlg_Planet_Mission_Text(TDialog_Device* d, TDialog_Owner* o, const TPlanet_Area&) {
    return Make_Pending_Dialog(d, o);
}
TDialog_Ptr Create_Dlg_Commodities_Lists(TDialog_Device* d, TDialog_Owner* o) { return Make_Pending_Dialog(d, o); }
// The commodities result is always 1.
int32_t Dlg_Commodities_Lists_Get_Result(TDisplay_Class&) { return 1; }
