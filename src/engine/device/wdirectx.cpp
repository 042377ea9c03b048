// The device component's life: creation, the display objects, the staged start and the stop that
// undoes it, switching in and out of full screen, and the reporting of faults.

#include "engine/device/wdirectx.h"
#include "platform/sys/paths.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/sys/clock.h"

namespace engine::device {

using namespace platform::video;

namespace {

// The display's own size: the primary surface has no memory of its own here, only a size.
class TScreen_Surface final : public TDD_Surface {
public:
    TScreen_Surface(uint32_t w, uint32_t h) : w_(w), h_(h) {}
    uint32_t Width() const override { return w_; }
    uint32_t Height() const override { return h_; }
    // The screen has no pixel memory, so fills and blits into it fail with DDERR_GENERIC, and text
    // and lines are silently dropped.
    TD3DResult Fill_Rect(const TRect&, uint32_t) override { return DDERR_GENERIC; }
    TD3DResult Blt(const TRect&, TMemory_Surface&, const TRect&) override { return DDERR_GENERIC; }
    void Text_Out(int32_t, int32_t, std::string_view, TFont&, uint32_t) override {}
    void Line(int32_t, int32_t, int32_t, int32_t, uint32_t) override {}

private:
    uint32_t w_, h_;
};

}  // namespace

TSurfaceInfo::TSurfaceInfo() = default;
TSurfaceInfo::~TSurfaceInfo() = default;
TSurfaceInfo::TSurfaceInfo(TSurfaceInfo&&) noexcept = default;
TSurfaceInfo& TSurfaceInfo::operator=(TSurfaceInfo&&) noexcept = default;

// Only one device component per owner is allowed. A second one is marked refused, and then Loaded,
// StartAll, StopAll and the destructor return at once; it never registers itself or creates
// surfaces.
TWDirectX::TWDirectX(TComponent_Owner* owner, TVideo_System& video) : owner_(owner), video_(video) {
    Program_Folder = platform::Program_Directory();
    if (owner_ && owner_->DirectX) {
        refused_ = true;
        if (Message_Box) Message_Box("You only need one instance of\r the TWDirectX component...", "Creating TWDirectX");
        return;
    }
    if (owner_) owner_->DirectX = this;
    // The primary and every back-buffer wrapper exist from construction on. StartAll only starts
    // them on the surfaces it creates, and StopAll stops them.
    primary_ = std::make_unique<TWDirectDrawBasicSurface>();
    for (auto& back : back_) back = std::make_unique<TWDirectDrawBasicSurface>();
    last_frame_tick_ = last_rate_tick_ = platform::Tick_Count_Ms();
}

TWDirectX::~TWDirectX() {
    if (refused_) return;
    // A partly finished start (stage not 0) is undone too, not just an active device.
    if (active_ || start_stage_ != 0) StopAll();
    // Unregisters only when the owner still points at this component.
    if (owner_ && owner_->DirectX == this) owner_->DirectX = nullptr;
    Application_Idle = nullptr;
}

void TWDirectX::SetColorKey(uint32_t color) {
    ColorKey_Value = color;
    // The stored value is applied to the primary by StartAll, so a key set before starting still
    // takes effect.
    if (active_ && primary_->Active()) primary_->SetColorKey(color);
}

void TWDirectX::SetIdleEnabled(bool on) {
    idle_enabled_ = on;
    // The idle hook is installed only while active and with OnIdle set; otherwise it is cleared.
    // StartAll calls this again after success, so enabling it before starting takes effect once
    // the device is up.
    if (on && active_ && OnIdle)
        Application_Idle = OnIdle;
    else
        Application_Idle = nullptr;
}

void TWDirectX::Loaded() {
    if (refused_) return;
    GetDrivers();
}

void TWDirectX::GetCOM() {
    Step_Log("TDirectX.GetCOM - DirectDraw");
    // A negative driver index opens driver 0. An already open driver is kept.
    if (!video_.Is_Open()) video_.Open_Driver(size_t(driver_index_ < 0 ? 0 : driver_index_));
    Step_Log("TDirectX.GetCOM - Direct3D");
    has_direct3d_ = video_.Is_Open() && video_.Has_3D();
    Step_Log("TDirectX.GetCOM - DirectInput");
    // The DirectInput and DirectSound steps only write to the log; no object is made for them.
    if (!DisableDirectSound) Step_Log("TDirectX.GetCOM - DirectSound");
    GetD3DDevices();
    GetVideoModes();
}

void TWDirectX::ReleaseCOM() {
    video_.Close_Driver();
    has_direct3d_ = false;
}

bool TWDirectX::IsFullScreen() const {
    // With no video modes the display counts as windowed. A negative mode index means mode 0, as
    // in UpdateWindowRect and GetVideoModeInfo callers.
    if (modes_.empty()) return false;
    const int32_t i = mode_index_ < 0 ? 0 : mode_index_;
    return !modes_[size_t(i)].is_windowed;
}

void TWDirectX::UpdateWindowRect() {
    if (IsFullScreen()) {
        const auto& mode = modes_[size_t(mode_index_ < 0 ? 0 : mode_index_)];
        // For example, a full-screen 1024×768 mode gives both rectangles {0, 0, 1024, 768}.
        screen_rect_ = client_rect_ = {0, 0, int32_t(mode.width), int32_t(mode.height)};
    } else {
        // The back buffer keeps the game's size; the window shows it letter-boxed.
        client_rect_ = {0, 0, int32_t(Game_Width), int32_t(Game_Height)};
        screen_rect_ = client_rect_;
    }
}

std::string TWDirectX::MakeErrorText(const std::string& message, TdxError_Kind kind, int32_t code) const {
    std::string api;
    switch (kind) {
        case TdxError_Kind::None: break;
        case TdxError_Kind::DirectDraw:
        // DirectDraw and Direct3D codes are turned into text by the video system. Sound and input
        // codes are shown as 8 hex digits, so −1 becomes "Error 0xFFFFFFFF". Kind None adds
        // nothing after the "\r".
        case TdxError_Kind::Direct3D: api = video_.Error_Text(code); break;
        case TdxError_Kind::DirectSound:
        case TdxError_Kind::DirectInput: {
            char text[32];
            std::snprintf(text, sizeof text, "Error 0x%08X", uint32_t(code));
            api = text;
            break;
        }
    }
    return message + "\r" + api;
}

void TWDirectX::RaiseError(const std::string& message, TdxError_Kind kind, int32_t code) {
    const std::string text = MakeErrorText(message, kind, code);
    // The error is logged first; unless ExceptionIgnore is set, everything is stopped; then the
    // text is kept in last_error_ and thrown.
    if (LogType != TdxLogging::dxlogNone) Log(text);
    if (!ExceptionIgnore) StopAll();
    last_error_ = text;
    throw EDevice_Error(text);
}

bool TWDirectX::Start_Failed(uint8_t stage, const std::string& message, TdxError_Kind kind, int32_t code) {
    // The stage tells StopAll how far the start got. Stage 21's message already names the failing
    // step and is kept as it is. Returning false lets each step write `return Start_Failed(...)`
    // to end the run lambda.
    start_stage_ = stage;
    start_error_ = stage == 21 ? message : MakeErrorText(message, kind, code);
    return false;
}

void TWDirectX::StartAll() {
    if (refused_) return;
    // Both errors are cleared even when the call finds the device already active.
    start_error_.clear();
    last_error_.clear();
    if (OnBeforeStart) OnBeforeStart();
    if (active_) {
        Step_Log("TDirectX.StartAll - Already active");
        return;
    }
    Step_Log("TDirectX.StartAll");
    // Exclusive mode is taken for full screen, or when the coop level always asks for it. Back
    // surfaces are created only in exclusive mode.
    const bool exclusive = IsFullScreen() || dxCoopLevel == TdxCoopLevel::dxclAlwaysExclusive;
    // Stage 1 means starting: AppActivate and AppDeactivate ignore focus changes while it is set.
    // Each later step sets the stage before it runs, so a failure leaves exactly the stage StopAll
    // must undo from.
    start_stage_ = 1;
    was_active_ = false;
    surfaces_.clear();
    // The surface list is emptied and marked as existing before any component can ask for a
    // surface.
    surface_list_exists_ = true;

    auto run = [&]() -> bool {
        Step_Log("TDirectX.StartAll - Start DirectDraw");
        if (!DisableDirectDraw) {
            if (!video_.Is_Open()) return Start_Failed(2, "TDirectX.StartAll - No COM for DirectDraw", TdxError_Kind::None, 0);
            Step_Log("TDirectX.StartAll - DirectDraw: Coop Level");
            if (TD3DResult r = video_.Set_Cooperative_Level(exclusive); r != D3D_OK)
                return Start_Failed(3, "TDirectX.StartAll - Setting DirectDraw coop level", TdxError_Kind::DirectDraw, r);
            Step_Log("TDirectX.StartAll - DirectDraw: Resolution");
            if (IsFullScreen()) {
                // The display mode changes only in full screen; windowed starts keep the desktop
                // mode.
                if (TD3DResult r = video_.Set_Display_Mode(*GetVideoModeInfo()); r != D3D_OK)
                    return Start_Failed(4, "TDirectX.StartAll - Setting display mode", TdxError_Kind::DirectDraw, r);
            }
            UpdateWindowRect();
            Step_Log("TDirectX.StartAll - DirectDraw: Primary");
            if (TD3DResult r = video_.Create_Primary(uint32_t(ScreenWidth()), uint32_t(ScreenHeight())); r != D3D_OK)
                return Start_Failed(5, "TDirectX.StartAll - Creating Primary", TdxError_Kind::DirectDraw, r);
            // From here on the primary exists, and StopAll releases it only when the stage is
            // above 5.
            start_stage_ = 5;  // from here on the primary exists
            screen_ = std::make_unique<TScreen_Surface>(uint32_t(ScreenWidth()), uint32_t(ScreenHeight()));
            // The primary wraps a screen surface that has only a size, and it gets the stored
            // colour key.
            primary_->Start(this, screen_.get());
            primary_->SetColorKey(ColorKey_Value);
            if (backsurfaces_ > 0 && exclusive) {
                static const char* const messages[3] = {"TDirectX.StartAll - Creating Back1",
                                                        "TTWDirectX.StartAll - Creating Back2",
                                                        "TDirectX.StartAll - Creating Back3"};
                // Each back buffer gets stage 6 + k before it is made. Only the first creates the
                // render target; each later wrapper is started on that same back surface. For
                // example, with two back buffers the stage ends at 8, so StopAll stops back_[1]
                // (above 7) and back_[0] (above 6) but not back_[2].
                for (int32_t k = 0; k < backsurfaces_; ++k) {
                    start_stage_ = uint8_t(6 + k);
                    TD3DResult r = D3D_OK;
                    if (k == 0) r = video_.Create_Render_Target(uint32_t(ScreenWidth()), uint32_t(ScreenHeight()));
                    // The flag records that a render target was made, so StopAll releases it
                    // whichever path created it.
                    if (k == 0 && r == D3D_OK) render_target_made_ = true;
                    if (r != D3D_OK || !video_.Back_Surface())
                        return Start_Failed(uint8_t(6 + k), messages[k], TdxError_Kind::DirectDraw, r ? r : DDERR_GENERIC);
                    back_[k]->Start(this, video_.Back_Surface());
                }
                start_stage_ = uint8_t(6 + backsurfaces_);
            }
        }
        Step_Log("TDirectX.StartAll - Start Direct3D");
        if (!DisableDirect3D) {
            if (!has_direct3d_) return Start_Failed(9, "TDirectX.StartAll - No COM for Direct3D", TdxError_Kind::None, 0);
            // The chosen 3D device's record decides whether it is hardware and whether it can
            // alpha test.
            const auto device = GetD3DDeviceInfo();
            if (!device) return Start_Failed(9, "TDirectX.StartAll - No COM for Direct3D", TdxError_Kind::None, 0);
            is_hardware_ = device->is_hardware;
            Step_Log(std::string(is_hardware_ ? "TDirectX.StartAll - Device is hardware: "
                                              : "TDirectX.StartAll - Device is software: ") +
                     device->name + ", " + device->description);
            // In a window, the 3D render target is made here (stage 11), and back_[0] is started
            // on it with colour key 0.
            if (!IsFullScreen()) {
                start_stage_ = 11;
                TD3DResult r = video_.Create_Render_Target(uint32_t(ScreenWidth()), uint32_t(ScreenHeight()));
                if (r == D3D_OK) render_target_made_ = true;
                if (r != D3D_OK || !video_.Back_Surface())
                    return Start_Failed(11, "TDirectX.StartAll - Create 3D surface", TdxError_Kind::Direct3D, r ? r : DDERR_GENERIC);
                back_[0]->Start(this, video_.Back_Surface());
                back_[0]->SetColorKey(0);
            }
            start_stage_ = 12;
            if (UseZBuffer) {
                // Tries the selected depth format first. If that fails, it selects and tries each
                // format from index 0 until one is made. The error text keeps the first failure
                // plus the size, such as " W:800 H:600".
                const auto selected = GetZBufferFormat(zbuffer_index_);
                TD3DResult r = selected ? video_.Create_Depth_Buffer(*selected) : D3DERR_INVALIDPARAMS;
                if (r != D3D_OK) {
                    std::string text = MakeErrorText("TDirectX.StartAll - Create Z buffer", TdxError_Kind::DirectDraw, r);
                    char size[48];
                    std::snprintf(size, sizeof size, " W:%d H:%d", ScreenWidth(), ScreenHeight());
                    text += size;
                    bool made = false;
                    for (int32_t i = 0; i < ZBufferCount() && !made; ++i) {
                        SelectZBuffer(i);
                        made = video_.Create_Depth_Buffer(zbuffers_[size_t(i)]) == D3D_OK;
                    }
                    if (!made) {
                        // Stage 12 is kept on a total failure, so StopAll does not release a depth
                        // buffer (it needs a stage above 12).
                        start_stage_ = 12;
                        start_error_ = text;
                        return false;
                    }
                }
                start_stage_ = 13;
                if (TD3DResult a = video_.Attach_Depth_Buffer(); a != D3D_OK)
                    return Start_Failed(13, "TDirectX.StartAll - Attached Z buffer)", TdxError_Kind::DirectDraw, a);
            }
            start_stage_ = 14;
            if (TD3DResult r = video_.Create_Device(size_t(device_index_)); r != D3D_OK || !video_.Device())
                return Start_Failed(14, "TDirectX.StartAll - Create 3D Device", TdxError_Kind::Direct3D, r ? r : DDERR_GENERIC);
            // Stage 15 marks the device as made; StopAll releases it at any stage above 14.
            start_stage_ = 15;
            active_or_starting_device_ = video_.Device();
            can_alpha_test_ = device->can_alpha_test;
            // The viewport covers the whole screen rectangle, with the Z range from vpMinZ to
            // vpMaxZ.
            viewport_ = {0, 0, uint32_t(ScreenWidth()), uint32_t(ScreenHeight()), vpMinZ, vpMaxZ};
            // A viewport failure is recorded as stage 17, which is still above 14, so the device
            // is released.
            if (TD3DResult r = active_or_starting_device_->SetViewport(viewport_); r != D3D_OK)
                return Start_Failed(17, "TDirectX.StartAll - Set ViewPort", TdxError_Kind::Direct3D, r);
            start_stage_ = 18;
            // Default render states are set at stage 18, before any component can draw.
            SetDefaultRenderStates();
        }
        Step_Log("TDirectX.StartAll - Start DirectSound");
        // Sound and input have objects of their own elsewhere: none exists here.
        if (!DisableDirectSound) return Start_Failed(19, "TDirectX.StartAll - No COM for DirectSound", TdxError_Kind::None, 0);
        if (!DisableDirectInput) return Start_Failed(20, "TDirectX.StartAll - No COM for DirectInput", TdxError_Kind::None, 0);
        start_stage_ = 20;
        Step_Log("TDirectX.StartAll - Finding other components");
        try {
            // Components start only once the device stages are in place. The default material is
            // white with specular power 40 and is set after them.
            Start_Components();
            if (!DisableDirect3D) SetMaterial(1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 40.0f);
        } catch (const std::exception&) {
            // Stage 21 makes StopAll stop the components too, since some may have started before
            // the failure.
            return Start_Failed(21, "TDirectX.StartAll - Failed to start other component", TdxError_Kind::None, 0);
        }
        return true;
    };

    if (run()) {
        // The frame clock restarts so the first frame's duration does not include the start time.
        Restart_Frame_Clock();
        active_ = true;
        start_stage_ = 22;
        Step_Log("TDirectX.StartAll - All ok");
        if (OnAfterStart) OnAfterStart();
        // Reinstalls the idle hook now that active_ is true.
        SetIdleEnabled(idle_enabled_);
        return;
    }
    // The error text is copied before StopAll so it can be logged, kept in last_error_ and thrown
    // as EDevice_Error.
    const std::string text = start_error_;
    Step_Log("TDirectX.StartAll - Error:" + text);
    StopAll();
    last_error_ = text;
    throw EDevice_Error(text);
}

void TWDirectX::StopAll() {
    if (refused_) return;
    Step_Log("TDirectX.StopAll");
    // The idle hook goes first, so no idle callback runs during teardown.
    Application_Idle = nullptr;
    // Components are stopped only after a complete start (22) or a start that failed while
    // starting them (21).
    if (start_stage_ == 22 || start_stage_ == 21) Stop_Components();
    const uint8_t stage = start_stage_;
    // Everything is undone in reverse order of the start. Each step is guarded by the stage at
    // which StartAll made the object, so a partial start releases only what exists.
    if (!DisableDirect3D && stage > 14) video_.Release_Device();
    active_or_starting_device_ = nullptr;
    if (stage > 12) video_.Release_Depth_Buffer();
    if (stage > 11) back_[0]->Stop();
    if (!DisableDirectDraw) {
        if (stage > 8) back_[2]->Stop();
        if (stage > 7) back_[1]->Stop();
        if (stage > 6) back_[0]->Stop();
    }
    // The render target is released once, whichever path made it, and the flag is reset for the
    // next start.
    if (render_target_made_) video_.Release_Render_Target();
    render_target_made_ = false;
    // Surfaces of the list go before the context they were drawn with.
    for (auto& info : surfaces_)
        if (info.wrapper) info.wrapper->Stop();
    surfaces_.clear();
    // A later surface request outside a start finds no list until StartAll marks it again.
    surface_list_exists_ = false;
    if (!DisableDirectDraw && stage > 5) {
        primary_->Stop();
        screen_.reset();
        video_.Release_Primary();
    }
    // The display mode is restored for any stage above 4, then the coop level is made normal for
    // stages above 3.
    if (stage > 4) video_.Restore_Display_Mode();
    if (!DisableDirectDraw && stage > 3) {
        Step_Log("TDirectX.StopAll - Setting CoopLevel to normal");
        video_.Set_Normal_Cooperative_Level();
    }
    active_ = false;
    // Stage 0 tells the destructor and later calls that nothing is left to undo. OnAfterStop runs
    // only after this.
    start_stage_ = 0;
    Step_Log("TDirectX.StopAll - Done");
    if (OnAfterStop) OnAfterStop();
}

void TWDirectX::Start_Components() {
    if (!owner_) return;
    // `auto` drops any reference, so the loop walks a local copy of the component list and is not
    // disturbed if starting a component changes the owner's list.
    const auto components = owner_->Components();
    for (TDevice_Component* c : components) {
        switch (c->Kind()) {
            case TComponent_Kind::Sound_Buffer:
                if (!DisableDirectSound) c->Start(*this);
                break;
            case TComponent_Kind::Texture:
            case TComponent_Kind::XFile:
            case TComponent_Kind::Direct_Object:
                if (!DisableDirect3D) c->Start(*this);
                break;
            case TComponent_Kind::Surface:
            case TComponent_Kind::Flexible_Surface:
                // Surface and flexible-surface components start here only when AutoStart is set;
                // the others are started by their users.
                if (!DisableDirectDraw && c->Auto_Start()) c->Start(*this);
                break;
            case TComponent_Kind::Palette:
            case TComponent_Kind::Clipper:
                if (!DisableDirectDraw) c->Start(*this);
                break;
            case TComponent_Kind::Mouse:
            case TComponent_Kind::Keyboard:
            case TComponent_Kind::Joystick:
                if (!DisableDirectInput) c->Start(*this);
                break;
            case TComponent_Kind::Light: break;
        }
    }
    // Lights start in a second pass, after every other component, and only when Direct3D is
    // enabled.
    if (!DisableDirect3D)
        for (TDevice_Component* c : components)
            if (c->Kind() == TComponent_Kind::Light) c->Start(*this);
}

void TWDirectX::Stop_Components() {
    if (!owner_) return;
    const auto components = owner_->Components();
    for (TDevice_Component* c : components) {
        switch (c->Kind()) {
            case TComponent_Kind::Sound_Buffer:
                if (!DisableDirectSound) c->Stop();
                break;
            case TComponent_Kind::Texture:
            case TComponent_Kind::XFile:
            case TComponent_Kind::Direct_Object:
                if (!DisableDirect3D) c->Stop();
                break;
            case TComponent_Kind::Surface:
            case TComponent_Kind::Flexible_Surface:
                // The same Auto_Start check as in starting, so a component started by hand is not
                // stopped here.
                if (!DisableDirectDraw && c->Auto_Start()) c->Stop();
                break;
            case TComponent_Kind::Palette:
            case TComponent_Kind::Clipper:
                if (!DisableDirectDraw) c->Stop();
                break;
            case TComponent_Kind::Mouse:
            case TComponent_Kind::Keyboard:
            case TComponent_Kind::Joystick:
                if (!DisableDirectInput) c->Stop();
                break;
            case TComponent_Kind::Light: break;
        }
    }
    // Lights are stopped last, even when Direct3D is disabled; stopping a light that never started
    // does nothing.
    for (TDevice_Component* c : components)
        if (c->Kind() == TComponent_Kind::Light) c->Stop();
}

void TWDirectX::DeActivateAll() {
    Step_Log("TDirectX.DeActivateAll");
    video_.Restore_Display_Mode();
    // The cooperative level is reset only after the start got past stage 3.
    if (!DisableDirectDraw && start_stage_ >= 4) video_.Set_Normal_Cooperative_Level();
}

void TWDirectX::ActivateAll() {
    Step_Log("TDirectX.ActivateAll");
    if (IsFullScreen()) {
        // Errors are only logged, so regaining focus never throws or stops the device.
        if (TD3DResult r = video_.Set_Cooperative_Level(true); r != D3D_OK)
            Step_Log("TDirectX.ActivateAll - Error:" +
                     MakeErrorText("TDirectX.StartAll - Setting DirectDraw coop level", TdxError_Kind::DirectDraw, r));
        if (TD3DResult r = video_.Set_Display_Mode(*GetVideoModeInfo()); r != D3D_OK)
            Step_Log("TDirectX.ActivateAll - Error:" +
                     MakeErrorText("TDirectX.StartAll - Setting display mode", TdxError_Kind::DirectDraw, r));
    }
    UpdateWindowRect();
    // Surfaces keep their pictures in memory: nothing is lost to restore.
}

void TWDirectX::AppDeactivate() {
    // Focus changes during a start (stage 1) are ignored.
    if (start_stage_ == 1) {
        Step_Log("TDirectX.AppDeactivate - Ignoring");
        return;
    }
    Step_Log("TDirectX.AppDeactivate");
    has_focus_ = false;
    // Remembers whether the device was running when focus was lost. The display returns to the
    // desktop only from full screen.
    was_active_ = active_;
    if (OnDeActivating) OnDeActivating();
    if (IsFullScreen()) DeActivateAll();
}

void TWDirectX::AppActivate() {
    if (start_stage_ == 1) {
        Step_Log("TDirectX.AppActivate - Ignoring");
        return;
    }
    Step_Log("TDirectX.AppActivate");
    // Only the focus flag changes; the display is reset through ActivateAll.
    has_focus_ = true;
}

void TWDirectX::AppException(const std::string& message) {
    if (OnException) OnException();
    // With ExceptionIgnore set, only the OnException handler runs; otherwise the device stops and
    // a message box shows the last device error followed by the exception's message.
    if (!ExceptionIgnore) {
        StopAll();
        if (Message_Box) Message_Box(last_error_ + "\r" + message, "Exception");
    }
}

void TWDirectX::Restart_Frame_Clock() {
    // Both tick counters start from the same moment, and the frame duration and frame count go
    // back to 0.
    last_frame_tick_ = last_rate_tick_ = platform::Tick_Count_Ms();
    frame_duration_ = 0;
    frames_counted_ = 0;
}

}  // namespace engine::device
