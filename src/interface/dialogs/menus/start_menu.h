#pragma once
// TDC_Dlg_StartMenu: the title screen. The first time in a run it plays an intro of two
// full-screen pictures, each fading in over 1 s, staying 2 s and fading out over 1 s (a click or a
// key skips both), then fades the menu in over 1 s. The menu shows six buttons on a panel: "New
// Game", "Resume Game", "Load Game", "High Scores", "Credits" and "Quit". Every button but
// "Credits" closes the menu with its number as the result; "Credits" shows the credits screen in
// the menu's place until "Close".

#include <array>
#include <cstdint>
#include <memory>

#include "interface/dialogs/game_dialog.h"
#include "interface/dialogs/menus/credits_screen.h"
#include "interface/dialogs/menus/gamma_fades.h"

class TDC_Dlg_StartMenu : public TGame_Dialog {
public:
    static constexpr int32_t Intro_Phase_Ms = 4000, Fade_Ms = 1000;
    // The intro plays once per run: set by the first menu made.
    static bool Intro_Shown;

    TDC_Dlg_StartMenu(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_StartMenu() override;

    // The screen's size.
    int32_t Get_Width() override;
    int32_t Get_Height() override;
    void On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) override;
    // Ends the intro; Escape closes the credits (handled), nothing else is handled.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void On_Timer() override;

    void Button_Click(const std::string& name);
    void Credits_Close_Click(const std::string& name);
    // Shows or hides the six buttons; shown, "Resume Game" takes clicks only while the last saved
    // slot holds a game.
    void Set_Buttons_Shown(bool shown);
    void End_Intro();
    // The fades, on the gamma control when there is one.
    void Gamma_Black();
    void Gamma_Normal();
    bool Gamma_Fade_In(int32_t t);
    void Gamma_Fade_Out(int32_t t);

    bool Intro_Running() const { return Intro_Phase_1 || Intro_Phase_2; }
    TDC_Text_Button& Main_Button(int32_t n) const { return *Main_Buttons[static_cast<size_t>(n - 1)]; }

    TDialog_Picture f_dds_Intro;       // "MM.bmp", the second intro picture
    TDialog_Picture f_dds_Intro2;      // "Shrapnel.bmp", the first
    TDialog_Picture f_dds_Background;  // "IntroWin.bmp"
    TDialog_Picture f_dds_Dlg_Buttons;  // "Dlg_Buttons.bmp"
    // Its size: the buttons keep their places on it when the picture cannot be had.
    static constexpr int32_t Buttons_Picture_Width = 240, Buttons_Picture_Height = 300;
    std::unique_ptr<TCredits_Screen> Credits;  // while the credits are open
    std::array<std::unique_ptr<TDC_Text_Button>, 6> Main_Buttons;  // button n at n - 1
    std::unique_ptr<TDC_Text_Button> Credits_Close_Button;
    int32_t Result = 0;
    bool Intro_Phase_1 = false, Intro_Phase_2 = false;
    int32_t Intro_Elapsed = 0;
    int32_t Menu_Fade_Elapsed = 0;
    uint64_t Last_Tick = 0;
    // None without a display; tests put their own.
    std::unique_ptr<TGamma_Control> Gamma_Control;
    bool Menu_Fading = false;

private:
    void Open_Credits();
    void Close_Credits();
    void Set_Cursor_Shown(bool shown);
    // The three-way fade of an intro picture at Elapsed ms.
    void Intro_Fade(int32_t elapsed);
};
