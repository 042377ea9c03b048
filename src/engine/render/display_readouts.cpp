// The self and target readouts of the status console: the ship's shield-layout picture with marks
// on its damaged components, and its hull, shields and armour by facing as segmented bars and
// numbers; static over a readout that is out of order.

#include <algorithm>
#include <string_view>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/render/hud_support.h"
#include "engine/render/sheet_copy.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "foundation/services/game_options_services.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Font type set on the back surface once per frame, just before the hull, shield and armour
// figures are written.
constexpr int32_t Number_Font = 6;

// One readout's numbers: facings 1..4 at [facing].
struct TReadout_Values {
    int32_t hull = 0, hull_max = 0;
    // Five entries so that a facing number indexes the arrays directly; entry 0 is never filled
    // and stays zero.
    int32_t shield[5] = {}, shield_max[5] = {};
    int32_t armor[5] = {}, armor_max[5] = {};
};

// A null ship gives all zeros, and a zero maximum makes Draw_Segment_Bar draw nothing, so a
// readout that is not usable gets no bars. Current hull, shield and armour go through Trunc_Int;
// the maxima are taken as they stand.
TReadout_Values Values_Of(const TShip* ship) {
    TReadout_Values v;
    if (!ship) return v;
    v.hull = Trunc_Int(ship->Hull);
    v.hull_max = ship->Hull_Max;
    for (int32_t f = 1; f <= 4; ++f) {
        v.shield[f] = Trunc_Int(ship->Get_Shield(f));
        v.shield_max[f] = ship->Get_Shield_Max(f);
        v.armor[f] = Trunc_Int(ship->Get_Armor(f));
        v.armor_max[f] = ship->Get_Armor_Max(f);
    }
    return v;
}

// The eleven-segment bars show Value and Max each less 12 / Max.
void Reduce(int32_t& value, int32_t& max) {
    // A zero or negative value or maximum is left untouched. For a positive pair the same cut
    // comes off both: with max 6 and value 3 the cut is 2, giving value 1 and max 4. When the cut
    // exceeds the value the result can fall below zero, which lights no segment.
    if (max <= 0 || value <= 0) return;
    const double cut = 12.0 / max;
    value = Trunc_Int(value - cut);
    max = Trunc_Int(max - cut);
}

// Counts places for the number layout: 250 gives 3, anything from 1000 up gives 4, and anything
// below 10, zero and negatives included, gives 1.
int32_t Digit_Count(int32_t v) { return v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1; }

}  // namespace

void TDisplay_Object::Draw_Readouts(TShip* ship, bool paused) {
    // Without game options the orientation is 1, the layout that Draw_Readout_Numbers treats as
    // vertical.
    Draw_Readouts_Mode(ship, paused, Game_Options ? Game_Options->Readout_Orientation : 1);
}

void TDisplay_Object::Draw_Readout_Picture(TShip& ship, TSurface_Ptr& surface, std::string& file, int32_t x,
                                           int32_t y) {
    // The picture is reloaded only when the ship's layout bitmap name differs from the name cached
    // in file, so a ship whose layout stays the same reuses its surface every frame.
    if (ship.Shield_Layout_Bitmap != file) {
        surface.reset();
        surface = std::make_unique<TWDirectDrawSurface>(Owner);
        surface->UseFile = true;
        // Portrait path from Path_Settings when present, otherwise the bare bitmap name.
        surface->Image = Path_Settings ? Path_Settings->Get_Portrait_File(ship.Shield_Layout_Bitmap)
                                       : ship.Shield_Layout_Bitmap;
        surface->SurfaceDimension = engine::device::TddSurfaceDimension::sdFromFile;
        surface->SetColorKey(Sheet_Colour_Key);
        surface->Start(Direct_X);
        if (!surface->Active()) Note_Missing_File(surface->Image, "picture");
        // The name is recorded even when loading failed, so a missing picture is noted once and
        // not retried every frame.
        file = ship.Shield_Layout_Bitmap;
    }
    // An inactive surface is skipped, but the damage marks are still drawn at the same origin.
    if (surface && surface->Active()) Copy_Whole_Sheet(Direct_X.BackSurface(), x, y, surface.get());
    Draw_Component_Damage_Marks(ship, x, y);
}

void TDisplay_Object::Draw_Readout_Pictures(TShip* ship, bool paused, TReadout_State& state) {
    // Reset first so that a target pointer from a previous frame cannot survive into this one;
    // with no ship every flag stays false and both pointers stay null.
    state = TReadout_State{};
    if (!ship) return;
    const THUD_Settings& s = HUD_Layout();
    const int32_t sx = Overlay_X() + s.Self_Readout_X, sy = Overlay_Y() + s.Self_Readout_Y;
    const int32_t tx = Overlay_X() + s.Target_Readout_X, ty = Overlay_Y() + s.Target_Readout_Y;
    state.Has_Self_Readout = ship->Has_Self_Readout;
    state.Has_Target_Readout = ship->Has_Target_Readout;
    state.Self_Readout_Out_Of_Order = ship->Self_Readout_Damaged;
    state.Target_Readout_Out_Of_Order = ship->Target_Readout_Damaged;
    // The picture sits 32 pixels right of and 16 pixels below the readout's origin; the target
    // picture uses the same offsets.
    if (state.Has_Self_Readout && !state.Self_Readout_Out_Of_Order)
        Draw_Readout_Picture(*ship, Ship_Portrait_Surface, Ship_Portrait_File, sx + 32, sy + 16);
    const Object_ID target_id = ship->Get_Target_ID();
    if (target_id != 0 && Space_Object_List) {
        state.Target_Object = Space_Object_List->Find_By_ID(target_id);
        // Target_Ship is set only for an object whose class ID is 4 and whose dynamic_cast to
        // TShip succeeds; otherwise it stays null and the target readout gets neither picture nor
        // bars.
        if (state.Target_Object && state.Target_Object->Get_Class_ID() == 4)
            state.Target_Ship = dynamic_cast<TShip*>(state.Target_Object);
    }
    if (state.Has_Target_Readout && !state.Target_Readout_Out_Of_Order && state.Target_Ship)
        Draw_Readout_Picture(*state.Target_Ship, Target_Portrait_Surface, Target_Portrait_File, tx + 32, ty + 16);
    // Static depends only on the damaged flag, not on Has_Self_Readout. It is drawn after the
    // pictures, over the readout less a 2-pixel border on each side.
    if (state.Self_Readout_Out_Of_Order)
        Draw_Static(sx + 2, sy + 2, s.Self_Readout_Width - 4, s.Self_Readout_Height - 4, !paused);
    if (state.Target_Readout_Out_Of_Order)
        Draw_Static(tx + 2, ty + 2, s.Target_Readout_Width - 4, s.Target_Readout_Height - 4, !paused);
}

void TDisplay_Object::Draw_Component_Damage_Marks(TShip& ship, int32_t x, int32_t y) {
    // A ship without an inventory gets no marks.
    if (!ship.Inventory) return;
    const uint32_t yellow = Surface_Color(255, 255, 0), red = Surface_Color(255, 0, 0);
    const int32_t mounts = ship.Mount_Count();
    for (const TInventory_Item& item : ship.Inventory->Items()) {
        // Only items in slots 1..Mount_Count are marked.
        if (item.Slot < 1 || item.Slot > mounts) continue;
        const TShip_Component* component = Ship_Component_List ? Ship_Component_List->Get(item.Component_ID) : nullptr;
        // With no component list, or an ID the list does not return, damage counts as 0 and the
        // item is skipped.
        const int32_t damage = component ? component->Damage_Percent() : 0;
        if (damage <= 0) continue;
        // Slot coordinates are scaled by fixed factors into picture pixels, then offset by the
        // picture's origin.
        const int32_t mx = x + Trunc_Int(ship.Slot_X.Get(item.Slot) * 0.145985401459854);
        const int32_t my = y + Trunc_Int(ship.Slot_Y.Get(item.Slot) * 0.1457142857142857);
        // A 5 by 5 square, red above 50% damage and yellow from 1 to 50, so 50 is yellow and 51 is
        // red.
        Direct_X.BackSurface().FillRect({mx, my, mx + 5, my + 5}, damage > 50 ? red : yellow);
    }
}

void TDisplay_Object::Draw_Segment_Bar(int32_t x, int32_t y, int32_t value, int32_t max, int32_t segments,
                                       int32_t segment_width, int32_t segment_height, int32_t gap, bool horizontal,
                                       bool reverse, uint32_t full_color, uint32_t empty_color) {
    // A zero or negative maximum or segment count draws nothing.
    if (max <= 0 || segments <= 0) return;
    // A value above the maximum lights every segment and no more.
    const int32_t lit = std::min(segments, Trunc_Int(value * (double(segments) / max) + 0.999));
    // A zero empty colour draws only the lit segments; otherwise every segment is drawn, the unlit
    // ones in the empty colour.
    const int32_t count = empty_color != 0 ? segments : lit;
    auto& back = Direct_X.BackSurface();
    for (int32_t i = 0; i < count; ++i) {
        int32_t px = x, py = y;
        // Horizontal bars run right from x, or left when reversed; vertical bars run up from y, or
        // down when reversed.
        if (horizontal)
            px = reverse ? x - i * (segment_width + gap) : x + i * (segment_width + gap);
        else
            py = reverse ? y + i * (segment_height + gap) : y - i * (segment_height + gap);
        back.FillRect({px, py, px + segment_width, py + segment_height},
                      empty_color != 0 && i + 1 > lit ? empty_color : full_color);
    }
}

void TDisplay_Object::Draw_Readouts_Mode(TShip* ship, bool paused, int32_t orientation) {
    TReadout_State state;
    // Pictures and static go first so that the bars and numbers are drawn over them.
    Draw_Readout_Pictures(ship, paused, state);
    const bool self_ok = state.Has_Self_Readout && !state.Self_Readout_Out_Of_Order;
    const bool target_ok = state.Has_Target_Readout && !state.Target_Readout_Out_Of_Order && state.Target_Ship;
    const THUD_Settings& s = HUD_Layout();
    // Each readout carries its usability flag, origin and values. The values are zeroed for a
    // readout that is not usable, and the zero maximums then suppress its bars.
    struct TReadout {
        bool ok;
        int32_t ox, oy;
        TReadout_Values values;
    };
    // Target first, then self, in every group.
    TReadout readouts[2] = {
        {target_ok, Overlay_X() + s.Target_Readout_X, Overlay_Y() + s.Target_Readout_Y,
         Values_Of(target_ok ? state.Target_Ship : nullptr)},
        {self_ok, Overlay_X() + s.Self_Readout_X, Overlay_Y() + s.Self_Readout_Y, Values_Of(self_ok ? ship : nullptr)},
    };
    const uint32_t grey = Surface_Color(80, 80, 80);
    const uint32_t red = Surface_Color(255, 0, 0), green = Surface_Color(0, 255, 0);
    const uint32_t yellow = Surface_Color(255, 255, 0);

    // Hull.
    for (const TReadout& r : readouts) {
        int32_t value = r.values.hull, max = r.values.hull_max;
        // Orientation 1 draws one 21-segment hull bar rising from 77 below the origin. Any other
        // orientation reduces the pair and draws two 11-segment bars at the same x: one rises from
        // 47 and the other falls from 85.
        if (orientation == 1) {
            Draw_Segment_Bar(r.ox + 117, r.oy + 77, value, max, 21, 7, 2, 1, false, false, red, grey);
        } else {
            Reduce(value, max);
            Draw_Segment_Bar(r.ox + 117, r.oy + 47, value, max, 11, 7, 2, 1, false, false, red, grey);
            Draw_Segment_Bar(r.ox + 117, r.oy + 85, value, max, 11, 7, 2, 1, false, true, red, grey);
        }
    }
    // Shield and armour halves: up, down, right, left; shields before armour, target before self.
    struct THalf {
        int32_t facing, x, y;
        bool armor;
    };
    // Each row gives a facing, an offset from the readout origin and whether it is armour. Up and
    // down use facings 4 and 2, right and left use 1 and 3, and each armour bar sits 9 pixels
    // inside its shield bar.
    static constexpr THalf Up[] = {{4, 2, 47, false}, {2, 135, 47, false}, {4, 11, 47, true}, {2, 126, 47, true}};
    static constexpr THalf Down[] = {{4, 2, 85, false}, {2, 135, 85, false}, {4, 11, 85, true}, {2, 126, 85, true}};
    static constexpr THalf Right[] = {{1, 83, 2, false}, {3, 83, 126, false}, {1, 83, 11, true}, {3, 83, 117, true}};
    static constexpr THalf Left[] = {{1, 57, 2, false}, {3, 57, 126, false}, {1, 57, 11, true}, {3, 57, 117, true}};
    struct TGroup {
        const THalf* halves;
        bool horizontal, reverse;
    };
    const TGroup groups[] = {{Up, false, false}, {Down, false, true}, {Right, true, false}, {Left, true, true}};
    // The nesting fixes the draw order: by group, shields before armour, then target before self,
    // then the group's four rows filtered to the current kind.
    for (const TGroup& g : groups)
        for (bool armor : {false, true})
            for (const TReadout& r : readouts)
                for (int32_t k = 0; k < 4; ++k) {
                    const THalf& h = g.halves[k];
                    if (h.armor != armor) continue;
                    int32_t value = armor ? r.values.armor[h.facing] : r.values.shield[h.facing];
                    int32_t max = armor ? r.values.armor_max[h.facing] : r.values.shield_max[h.facing];
                    // Shields and armour always go through Reduce before drawing, whatever the
                    // orientation.
                    Reduce(value, max);
                    // Segments are 2 wide by 7 tall in horizontal bars and 7 wide by 2 tall in
                    // vertical ones, with a 1-pixel gap.
                    Draw_Segment_Bar(r.ox + h.x, r.oy + h.y, value, max, 11, g.horizontal ? 2 : 7, g.horizontal ? 7 : 2,
                                     1, g.horizontal, g.reverse, armor ? yellow : green, grey);
                }

    auto& back = Direct_X.BackSurface();
    Set_Font_Type(back, Number_Font);
    // Numbers are written only for a usable readout, and they are the raw values, not the reduced
    // ones.
    for (const TReadout& r : readouts)
        if (r.ok) Draw_Readout_Numbers(r.ox, r.oy, r.values.hull, r.values.shield, r.values.armor, orientation);
}

// shield and armor must each hold five entries, read at facings 1..4.
void TDisplay_Object::Draw_Readout_Numbers(int32_t ox, int32_t oy, int32_t hull, const int32_t* shield,
                                           const int32_t* armor, int32_t orientation) {
    struct TPoint {
        int32_t x, y;
    };
    // By orientation (vertical, horizontal), then facing 1..4.
    static constexpr TPoint Shield_At[2][5] = {{{}, {71, -2}, {136, 62}, {71, 122}, {3, 63}},
                                               {{}, {71, -2}, {143, 51}, {71, 122}, {2, 55}}};
    static constexpr TPoint Armor_At[2][5] = {{{}, {71, 7}, {127, 62}, {71, 113}, {12, 63}},
                                              {{}, {71, 7}, {143, 60}, {71, 113}, {2, 64}}};
    const bool vertical = orientation == 1;
    auto& back = Direct_X.BackSurface();
    // Both lambdas share one buffer; each text is used before the next Number_Text call overwrites
    // it.
    char buffer[16];
    // Vertical: digit by digit, a column 9 pixels a digit or a row 6 pixels a digit.
    auto digits = [&](int32_t value, int32_t x, int32_t y, bool column) {
        const std::string_view text = Number_Text(value, buffer, sizeof buffer);
        // Writes no more characters than Digit_Count allows, so at most four.
        const int32_t n = std::min<int32_t>(Digit_Count(value), int32_t(text.size()));
        for (int32_t i = 0; i < n; ++i)
            Text_Out(back, column ? x : x + 6 * i, column ? y + 9 * i : y, text.substr(size_t(i), 1));
    };
    // Horizontal: the whole number, from the point (facing 4), ending at it (2) or centred (1, 3).
    auto number = [&](int32_t value, int32_t facing, TPoint p) {
        const std::string_view text = Number_Text(value, buffer, sizeof buffer);
        const int32_t w = Text_Width(back, text);
        // Facing 4 starts at the point, facing 2 ends there, and facings 1 and 3 are centred on
        // it. A 20-pixel text for facing 2 at 143 starts at ox + 123.
        Text_Out(back, ox + (facing == 4 ? p.x : facing == 2 ? p.x - w : p.x - w / 2), oy + p.y, text);
    };
    Set_Font_Color(back, Make_RGB(255, 0, 0));
    // In the vertical layout the hull is always written, clamped to 0; in the horizontal layout
    // only a positive hull is written.
    if (vertical)
        digits(std::max(0, hull), ox + 118, oy + 77, true);
    else if (hull > 0)
        number(hull, 2, {143, 69});
    for (bool is_armor : {false, true}) {
        Set_Font_Color(back, is_armor ? Make_RGB(255, 255, 0) : Make_RGB(0, 255, 0));
        for (int32_t f = 1; f <= 4; ++f) {
            const int32_t v = is_armor ? armor[f] : shield[f];
            // Zero and negative figures are left blank.
            if (v <= 0) continue;
            const TPoint p = (is_armor ? Armor_At : Shield_At)[vertical ? 0 : 1][f];
            const int32_t n = Digit_Count(v);
            if (!vertical)
                number(v, f, p);
            else if (f == 2 || f == 4)
                digits(v, ox + p.x, oy + p.y - 4 * n, true);
            else
                digits(v, ox + p.x - 3 * n, oy + p.y, false);
        }
    }
}
