// The radar box of the followed ship: a heading-up local radar composed on the scratch surface in
// three ranges, a north-up radar of the whole system, or static when its displays are damaged.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/hud_support.h"
#include "engine/render/sheet_copy.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

constexpr double Two_Pi = 2 * std::numbers::pi;
// The local radar is composed at (64, 64) on the 256 x 256 scratch surface. Marks can then
// straddle the box edge without leaving the surface, and only the box itself is copied to the
// screen.
constexpr int32_t Scratch_Margin = 64;
constexpr int32_t Scratch_Size = 256;

// One entry of Local_Radar_Classes: whether the class is drawn, its RGB colour, and the icon
// handed to Draw_Radar_Icon.
struct TRadar_Class {
    bool shown;
    uint8_t r, g, b;
    int32_t icon;
};

// Marks of the local radar by class ID 0..17; ships (4) have marks of their own.
constexpr TRadar_Class Local_Radar_Classes[] = {
    {false, 0, 0, 0, 0},       {true, 0, 255, 0, 1},     {true, 100, 100, 100, 0}, {true, 100, 35, 0, 0},
    {false, 0, 0, 0, 0},       {true, 255, 255, 0, 0},   {true, 255, 255, 0, 0},   {false, 0, 0, 0, 0},
    {false, 0, 0, 0, 0},       {false, 0, 0, 0, 0},      {true, 255, 255, 0, 0},   {true, 150, 150, 0, 0},
    {false, 0, 0, 0, 0},       {true, 100, 100, 255, 2}, {true, 255, 255, 0, 0},
    // Embers, shield hits and mines reach the radar only with "show everything".
    {true, 150, 150, 150, 0},  {true, 150, 150, 150, 0}, {true, 150, 150, 150, 0},
};

double Wrap_Angle(double a) {
    // Brings any angle into [0, 2π); for example, -π/2 comes out of fmod unchanged and becomes
    // 3π/2.
    a = std::fmod(a, Two_Pi);
    return a < 0 ? a + Two_Pi : a;
}

// A colour of the system radar by class ID; false for classes not drawn.
bool System_Radar_Colour(const TSpace_Object& object, uint8_t& r, uint8_t& g, uint8_t& b) {
    auto set = [&](uint8_t rr, uint8_t gg, uint8_t bb) { r = rr, g = gg, b = bb; };
    switch (object.Get_Class_ID()) {
        case 1: set(0, 255, 0); break;
        case 2: set(100, 100, 100); break;
        case 3: {
            // Red, green and blue are taken from bits 16–23, 8–15 and 0–7; for example, 0x00FF8000
            // gives (255, 128, 0).
            const uint32_t c = object.Get_Map_Colour();
            set(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
            break;
        }
        case 4: set(255, 0, 0); break;
        case 5:
        case 6: set(150, 0, 0); break;
        case 11: set(150, 150, 0); break;
        case 13: set(100, 100, 255); break;
        case 14: set(255, 255, 0); break;
        case 7:
        case 8:
        case 9:
        case 10:
        // These classes never appear on the system radar.
        case 12: return false;
        // Any class without a colour of its own shows as magenta.
        default: set(255, 0, 255); break;
    }
    return true;
}

}  // namespace

void TDisplay_Object::Draw_Radar(int32_t x, int32_t y, int32_t w, int32_t h, bool paused) {
    TShip* ship = Followed_Ship();
    // No followed ship, or a ship without radar, draws nothing at all.
    if (!ship || !ship->Has_Radar) return;
    if (ship->Radar_Damaged) {
        // The static spills 2 pixels past the box on every side. Passing !paused keeps the same
        // static offset while the game is paused.
        Draw_Static(x - 2, y - 2, w + 4, h + 4, !paused);
        return;
    }
    // Without game options the system radar is used. Modes 2..4 become local zooms 1..3, and any
    // other mode draws nothing.
    const uint8_t mode = Game_Options ? Game_Options->Radar_Mode : 1;
    if (mode == 1) Draw_Radar_System(x, y, w, h, ship->Radar_Range, ship->Position);
    if (mode >= 2 && mode <= 4) Draw_Radar_Local(x, y, w, h, mode - 1, ship->Radar_Range, ship->Position);
}

void TDisplay_Object::Draw_Radar_Local(int32_t x, int32_t y, int32_t w, int32_t h, int32_t zoom, double range,
                                       const TD3DVector& centre) {
    TShip* ship = Followed_Ship();
    auto* scratch = Scratch_Surface ? Scratch_Surface->DDBS() : nullptr;
    if (!ship || !scratch || !Space_Object_List) return;
    const THUD_Settings& s = HUD_Layout();
    const TRect box{Scratch_Margin, Scratch_Margin, Scratch_Margin + w, Scratch_Margin + h};
    // Last frame's marks go first, so that see-through parts of the background stay see-through.
    scratch->FillRect(box, scratch->ColorToPixel(Scratch_Surface->ColorKey()));
    Copy_Sheet_Cell(*scratch, box.left, box.top, f_src_ui_overlay.get(),
                    {s.Radar_Map_X, s.Radar_Map_Y, int64_t(s.Radar_Map_X) + w, int64_t(s.Radar_Map_Y) + h});
    // The world distance that maps to half the box: zoom 1 is 300, zoom 2 is 150, zoom 3 is 75.
    const double radar_range = zoom == 1 ? 300.0 : zoom == 2 ? 150.0 : 75.0;
    const int32_t half_x = w / 2, half_y = h / 2;
    const int32_t cx = Scratch_Margin + half_x, cy = Scratch_Margin + half_y;
    const double rotation = ship->Get_Rotation_Z();
    // The scratch position of a point Distance away in the direction of P.
    auto place = [&](const TD3DVector& p, double distance, int32_t& px, int32_t& py) {
        double a = std::atan2((p.y - centre.y) / 10.0, (p.x - centre.x) / 10.0);
        if (a < 0) a += Two_Pi;
        // Taking away a quarter turn and the ship's own rotation turns the map so the ship's
        // heading points up.
        a = Wrap_Angle(a - std::numbers::pi / 2 - rotation);
        // The angle is measured from straight up: a = 0 gives px = cx and py = cy - distance ·
        // half_y / radar_range. With half_y 64, range 300 and distance 150, the mark sits 32
        // pixels above centre.
        px = cx + Trunc_Int(-std::sin(a) * distance * half_x / radar_range);
        py = cy - Trunc_Int(std::cos(a) * distance * half_y / radar_range);
    };
    const int32_t count = Space_Object_List->Count();
    for (int32_t i = 1; i <= count; ++i) {
        TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object || object == ship) continue;
        const double distance = ship->Distance_To_Object(object);
        // Objects up to 100 beyond the zoom range are still considered. The negated test also
        // drops a NaN distance.
        if (!(distance <= radar_range + 100.0)) continue;
        const uint8_t class_id = object->Get_Class_ID();
        if (class_id == 4) {
            if (!object->Is_Shown_On_Radar(centre, range)) continue;
            const auto* other = dynamic_cast<const TShip*>(object);
            int32_t row = 2;
            // Row 2 is for non-hostile ships, or any object that is not a TShip. Hostile ships use
            // row 1 when they are the followed ship's target and row 3 otherwise.
            if (other && other->Is_Hostile_To(*ship)) row = ship->Get_Target_ID() == object->ID ? 1 : 3;
            int32_t px = 0, py = 0;
            place(object->Position, distance, px, py);
            // A ship mark must lie at least 5 pixels inside the scratch surface.
            if (px < 5 || px > Scratch_Size - 5 || py < 5 || py > Scratch_Size - 5) continue;
            // The mark's heading is relative to the followed ship, matching the heading-up map.
            Draw_Radar_Ship_Mark(px, py, row, Wrap_Angle(-(object->Get_Rotation_Z() - rotation)));
            continue;
        }
        // Class IDs beyond the 18 table entries, and classes marked not shown, are skipped.
        if (class_id >= std::size(Local_Radar_Classes) || !Local_Radar_Classes[class_id].shown) continue;
        if (!object->Is_Shown_On_Radar(centre, range)) continue;
        const TRadar_Class& look = Local_Radar_Classes[class_id];
        const int32_t points = object->Get_Radar_Point_Count();
        // An object without radar points is drawn once (k = 0) at its own position, radius and
        // class colour. Otherwise each point 1..points starts from those values and
        // Get_Radar_Point overrides them.
        for (int32_t k = points == 0 ? 0 : 1; k <= points; ++k) {
            TD3DVector position = object->Position;
            double size = object->Radius;
            uint32_t colour = Surface_Color(look.r, look.g, look.b);
            if (k > 0) object->Get_Radar_Point(k, position, size, colour);
            int32_t px = 0, py = 0;
            place(position, distance, px, py);
            // The mark size in pixels is the diameter scaled to the box: half_x 64, range 75 and
            // size 3 give 64/75 · 6 ≈ 5.
            const int32_t mark = Trunc_Int(double(half_x) / radar_range * size * 2);
            const int32_t left = px - mark / 2, top = py - mark / 2;
            // The mark must lie a full mark size inside the scratch surface.
            if (left < mark || left > Scratch_Size - mark || top < mark || top > Scratch_Size - mark) continue;
            // Marks wider than 2 pixels use the class icon; smaller ones become a single pixel in
            // the point's colour.
            if (mark > 2)
                Draw_Radar_Icon(left, top, mark, mark, look.icon);
            else
                scratch->FillRect({left, top, left + 1, top + 1}, colour);
        }
    }
    // The followed ship always sits at the centre, pointing up, in row 0.
    Draw_Radar_Ship_Mark(cx, cy, 0, 0);
    // Only the box area of the scratch surface reaches the back surface, at (X, Y).
    Direct_X.BackSurface().DrawRect(x, y, box, *scratch);
}

// The 2 x 2 mark of a world point on the system radar at (X, Y, W, H), kept inside the box.
TDisplay_Object::TRect TDisplay_Object::System_Radar_Mark(const TD3DVector& p, int32_t x, int32_t y, int32_t w,
                                                          int32_t h) const {
    // The system size comes from the campaign and is at least 1, so the scale below never divides
    // by zero; without a campaign it is 1000.
    const int32_t map_w = Campaign ? std::max(1, Campaign->System_Width) : 1000;
    const int32_t map_h = Campaign ? std::max(1, Campaign->System_Height) : 1000;
    const double sx = double(w) / map_w, sy = double(h) / map_h;
    // World y grows upward, screen y downward. With a 100 x 100 box, a 1000 x 1000 system and p =
    // (500, 250), left is x + 49 and top is y + 74.
    int32_t left = Screen_Clamp(Trunc_Int(x + p.x * sx - 1)), top = Screen_Clamp(Trunc_Int(y + h - p.y * sy - 1));
    int32_t right = left + 2, bottom = top + 2;
    // The 2 x 2 mark is pushed back inside the box on every side.
    left = std::min(std::max(left, x), x + w - 2);
    top = std::min(std::max(top, y), y + h - 2);
    right = std::min(std::max(right, x + 2), x + w);
    bottom = std::min(std::max(bottom, y + 2), y + h);
    return {left, top, right, bottom};
}

void TDisplay_Object::Draw_Radar_System(int32_t x, int32_t y, int32_t w, int32_t h, double range,
                                        const TD3DVector& centre) {
    if (!Space_Object_List) return;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    const int32_t count = Space_Object_List->Count();
    for (int32_t i = 1; i <= count; ++i) {
        TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object) continue;
        const int32_t points = object->Get_Radar_Point_Count();
        // Objects without radar points go through the class colours and their own visibility test.
        // Pointed objects are tested once and then draw every point in the point's own colour.
        if (points == 0) {
            Draw_Radar_System_Object(*object, x, y, w, h, range, centre, left, top, right, bottom);
        } else if (object->Is_Shown_On_Radar(centre, range)) {
            for (int32_t k = 1; k <= points; ++k) {
                TD3DVector position = object->Position;
                double size = 0;
                uint32_t colour = 0;
                object->Get_Radar_Point(k, position, size, colour);
                Draw_Radar_System_Point(position, colour, x, y, w, h);
            }
        }
    }
    // The followed object's mark is redrawn white last, so later marks cannot cover it. Right >
    // left only when that mark was recorded.
    if (right > left) Direct_X.BackSurface().FillRect({left, top, right, bottom}, Surface_Color(255, 255, 255));
}

void TDisplay_Object::Draw_Radar_System_Object(TSpace_Object& object, int32_t x, int32_t y, int32_t w, int32_t h,
                                               double range, const TD3DVector& centre, int32_t& left, int32_t& top,
                                               int32_t& right, int32_t& bottom) {
    uint8_t r = 0, g = 0, b = 0;
    // Classes without a system colour, and objects the radar does not show, are skipped before
    // anything is drawn.
    if (!System_Radar_Colour(object, r, g, b) || !object.Is_Shown_On_Radar(centre, range)) return;
    const TRect mark = System_Radar_Mark(object.Position, x, y, w, h);
    const bool followed = object.ID == Camera_Target_ID;
    Direct_X.BackSurface().FillRect(mark, followed ? Surface_Color(255, 255, 255) : Surface_Color(r, g, b));
    // The followed object's mark is kept so that Draw_Radar_System can redraw it on top at the
    // end.
    if (followed) left = mark.left, top = mark.top, right = mark.right, bottom = mark.bottom;
}

void TDisplay_Object::Draw_Radar_System_Point(const TD3DVector& position, uint32_t colour, int32_t x, int32_t y,
                                              int32_t w, int32_t h) {
    Direct_X.BackSurface().FillRect(System_Radar_Mark(position, x, y, w, h), colour);
}
