#pragma once
// The display on SDL2 and OpenGL 2.1: one window, one context, a framebuffer object of the game's
// size (colour and depth) as the back buffer shared by 3D and 2D, shown letter-boxed at flip.
// Before the device starts, the same window shows the launcher's forms.

#include <memory>
#include <string>

#include "platform/video/video_system.h"
#include "platform/video/window_host.h"

namespace platform::video {

class TGL_Video_System final : public TVideo_System, public TWindow_Host {
public:
    // Title: the window's caption.
    explicit TGL_Video_System(std::string title);
    ~TGL_Video_System() override;

    std::vector<TDriver_Info> Enumerate_Drivers() override;
    bool Open_Driver(size_t index) override;
    void Close_Driver() override;
    bool Is_Open() const override;
    bool Has_3D() const override;
    TVideo_Mode_Info Desktop_Mode() override;
    bool Can_Render_Windowed() override;
    std::vector<TVideo_Mode_Info> Enumerate_Modes() override;
    std::vector<TD3D_Device_Info> Enumerate_Devices() override;
    std::vector<TDepth_Format> Enumerate_Depth_Formats(size_t device) override;

    TD3DResult Set_Cooperative_Level(bool exclusive) override;
    void Set_Normal_Cooperative_Level() override;
    TD3DResult Set_Display_Mode(const TVideo_Mode_Info& mode) override;
    void Restore_Display_Mode() override;
    TD3DResult Create_Primary(uint32_t width, uint32_t height) override;
    void Release_Primary() override;
    TD3DResult Create_Render_Target(uint32_t width, uint32_t height) override;
    void Release_Render_Target() override;
    TD3DResult Create_Depth_Buffer(const TDepth_Format& format) override;
    TD3DResult Attach_Depth_Buffer() override;
    void Release_Depth_Buffer() override;
    TD3DResult Create_Device(size_t device) override;
    void Release_Device() override;

    TD3DDevice* Device() override;
    TDD_Surface* Back_Surface() override;
    TTexture_Uploader* Uploader() override;
    TD3DResult Clear(const TRect& rect, uint32_t color, bool depth) override;
    TD3DResult Flip() override;
    void Set_Gamma_Ramp(const TGamma_Ramp& ramp) override;
    TGamma_Ramp Gamma_Ramp() const override;
    bool Read_Back_Buffer(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height) override;
    bool Cursor_Position(int32_t& x, int32_t& y) override;
    void Track_Cursor(int32_t window_x, int32_t window_y) override;
    void Client_Size(uint32_t& width, uint32_t& height) override;
    std::string Error_Text(TD3DResult code) const override;

    bool Show_Picture(TMemory_Surface& picture) override;
    void Size_Game_Window(uint32_t width, uint32_t height) override;
    void Set_Window_Size(uint32_t width, uint32_t height) override;
    void Set_Caption(const std::string& caption) override;
    void Show_System_Cursor(bool show) override;

    // The SDL window (for the main window's event handling); null before the first start.
    void* Window() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace platform::video
