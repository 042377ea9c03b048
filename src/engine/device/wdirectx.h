#pragma once
// The device component: it owns the display (through the video system), its back buffer and 3D
// device, the list of every image and texture surface, and a log of its own. It starts in stages
// and stops by undoing exactly the stages it reached.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/basic_surface.h"
#include "engine/device/device_component.h"
#include "engine/device/device_types.h"
#include "platform/video/video_system.h"

namespace engine::device {

class TWDirectX {
public:
    using TVideo_Mode_Info = platform::video::TVideo_Mode_Info;
    using TD3D_Device_Info = platform::video::TD3D_Device_Info;
    using TDriver_Info = platform::video::TDriver_Info;
    using TDepth_Format = platform::video::TDepth_Format;

    // Video: the display to drive (not owned). Owner: the components' owner; a second device
    // component for one owner is refused (Refused() is then true and it does nothing).
    TWDirectX(TComponent_Owner* owner, platform::video::TVideo_System& video);
    ~TWDirectX();
    TWDirectX(const TWDirectX&) = delete;
    TWDirectX& operator=(const TWDirectX&) = delete;
    bool Refused() const { return refused_; }

    // Settings.
    bool DisableDirectDraw = false;
    bool DisableDirect3D = true;
    bool DisableDirectSound = true;
    bool DisableDirectInput = true;
    bool ExceptionIgnore = false;
    std::string LogFile = "Log.log";
    TdxLogging LogType = TdxLogging::dxlogNone;
    std::string PathImages = "images\\", AltImagePath = "images\\";
    std::string Path3DxFiles = "xfiles\\", AltPath3DxFiles = "xfiles\\";
    std::string PathWaves = "waves\\";
    TdxCoopLevel dxCoopLevel = TdxCoopLevel::dxclAuto;
    TdxVideoMode dxVideoMode = TdxVideoMode::dxvmAuto;
    uint32_t ColorKey_Value = 0;
    float vpMinZ = 0.0f, vpMaxZ = 1.0f;
    bool UseZBuffer = false;
    bool AlwaysStopOnDeActivating = true;
    bool AutoStart = false;
    // The folder the log file lives in (the program folder unless set), ending in '/'.
    std::string Program_Folder;
    // The size of the back buffer in a window.
    uint32_t Game_Width = 1024, Game_Height = 768;

    int32_t Backsurfaces() const { return backsurfaces_; }
    void SetBacksurfaces(int32_t n) {
        if (n >= 0 && n <= 3) backsurfaces_ = n;
    }
    void SetColorKey(uint32_t color);
    bool IdleEnabled() const { return idle_enabled_; }
    void SetIdleEnabled(bool on);

    // Events.
    std::function<void()> OnBeforeStart, OnAfterStart, OnAfterStop, OnException, OnDeActivating;
    std::function<void(bool& done)> OnIdle;
    // The application's idle handler as the device installs it (null while none).
    std::function<void(bool& done)> Application_Idle;
    std::function<void(const TVideo_Mode_Info&, bool& accept)> OnAcceptVideoMode;
    std::function<void(const TDriver_Info&, bool& accept)> OnAcceptDriver;
    std::function<void(const TD3D_Device_Info&, bool& accept)> OnAcceptD3DDevice;
    std::function<void()> OnUpdateVideoMode, OnUpdateDriver, OnUpdateD3DDevice, OnUpdateZBuffer;
    // Shows a message box (text, caption); the dialog service in the program.
    std::function<void(const std::string& text, const std::string& caption)> Message_Box;

    // Lifecycle.
    void Loaded();
    void GetCOM();
    void ReleaseCOM();
    void StartAll();
    void StopAll();
    void DeActivateAll();
    void ActivateAll();
    void AppActivate();
    void AppDeactivate();
    void AppException(const std::string& message);
    [[noreturn]] void RaiseError(const std::string& message, TdxError_Kind kind, int32_t code);
    std::string MakeErrorText(const std::string& message, TdxError_Kind kind, int32_t code) const;

    bool Active() const { return active_; }
    bool HasFocus() const { return has_focus_; }
    uint8_t StartStage() const { return start_stage_; }
    const std::string& LastError() const { return last_error_; }
    bool IsHardwareDevice() const { return is_hardware_; }
    bool CanAlphaTest() const { return can_alpha_test_; }
    bool IsFullScreen() const;
    void UpdateWindowRect();
    int32_t ScreenWidth() const { return screen_rect_.Width(); }
    int32_t ScreenHeight() const { return screen_rect_.Height(); }
    const platform::video::TRect& ScreenRect() const { return screen_rect_; }
    const platform::video::TRect& ClientRect() const { return client_rect_; }
    const TD3DViewport7& Viewport() const { return viewport_; }

    TWDirectDrawBasicSurface& PrimarySurface() { return *primary_; }
    TWDirectDrawBasicSurface& BackSurface() { return *back_[0]; }
    platform::video::TD3DDevice* Direct3DDevice() const { return active_or_starting_device_; }
    platform::video::TVideo_System& Video() { return video_; }

    // Enumeration.
    void GetDrivers();
    void GetVideoModes();
    void GetD3DDevices();
    void GetZBuffers();
    void SelectDriver(int32_t i);
    // Refused (logged, the mode kept) while the device is active: it is never restarted under the game.
    void SelectVideoMode(int32_t i);
    void SelectD3DDevice(int32_t i);
    void SelectZBuffer(int32_t i);
    int32_t DriverCount() const { return int32_t(drivers_.size()); }
    int32_t VideoModeCount() const { return int32_t(modes_.size()); }
    int32_t D3DDeviceCount() const { return int32_t(devices_.size()); }
    int32_t ZBufferCount() const { return int32_t(zbuffers_.size()); }
    int32_t SelectedDriver() const { return driver_index_; }
    int32_t SelectedVideoMode() const { return mode_index_; }
    int32_t SelectedD3DDevice() const { return device_index_; }
    int32_t SelectedZBuffer() const { return zbuffer_index_; }
    std::optional<TVideo_Mode_Info> GetVideoModeInfo() const;
    std::optional<TD3D_Device_Info> GetD3DDeviceInfo() const;
    std::optional<TD3D_Device_Info> GetD3DDeviceInfoAt(int32_t i) const;
    std::optional<TDepth_Format> GetZBufferFormat(int32_t i) const;
    std::string DriverText(int32_t i) const;
    std::string VideoModeText(int32_t i) const;
    std::string D3DDeviceText(int32_t i) const;
    std::string ZBufferText(int32_t i) const;

    // Surfaces.
    int32_t CreateNewSurface(const std::string& name, Td3dTextr flags, bool ignore_duplicates, int32_t mip_map_count,
                             TdxSurfaceType type, TddSurfaceDimension dimension, TdxMemoryType memory,
                             int32_t stage, uint32_t color_key, int32_t bits, int32_t height, int32_t width) {
        return CreateNewSurface(name, flags, ignore_duplicates, mip_map_count, nullptr, type, dimension, memory, stage,
                                color_key, bits, height, width);
    }
    // With a Parent (a surface of the list made with mip levels): the next level of its chain, half
    // its size, which the parent owns; "GetAttachedSurface" when the chain has no further level.
    int32_t CreateNewSurface(const std::string& name, Td3dTextr flags, bool ignore_duplicates, int32_t mip_map_count,
                             TWDirectDrawBasicSurface* parent, TdxSurfaceType type, TddSurfaceDimension dimension,
                             TdxMemoryType memory, int32_t stage, uint32_t color_key, int32_t bits, int32_t height,
                             int32_t width);
    void DestroySurface(int32_t index);
    TSurfaceInfo* GetSurfaceInfo(int32_t index);
    // The live record whose wrapper is Surface, or null.
    TSurfaceInfo* FindSurfaceInfo(const TWDirectDrawBasicSurface* surface);
    int32_t IndexOfSurface(const std::string& name) const;
    TSurfaceInfo* SurfaceExists(const std::string& name);
    TSurfaceInfo* FindSurfaceInfo(const std::string& name) { return SurfaceExists(name); }
    TWDirectDrawBasicSurface* GetSurfaceInterface(int32_t index);
    TWDirectDrawBasicSurface* GetSurfaceInterfaceByName(const std::string& name);
    // The texture of a surface for the 3D device's SetTexture (null for none).
    platform::video::TTexture_Handle GetTexture(int32_t index);
    platform::video::TTexture_Handle GetTextureByName(const std::string& name);
    int32_t SurfaceCount() const { return int32_t(surfaces_.size()); }

    // Frame, transforms, states.
    void ClearRecViewPort(uint32_t color);
    void Clear(uint32_t color, const platform::video::TRect& rect);
    void Flip();
    void FlipWait();
    void SetViewTransform(const TD3DVector& from, const TD3DVector& at, const TD3DVector& up);
    void SetWorldTransform(const TD3DMatrix& matrix);
    void SetProjectionTransform(float field_of_view, float near_plane, float far_plane);
    void SetMaterial(float dr, float dg, float db, float ar, float ag, float ab, float sr, float sg, float sb, float er,
                     float eg, float eb, float power);
    void SetDefaultRenderStates();
    // Counts this frame; the frames per second of the last whole second.
    int32_t FrameRate();
    int32_t FramesPerSecond() const { return frames_per_second_; }
    int64_t LastFrameDuration() const { return frame_duration_; }

    // Writes one line to the device log, whatever LogType says.
    void Log(const std::string& text);

private:
    bool Log_All() const { return LogType == TdxLogging::dxlogAll; }
    void Step_Log(const std::string& text) {
        if (Log_All()) Log(text);
    }
    void Start_Components();
    void Stop_Components();
    void Restart_Frame_Clock();
    bool Start_Failed(uint8_t stage, const std::string& message, TdxError_Kind kind, int32_t code);

    TComponent_Owner* owner_;
    platform::video::TVideo_System& video_;
    bool refused_ = false;
    bool active_ = false;
    bool has_focus_ = true;
    bool was_active_ = false;
    bool idle_enabled_ = false;
    uint8_t start_stage_ = 0;
    int32_t backsurfaces_ = 0;
    std::string last_error_;
    std::string start_error_;
    bool is_hardware_ = false;
    bool can_alpha_test_ = false;
    bool has_direct3d_ = false;
    bool render_target_made_ = false;
    platform::video::TRect screen_rect_, client_rect_;
    TD3DViewport7 viewport_;
    platform::video::TD3DDevice* active_or_starting_device_ = nullptr;

    std::unique_ptr<TWDirectDrawBasicSurface> primary_;
    std::unique_ptr<TWDirectDrawBasicSurface> back_[3];
    std::unique_ptr<platform::video::TDD_Surface> screen_;

    std::vector<TDriver_Info> drivers_;
    std::vector<TVideo_Mode_Info> modes_;
    std::vector<TD3D_Device_Info> devices_;
    std::vector<TDepth_Format> zbuffers_;
    int32_t driver_index_ = -1, mode_index_ = -1, device_index_ = -1, zbuffer_index_ = -1;

    std::vector<TSurfaceInfo> surfaces_;  // by index; a destroyed slot keeps an empty record
    bool surface_list_exists_ = false;

    uint64_t last_frame_tick_ = 0, last_rate_tick_ = 0;
    int64_t frame_duration_ = 0;
    int32_t frames_per_second_ = 0, frames_counted_ = 0;
};

}  // namespace engine::device
