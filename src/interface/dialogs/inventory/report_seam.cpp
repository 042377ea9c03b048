// The report box as the main window draws it after the cursor (the seam's function).

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/widgets/dialog_seam.h"
#include "interface/widgets/widget_display.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

void Draw_Component_Report() {
    const TComponent_Report_State& s = Component_Report_State();
    const TShip_Component* c = Find_Ship_Component(s.Component_ID);
    TDisplay_Object* display = Widget_Display();
    if (c == nullptr || display == nullptr) return;
    TCanvas& canvas = display->Direct_X.BackSurface();
    int32_t screen_width = 0, screen_height = 0;
    Widget_Screen_Size(screen_width, screen_height);

    // Measured where it would go first; the bars behind the range table move with the box.
    const int32_t measure_y = s.Y + 44;
    int32_t bar_y = 0;
    const int32_t needed =
        Write_Component_Report(canvas, s.X - 108, measure_y, bar_y, true, *c, Report_Box_Height, Report_Box_Width);
    const TReport_Box box = Place_Component_Report(s.X, s.Y, needed, screen_width, screen_height);
    display->Draw_Report_Window(box.X, box.Y);
    for (int32_t h = Report_Box_Height; h < needed; h += Report_Box_Step)
        display->Draw_Report_Window_Region(box.X, box.Y + h - 2, 0, 220, Report_Box_Width, 36);
    if (bar_y >= 1) {
        const int32_t bar = bar_y - measure_y + box.Y;
        display->Draw_Report_Bar(box.X + 7, bar);
        display->Draw_Report_Bar(box.X + 127, bar);
    }
    Write_Component_Report(canvas, box.X, box.Y, bar_y, false, *c, box.Height, Report_Box_Width);
}
