/*
 * Runs the full-screen title menu: an intro played once per run, the six main buttons and the
 * credits screen. The constructor starts the title music, then either starts intro phase 1 with a
 * black screen and hidden cursor or shows the buttons at once. On_Timer drives each intro phase
 * for Intro_Phase_Ms with gamma fades, then fades the menu in; a click or key ends the intro
 * early. A main button sets Result to its number and closes the menu, except Credits, which opens
 * the credits screen over it until Close or Esc.
 */
#include "interface/dialogs/menus/start_menu.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "interface/dialogs/menus/slot_games.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"

namespace {

// Caption i - 1 belongs to button i, so Resume Game is button 2 and Credits is button 5.
constexpr const char* Main_Button_Captions[] = {"New Game", "Resume Game", "Load Game", "High Scores", "Credits", "Quit"};
constexpr const char* Main_Button_Name = "Main Control Button ";
constexpr const char* Credits_Close_Name = "Credits Close Button ";
constexpr int32_t Resume_Game_Button = 2, Credits_Menu_Button = 5;

}  // namespace

// Static, so only the first start menu of the run plays the intro.
bool TDC_Dlg_StartMenu::Intro_Shown = false;

TDC_Dlg_StartMenu::TDC_Dlg_StartMenu(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 0, 0, false) {
    const TCampaign* campaign = Current_Campaign();
    const std::string music =
        campaign && !campaign->Title_Music_File.empty() ? campaign->Title_Music_File : TPath_Settings::Title_Music;
    if (Sound_System) Sound_System->Queue_Play_Music(music);

    f_dds_Intro = Load_Picture(Setting_Path(&TPath_Settings::Get_MM_Bmp), "f_dds_Intro");
    f_dds_Intro2 = Load_Picture(Setting_Path(&TPath_Settings::Get_Shrapnel_Bmp), "f_dds_Intro2");
    f_dds_Background = Load_Picture(Setting_Path(&TPath_Settings::Get_IntroWin_Bmp), "f_dds_Background");
    f_dds_Dlg_Buttons = Load_Picture(Setting_Path(&TPath_Settings::Get_Dlg_Buttons_Bmp), "f_dds_Dlg_Buttons");
    // Without a device there is no gamma control, and then each Gamma_ wrapper below does nothing.
    if (f_directx) Gamma_Control = std::make_unique<TVideo_Gamma_Control>(f_directx->Video());

    auto click = [this](const std::string& name) { Button_Click(name); };
    for (size_t i = 0; i < Main_Buttons.size(); ++i) Main_Buttons[i] = Make_Text_Button(2, Main_Button_Captions[i], click);
    Credits_Close_Button = Make_Text_Button(2, "Close", [this](const std::string& name) { Credits_Close_Click(name); });
    Credits_Close_Button->Set_Visible(false);

    // On_Timer measures its first step from this tick.
    Last_Tick = platform::Tick_Count_Ms();
    if (!Intro_Shown) {
        // During the intro the buttons are hidden and disabled, so no click reaches them.
        Set_Buttons_Shown(false);
        Intro_Phase_1 = true;
        Intro_Shown = true;
        Set_Cursor_Shown(false);
        Gamma_Black();
        Last_Tick = platform::Tick_Count_Ms();
    } else {
        Set_Buttons_Shown(true);
    }
}

TDC_Dlg_StartMenu::~TDC_Dlg_StartMenu() = default;

int32_t TDC_Dlg_StartMenu::Get_Width() {
    int32_t w = 0, h = 0;
    Dialog_Screen_Size(w, h);
    return w;
}

int32_t TDC_Dlg_StartMenu::Get_Height() {
    int32_t w = 0, h = 0;
    Dialog_Screen_Size(w, h);
    return h;
}

void TDC_Dlg_StartMenu::Set_Cursor_Shown(bool shown) {
    if (TDisplay_Object* display = Widget_Display()) display->Cursor_Shown = shown;
}

void TDC_Dlg_StartMenu::Set_Buttons_Shown(bool shown) {
    for (const auto& button : Main_Buttons) {
        button->Set_Visible(shown);
        button->f_enabled = shown;
    }
    // Resume Game is usable only while the last saved slot still holds a game.
    if (shown) Main_Button(Resume_Game_Button).f_enabled = Last_Saved_Game_Slot() != 0;
}

void TDC_Dlg_StartMenu::Reposition_Controls() {
    const int32_t x = Get_Width() / 2 - 98;
    // The button column is centred, with its picture centred three quarters of the way down the
    // screen; the buttons start 24 pixels into it and sit 43 apart.
    const int32_t top = (Get_Height() / 4) * 3 - Buttons_Picture_Height / 2;
    for (int32_t i = 1; i <= 6; ++i)
        Main_Button(i).Set_Position(Main_Button_Name + platform::Int_To_Str(i), f_left + x, f_top + top + 24 + (i - 1) * 43);
    Credits_Close_Button->Set_Position(Credits_Close_Name, f_left + Get_Width() - 216, f_top + Get_Height() - 59);
}

void TDC_Dlg_StartMenu::Draw_2D() {
    const int32_t w = Get_Width(), h = Get_Height();
    // The credits screen takes precedence over the intro and the menu.
    if (Credits) {
        Credits->Draw(Canvas(), w, h);
    } else if (Intro_Phase_1) {
        f_dds_Intro2.Draw(f_left + (w - f_dds_Intro2.Width()) / 2, f_top + (h - f_dds_Intro2.Height()) / 2);
    } else if (Intro_Phase_2) {
        f_dds_Intro.Draw(f_left + (w - f_dds_Intro.Width()) / 2, f_top + (h - f_dds_Intro.Height()) / 2);
    } else {
        // Called on each menu frame, so the buttons reappear as soon as the intro ends and Resume
        // Game follows the saved slot.
        Set_Buttons_Shown(true);
        f_dds_Background.Stretch(f_left, f_top, f_left + w, f_top + h);
        f_dds_Dlg_Buttons.Draw(f_left + w / 2 - Buttons_Picture_Width / 2, f_top + (h / 4) * 3 - Buttons_Picture_Height / 2);
    }
}

void TDC_Dlg_StartMenu::On_MouseUp(TMouse_Button, TShift_State, int32_t, int32_t, bool) {
    // Any mouse release during the intro skips it.
    if (Intro_Running()) End_Intro();
}

bool TDC_Dlg_StartMenu::On_KeyDown(uint16_t& key, TShift_State) {
    if (Intro_Running()) End_Intro();
    // Other keys pass on; only Esc with the credits open is consumed.
    if (!Credits || key != Key_Escape) return false;
    Close_Credits();
    return true;
}

void TDC_Dlg_StartMenu::Intro_Fade(int32_t elapsed) {
    // Fades in over the first Fade_Ms of a phase, fades out over its last Fade_Ms, and holds
    // normal gamma in between.
    if (elapsed < Fade_Ms + 1)
        Gamma_Fade_In(elapsed);
    else if (elapsed >= Intro_Phase_Ms - Fade_Ms)
        Gamma_Fade_Out(elapsed - (Intro_Phase_Ms - Fade_Ms));
    else
        Gamma_Normal();
}

void TDC_Dlg_StartMenu::On_Timer() {
    const uint64_t now = platform::Tick_Count_Ms();
    // A clock that went back counts as no time; a long stall as one minute.
    const auto dt = static_cast<int32_t>(now > Last_Tick ? std::min<uint64_t>(now - Last_Tick, 60000) : 0);
    Last_Tick = now;
    if (Intro_Phase_1) {
        Intro_Elapsed += dt;
        // Phase 1 adds dt before fading and phase 2 after, so phase 2's first tick fades at 0
        // elapsed.
        Intro_Fade(Intro_Elapsed);
        if (Intro_Elapsed >= Intro_Phase_Ms) {
            Intro_Phase_1 = false;
            Intro_Phase_2 = true;
            // Phase 2 starts from black, as phase 1 does.
            Gamma_Black();
            Intro_Elapsed = 0;
        }
    } else if (Intro_Phase_2) {
        Intro_Fade(Intro_Elapsed);
        Intro_Elapsed += dt;
        if (Intro_Elapsed >= Intro_Phase_Ms) {
            End_Intro();
            Intro_Elapsed = 0;
        }
    } else if (Credits) {
        // While the credits are open, the menu fade does not advance.
        Credits->Advance(dt);
    } else if (Menu_Fading) {
        Menu_Fade_Elapsed += dt;
        // The fade ends on the first tick past Fade_Ms, which sets normal gamma.
        if (Menu_Fade_Elapsed > Fade_Ms) {
            Gamma_Normal();
            Menu_Fading = false;
        } else {
            Gamma_Fade_In(Menu_Fade_Elapsed);
        }
    }
}

void TDC_Dlg_StartMenu::End_Intro() {
    // Input can call this mid-phase; the menu fade-in then starts from 0.
    Intro_Phase_1 = Intro_Phase_2 = false;
    Menu_Fade_Elapsed = 0;
    Menu_Fading = true;
    Set_Cursor_Shown(true);
}

void TDC_Dlg_StartMenu::Button_Click(const std::string& name) {
    const int32_t n = Name_Number(name, Main_Button_Name);
    // Only the names "Main Control Button 1" to "Main Control Button 6" count.
    if (n < 1 || n > 6) return;
    // Result is set even for Credits, which keeps the menu open.
    Result = n;
    if (n == Credits_Menu_Button)
        Open_Credits();
    else
        Set_Kill_Object(true);
    // Normal gamma is set at once, whatever fade was running.
    Gamma_Normal();
}

void TDC_Dlg_StartMenu::Open_Credits() {
    Credits = std::make_unique<TCredits_Screen>();
    // The main buttons are hidden and disabled while the credits are shown.
    Set_Buttons_Shown(false);
    Credits_Close_Button->Set_Visible(true);
}

void TDC_Dlg_StartMenu::Close_Credits() {
    Credits.reset();
    Credits_Close_Button->Set_Visible(false);
    Set_Buttons_Shown(true);
}

void TDC_Dlg_StartMenu::Credits_Close_Click(const std::string&) { Close_Credits(); }

void TDC_Dlg_StartMenu::Gamma_Black() {
    if (Gamma_Control) ::Gamma_Black(*Gamma_Control);
}

void TDC_Dlg_StartMenu::Gamma_Normal() {
    if (Gamma_Control) ::Gamma_Normal(*Gamma_Control);
}

// With no gamma control this reports true.
bool TDC_Dlg_StartMenu::Gamma_Fade_In(int32_t t) { return !Gamma_Control || ::Gamma_Fade_In(*Gamma_Control, t); }

void TDC_Dlg_StartMenu::Gamma_Fade_Out(int32_t t) {
    if (Gamma_Control) ::Gamma_Fade_Out(*Gamma_Control, t);
}
