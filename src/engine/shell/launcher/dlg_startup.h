#pragma once
// The launcher: a borderless picture with "Play", "Setup", "Website", "Uninstall" and "Quit" and
// the version line. Its result code tells the program entry what to do (1 Play, 2 Setup, 3
// Website, 5 Quit, 0 closed otherwise). On creation it makes sure that the machine options hold a
// display driver, a video mode and a 3D device.

#include <cstdint>
#include <memory>

#include "engine/shell/launcher/launcher_window.h"

namespace engine::device {
class TWDirectX;
}

namespace engine::shell {

class TDlg_Startup final : public TLauncher_Window {
public:
    static constexpr const char* Website_Address = "https://www.example.com/kestrune/";
    static constexpr const char* Version_Text = "Version: 1.15";
    static constexpr TRect Paint_Box{30, 198, 30 + 237, 198 + 230};

    // FormCreate: loads the pictures (one that cannot be had is named in an error list and left
    // out) and chooses the first-start display defaults.
    explicit TDlg_Startup(engine::device::TWDirectX& directx);
    ~TDlg_Startup() override;

    int32_t Result_Code = 0;
    int32_t Button_Width = 196;
    int32_t Button_Height = 39;
    int32_t Button_State(int32_t i) const { return buttons_.State(i); }

    void Paint() override;
    // The form's mouse: over the paint box it goes to the paint box, which keeps it from a press
    // until the release.
    void Mouse_Move(platform::forms::TShift_State shift, int32_t x, int32_t y) override;
    void Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                    int32_t y) override;
    void Mouse_Up(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                  int32_t y) override;

    // In paint-box coordinates.
    void pnt_buttonsMouseMove(int32_t x, int32_t y);
    void pnt_buttonsMouseDown(int32_t x, int32_t y);
    void pnt_buttonsMouseUp(int32_t x, int32_t y);
    void FormMouseMove();
    void Button_Action(int32_t i) override;
    void First_Run_Display_Defaults();

private:
    engine::device::TWDirectX& directx_;
    std::unique_ptr<engine::device::TWDirectDrawBasicSurface> img_background_, img_buttons_;
    bool captured_ = false;
};

}  // namespace engine::shell
