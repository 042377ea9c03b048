// TDC_Main: the 3D scene and the HUD under the dialogs, and clicks on the HUD and into space.

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"
#include "simulation/effects/cargo.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_lookup.h"
#include "simulation/stellar/xfile_object.h"

namespace {

// Every HUD warning and readout drawn here uses this colour; messages and the centre text use
// their own colours.
constexpr uint32_t Red = 255;
constexpr uint8_t Pod_Light_Blue = 2;

// Edges count as inside on all four sides. The bounds are int64_t, so offsets added to the overlay
// position are summed in 64 bits.
bool Inside(int32_t x, int32_t y, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

// The scene is rendered only while a game runs and neither a suspension nor the progress or
// load/save dialog is showing.
void TDC_Main::Draw_3D_Before() {
    TDisplay_Object* display = Widget_Display();
    if (!display || !f_game_running || f_scene_suspended || f_dlg_progress || f_dlg_load_save) return;
    display->Render_Scene_Backdrop();
    display->Scene_Pass.Master_Render();
}

// While a component is carried, its icon is drawn 20 pixels up and to the left of the pointer, and
// true is returned. Otherwise false is returned.
bool TDC_Main::Draw_Pointer(int32_t x, int32_t y) {
    const TShip_Component* carried = DisplayInv_Ptr_Comp_In_Hand();
    if (!carried) return false;
    carried->Draw_Icon(x - 20, y - 20, 0);
    return true;
}

// The HUD is skipped behind the full-screen dialogs. The high-score list hides it only when opened
// from the start menu.
void TDC_Main::Draw_2D() {
    if (f_scene_suspended || f_dlg_start_menu || f_dlg_select_campaign || f_dlg_difficulty || f_dlg_starting_ship ||
        f_dlg_load_save)
        return;
    if (f_dlg_highscores && f_from_start_menu) return;
    if (f_dlg_progress || f_dlg_galaxy_map || f_dlg_system_map || !f_game_running) return;
    if (TDisplay_Object* display = Widget_Display()) display->Draw_HUD(Is_Paused());
    Draw_HUD_Text();
}

void TDC_Main::Draw_HUD_Text() {
    if (!f_directx) return;
    TCanvas& canvas = f_directx->BackSurface();
    const int32_t w = Get_Width(), h = Get_Height();
    const TGame_Options* options = Current_Game_Options();
    // Font and colour are set on every call because all drawing shares the one canvas.
    auto text = [&](int32_t font_type, uint32_t colour, int32_t x, int32_t y, std::string_view line) {
        Set_Font_Type(canvas, font_type);
        Set_Font_Color(canvas, colour);
        Text_Out(canvas, x, y, line);
    };
    auto right_aligned = [&](int32_t font_type, int32_t y, std::string_view line) {
        Set_Font_Type(canvas, font_type);
        // The font is set first so Text_Width measures in it. The text ends 2 pixels from the
        // right screen edge.
        text(font_type, Red, w - Text_Width(canvas, line) - 2, y, line);
    };
    // f_blink_on makes the label flash while the user pause lasts.
    if (f_user_paused && f_blink_on) right_aligned(1, 0, "PAUSED");
    if (options && options->Player_Invulnerable) right_aligned(6, 20, "Invulnerable");

    // The warnings end 150 pixels above the screen's bottom, the console line and the messages
    // above them; a control overlay taller than that lifts all three above its top, so that they
    // never cover the radar or the console.
    int32_t base = h - 150;
    // For example, with h = 768 the base is 618; an overlay whose top is at 600 lowers the base to
    // 600.
    if (const TDisplay_Object* display = Widget_Display()) base = std::min(base, display->Overlay_Y());
    if (const TShip* ship = Find_Player_Ship()) {
        Set_Font_Type(canvas, 6);
        int32_t y = base;
        if (ship->Carries_Illegal_Cargo) {
            // Each warning moves up by one line height before it is drawn, so two warnings stack
            // upward from the base.
            y -= Text_Height(canvas, "*");
            text(6, Red, 5, y, "* Carrying Illegal Cargo *");
        }
        double x = 0, sy = 0, z = 0;
        ship->Get_Position(x, sy, z);
        const TCampaign* campaign = Current_Campaign();
        // Only x and y are checked against the system's bounds; z plays no part.
        if (campaign && (x < 0 || x > campaign->System_Width || sy < 0 || sy > campaign->System_Height)) {
            y -= Text_Height(canvas, "*");
            text(6, Red, 5, y, "* Outside Solar System Boundaries (Speed at 10%) *");
        }
    }
    if (f_console_open) text(6, Red, 5, base - 50, "Cheat Code: " + f_console_text);
    if (f_shown_object_id > 0) {
        text(6, Red, 5, 100, "Target Sobj ID: " + platform::Int_To_Str(f_shown_object_id));
        const TShip* shown = f_shown_object_id <= 65535 ? Find_Ship(Object_ID(f_shown_object_id)) : nullptr;
        if (options && options->Show_Firing_Points && shown) {
            // One line per firing point is drawn, starting at y = 120 and 10 pixels apart. The
            // stored range is divided by 10, so 450 shows as 45.
            for (uint16_t i = 1; i <= shown->Get_Firing_Point_Count(); ++i) {
                TD3DVector p;
                uint16_t from = 0, to = 0;
                shown->Get_Firing_Point(i, p, from, to);
                text(6, Red, 5, 120 + 10 * (i - 1),
                     platform::Int_To_Str(i) + ": " + platform::Float_To_Str(p.x) + ", " + platform::Float_To_Str(p.y) +
                         ", " + platform::Float_To_Str(p.z) + "   (" + platform::Float_To_Str(from / 10.0) + " - " +
                         platform::Float_To_Str(to / 10.0) + ")");
            }
        }
    }
    // The newest message, the last in the list, is drawn lowest at base - 82, with each older one
    // 12 pixels higher. With three messages the oldest sits at base - 106.
    for (size_t i = f_message_lines.size(), row = 0; i-- > 0; ++row)
        text(6, f_message_colours[i], 5, base - 82 - 12 * int32_t(row), f_message_lines[i]);
    if (!f_center_message.empty()) {
        Set_Font_Type(canvas, 13);
        // The centre message is centred horizontally, with its middle a third of the way down the
        // screen.
        text(13, f_center_colour, w / 2 - Text_Width(canvas, f_center_message) / 2,
             h / 3 - Text_Height(canvas, f_center_message) / 2, f_center_message);
    }
}

// Clicks are ignored unless a game runs, the user has not paused and the camera has a target. The
// fighter panel is checked first, then the overlay's weapon strip, speed bar and item strip, and
// only then space.
void TDC_Main::On_MouseDown(TMouse_Button button, TShift_State, int32_t x, int32_t y) {
    TDisplay_Object* display = Widget_Display();
    if (!f_game_running || f_user_paused || !display || display->Camera_Target_ID < 1) return;
    TShip* camera_ship = Camera_Ship();
    const int32_t ox = display->Overlay_X(), oy = display->Overlay_Y();
    const THUD_Settings none{};
    // Without HUD settings every HUD offset comes from value-initialised settings.
    const THUD_Settings& hud = HUD_Settings ? *HUD_Settings : none;

    if (display->Fighter_Panel_Shown) {
        const int64_t fx = int64_t(hud.Fighter_Control_X) + ox, fy = int64_t(hud.Fighter_Control_Y) + oy;
        // Any click inside the panel is consumed, even one between rows. Rows are 15 pixels tall
        // from fy + 6, and a shared border pixel goes to the later row, so y = fy + 21 hits row 1.
        if (Inside(x, y, fx, fy, fx + 152, fy + 86)) {
            int32_t hit = -1;
            for (int32_t r = 0; r <= 4; ++r)
                if (Inside(x, y, fx + 6, fy + 6 + 15 * r, fx + 6 + 137, fy + 6 + 15 * r + 15)) hit = r;
            if (hit >= 0) {
                Fighter_Panel_Click(hit);
                Play_UI_Sound("Button Click");
            }
            return;
        }
    }
    if (Inside(x, y, ox, oy, int64_t(ox) + display->Overlay_Width(), int64_t(oy) + display->Overlay_Height())) {
        if (Inside(x, y, ox + 318, oy + 61, ox + 449, oy + 90)) {
            // Banks are 34 pixels wide. For example, a click 70 pixels in gives 70 / 34 + 1 = bank
            // 3.
            const int32_t bank = (x - (ox + 318)) / 34 + 1;
            if (bank >= 1 && bank <= 4) Fire_Weapon_Bank(bank);
            return;
        }
        const int64_t sx = int64_t(hud.Speed_Bar_X) + ox + 4, sy = int64_t(hud.Speed_Bar_Y) + oy + 5;
        if (Inside(x, y, sx, sy, sx + 143, sy + 13)) {
            // The speed is proportional to the click's position along the 143-pixel bar. A click
            // 71 pixels in asks for about 0.4965 of Max_Speed.
            if (camera_ship) camera_ship->Set_Wanted_Speed(double(x - sx) / 143.0 * camera_ship->Max_Speed);
            return;
        }
        const int64_t cx = int64_t(hud.Comps_For_Use_Start_X) + ox, cy = int64_t(hud.Comps_For_Use_Start_Y) + oy;
        if (Inside(x, y, cx, cy, cx + 408, cy + 39)) {
            // Slots are 41 pixels apart. A click 100 pixels in gives 100 / 41 + 1 = slot 3.
            const int64_t item = (x - cx) / 41 + 1;
            if (item >= 1 && item <= 10) Use_Item_Button(int32_t(item));
        }
        // Any other click inside the overlay is consumed without effect.
        return;
    }
    if (button == TMouse_Button::mbLeft) {
        TShip* player = Find_Player_Ship();
        // A carried component is dropped at the player's stern, not at the camera ship's.
        if (player && DisplayInv_Comp_In_Hand()) {
            if (TShip_Component* component = DisplayInv_Take_Comp_From_Hand()) {
                TD3DVector stern;
                player->Get_Stern_Point(stern);
                DisplayInv_Put_Down_In_Space(*component, player, stern, Pod_Light_Blue, Object_Device(), f_owner);
            }
        } else if (camera_ship) {
            double px = 0, py = 0, pz = 0, wx = 0, wy = 0;
            camera_ship->Get_Position(px, py, pz);
            // The heading points toward the clicked world point taken at the ship's own depth, and
            // nothing changes when that point cannot be found.
            if (display->Mouse_World_Pos_At(wx, wy, pz))
                camera_ship->Set_Wanted_Heading(TDisplay_Services::Angle_Between(px, py, wx, wy));
        }
    } else if (button == TMouse_Button::mbRight && camera_ship) {
        const Object_ID id = display->Object_Under_Mouse(camera_ship->ID);
        const TSpace_Object* object = id && Space_Object_List ? Space_Object_List->Find_By_ID(id) : nullptr;
        if (!object || object == camera_ship) return;
        switch (object->Get_Class_ID()) {
            case Space_Object_Class::Planet:
            case Space_Object_Class::Asteroid:
            case Space_Object_Class::Ship:
            case Space_Object_Class::Cargo:
            case Space_Object_Class::Warp_Point:
            case Space_Object_Class::Star:
                // Right-clicking the current target clears it, and right-clicks on other object
                // classes are ignored.
                camera_ship->Set_Target(camera_ship->Get_Target_ID() == id ? 0 : id);
                break;
            default: break;
        }
    }
}
