#pragma once
// What the device component asks of the display: the lists to choose from, the steps of a start
// (each undone by its release), the back buffer, clearing, presenting and capturing. The GL system
// does it with SDL and OpenGL; tests use a fake that can refuse any step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/d3d_device.h"
#include "platform/video/surface.h"

namespace platform::video {

class TMemory_Surface;
class TTexture_Uploader;

struct TDriver_Info {
    std::string name, description;
    bool primary = true;  // the primary display driver has no identifier of its own
};

struct TVideo_Mode_Info {
    bool is_windowed = false;
    uint32_t width = 0, height = 0, bits = 0;
    friend bool operator==(const TVideo_Mode_Info&, const TVideo_Mode_Info&) = default;
};

struct TD3D_Device_Info {
    std::string name, description;
    bool is_hardware = true;
    bool can_alpha_test = true;       // alpha compare greater-or-equal
    bool needs_power_of_two = false;  // texture sizes
    bool needs_square = false;
};

struct TDepth_Format {
    uint32_t depth_bits = 0, stencil_bits = 0;
    friend bool operator==(const TDepth_Format&, const TDepth_Format&) = default;
};

// 256 entries per channel, 0..65535, as display gamma ramps are.
struct TGamma_Ramp {
    uint16_t red[256], green[256], blue[256];
    static TGamma_Ramp Identity();
    bool Is_Identity() const;
};

class TVideo_System {
public:
    virtual ~TVideo_System() = default;

    // Enumeration. Open_Driver makes the display objects for a driver (false when it cannot);
    // Has_3D says whether 3D devices can be made on it.
    virtual std::vector<TDriver_Info> Enumerate_Drivers() = 0;
    virtual bool Open_Driver(size_t index) = 0;
    virtual void Close_Driver() = 0;
    virtual bool Is_Open() const = 0;
    virtual bool Has_3D() const = 0;
    virtual TVideo_Mode_Info Desktop_Mode() = 0;
    virtual bool Can_Render_Windowed() = 0;
    virtual std::vector<TVideo_Mode_Info> Enumerate_Modes() = 0;
    virtual std::vector<TD3D_Device_Info> Enumerate_Devices() = 0;
    virtual std::vector<TDepth_Format> Enumerate_Depth_Formats(size_t device) = 0;

    // The steps of a start, in order; each returns 0 or a failure code.
    virtual TD3DResult Set_Cooperative_Level(bool exclusive) = 0;  // the window is made here
    virtual void Set_Normal_Cooperative_Level() = 0;
    virtual TD3DResult Set_Display_Mode(const TVideo_Mode_Info& mode) = 0;
    virtual void Restore_Display_Mode() = 0;
    virtual TD3DResult Create_Primary(uint32_t width, uint32_t height) = 0;  // the presenting context
    virtual void Release_Primary() = 0;
    virtual TD3DResult Create_Render_Target(uint32_t width, uint32_t height) = 0;
    virtual void Release_Render_Target() = 0;
    virtual TD3DResult Create_Depth_Buffer(const TDepth_Format& format) = 0;
    virtual TD3DResult Attach_Depth_Buffer() = 0;
    virtual void Release_Depth_Buffer() = 0;
    virtual TD3DResult Create_Device(size_t device) = 0;
    virtual void Release_Device() = 0;

    // While started.
    virtual TD3DDevice* Device() = 0;
    virtual TDD_Surface* Back_Surface() = 0;
    virtual TTexture_Uploader* Uploader() = 0;
    virtual TD3DResult Clear(const TRect& rect, uint32_t color, bool depth) = 0;
    virtual TD3DResult Flip() = 0;
    virtual void Set_Gamma_Ramp(const TGamma_Ramp& ramp) = 0;
    virtual TGamma_Ramp Gamma_Ramp() const = 0;
    // The back buffer as 0xFFRRGGBB pixels, top row first.
    virtual bool Read_Back_Buffer(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height) = 0;
    // The client area of the window (the letter-boxed picture's frame).
    virtual void Client_Size(uint32_t& width, uint32_t& height) = 0;
    // The mouse pointer in back-buffer pixels (through the letter-boxing); false without a window.
    virtual bool Cursor_Position(int32_t& x, int32_t& y) { return false; }
    // Where the window's messages last saw the mouse, in window pixels: from then on the pointer
    // Cursor_Position reports (scripted input moves it too).
    virtual void Track_Cursor(int32_t window_x, int32_t window_y) {}

    // A short text for a failure code.
    virtual std::string Error_Text(TD3DResult code) const = 0;
};

// Writes 0xFFRRGGBB pixels, top row first, as a 24-bit BMP file; false on any write failure.
bool Write_BMP_File(const std::string& path, const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height);

// Writes the back buffer of Video to Path as a BMP file; false when there is none or on a write failure.
bool Capture_Back_Buffer(TVideo_System& video, const std::string& path);

}  // namespace platform::video
