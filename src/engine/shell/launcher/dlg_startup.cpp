/*
 * Runs the launcher window: five buttons laid out in paint-box coordinates are drawn over a
 * background picture. Mouse events are translated into that box before they reach the button set.
 * A press inside the box captures the mouse until the release, which triggers the button under it.
 * Button_Action records the button number in Result_Code and closes for Play, Setup and Quit. The
 * constructor also fills unset display choices in the machine options from the DirectX enumeration
 * and saves them.
 */
#include "engine/shell/launcher/dlg_startup.h"

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/shell_open.h"
#include "platform/sys/text.h"

namespace engine::shell {

namespace {

// Index 0 is empty so button numbers 1..5 index directly.
const char* const Captions[] = {"", "Play", "Setup", "Website", "Uninstall", "Quit"};

std::vector<TRect> Startup_Button_Rects() {
    // Centres the 196-wide buttons in the 237-wide box, so x0 is 20; the buttons sit at y 0, 42,
    // 84, 126 and 168, each 39 high.
    const int32_t x0 = (TDlg_Startup::Paint_Box.Width() - 196) / 2;
    std::vector<TRect> rects;
    for (int32_t i = 1; i <= 5; ++i) rects.push_back({x0, (i - 1) * 42, x0 + 196, (i - 1) * 42 + 39});
    return rects;
}

bool In_Paint_Box(int32_t x, int32_t y) {
    const TRect& b = TDlg_Startup::Paint_Box;
    // The right and bottom edges count as outside.
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

}  // namespace

TDlg_Startup::TDlg_Startup(engine::device::TWDirectX& directx)
    : TLauncher_Window(Startup_Button_Rects()), directx_(directx) {
    Set_Client_Size(295, 498);
    img_background_ = Load_Launcher_Picture(Path_Settings->Get_Dlg_Startup_Bmp());
    img_buttons_ = Load_Launcher_Picture(Path_Settings->Get_ButtonsMetalLong_Bmp());
    Report_Missing_Files();
    // Reads the DirectX wrapper's enumerations, so it runs after directx_ is set.
    First_Run_Display_Defaults();
}

TDlg_Startup::~TDlg_Startup() = default;

void TDlg_Startup::Paint() {
    TForm_Canvas canvas(Picture());
    // Black goes down first, so any area the background picture does not cover (the copy is
    // clipped to its size) stays black.
    canvas.Fill({0, 0, int32_t(Client_Width()), int32_t(Client_Height())}, 0);
    canvas.Copy_Rect(0, 0, *img_background_, {0, 0, int32_t(Client_Width()), int32_t(Client_Height())});
    const int32_t left = Paint_Box.left, top = Paint_Box.top;
    for (int32_t i = 1; i <= buttons_.Count(); ++i) {
        TRect r = buttons_.Rect(i);
        // Shifts by the box origin; button 1 is drawn at {50, 198, 246, 237}.
        r = {r.left + left, r.top + top, r.right + left, r.bottom + top};
        canvas.Draw_Button(r, *img_buttons_, 0, buttons_.State(i), Captions[i]);
    }
    canvas.Set_Font_Type(6);
    canvas.Set_Font_Color(TDisplay_Object::Color_White());
    // The version text is centred in the box, with its bottom 10 pixels above the box bottom.
    const int32_t x = left + Paint_Box.Width() / 2 - canvas.Text_Width(Version_Text) / 2;
    const int32_t y = top + Paint_Box.Height() - canvas.Text_Height(Version_Text) - 10;
    canvas.Text_Out(x, y, Version_Text);
}

void TDlg_Startup::Mouse_Move(platform::forms::TShift_State, int32_t x, int32_t y) {
    // While captured, moves go to the buttons even outside the box, with coordinates that may be
    // negative or past its size.
    if (captured_ || In_Paint_Box(x, y))
        pnt_buttonsMouseMove(x - Paint_Box.left, y - Paint_Box.top);
    else
        FormMouseMove();
}

void TDlg_Startup::Mouse_Down(platform::forms::TMouse_Button, platform::forms::TShift_State, int32_t x, int32_t y) {
    // The background picture does nothing with a press.
    if (!In_Paint_Box(x, y)) return;
    captured_ = true;
    pnt_buttonsMouseDown(x - Paint_Box.left, y - Paint_Box.top);
}

void TDlg_Startup::Mouse_Up(platform::forms::TMouse_Button, platform::forms::TShift_State, int32_t x, int32_t y) {
    // A release without a press inside the box is ignored.
    if (!captured_) return;
    captured_ = false;
    pnt_buttonsMouseUp(x - Paint_Box.left, y - Paint_Box.top);
}

void TDlg_Startup::pnt_buttonsMouseMove(int32_t x, int32_t y) {
    buttons_.Mouse_Move(x, y);
    Invalidate();
}

void TDlg_Startup::pnt_buttonsMouseDown(int32_t x, int32_t y) {
    buttons_.Mouse_Down(x, y);
    Invalidate();
}

void TDlg_Startup::pnt_buttonsMouseUp(int32_t x, int32_t y) {
    // Mouse_Up returns 0 when no button takes the release, and then nothing is done.
    if (const int32_t i = buttons_.Mouse_Up(x, y)) Button_Action(i);
    Invalidate();
}

void TDlg_Startup::FormMouseMove() {
    // Shown at the paint box's next repaint.
    buttons_.All_Normal();
}

void TDlg_Startup::Button_Action(int32_t i) {
    // Set for every button, including 3 and 4, which leave the window open.
    Result_Code = i;
    switch (i) {
        case 3:
            // When the shell cannot open the address, the address is shown in a message box
            // instead.
            if (!platform::Shell_Open(Website_Address))
                platform::Dialog_Service().Show_Message_Box("Website", std::string("Visit ") + Website_Address);
            break;
        case 4:
            // There is no uninstaller: the launcher stays open.
            platform::Dialog_Service().Show_Message_Box(
                "Uninstall", "Uninstalling is not available: delete the program folder to remove the game.");
            break;
        default: Close(); break;
    }
}

void TDlg_Startup::First_Run_Display_Defaults() {
    TMachine_Options& options = *Machine_Options;
    options.Load();
    // Fills in only when one of the three indices is -1; otherwise the stored choices are kept.
    if (options.Display_Driver_Index != -1 && options.Video_Mode_Index != -1 && options.Device_3D_Index != -1)
        return;
    int32_t wanted_mode = -1;
    // No break, so the last mode whose lower-cased text matches wins.
    for (int32_t i = 0; i < directx_.VideoModeCount(); ++i)
        if (platform::Lower_Case(directx_.VideoModeText(i)) == "1024 x 768 x 32") wanted_mode = i;
    // An empty list leaves its choice as it was.
    if (directx_.SelectedDriver() >= 0) {
        options.Display_Driver_Text = directx_.DriverText(directx_.SelectedDriver());
        options.Display_Driver_Index = directx_.SelectedDriver();
    }
    // Falls back to the device's selected mode when nothing matched; -1 leaves the stored mode as
    // it was.
    const int32_t mode = wanted_mode >= 0 ? wanted_mode : directx_.SelectedVideoMode();
    if (mode >= 0) {
        options.Video_Mode_Text = directx_.VideoModeText(mode);
        options.Video_Mode_Index = mode;
    }
    // The last 3D device in the list is taken.
    if (const int32_t count = directx_.D3DDeviceCount(); count > 0) {
        options.Device_3D_Text = directx_.GetD3DDeviceInfoAt(count - 1)->name;
        options.Device_3D_Index = count - 1;
    }
    // Saved even when a choice could not be filled.
    options.Save();
}

}  // namespace engine::shell
