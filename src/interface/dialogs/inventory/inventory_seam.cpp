// The inventory screens as the root control opens them and reads them back.

#include "interface/dialogs/inventory/dlg_inventory.h"
#include "interface/dialogs/inventory/dlg_ship_status.h"
#include "interface/widgets/dialog_seam.h"

// The mode is set before the dialog is handed out, so the caller never sees it in its constructed
// mode.
TDialog_Ptr Create_Dlg_Inventory(TDialog_Device* directx, TDialog_Owner* owner, bool at_space_dock, int32_t mode) {
    auto dialog = std::make_unique<TDC_Dlg_Inventory>(directx, owner, at_space_dock);
    dialog->Set_Mode(mode);
    return dialog;
}

void Dlg_Inventory_Load_Store(TDisplay_Class& dialog, uint16_t site_id, const std::string& section_name,
                              const std::string& parameter, uint8_t area_kind) {
    // Dynamic_cast on a reference throws std::bad_cast when the dialog is not a TDC_Dlg_Inventory;
    // the same holds below.
    dynamic_cast<TDC_Dlg_Inventory&>(dialog).Load_Store(site_id, section_name, parameter, area_kind);
}

bool Dlg_Inventory_Is_Planet_Mode(TDisplay_Class& dialog) {
    return dynamic_cast<TDC_Dlg_Inventory&>(dialog).Is_Planet_Mode();
}

TDialog_Ptr Create_Dlg_Ship_Status(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TDC_Dlg_Ship_Status>(directx, owner);
}
