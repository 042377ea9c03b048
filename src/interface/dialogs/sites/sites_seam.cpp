// The landing dialogs as the root control opens them and reads them back.

#include "interface/dialogs/sites/commodities_dialog.h"
#include "interface/dialogs/sites/jobs_dialog.h"
#include "interface/dialogs/sites/mission_status_dialog.h"
#include "interface/dialogs/sites/mission_text_dialog.h"
#include "interface/dialogs/sites/planet_dialog.h"
#include "interface/dialogs/sites/ship_purchase_dialog.h"

// No set-up call is needed here; the root centres, shows and adds this dialog like the others.
TDialog_Ptr Create_Dlg_Mission_Status(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Mission_Status>(directx, owner);
}

// Setup runs before the pointer is returned, so the root only ever receives a planet dialog that
// is already set up.
TDialog_Ptr Create_Dlg_Planet(TDialog_Device* directx, TDialog_Owner* owner, uint16_t planet_id, bool by_shuttle) {
    auto dialog = std::make_unique<TDC_Dlg_Planet>(directx, owner);
    dialog->Setup(planet_id, by_shuttle);
    return dialog;
}

// A reference dynamic_cast throws std::bad_cast when Dialog is not a TDC_Dlg_Planet.
TPlanet_Choice Dlg_Planet_Get_Result(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Planet&>(dialog).Get_Result();
}

TDialog_Ptr Create_Dlg_Jobs(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area) {
    auto dialog = std::make_unique<TDC_Dlg_Jobs>(directx, owner);
    dialog->Setup(area);
    return dialog;
}

// Reads the dialog's f_result field directly, with the same cast rule as the planet reader.
int32_t Dlg_Jobs_Get_Result(TDisplay_Class& dialog) { return dynamic_cast<TDC_Dlg_Jobs&>(dialog).f_result; }

// The seam declares no reader for this dialog, so nothing is read back from it when it closes.
TDialog_Ptr Create_Dlg_Ship_Purchase(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area) {
    auto dialog = std::make_unique<TDC_Dlg_Ship_Purchase>(directx, owner);
    dialog->Setup(area);
    return dialog;
}

// Both mission text screens share one dialog class and differ only in their set-up call: a heading
// and text name here, or a planet area below.
TDialog_Ptr Create_Dlg_Mission_Text(TDialog_Device* directx, TDialog_Owner* owner, const std::string& heading,
                                    const std::string& text_name) {
    auto dialog = std::make_unique<TDC_Dlg_Mission_Text>(directx, owner);
    dialog->Setup(heading, text_name);
    return dialog;
}

TDialog_Ptr Create_Dlg_Planet_Mission_Text(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area) {
    auto dialog = std::make_unique<TDC_Dlg_Mission_Text>(directx, owner);
    dialog->Setup_Planet(area);
    return dialog;
}

TDialog_Ptr Create_Dlg_Commodities_Lists(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Commodities_Lists>(directx, owner);
}

// Reads f_result straight off the dialog; any other dialog class makes the cast throw.
int32_t Dlg_Commodities_Lists_Get_Result(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Commodities_Lists&>(dialog).f_result;
}
