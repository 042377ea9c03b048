/*
 * Shows the current star system from the free camera, which sits above a view square and height
 * that arrows, keys and clicks change. Update_Camera clamps those values and moves the camera
 * after every change. The constructor saves the camera mode, widens the projection to the system's
 * width and restores the saved view, or centres on the player's ship when there is one. The
 * destructor writes the toggles and the view into the game options, then gives back the projection
 * and the camera mode. Each frame, labels are drawn under the visible objects before the panel is
 * drawn over them.
 */
#include "interface/dialogs/maps/system_map_dialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"
#include "simulation/stellar/planet.h"

namespace {

constexpr int32_t Display_System_Map_Command = 22;
constexpr int32_t Free_Camera_Mode = 9;
constexpr float Map_Field_Of_View = static_cast<float>(std::numbers::pi / 3);
constexpr const char* System_Map_Option_Labels[] = {"Show Planet Names", "Show Moon Names", "Show Colony Types", "Show Ship Names",
                                         "Show and Set Waypoint"};

// Non-finite values give 0, and others are cut toward zero and held within ±2e9 so the int
// conversion cannot overflow: -3.7 gives -3, 5e9 gives 2000000000.
int32_t Trunc_To_Square(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2.0e9, 2.0e9));
}

// Without game options only toggles 1 and 4 (planet names, ship names) start on; otherwise toggle
// 5 comes from Show_And_Set_Waypoint and toggles 1..4 from System_Map_Switches[k - 1].
bool System_Map_Toggle_Default(const TGame_Options* options, int32_t k) {
    if (!options) return k == 1 || k == 4;
    return k == 5 ? options->Show_And_Set_Waypoint : options->System_Map_Switches[size_t(k - 1)];
}

}  // namespace

bool System_Map_Labelled(uint8_t class_id, std::string_view name, bool planet_names, bool moon_names) {
    if (class_id == Space_Object_Class::Asteroid || class_id == Space_Object_Class::Nebulae) return false;
    // For example "Moon of Tarsis" with planet names on and moon names off gives false, while any
    // other planet name gives true.
    if (class_id == Space_Object_Class::Planet) return planet_names && (moon_names || !platform::Contains_Text(name, "moon"));
    return true;
}

TDC_Dlg_System_Map::TDC_Dlg_System_Map(TWDirectX* directx, TFrm_Main* owner)
    : TMap_Screen(directx, owner, Setting_Path(&TPath_Settings::Get_Dlg_SystemMap_Bmp), "Dlg System Map", 6) {
    const TCampaign* campaign = Current_Campaign();
    // Without a campaign a 100 by 100 grid of 10-unit squares and a 1000-wide system are used.
    Max_Column = campaign ? campaign->Squares_Across : 100;
    Max_Row = campaign ? campaign->Squares_Down : 100;
    f_square_size = std::max(1, campaign ? campaign->Map_Square_Size : 10);
    const int32_t map_width = campaign ? campaign->System_Width : 1000;
    // Fewer than one square counts as one.
    f_pixels_across = f_screen_width / std::max(1, Max_Column);
    f_pixels_down = f_screen_height / std::max(1, Max_Row);

    TGame_Options* options = Current_Game_Options();
    for (int32_t k = 1; k <= Option_Count; ++k)
        f_options[size_t(k - 1)] =
            Make_Toggle(System_Map_Toggle_Default(options, k), [this](const std::string& name) { Option_Click(name); });

    TDisplay_Object* display = Widget_Display();
    // The mode is saved before switching to the free camera, so the destructor can put it back.
    Saved_Camera_Mode = display ? display->Camera_Mode : 0;
    if (display) display->Set_Camera_Mode(Free_Camera_Mode);
    // The far plane is the system's width plus 1000 so the whole system stays visible from the
    // map's heights.
    if (f_directx && f_directx->Direct3DDevice())
        f_directx->SetProjectionTransform(Map_Field_Of_View, 1.0f, static_cast<float>(map_width + 1000));

    if (options) {
        std::array<int32_t, 3>& view = options->System_Map_View;
        // A view of all zeros means none has been saved. The default view then starts near square
        // 50, and for a 1024-wide screen with 100 columns that is 50 - 10 / 2 + 2 = 47. It also
        // sits at minus the system's width, and that default is written straight back into the
        // options.
        if (view[0] == 0 && view[1] == 0 && view[2] == 0) {
            View_Column = 50 - f_pixels_across / 2 + 2;
            View_Row = 50 - f_pixels_down / 2 + 2;
            View_Height = -map_width;
            view = {View_Column, View_Row, View_Height};
        } else {
            View_Column = view[0];
            View_Row = view[1];
            View_Height = view[2];
        }
    }
    // A player ship overrides the saved square by centring on the square under the ship, and its
    // position and radar range limit which objects are shown; the height is kept.
    if (const TShip* ship = Find_Player_Ship()) {
        View_Column = Trunc_To_Square(ship->Position.x / f_square_size);
        View_Row = Trunc_To_Square(ship->Position.y / f_square_size);
        Viewer_Position = ship->Position;
        Viewer_Range = ship->Radar_Range;
    }
    Update_Camera();
}

TDC_Dlg_System_Map::~TDC_Dlg_System_Map() {
    if (TGame_Options* options = Current_Game_Options()) {
        // Only toggles 1..4 go into System_Map_Switches; toggle 5 is stored separately as
        // Show_And_Set_Waypoint.
        for (int32_t k = 1; k < Option_Count; ++k) options->System_Map_Switches[size_t(k - 1)] = Option(k).Is_On();
        options->Show_And_Set_Waypoint = Option(Option_Count).Is_On();
        options->System_Map_View = {View_Column, View_Row, View_Height};
    }
    if (f_directx && f_directx->Direct3DDevice())
        f_directx->SetProjectionTransform(Map_Field_Of_View, 1.0f,
                                          static_cast<float>(Machine_Options ? Machine_Options->Back_Clipping_Plane : 1000));
    if (TDisplay_Object* display = Widget_Display()) display->Set_Camera_Mode(Saved_Camera_Mode);
}

void TDC_Dlg_System_Map::Reposition_Controls() {
    TMap_Screen::Reposition_Controls();
    const int32_t bx = Panel_X(), by = Panel_Y();
    for (int32_t k = 1; k <= Option_Count; ++k) {
        // Toggles 1..3 form a column at panel x 15 and toggles 4..5 one at x 415, 32 pixels apart
        // from y 45.
        const int32_t x = k <= 3 ? 15 : 415, y = 45 + 32 * (k <= 3 ? k - 1 : k - 4);
        Option(k).Set_Position("Option " + platform::Int_To_Str(k), bx + x, by + y);
    }
}

void TDC_Dlg_System_Map::Update_Camera() {
    // The column and row stay within 0..Max and the height between -4000 and -50. With 10-unit
    // squares, column 47 puts the camera at x 470.
    View_Column = std::clamp(View_Column, 0, std::max(0, Max_Column));
    View_Row = std::clamp(View_Row, 0, std::max(0, Max_Row));
    View_Height = std::clamp(View_Height, Farthest_Height, Nearest_Height);
    if (TDisplay_Object* display = Widget_Display())
        display->Free_Camera_Position = {float(f_square_size) * float(View_Column),
                                         float(f_square_size) * float(View_Row), float(View_Height)};
}

void TDC_Dlg_System_Map::Arrow_Click(int32_t arrow) {
    // Arrows 1/2 move the column down/up and 3/4 the row up/down. Arrows 5/6 move the height by 50
    // toward Nearest_Height and Farthest_Height; any other number changes nothing.
    switch (arrow) {
        case 1: --View_Column; break;
        case 2: ++View_Column; break;
        case 3: ++View_Row; break;
        case 4: --View_Row; break;
        case 5: View_Height += Height_Step; break;
        case 6: View_Height -= Height_Step; break;
        default: return;
    }
    Update_Camera();
}

void TDC_Dlg_System_Map::Option_Click(const std::string& name) {
    // Only the waypoint toggle is stored at once, so its hint under the map and the options follow
    // it while the map is open; the other toggles are saved on closing.
    if (name != "Option 5") return;
    if (TGame_Options* options = Current_Game_Options()) options->Show_And_Set_Waypoint = Option(5).Is_On();
}

bool TDC_Dlg_System_Map::On_KeyDown(uint16_t& key, TShift_State shift) {
    bool handled = false;
    // Only closing counts as handled; movement keys still change the view but return false.
    if (key == Key_Escape || Key_Is_Bound_To(key, shift, Display_System_Map_Command)) {
        Close_Click("Button 1");
        handled = true;
    } else if (key == Key_Left) {
        --View_Column;
    } else if (key == Key_Up) {
        ++View_Row;
    } else if (key == Key_Right) {
        ++View_Column;
    } else if (key == Key_Down) {
        --View_Row;
    } else if (key == Key_Numpad_Plus) {
        View_Height += Height_Step;
    } else if (key == Key_Numpad_Minus) {
        View_Height -= Height_Step;
    }
    // It runs for every key, so the view is clamped again even when nothing moved.
    Update_Camera();
    return handled;
}

void TDC_Dlg_System_Map::On_MouseDown(TMouse_Button, TShift_State shift, int32_t x, int32_t y) {
    // The map spans the whole screen, so presses on the bottom panel also get here.
    if (!On_Map(x, y)) return;
    TDisplay_Object* display = Widget_Display();
    double wx = 0, wy = 0;
    // Screen coordinates are made relative to the dialog before the display turns them into world
    // x and y.
    const bool found = display && display->Screen_Point_To_World(x - f_left, y - f_top, wx, wy);
    // Ctrl with a click only sets the waypoint and leaves the view where it is.
    if (shift & platform::forms::ssCtrl) {
        if (found) display->Set_Waypoint(wx, wy);
        return;
    }
    // A plain click re-centres on the clicked square, e.g. world x 473 with 10-unit squares gives
    // column 47; a miss leaves the view unchanged.
    if (found) {
        View_Column = Trunc_To_Square(wx / f_square_size);
        View_Row = Trunc_To_Square(wy / f_square_size);
    }
    Update_Camera();
}

void TDC_Dlg_System_Map::Write_Label(int32_t x, int32_t y, std::string_view text) {
    TCanvas& canvas = *Canvas();
    int32_t screen_width = 0, screen_height = 0;
    Dialog_Screen_Size(screen_width, screen_height);
    // The text is centred on x by Centred_Text_Left, which is also given the screen's width.
    Text_Out(canvas, Centred_Text_Left(x, Text_Width(canvas, text), screen_width), y, text);
}

void TDC_Dlg_System_Map::Draw_Labels() {
    TDisplay_Object* display = Widget_Display();
    if (!display || !Space_Object_List) return;
    Set_Font_Type(*Canvas(), 6);
    const bool planets = Option(1).Is_On(), moons = Option(2).Is_On(), colonies = Option(3).Is_On(),
               ship_names = Option(4).Is_On();
    // The list is indexed from 1 to Count; missing objects and those hidden from the viewer's
    // position and range are skipped.
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i) {
        TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object || !object->Is_Shown_On_System_Map(Viewer_Position, Viewer_Range)) continue;
        const uint8_t class_id = object->Get_Class_ID();
        const bool labelled = System_Map_Labelled(class_id, object->Name, planets, moons);
        const TShip* ship = class_id == Space_Object_Class::Ship ? dynamic_cast<const TShip*>(object) : nullptr;
        platform::video::TRect r;
        if (!display->Object_Screen_Rect(object->ID, true, r)) continue;
        // Labels start 2 pixels below the object's screen rectangle, centred across it, and
        // objects without a rectangle get none.
        const int32_t x = r.left + (r.right - r.left) / 2;
        int32_t y = r.bottom + 2;
        bool written = false;
        if (labelled) {
            // The player's own ship shows its ship name where other objects show their displayed
            // name.
            Write_Label(x, y, ship && object->ID == Player_Ship_ID ? std::string_view(ship->Ship_Name)
                                                                   : std::string_view(object->Displayed_Name));
            written = true;
            if (ship && object->ID != Player_Ship_ID && ship_names && !ship->Ship_Name.empty()) {
                label_.assign("\"");
                label_ += ship->Ship_Name;
                label_ += '"';
                y += 10;
                Write_Label(x, y, label_);
            }
        }
        if (colonies && !object->Landing_Site_Name.empty()) {
            const auto* planet = class_id == Space_Object_Class::Planet ? dynamic_cast<const TPlanet*>(object) : nullptr;
            // The colony line moves down only when a name was written above, so an unlabelled
            // planet with a landing site shows just its colony type at the first line.
            if (written) y += 10;
            Write_Label(x, y, planet ? std::string_view(planet->Colony_Type) : std::string_view(object->Description));
        }
    }
}

void TDC_Dlg_System_Map::Draw_2D() {
    TCanvas* canvas = Canvas();
    // Labels are drawn before the panel so the panel covers any that fall behind it.
    if (canvas) Draw_Labels();
    const int32_t bx = Panel_X(), by = Panel_Y();
    f_background.Draw(bx, by);
    if (!canvas) return;
    if (const TCampaign* campaign = Current_Campaign())
        Write_Text(*canvas, 2, bx + 15, by + 13, campaign->Current_Map_Display_Name);
    for (int32_t k = 1; k <= Option_Count; ++k)
        Write_Text(*canvas, 1, Option(k).f_left + 35, Option(k).f_top + 4, System_Map_Option_Labels[k - 1]);
    if (Option(5).Is_On())
        Write_Centred(*canvas, 6, bx + Panel_Width / 2, by - 15, "(Ctrl + Left Click to set waypoint location)");
}
