/*
 * Keeps one report state and one scratch string for the whole program in a function-local static:
 * the Set_ and Clear_ functions write the state, and Write_Component_Report and
 * Component_Report_Price read it. Write_Component_Report lays out its lines through
 * TReport_Writer, which keeps a running y position that grows by 12 per line. In measure-only mode
 * the writer still moves that position but draws nothing, so one routine gives the needed height
 * and also draws the lines. Place_Component_Report turns a needed height into the box's rectangle.
 * Prices come from Store_Price, using the store percentages held in the state.
 */
#include "interface/dialogs/inventory/component_report.h"

#include <algorithm>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/enum_tables.h"
#include "foundation/game_singletons.h"
#include "interface/dialogs/inventory/inventory_ui.h"
#include "interface/dialogs/inventory/store_prices.h"
#include "interface/dialogs/inventory/text_line.h"
#include "interface/widgets/dialog_seam.h"
#include "interface/widgets/widget_display.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Spacing between report lines. The writer uses it for every Line and Blank, and Draw_Text_Wrapped
// uses it as the description's line height, so both parts of the report keep the same rhythm.
constexpr int32_t Report_Line_Step = 12;

// What the report functions share: the box's state and one string that each enumeration and
// description text is written into before it is drawn.
struct TReport_Module {
    TComponent_Report_State state;
    std::string scratch;  // texts of the enumerations and descriptions, reused frame after frame
};

// Built on the first call and shared by every caller after that, so there is only one report box
// at a time.
TReport_Module& Report() {
    static TReport_Module module;
    return module;
}

// Writes the lines one below the other, each 12 pixels below the last, centred on the box.
class TReport_Writer {
public:
    // Centre of the box. With x = 100 and width 256 it is 228, and every Line is centred on it.
    TReport_Writer(TCanvas& canvas, int32_t x, int32_t width, bool measure_only)
        : canvas_(canvas), centre_(x + width / 2), measure_only_(measure_only) {}

    // Y of the last line written. Write_Component_Report sets it just below the description before
    // the first Line.
    int32_t position = 0;

    // A line in font type Font_Type, in Colour when given (a window colour).
    void Line(std::string_view text, int32_t font_type = 6, int64_t colour = -1) {
        // Advances before drawing, so each line lands 12 pixels below the current position.
        // Setting the position therefore fixes where the line before the next one would be.
        position += Report_Line_Step;
        Centred(text, position, font_type, colour);
    }
    void Blank() { position += Report_Line_Step; }
    // Returns before touching the canvas when only measuring. Because the caller has already moved
    // the position, a measuring pass and a drawing pass give the same height. A negative colour
    // leaves the font colour as it is.
    void Centred(std::string_view text, int32_t y, int32_t font_type, int64_t colour) {
        if (measure_only_) return;
        Set_Font_Type(canvas_, font_type);
        if (colour >= 0) Set_Font_Color(canvas_, uint32_t(colour));
        Text_Out(canvas_, centre_ - Text_Width(canvas_, text) / 2, y, text);
    }
    // Draws at an explicit centre and row and does not move the position. The weapon's range table
    // uses it for its columns, always in font type 6.
    void Centred_At(std::string_view text, int32_t centre, int32_t y) {
        if (measure_only_) return;
        Set_Font_Type(canvas_, 6);
        Text_Out(canvas_, centre - Text_Width(canvas_, text) / 2, y, text);
    }

private:
    TCanvas& canvas_;
    int32_t centre_;
    bool measure_only_;
};

// Writes a blank line, then the weapon type, targets, damage type, reload time, energy use, the
// "Range / Damage" header and a two-row table of 10 columns. After the table, position is moved
// below the table's second row.
void Write_Weapon_Lines(TReport_Writer& out, int32_t x, int32_t& bar_y, const TShip_Component& c) {
    std::string& scratch = Report().scratch;
    out.Blank();
    Weapon_Type_To_Str(c.Weapon_Type, scratch);
    out.Line((TText_Line("Weapon Type: ") << scratch).View());
    TText_Line targets("Targets: ");
    bool any = false;
    // Index 0 of the target flags is skipped, and each set flag from 1 on adds its object-type
    // name followed by ", ".
    for (int32_t type = 1; type < int32_t(c.Target_Flags.size()); ++type) {
        if (!c.Target_Flags[size_t(type)]) continue;
        Space_Object_Type_To_Str(uint8_t(type), scratch);
        targets << scratch << ", ";
        any = true;
    }
    std::string_view target_text = targets.View();
    // The trailing ", " is cut only when a target was added. With no targets the line reads just
    // "Targets: ".
    if (any && target_text.ends_with(", ")) target_text.remove_suffix(2);
    out.Line(target_text);
    Damage_Type_To_Str(c.Damage_Type, scratch);
    out.Line((TText_Line("Damage Type: ") << scratch).View());
    out.Line((TText_Line("Reload Rate: ").Int(c.Reload_Time()) << " ms").View());
    out.Line(TText_Line("Energy Consumption (MJ/s): ").Fixed(c.Energy_Per_Second(), 2).View());
    out.Line("Range / Damage");
    // Distances go in a row 15 below the header line, and damages 11 below that. Column i is
    // centred at x + 20 + 24 i, so the 10 columns span x + 20 to x + 236. Example: a maximum range
    // of 200 gives a step of 30, so the distances are 0, 30 and so on up to 270.
    const int32_t first_row = out.position + 15;
    const int32_t step = Report_Range_Step(c.Max_Range);
    for (int32_t i = 0; i <= 9; ++i) {
        const int32_t centre = x + 20 + 24 * i;
        out.Centred_At(TText_Line().Int(int64_t(i) * step).View(), centre, first_row);
        out.Centred_At(TText_Line().Int(c.Damage_At_Distance(double(i) * step)).View(), centre, first_row + 11);
    }
    // The bars start 2 below the distance row. The position becomes first_row + 12, so the next
    // Line lands 24 below the distance row.
    bar_y = first_row + 2;
    out.position = first_row + 12;
}

}  // namespace

const TComponent_Report_State& Component_Report_State() { return Report().state; }

// The thresholds include their bounds: 270 gives 40 and 269.9 gives 30. Anything below 90,
// including 0, gives 10.
int32_t Report_Range_Step(double max_range) {
    if (max_range >= 360) return 50;
    if (max_range >= 270) return 40;
    if (max_range >= 180) return 30;
    if (max_range >= 90) return 20;
    return 10;
}

void Set_Component_Report(uint16_t id, int32_t x, int32_t y) { Set_Component_Report_Flag(id, x, y, false); }

// Extra_Text is cleared on every call, so a cost text from an earlier storage hover does not carry
// over to the next component. Set_Component_Report_Text sets it again afterwards.
void Set_Component_Report_Flag(uint16_t id, int32_t x, int32_t y, bool store_item) {
    TComponent_Report_State& s = Report().state;
    s.Component_ID = id;
    s.X = x;
    s.Y = y;
    s.Store_Item = store_item;
    s.Extra_Text.clear();
}

void Set_Component_Report_Text(uint16_t id, int32_t x, int32_t y, const std::string& text) {
    Set_Component_Report_Flag(id, x, y, true);
    Report().state.Extra_Text = text;
}

// ID 0 marks that there is no box.
void Clear_Component_Report() { Set_Component_Report_Flag(0, 0, 0, false); }

void Set_Report_Price_Modifiers(int32_t buy_percent, int32_t sell_percent, bool buys_illegal) {
    TComponent_Report_State& s = Report().state;
    s.Prices_Set = true;
    s.Buy_Percent = buy_percent;
    s.Sell_Percent = sell_percent;
    s.Buys_Illegal = buys_illegal;
}

// Set_Report_Price_Modifiers always turns Prices_Set on, so the flag is cleared after it.
void Clear_Report_Price_Modifiers() {
    Set_Report_Price_Modifiers(0, 0, false);
    Report().state.Prices_Set = false;
}

// Uses the stored percentages and Store_Item flag whether or not Prices_Set is on.
int32_t Component_Report_Price(uint16_t id) {
    const TShip_Component* c = Find_Ship_Component(id);
    if (c == nullptr) return 0;
    const TComponent_Report_State& s = Report().state;
    return Store_Price(*c, s.Store_Item, s.Buy_Percent, s.Sell_Percent, s.Buys_Illegal);
}

// The box starts 108 pixels left of the point and 44 below it. Its height grows from 256 until it
// holds the needed height: a need of 300 gives 290 and then 324. If the bottom would pass the
// screen, the box moves to 4 pixels above the point. X is then kept between 1 and screen_width −
// 257. Example: x = 1000 on a 1024-wide screen gives 892, which is clamped to 767.
TReport_Box Place_Component_Report(int32_t report_x, int32_t report_y, int32_t needed, int32_t screen_width,
                                   int32_t screen_height) {
    TReport_Box box{report_x - 108, report_y + 44, Report_Box_Height};
    while (box.Height < needed) box.Height += Report_Box_Step;
    if (int64_t(box.Y) + box.Height > screen_height) box.Y = report_y - box.Height - 4;
    if (box.X < 1) box.X = 1;
    if (int64_t(box.X) + Report_Box_Width > screen_width) box.X = screen_width - Report_Box_Width - 1;
    return box;
}

int32_t Write_Component_Report(TCanvas& canvas, int32_t x, int32_t y, int32_t& bar_y, bool measure_only,
                               const TShip_Component& c, int32_t height, int32_t width) {
    TReport_Module& module = Report();
    const TComponent_Report_State& s = module.state;
    std::string& scratch = module.scratch;
    TReport_Writer out(canvas, x, width, measure_only);
    // Reset first, so a component that is no weapon reports 0.
    bar_y = 0;

    // The name sits at a fixed row in font type 7, outside the running position.
    out.Centred(c.Name, y + 10, 7, -1);
    // The font is set before wrapping, so the description is broken using the report font's
    // widths.
    Set_Font_Type(canvas, 6);
    const int32_t description =
        Draw_Text_Wrapped(canvas, x + 10, y + 30, width - 20, height, c.Description, Report_Line_Step, measure_only);
    // The first Line then lands at y + 30 + the description's returned value + 24.
    out.position = y + 30 + description + Report_Line_Step;

    if (c.Uses_Levels) out.Line(TText_Line("Level: ").Int(c.Level).View());
    if (c.Damage_Percent() > 0) out.Line((TText_Line("Damage: ") << c.Damage_Percent_Text()).View());
    out.Line((TText_Line("Vehicle Types: ") << c.Allowed_Vehicle_Types).View());
    if (c.Restriction_Type == 1) {
        c.Limit_Text(scratch);
        out.Line((TText_Line("(") << scratch << ")").View(), 7);
    }
    out.Line((TText_Line("Placement Locations: ") << c.Placement_Locations).View());
    out.Line((TText_Line("Size: ").Int(c.Tonnage) << "kT").View());
    out.Line((TText_Line("Damage Resistance: ").Int(c.Structure) << "kT").View());
    if (c.Illegal_Cargo) out.Line("(Illegal Cargo)", 7, inventory_ui::Red);
    // A set Extra_Text takes the place of store pricing. With neither set, no cost line is
    // written. Store_Item chooses between "Cost: " and "Sell Value: ".
    if (!s.Extra_Text.empty())
        out.Line((TText_Line("Cost: ") << s.Extra_Text).View(), 7, inventory_ui::Yellow);
    else if (s.Prices_Set)
        out.Line(TText_Line(s.Store_Item ? "Cost: " : "Sell Value: ").Thousands(Component_Report_Price(c.ID)).View(), 7,
                 inventory_ui::Yellow);
    if (c.Weapon_Type > 0) Write_Weapon_Lines(out, x, bar_y, c);
    // Requirements and effects are described by 1-based index at the component's level. Each group
    // gets a leading blank line only when it has entries.
    if (c.Requirements.Count() > 0) {
        out.Blank();
        for (int32_t i = 1; i <= c.Requirements.Count(); ++i) {
            c.Requirements.Describe(i, c.Level, scratch);
            out.Line(scratch, 6, inventory_ui::Green);
        }
    }
    if (c.Effects.Count() > 0) {
        out.Blank();
        for (int32_t i = 1; i <= c.Effects.Count(); ++i) {
            c.Effects.Describe(i, c.Level, c.Damage_Percent(), scratch);
            out.Line(scratch, 6, inventory_ui::Red);
        }
    }
    // The height used, counted from y, plus one line step of bottom margin. If the last line lands
    // at y + 200, it returns 212.
    return out.position - y + Report_Line_Step;
}
