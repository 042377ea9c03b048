// What the dialogs remember between visits, forgotten when the game in play is replaced.

#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/sites/planet_dialog.h"
#include "interface/widgets/dialog_seam.h"

void Forget_Game_In_Dialogs() {
    DisplayInv_Empty_Hand();
    Clear_Component_Report();
    Clear_Report_Price_Modifiers();
    Last_Planet_Dialog_Planet = 0;
    Last_Planet_Dialog_Section = 0;
    Site_File_Errors_Shown = false;
}
