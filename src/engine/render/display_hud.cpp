// The in-flight HUD: target and waypoint frames or edge arrows under the control overlay, then the
// radar, the status console, the usable item icons and the fighter orders over it.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/render/hud_support.h"
#include "engine/render/sheet_copy.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/stellar/planet.h"

namespace {

// Vertical step between text rows under an indicator frame and beside an edge arrow.
constexpr int32_t Indicator_Line_Spacing = 12;
// Horizontal step between usable item icons. At most Max_Item_Icons icons are drawn.
constexpr int32_t Item_Icon_Spacing = 41;
constexpr int32_t Max_Item_Icons = 10;
constexpr int32_t Indicator_Font = 6;

// The five panel rows from top to bottom, each 15 pixels high in Draw_Fighter_Panel.
constexpr std::string_view Fighter_Orders[] = {"Recover All Fighters", "Recover This Fighter", "Attack My Target",
                                               "Form Up On Me", "Break And Attack"};

TSpace_Object* Player_Ship() {
    // Null when there is no player ID, no object list, or no object with that ID.
    return Player_Ship_ID != 0 && Space_Object_List ? Space_Object_List->Find_By_ID(Player_Ship_ID) : nullptr;
}

// The bearing from Ship to (X, Y) against its heading, in -pi..pi.
double Bearing_From(const TSpace_Object& ship, double x, double y) {
    constexpr double pi = std::numbers::pi;
    double b = TDisplay_Services::Angle_Between(ship.Position.x, ship.Position.y, x, y) - ship.Get_Rotation_Z();
    // Wraps the difference into -pi..pi. Example: an angle of 3.0 minus a heading of -1.0 gives
    // 4.0, which is more than pi, so it becomes -(2pi - 4.0), about -2.283.
    if (std::fabs(b) > pi) b = (2 * pi - std::fabs(b)) * (b > 0 ? -1.0 : 1.0);
    return b;
}

// The edge arrow's top for a target Distance away: nearer ones sit nearer the screen's middle, far
// ones stay Limit pixels from the top.
int32_t Arrow_Y(double distance, int32_t screen_height, int32_t limit) {
    const int32_t half = screen_height / 2;
    const double map_height = Space_Object_List ? Space_Object_List->Grid().Height() : 0;
    // The offset grows with distance times the grid height, scaled by half the screen height, and
    // is capped at half - Limit. Example: with a 600-pixel screen and Limit 100, the arrow's top
    // stays between y 100 and y 300. With no object list the offset is 0, so the arrow sits at the
    // middle.
    const int32_t offset = half > 0 ? std::min(Trunc_Int(distance * map_height / half), half - limit) : 0;
    return half - offset;
}

}  // namespace

// Starts from the projection result and reports off screen for an empty rect or for one lying
// wholly past any one side. The rect is clamped to the screen in every case, so the caller gets
// the clamped rect even when the result is false.
bool TDisplay_Object::Indicator_On_Screen(bool projected, TRect& rect) const {
    const int32_t w = Screen_Width(), h = Screen_Height();
    bool on = projected;
    if (rect.left == rect.right || rect.top == rect.bottom) on = false;
    if ((rect.left < 0 && rect.right < 0) || (rect.top < 0 && rect.bottom < 0)) on = false;
    if ((rect.left > w && rect.right > w) || (rect.top > h && rect.bottom > h)) on = false;
    rect = {std::clamp(rect.left, 0, w), std::clamp(rect.top, 0, h), std::clamp(rect.right, 0, w),
            std::clamp(rect.bottom, 0, h)};
    return on;
}

// The waypoint and target indicators are drawn before the overlay is copied, so the overlay covers
// any part of them under it. The radar, console, icons and fighter panel are drawn over it. The
// target indicator is drawn when no game options exist; the waypoint indicator is not.
void TDisplay_Object::Draw_HUD(bool paused) {
    if (Game_Options && Game_Options->Show_And_Set_Waypoint) Draw_Waypoint_Indicator();
    if (!Game_Options || !Game_Options->Hide_Target_Indicator) Draw_Target_Indicator();
    Copy_Whole_Sheet(Direct_X.BackSurface(), Overlay_X(), Overlay_Y(), f_src_ui_overlay.get());
    const THUD_Settings& s = HUD_Layout();
    Draw_Radar(Overlay_X() + s.Radar_Map_X, Overlay_Y() + s.Radar_Map_Y, 127, 127, paused);
    Draw_Status_Console(paused);
    Draw_Usable_Item_Icons();
    Draw_Fighter_Panel(paused);
}

void TDisplay_Object::Draw_Target_Indicator() {
    TSpace_Object* ship = Player_Ship();
    const Object_ID target_id = ship ? ship->Get_Target_ID() : 0;
    // The list is only dereferenced with a non-zero target ID, which needs a player ship, which
    // Player_Ship only finds through a non-null list.
    TSpace_Object* target = target_id != 0 ? Space_Object_List->Find_By_ID(target_id) : nullptr;
    if (!target) return;
    TRect rect;
    // Object_Screen_Rect reports whether the target projected and fills Rect. Off-screen targets
    // get an edge arrow instead of a frame.
    if (Indicator_On_Screen(Object_Screen_Rect(target_id, false, rect), rect))
        Draw_Target_Box(rect.left, rect.top, rect.right, rect.bottom, *ship, *target);
    else
        Draw_Target_Arrow_Info(*ship, *target);
}

// Builds three left/right text lines: the name and distance, then planet or ship details, then the
// description and an optional target ID.
void TDisplay_Object::Get_Target_Texts(TSpace_Object& ship, TSpace_Object& target, TTarget_Texts& texts) {
    texts.Name.assign(platform::Trim(target.Displayed_Name));
    Format_Distance(ship.Distance_To_Object(&target), texts.Distance);
    texts.Line2_Left.clear();
    texts.Line2_Right.clear();
    // Planet details need both the TPlanet type and class ID 1. An empty colony type shows
    // "Uninhabited".
    if (const auto* planet = dynamic_cast<const TPlanet*>(&target); planet && target.Get_Class_ID() == 1) {
        texts.Line2_Left.assign(planet->Colony_Type.empty() ? std::string_view("Uninhabited") : planet->Colony_Type);
        texts.Line2_Right.assign(planet->Population);
    } else if (const auto* other = dynamic_cast<const TShip*>(&target); other && target.Get_Class_ID() == 4) {
        if (!other->Ship_Name.empty()) texts.Line2_Left.assign("\"").append(other->Ship_Name).append("\"");
        if (!other->Captain_Name.empty()) texts.Line2_Right.assign("Captain: ").append(other->Captain_Name);
    }
    texts.Line3_Left.assign(target.Description);
    texts.Line3_Right.clear();
    if (Game_Options && Game_Options->Show_Target_IDs)
        texts.Line3_Right.assign("Target ID: ").append(platform::Int_To_Str(target.ID));
    if (texts.Line2_Left.empty() && texts.Line2_Right.empty()) {
        std::swap(texts.Line2_Left, texts.Line3_Left);
        std::swap(texts.Line2_Right, texts.Line3_Right);
    }
}

// A one-pixel outline inside R: the right and bottom edges sit on right - 1 and bottom - 1.
void TDisplay_Object::Draw_Indicator_Frame(const TRect& r, uint32_t colour) {
    auto& back = Direct_X.BackSurface();
    back.FillRect({r.left, r.top, r.right, r.top + 1}, colour);
    back.FillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    back.FillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
    back.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
}

// Texts come in left/right pairs, 2 * Lines entries in all. Two columns are used only if every
// line's pair, plus one blank, fits the frame width; otherwise every text gets its own centred
// row. Rows start at the frame's bottom edge.
void TDisplay_Object::Draw_Indicator_Texts(const TRect& r, const std::string_view* texts, int32_t lines) {
    auto& back = Direct_X.BackSurface();
    const int32_t width = r.Width();
    const int32_t blank = Text_Width(back, " ");
    bool two_columns = true;
    for (int32_t i = 0; i < lines && two_columns; ++i)
        two_columns = Text_Width(back, texts[2 * i]) + blank + Text_Width(back, texts[2 * i + 1]) <= width;
    int32_t row_y = r.bottom;
    for (int32_t i = 0; i < lines; ++i) {
        const std::string_view left = texts[2 * i], right = texts[2 * i + 1];
        // An empty pair takes no row.
        if (left.empty() && right.empty()) continue;
        if (two_columns) {
            Text_Out(back, r.left, row_y, left);
            Text_Out(back, r.right - Text_Width(back, right), row_y, right);
            row_y += Indicator_Line_Spacing;
            continue;
        }
        for (const std::string_view text : {left, right}) {
            if (text.empty()) continue;
            // Centred below the frame, but never past the screen's sides.
            Text_Out(back, Centred_Text_Left(r.left + width / 2, Text_Width(back, text), Screen_Width()), row_y, text);
            row_y += Indicator_Line_Spacing;
        }
    }
}

// The texts are kept in the HUD_Texts member, so the string_views built from them stay valid while
// they are drawn.
void TDisplay_Object::Draw_Target_Box(int32_t left, int32_t top, int32_t right, int32_t bottom, TSpace_Object& ship,
                                      TSpace_Object& target) {
    const TRect r{left, top, right, bottom};
    Draw_Indicator_Frame(r, Surface_Color(255, 0, 0));
    Set_Font_Type(Direct_X.BackSurface(), Indicator_Font);
    Get_Target_Texts(ship, target, HUD_Texts);
    const TTarget_Texts& t = HUD_Texts;
    // Three lines as left/right pairs, in the order Draw_Indicator_Texts reads them.
    const std::string_view texts[] = {t.Name, t.Distance, t.Line2_Left, t.Line2_Right, t.Line3_Left, t.Line3_Right};
    Draw_Indicator_Texts(r, texts, 3);
}

void TDisplay_Object::Draw_Edge_Texts(bool left_edge, int32_t y, std::string_view first, std::string_view second,
                                      int32_t gap) {
    auto& back = Direct_X.BackSurface();
    Set_Font_Type(back, Indicator_Font);
    // Left-edge texts start 35 pixels from the left; right-edge texts end 35 pixels from the
    // right. The first row sits 4 pixels above the arrow's top, and an empty text takes no row.
    const int32_t right_end = Screen_Width() - 35;
    int32_t row_y = y - 4;
    for (std::string_view text : {first, second}) {
        if (text.empty()) continue;
        Text_Out(back, left_edge ? 35 : right_end - Text_Width(back, text), row_y, text);
        row_y += gap;
    }
}

void TDisplay_Object::Draw_Target_Arrow_Info(TSpace_Object& ship, TSpace_Object& target) {
    // Edge arrows and their texts are drawn only in camera mode 7; in any other mode an off-screen
    // target shows nothing.
    if (Camera_Mode != 7) return;
    const double distance = ship.Distance_To_Object(&target);
    const double bearing = Bearing_From(ship, target.Position.x, target.Position.y);
    // A limit of 100 keeps a far target's arrow at least 100 pixels below the top; the waypoint
    // uses 75.
    const int32_t y = Arrow_Y(distance, Screen_Height(), 100);
    // A bearing in 0..pi puts the arrow on the left edge; any other bearing puts it on the right.
    // Exactly one arrow flag is set, so one arrow is always drawn.
    const bool left_edge = bearing >= 0 && bearing <= std::numbers::pi;
    Draw_Edge_Arrow(left_edge, !left_edge, left_edge ? 5 : Screen_Width() - 25, y);
    Get_Target_Texts(ship, target, HUD_Texts);
    Draw_Edge_Texts(left_edge, y, HUD_Texts.Name, HUD_Texts.Distance, Indicator_Line_Spacing);
}

void TDisplay_Object::Draw_Waypoint_Indicator() {
    TSpace_Object* ship = Player_Ship();
    // A zero waypoint means no waypoint is set, so nothing is drawn.
    if (Waypoint == TD3DVector{} || !ship) return;
    TRect rect;
    if (Indicator_On_Screen(Waypoint_Screen_Rect(false, rect), rect))
        Draw_Waypoint_Box(rect.left, rect.top, rect.right, rect.bottom, *ship);
    else
        Draw_Waypoint_Arrow_Info(*ship);
}

void TDisplay_Object::Draw_Waypoint_Box(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                        TSpace_Object& ship) {
    const TRect r{left, top, right, bottom};
    Draw_Indicator_Frame(r, Surface_Color(255, 255, 255));
    Set_Font_Type(Direct_X.BackSurface(), Indicator_Font);
    Format_Distance(ship.Distance_To_Point(Waypoint), HUD_Texts.Distance);
    const std::string_view texts[] = {"Waypoint", HUD_Texts.Distance};
    Draw_Indicator_Texts(r, texts, 1);
}

void TDisplay_Object::Draw_Waypoint_Arrow_Info(TSpace_Object& ship) {
    if (Camera_Mode != 7) return;
    const double bearing = Bearing_From(ship, Waypoint.x, Waypoint.y);
    const int32_t y = Arrow_Y(ship.Distance_To_Point(Waypoint), Screen_Height(), 75);
    const bool left_edge = bearing >= 0 && bearing <= std::numbers::pi;
    // Kind 4 picks the left-edge picture and kind 2 the right-edge one, from Draw_Side_Arrow's row
    // of cells.
    Draw_Side_Arrow(left_edge ? 4 : 2, left_edge ? 5 : Screen_Width() - 25, y);
    Format_Distance(ship.Distance_To_Point(Waypoint), HUD_Texts.Distance);
    Draw_Edge_Texts(left_edge, y, "Waypoint", HUD_Texts.Distance, Indicator_Line_Spacing);
}

TShip* TDisplay_Object::Followed_Ship() const {
    // Null when there is no object list, when the camera target is outside 1..65535, when no
    // object has that ID, or when the object is not a TShip.
    if (!Space_Object_List || Camera_Target_ID <= 0 || Camera_Target_ID > 65535) return nullptr;
    TSpace_Object* followed = Space_Object_List->Find_By_ID(Object_ID(Camera_Target_ID));
    return dynamic_cast<TShip*>(followed);
}

void TDisplay_Object::Draw_Usable_Item_Icons() {
    TShip* ship = Followed_Ship();
    if (!ship || !Ship_Component_List) return;
    // The usable item IDs and slots are refilled from the ship on each call.
    ship->List_Usable_Items(Usable_Item_IDs, Usable_Item_Slots);
    const THUD_Settings& s = HUD_Layout();
    const int32_t x = Overlay_X() + s.Comps_For_Use_Start_X, y = Overlay_Y() + s.Comps_For_Use_Start_Y;
    const int32_t count = std::min(Usable_Item_IDs.Count(), Max_Item_Icons);
    // Icons are placed by list position, so a component missing from the component list leaves a
    // gap rather than shifting later icons.
    for (int32_t i = 1; i <= count; ++i)
        if (const TShip_Component* component = Ship_Component_List->Get(Usable_Item_IDs.Get(i)))
            component->Draw_Icon(x + Item_Icon_Spacing * (i - 1), y, 0);
}

void TDisplay_Object::Draw_Fighter_Panel(bool paused) {
    // Stays false unless this call goes on to draw the panel.
    Fighter_Panel_Shown = false;
    TShip* ship = Followed_Ship();
    if (!ship || ship->Launched_Fighter_Count() < 1) return;
    Fighter_Panel_Shown = true;
    const THUD_Settings& s = HUD_Layout();
    // The sum is widened to 64 bits before clamping, so a large layout offset cannot overflow the
    // int.
    const int32_t px = Screen_Clamp(int64_t(Overlay_X()) + s.Fighter_Control_X);
    const int32_t py = Screen_Clamp(int64_t(Overlay_Y()) + s.Fighter_Control_Y);
    Draw_Fighter_Control_Panel(px, py);
    auto& back = Direct_X.BackSurface();
    // The hover highlight is drawn only while not paused. Row i spans py + 7 + 15i to py + 22 +
    // 15i for x between px + 7 and px + 145, and the fill sits one pixel inside that band.
    if (!paused) {
        int32_t mx = 0, my = 0;
        Get_Mouse_Pos(mx, my);
        const uint32_t hover = Surface_Color(67, 44, 136);
        for (int32_t i = 0; i < 5; ++i)
            if (mx >= px + 7 && mx <= px + 145 && my >= py + 7 + 15 * i && my <= py + 22 + 15 * i)
                back.FillRect({px + 8, py + 8 + 15 * i, px + 144, py + 22 + 15 * i}, hover);
    }
    Set_Font_Type(back, Indicator_Font);
    // The order texts are drawn after the highlight so they stay readable over it.
    for (int32_t i = 0; i < 5; ++i) Text_Out(back, px + 11, py + 7 + 15 * i, Fighter_Orders[i]);
}
