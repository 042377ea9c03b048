// TDC_Dlg_Inventory: drawing the screen each frame, and choosing the component the report box
// describes.

#include "campaign/store_stock.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/services/character_services.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "interface/dialogs/inventory/inventory_ui.h"
#include "interface/dialogs/inventory/text_line.h"
#include "interface/widgets/widget_display.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

namespace inv_layout = inventory_layout;

// The text overlays, in the order they are looked at.
constexpr int32_t Inventory_Overlays[] = {5, 6, 8, 9};

// Font type 6 in white with a one-pixel black outline.
void Outlined_Text(TCanvas& canvas, int32_t x, int32_t y, std::string_view text) {
    // The four diagonal copies in black go down before the white copy at (X, Y), so the white
    // stays on top and the black shows only as a rim around each glyph.
    Set_Font_Type(canvas, 6);
    Set_Font_Color(canvas, inventory_ui::Black);
    Text_Out(canvas, x - 1, y - 1, text);
    Text_Out(canvas, x + 1, y + 1, text);
    Text_Out(canvas, x - 1, y + 1, text);
    Text_Out(canvas, x + 1, y - 1, text);
    Set_Font_Color(canvas, inventory_ui::White);
    Text_Out(canvas, x, y, text);
}

// What overlay Toggle shows over a mount holding Component; empty when nothing.
TText_Line Overlay_Text(const TShip_Component& c, int32_t toggle) {
    TText_Line text;
    // Only toggles 5, 6, 8 and 9 give text. Any other toggle, an energy rate of 0 or less, or a
    // repair priority below 1 leaves the line empty, which Draw_Mounts treats as nothing to draw.
    // For example, toggle 5 on Tonnage 12 gives "12kT".
    switch (toggle) {
        case 5: text.Int(c.Tonnage) << "kT"; break;
        case 6: text << c.Damage_Percent_Text(); break;
        case 8:
            if (c.Energy_Per_Second() > 0) text.Fixed(c.Energy_Per_Second(), 1);
            break;
        case 9:
            if (c.Repair_Priority >= 1) text.Int(c.Repair_Priority);
            break;
        default: break;
    }
    return text;
}

}  // namespace

// The mouse position is read once and shared by every pass, and the base dialog is drawn first so
// everything else lands on top of it. Draw_Mounts, Draw_Cargo and Draw_Side_Panel each overwrite
// Hover when the mouse is over an icon they draw, so the last of them to find one decides.
// Set_Report_Box runs last so that it sees this result.
void TDC_Dlg_Inventory::Draw_2D() {
    TDisplay_Object* display = Widget_Display();
    if (!Canvas() || !display) return;
    TCanvas& canvas = *Canvas();
    int32_t mx = 0, my = 0;
    display->Get_Mouse_Pos(mx, my);
    TGame_Dialog::Draw_2D();
    f_ship_picture.Draw(f_left + inv_layout::Ship_Picture_X, f_top + inv_layout::Ship_Picture_Y);
    if (f_right_page == 1)
        f_options_picture.Draw(f_left + inv_layout::Options_Picture_X, f_top + inv_layout::Options_Picture_Y);

    THover hover;
    const TShip* ship = Ship();
    if (ship) {
        Draw_Mounts(*display, canvas, *ship, mx, my, hover);
        Draw_Cargo(*ship, mx, my, hover);
    }
    // The selector marks the current cargo page's tab one pixel inside its corner. For page 2 that
    // is x = f_left + 722 + 82 + 1 = f_left + 805.
    display->Draw_Inventory_Selector(f_left + inv_layout::Page_Tab_X(f_cargo_page) + 1, f_top + inv_layout::Page_Tab_Top + 1);
    Draw_Side_Panel(mx, my, hover);
    // The title is the visited section in store mode and the ship's displayed name in target ship
    // mode, each written within 172 - 49 - 1 = 122 pixels.
    if (f_mode == Mode_Store && Store_Info)
        Write_Text_Within(canvas, 2, f_left + inv_layout::Panel_Title_X, f_top + inv_layout::Panel_Title_Y,
                          inv_layout::Panel_Title_Width, Store_Info->Visit.Site_Section);
    if (f_mode == Mode_Target_Ship && ship)
        Write_Text_Within(canvas, 2, f_left + inv_layout::Panel_Title_X, f_top + inv_layout::Panel_Title_Y,
                          inv_layout::Panel_Title_Width, ship->Displayed_Name);
    if (ship) Draw_Statistics(canvas, *ship);
    Draw_Messages(canvas);
    Set_Report_Box(mx, my, hover);
}

// Three passes run over the mounts: boxes and icons, then text, then arc dials. This way text and
// dials lie over every box and icon drawn here.
void TDC_Dlg_Inventory::Draw_Mounts(TDisplay_Object& display, TCanvas& canvas, const TShip& ship, int32_t mx,
                                    int32_t my, THover& hover) const {
    // Option 7 shows firing arcs; while it is on, mount icons are left out and no mount can set
    // Hover.
    const bool arcs = Option_On(7);
    const int32_t mounts = ship.Mount_Count();
    for (int32_t i = 1; i <= mounts; ++i) {
        if (!Mount_Shown(i)) continue;
        const inv_layout::TMount m = inv_layout::Mount_Of(ship, i);
        const int32_t x = f_left + m.X, y = f_top + m.Y;
        display.Draw_Comp_Inv_Box(x, y, m.Box_Kind);
        const TShip_Component* c = ship.Inventory->Component_In_Slot(i);
        if (!c || arcs) continue;
        c->Draw_Icon(x + 1, y + 1, 0);
        // The hit area is the 41 x 41 icon square, from corner + 1 to corner + 41; a box at x =
        // 300 is hit for 301..341.
        if (mx >= x + 1 && mx <= x + 41 && my >= y + 1 && my <= y + 41) hover = THover{c->ID, x + 1, y + 1};
    }

    bool overlay_on = false;
    // Labels of empty mounts are drawn only when every toggle from 5 up to Option_Count is off.
    for (int32_t t = 5; t <= Option_Count; ++t) overlay_on = overlay_on || Option_On(t);
    for (int32_t i = 1; i <= mounts; ++i) {
        if (!Mount_Shown(i)) continue;
        const inv_layout::TMount m = inv_layout::Mount_Of(ship, i);
        const int32_t x = f_left + m.X, y = f_top + m.Y;
        const TShip_Component* c = ship.Inventory->Component_In_Slot(i);
        if (!c) {
            if (!overlay_on) Outlined_Text(canvas, x + 3, y - 1, m.Label);
            continue;
        }
        bool drawn = false;
        // Each enabled overlay draws at the same top right spot, so when several give text, the
        // one later in Inventory_Overlays ends on top.
        for (const int32_t t : Inventory_Overlays) {
            if (!Option_On(t)) continue;
            const TText_Line text = Overlay_Text(*c, t);
            if (text.Empty()) continue;
            // The font is set before measuring so the width matches font type 6, the font
            // Outlined_Text draws in.
            Set_Font_Type(canvas, 6);
            // The text is right-aligned on the box's last pixel: text 18 pixels wide starts at x +
            // 40 - 18 = x + 22.
            Outlined_Text(canvas, x + inv_layout::Cell_Span - Text_Width(canvas, text.View()), y, text.View());
            drawn = true;
        }
        const uint16_t group = ship.Inventory->Get_Weapon_Group_By_Slot(i);
        // The weapon group shows only when no overlay text was drawn and the group is not 0. It
        // sits bottom aligned: 12-pixel-high text goes at y + 40 - 12 + 2 = y + 30.
        if (drawn || group == 0) continue;
        const TText_Line text = TText_Line().Int(group);
        Set_Font_Type(canvas, 6);
        Outlined_Text(canvas, x + inv_layout::Cell_Span - Text_Width(canvas, text.View()),
                      y + inv_layout::Cell_Span - Text_Height(canvas, text.View()) + 2, text.View());
    }

    if (!arcs) return;
    for (int32_t i = 1; i <= mounts; ++i) {
        const inv_layout::TMount m = inv_layout::Mount_Of(ship, i);
        if (!Mount_Shown(i) || m.Firing_Point == 0) continue;
        TD3DVector position;
        uint16_t from = 0, to = 0;
        // Only From and To are used here; the dial sits 8 pixels in from the box's corner.
        ship.Get_Firing_Point(m.Firing_Point, position, from, to);
        display.Draw_Arc_Dial(f_left + m.X + 8, f_top + m.Y + 8, from, to);
    }
}

// Cargo slots follow the mount slots. With 10 mounts, page 2, row 1, column 2 reads slot 10 + 6 +
// 2 + 1 + 36 = 55. Unlike mounts, cargo icons are drawn and hit-tested at the cell corner itself.
void TDC_Dlg_Inventory::Draw_Cargo(const TShip& ship, int32_t mx, int32_t my, THover& hover) const {
    for (int32_t row = 0; row < inv_layout::Cargo_Rows; ++row) {
        for (int32_t column = 0; column < inv_layout::Cargo_Columns; ++column) {
            const int32_t slot = inv_layout::Cargo_Slot(ship.Mount_Count(), f_cargo_page, row, column);
            const TShip_Component* c = ship.Inventory->Component_In_Slot(slot);
            if (!c) continue;
            const int32_t x = f_left + inv_layout::Cargo_Cell_X(column), y = f_top + inv_layout::Cargo_Cell_Y(row);
            c->Draw_Icon(x, y, 0);
            if (inv_layout::In_Box(mx, my, x, y)) hover = THover{c->ID, x, y};
        }
    }
}

void TDC_Dlg_Inventory::Draw_Side_Panel(int32_t mx, int32_t my, THover& hover) const {
    // Store mode shows the selected category's shelf, or nothing when the category is 0 or there
    // is no store info. Own ship and storage modes show the side cells, and target ship mode shows
    // neither. Side cell hovers carry a pointer to the cell's text, which Set_Report_Box reads
    // later in the same Draw_2D.
    if (f_mode == Mode_Store) {
        const int32_t category = Selected_Category();
        if (category == 0 || !Store_Info) return;
        for (int32_t k = 1; k <= Shelf_Cell_Count; ++k) {
            const TShip_Component* c = Find_Ship_Component(Store_Info->Shelf(category, k).Item_ID);
            if (!c) continue;
            const int32_t x = f_left + inv_layout::Panel_Cell_X(k), y = f_top + inv_layout::Shelf_Cell_Y(k);
            c->Draw_Icon(x + 1, y + 1, 0);
            // The hit box starts at the cell corner, while the report point and icon are one pixel
            // in.
            if (inv_layout::In_Box(mx, my, x, y)) hover = THover{c->ID, x + 1, y + 1, true};
        }
    } else if (f_mode == Mode_Own_Ship || f_mode == Mode_Storage) {
        for (int32_t k = 1; k <= Side_Cell_Count; ++k) {
            const TSide_Cell& cell = Side_Cell(k);
            const TShip_Component* c = Find_Ship_Component(cell.Component_ID);
            if (!c) continue;
            const int32_t x = f_left + inv_layout::Panel_Cell_X(k), y = f_top + inv_layout::Side_Cell_Y(k);
            c->Draw_Icon(x, y, 0);
            if (inv_layout::In_Box(mx, my, x, y)) hover = THover{c->ID, x, y, false, &cell.Text};
        }
    }
}

void TDC_Dlg_Inventory::Draw_Statistics(TCanvas& canvas, const TShip& ship) const {
    // Own is false only in target ship mode, which hides the installed tonnage, credits and cargo
    // figures.
    const bool own = f_mode != Mode_Target_Ship;
    const int32_t left = f_left + 888;
    auto line = [&](int32_t y, std::string_view text, uint32_t colour = inventory_ui::White) {
        Set_Font_Type(canvas, 6);
        Set_Font_Color(canvas, colour);
        Text_Out(canvas, left, f_top + y, text);
    };
    auto centred = [&](int32_t x, int32_t y, std::string_view text, uint32_t colour = inventory_ui::White) {
        Set_Font_Type(canvas, 6);
        Set_Font_Color(canvas, colour);
        Text_Out(canvas, f_left + x - Text_Width(canvas, text) / 2, f_top + y, text);
    };
    if (f_right_page == 0) {
        const int32_t tonnages[] = {ship.Armor_Mount_Tonnage, ship.Shield_Mount_Tonnage, ship.Weapon_Mount_Tonnage,
                                    ship.Engine_Mount_Tonnage, ship.Other_Mount_Tonnage};
        // The five mount tonnages go at y = 91, 105, 119, 133 and 147.
        for (int32_t k = 0; k < 5; ++k) line(91 + 14 * k, (TText_Line().Int(tonnages[k]) << "kT").View());
        if (own)
            line(163, TText_Line::Of(ship.Installed_Tonnage, ship.Hull_Tonnage).View(),
                 ship.Installed_Tonnage > ship.Hull_Tonnage ? inventory_ui::Red : inventory_ui::White);
        // The facings form a diamond: 1 at (919, y), 2 at (941, y + 10), 3 at (919, y + 20), 4 at
        // (896, y + 10), with y 185 for shields and 224 for armour.
        constexpr int32_t facing_x[] = {919, 941, 919, 896}, facing_dy[] = {0, 10, 20, 10};
        for (int32_t f = 1; f <= 4; ++f) {
            centred(facing_x[f - 1], 185 + facing_dy[f - 1], TText_Line().Int(ship.Get_Shield_Max(f)).View());
            centred(facing_x[f - 1], 224 + facing_dy[f - 1], TText_Line().Int(ship.Get_Armor_Max(f)).View());
        }
        line(269, TText_Line().Int(ship.Hull_Max).View());
        line(292, (TText_Line().Fixed(ship.Weapon_Energy_Per_Second, 2) << " / ")
                      .Fixed(ship.Energy_Regeneration, 2)
                      .View());
        line(319, TText_Line().Fixed(ship.Max_Speed * 1000.0, 0).View());
        line(333, TText_Line().Fixed(ship.Turn_Rate * 1000.0, 0).View());
        line(347, TText_Line().Fixed(ship.Acceleration * 1000.0, 0).View());
        if (own && Character) line(372, TText_Line().Thousands(Character->Credits).View());
    }
    // The cargo figure is written on both right pages and turns red when the used tonnage exceeds
    // the hold.
    if (own)
        centred(888, 396, TText_Line::Of(ship.Cargo_Tonnage_Used, ship.Cargo_Hold_Tonnage).View(),
                ship.Cargo_Tonnage_Used > ship.Cargo_Hold_Tonnage ? inventory_ui::Red : inventory_ui::White);
}

void TDC_Dlg_Inventory::Draw_Messages(TCanvas& canvas) const {
    const int32_t centre = f_left + inv_layout::Message_Centre_X, y = f_top + inv_layout::Message_Y;
    // The first two colour channels take f_fade and the third 0, so a smaller f_fade gives a
    // darker message.
    if (f_fade > 0) {
        Set_Font_Type(canvas, 6);
        Set_Font_Color(canvas, inventory_ui::Window_Colour(uint8_t(f_fade), uint8_t(f_fade), 0));
        Text_Out(canvas, centre - Text_Width(canvas, f_message_text) / 2, y, f_message_text);
    }
    // A fee of 5 reads "(Retrieval of stored components will cost 5 credits per day stored)",
    // drawn at the message's own centre and y.
    if (f_mode == Mode_Storage)
        Write_Centred(canvas, 6, centre, y,
                      (TText_Line("(Retrieval of stored components will cost ").Int(f_fee_per_day)
                       << " credits per day stored)")
                          .View());
}

void TDC_Dlg_Inventory::Set_Report_Box(int32_t mx, int32_t my, THover hover) const {
    static const std::string no_text;
    // Any report is cleared while the mouse is inside the dialog, edges included, before a new one
    // is chosen, so an old report lasts only while the mouse is outside.
    if (mx >= f_left && mx <= f_left + f_width && my >= f_top && my <= f_top + f_height) Clear_Component_Report();
    if (hover.Component_ID == 0 || Child_Dialog_Open() || DisplayInv_Comp_In_Hand()) return;
    // Storage mode passes the side cell's text, or no_text for hovers that carry none (mounts and
    // cargo). At a space dock the flag tells shelf items from the ship's own.
    if (f_mode == Mode_Storage)
        Set_Component_Report_Text(hover.Component_ID, hover.X, hover.Y, hover.Text ? *hover.Text : no_text);
    else if (f_at_space_dock)
        Set_Component_Report_Flag(hover.Component_ID, hover.X, hover.Y, hover.Store_Item);
    else
        Set_Component_Report(hover.Component_ID, hover.X, hover.Y);
}
