/*
 * Drives the main window through its life: FormCreate builds and configures the device component,
 * then hooks both its events and the application's events to this window. The handlers capture
 * this, so the destructor unhooks them before it releases what FormCreate made.
 * Start_With_Saved_Settings or btn_startClick sizes the window and starts the device. Its
 * after-start handler builds the game objects once, installs a new mesh device for the space
 * objects, sets the render states and transforms, and makes the root once. After that, idle time
 * calls Render_Frame, while Handle_Message either holds input or maps mouse positions into
 * back-buffer coordinates for the root. Modal forms save the window's size and full-screen state
 * and give them back when they close.
 */
#include "engine/shell/frm_main.h"

#include "engine/device/light.h"
#include "engine/device/palette_clipper.h"
#include "engine/device/wdirectx.h"
#include "engine/device/wdirectx_mesh_device.h"
#include "engine/render/display_object.h"
#include "engine/shell/root_standin.h"
#include "engine/shell/startup_globals.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/debug_settings.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "platform/forms/application.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/dialogs.h"
#include "platform/video/letterbox.h"
#include "platform/video/window_host.h"
#include "simulation/objects/device_access.h"

namespace engine::shell {

using namespace engine::device;
using platform::forms::TMessage;
using platform::forms::TMessage_Kind;
using platform::video::TVideo_Mode_Info;

namespace {

// The log channel used by every Write_Log call in this file.
constexpr uint8_t Startup_Log = 1;

// The mesh device of the one device component, for the space objects.
TMesh_Device* installed_mesh_device = nullptr;
// Ignores its argument and returns the mesh device that WDirectXAfterStart last installed; this is
// null before the first start and after this window's destructor clears it.
TMesh_Device* Resolve_Mesh_Device(::TWDirectX*) { return installed_mesh_device; }

}  // namespace

TFrm_Main::TFrm_Main(platform::forms::TApplication& application, platform::video::TVideo_System& video,
                     platform::video::TWindow_Host& window)
    : application_(application), video_(video), window_(window) {}

// Clears every application hook first, so no event reaches a window that is half destroyed.
TFrm_Main::~TFrm_Main() {
    application_.OnIdle = nullptr;
    application_.OnActivate = application_.OnDeactivate = application_.OnRestore = nullptr;
    application_.OnException = nullptr;
    application_.OnMessage = nullptr;
    application_.OnModalBegin = application_.OnModalEnd = nullptr;
    // Resets the resolver only while it still points at this window's mesh device; the second test
    // stops two nulls from counting as a match.
    if (installed_mesh_device == mesh_device_.get() && mesh_device_) {
        Set_Mesh_Device_Resolver(nullptr);
        installed_mesh_device = nullptr;
    }
    // The root goes first and the device component last, after the mesh device that was made from
    // it.
    root_.reset();
    clipper_.reset();
    light_.reset();
    mesh_device_.reset();
    device_.reset();
    // Clears the global only when it names this instance.
    if (Frm_Main == this) Frm_Main = nullptr;
}

// Keeps the caption in caption_ so that AppModalEnd can set it on the window again.
void TFrm_Main::Set_Caption(const std::string& caption) {
    caption_ = caption;
    window_.Set_Caption(caption);
}

// Must run before Start_With_Saved_Settings, btn_startClick or any device event, since all of them
// dereference device_.
void TFrm_Main::FormCreate() {
    Write_Log(Startup_Log, "*** FormCreate - Start ***");
    f_app_deactivated_ = false;
    Set_Caption("Kestrune");

    Write_Log(Startup_Log, "Create DirectX Object");
    device_ = std::make_unique<TWDirectX>(this, video_);
    TWDirectX& dx = *device_;
    dx.AlwaysStopOnDeActivating = false;
    // The device does not start here; StartAll in btn_startClick starts it.
    dx.AutoStart = false;
    dx.SetBacksurfaces(1);
    dx.ColorKey_Value = 0;
    dx.DisableDirect3D = false;
    dx.DisableDirectDraw = false;
    dx.DisableDirectInput = true;
    dx.DisableDirectSound = true;
    dx.dxCoopLevel = TdxCoopLevel::dxclAuto;
    dx.dxVideoMode = TdxVideoMode::dxvmAuto;
    dx.ExceptionIgnore = false;
    dx.LogFile = "Log.log";
    // Without Debug_Settings the engine writes no log.
    dx.LogType = Debug_Settings && Debug_Settings->Generate_Engine_Debug_Log ? TdxLogging::dxlogAll
                                                                              : TdxLogging::dxlogNone;
    dx.Path3DxFiles = dx.AltPath3DxFiles = "xfiles\\";
    dx.PathImages = dx.AltImagePath = "images\\";
    dx.PathWaves = "waves\\";
    dx.UseZBuffer = true;
    dx.vpMinZ = 0.0f;
    dx.vpMaxZ = 1.0f;
    dx.Game_Width = Game_Width;
    dx.Game_Height = Game_Height;
    // The device passes text first, while the dialog service takes the caption first, so the
    // arguments are swapped here.
    dx.Message_Box = [](const std::string& text, const std::string& caption) {
        platform::Dialog_Service().Show_Message_Box(caption, text);
    };
    dx.OnAcceptVideoMode = [this](const TVideo_Mode_Info& mode, bool& accept) { WDirectXAcceptVideoMode(mode, accept); };
    dx.OnAfterStart = [this] { WDirectXAfterStart(); };
    dx.OnAfterStop = [this] { WDirectXAfterStop(); };
    dx.OnException = [this] { WDirectXException(); };
    dx.OnIdle = [this](bool& done) { WDirectXIdle(done); };
    dx.OnDeActivating = [this] { AppDeactivate(); };
    dx.SetIdleEnabled(true);
    // The device component hooks the application's events; the application's restore is ours.
    application_.OnActivate = [this] { device_->AppActivate(); };
    application_.OnDeactivate = [this] { device_->AppDeactivate(); };
    application_.OnException = [this](const std::string& message) { device_->AppException(message); };
    application_.OnIdle = [this](bool& done) {
        if (device_->Application_Idle) device_->Application_Idle(done);
    };
    application_.OnRestore = [this] { AppRestore(); };
    application_.OnMessage = [this](const TMessage& message) { Handle_Message(message); };
    application_.OnModalBegin = [this] { AppModalBegin(); };
    application_.OnModalEnd = [this] { AppModalEnd(); };
    // Called after every property and hook above has been set.
    dx.Loaded();

    Write_Log(Startup_Log, "Create Direct Draw Clipper");
    clipper_ = std::make_unique<TWDirectDrawClipper>(this);

    Write_Log(Startup_Log, "Create Direct 3D Light");
    light_ = std::make_unique<TWDirect3DLight>(this);
    // The type, position, range and attenuation are written into the light record directly, while
    // the colours and the on switch go through setters.
    TD3DLight7& light = light_->Record();
    light.type = TD3DLightType::D3DLIGHT_POINT;
    light_->SetAmbientColor(0x0F0F0F);
    light_->SetDiffuseColor(0xBFBFBF);
    light_->SetSpecularColor(0xBFBFBF);
    light.position = {500.0f, 500.0f, 0.0f};
    light.range = 1.8439090e18f;
    light.attenuation0 = 1.0f;
    light_->SetLightOn(true);

    // The root is made in WDirectXAfterStart, not here.
    root_.reset();
    Seed_Random(Seed);

    Write_Log(Startup_Log, "Select 3D Device");
    // Picks the last entry in the 3D device list; Start_With_Saved_Settings may later replace this
    // with the stored choice.
    dx.SelectD3DDevice(dx.D3DDeviceCount() - 1);
    // The GL renderer and its version, so that a crash report names the driver.
    if (const auto device = dx.GetD3DDeviceInfo())
        Write_Log(Startup_Log, "3D Device: " + device->name + ", " + device->description);
    Write_Log(Startup_Log, "*** FormCreate - End ***");
}

// Loads the options and then applies the video mode, the driver and the 3D device in that order;
// without Machine_Options the start uses FormCreate's choices.
void TFrm_Main::Start_With_Saved_Settings() {
    if (Machine_Options) {
        Machine_Options->Load();
        device_->SelectVideoMode(Machine_Options->Video_Mode_Index);
        device_->SelectDriver(Machine_Options->Display_Driver_Index);
        device_->SelectD3DDevice(Machine_Options->Device_3D_Index);
    }
    btn_startClick();
}

void TFrm_Main::btn_startClick() {
    Size_Window();
    device_->StartAll();
}

// Sets game_window_shown_, which AppModalBegin needs before it will take the window.
void TFrm_Main::Size_Window() {
    window_.Size_Game_Window(Game_Width, Game_Height);
    game_window_shown_ = true;
}

void TFrm_Main::WDirectXAcceptVideoMode(const TVideo_Mode_Info& mode, bool& accept) {
    // Only ever clears accept, never sets it. For example, 800x600 at 32 bits is rejected as too
    // small, 1280x1024 at 16 bits passes, and any 8-bit mode is rejected.
    if (mode.bits <= 8 || mode.width < Game_Width || mode.height < Game_Height) accept = false;
}

void TFrm_Main::WDirectXAfterStart() {
    TWDirectX& dx = *device_;
    Set_Caption("Kestrune");
    Write_Log(Startup_Log, "*** DirectXAfterStart - Start ***");
    // The game objects and the root are made once: a later start (after a stop) only sets the
    // device up again, and the pictures come back from their copies in memory.
    if (!game_objects_built_) {
        game_objects_built_ = true;
        Write_Log(Startup_Log, "Load Global Structs");
        Create_Game_Objects(dx, *this);
    }
    // This dereference relies on Create_Game_Objects having made the display object on the first
    // start.
    TDisplay_Object& display = *The_Display_Object();
    // The space objects draw through the device started now, sharing the display object's
    // render-state cache.
    mesh_device_ = std::make_unique<TWDirectX_Mesh_Device>(dx, &display);
    installed_mesh_device = mesh_device_.get();
    Set_Mesh_Device_Resolver(&Resolve_Mesh_Device);
    Write_Log(Startup_Log, "App_OneTimeSceneInit");
    Write_Log(Startup_Log, "App_InitDeviceObjects");
    App_InitDeviceObjects();
    clipper_->SetHWnd(this);

    Write_Log(Startup_Log, "SetTransform_World");
    dx.SetWorldTransform(Identity_Matrix());
    Write_Log(Startup_Log, "SetTransform_Projection");
    // The far plane is Back_Clipping_Plane from the options, or 1000 when there are no options.
    const float far_plane = Machine_Options ? float(Machine_Options->Back_Clipping_Plane) : 1000.0f;
    dx.SetProjectionTransform(1.0471976f, 1.0f, far_plane);
    Write_Log(Startup_Log, "SetRender_Ambient");
    display.Update_Ambient_Light();

    // Turns the game's own cursor on, then lets Update_System_Cursor hide the system pointer if
    // the cursor picture is usable.
    display.Cursor_Shown = true;
    Update_System_Cursor();
    if (!root_) {
        Write_Log(Startup_Log, "TDC_Main.create");
        root_ = Root_Maker ? Root_Maker(dx, *this) : std::make_unique<TRoot_Standin>();
    }
    Write_Log(Startup_Log, "*** DirectXAfterStart - End ***");
}

void TFrm_Main::App_InitDeviceObjects() {
    TWDirectX& dx = *device_;
    using namespace platform::video;
    using RS = TD3DRenderStateType;
    // The render states are set only when a Direct3D device exists, but the state reset and the
    // viewport clear below always run.
    if (auto* device = dx.Direct3DDevice()) {
        device->SetRenderState(RS::D3DRENDERSTATE_AMBIENT, 0);
        // The texture stage always modulates the texture with the diffuse colour, filtered
        // linearly, and normals are always normalised: the device has nothing to set for them.
        device->SetRenderState(RS::D3DRENDERSTATE_DITHERENABLE, 1);
        device->SetRenderState(RS::D3DRENDERSTATE_SPECULARENABLE, 0);
        device->SetRenderState(RS::D3DRENDERSTATE_ZENABLE, 1);
        device->SetRenderState(RS::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_CCW));
        device->SetRenderState(RS::D3DRENDERSTATE_SHADEMODE, uint32_t(TD3DShadeMode::D3DSHADE_GOURAUD));
        device->SetRenderState(RS::D3DRENDERSTATE_FILLMODE, uint32_t(TD3DFillMode::D3DFILL_SOLID));
    }
    The_Display_Object()->Reset_All_States();
    dx.ClearRecViewPort(0);
}

void TFrm_Main::WDirectXAfterStop() { Set_Caption("Kestrune"); }

void TFrm_Main::WDirectXException() {
    exception_seen_ = true;
    Write_Log(Startup_Log, "*** Exception ***");
}

// Draws a frame only while the device is active and the app is not marked deactivated; done stays
// untouched otherwise.
void TFrm_Main::WDirectXIdle(bool& done) {
    if (device_->Active() && !f_app_deactivated_) {
        Render_Frame();
        done = false;
    }
}

// Only a full-screen device marks the app deactivated, so in a window, frames keep drawing after
// focus is lost.
void TFrm_Main::AppDeactivate() {
    Write_Log(Startup_Log, "AppDeactivate");
    if (device_->IsFullScreen() && !f_app_deactivated_) {
        Write_Log(Startup_Log, "-- f_app_deactivated := true");
        f_app_deactivated_ = true;
    }
}

void TFrm_Main::AppRestore() {
    Write_Log(Startup_Log, "AppRestore");
    // Reactivates only a deactivation that AppDeactivate recorded; otherwise a restore does
    // nothing.
    if (device_->IsFullScreen() && f_app_deactivated_) {
        Write_Log(Startup_Log, "-- ActivateAll");
        device_->ActivateAll();
        f_app_deactivated_ = false;
    }
}

void TFrm_Main::AppModalBegin() {
    // Does nothing before Size_Window has run or after Close, and modal_window_.taken then stays
    // false, so AppModalEnd does nothing as well.
    if (!game_window_shown_ || closed_) return;
    modal_window_ = {};
    modal_window_.taken = true;
    if (device_->Active() && device_->IsFullScreen()) {
        modal_window_.full_screen = true;
        device_->DeActivateAll();
    }
    // Records the current client size, which AppModalEnd restores.
    video_.Client_Size(modal_window_.width, modal_window_.height);
    if (system_cursor_hidden_) window_.Show_System_Cursor(true);
}

void TFrm_Main::AppModalEnd() {
    if (!modal_window_.taken) return;
    modal_window_.taken = false;
    // A zero width or height falls back to the game size; for example, a recorded 0x0 gives
    // 1024x768.
    const bool sized = modal_window_.width > 0 && modal_window_.height > 0;
    window_.Size_Game_Window(sized ? modal_window_.width : Game_Width, sized ? modal_window_.height : Game_Height);
    // A full-screen device that was dropped for the form is reactivated; a windowed one only
    // updates its window rect.
    if (modal_window_.full_screen && device_->Active()) device_->ActivateAll();
    else if (device_->Active()) device_->UpdateWindowRect();
    if (system_cursor_hidden_) window_.Show_System_Cursor(false);
    Set_Caption(caption_);
}

void TFrm_Main::Update_System_Cursor() {
    // Works only on a change: when the picture is usable and the system pointer is shown, it hides
    // the system pointer and sets system_cursor_hidden_; a second call changes nothing.
    if (modal_window_.taken) return;  // a modal form shows the system's pointer until it ends
    const TDisplay_Object* display = The_Display_Object();
    const bool own = display && display->Cursor_Picture_Usable();
    if (own == system_cursor_hidden_) return;
    window_.Show_System_Cursor(!own);
    system_cursor_hidden_ = own;
}

void TFrm_Main::Close() {
    // A second Close message or Quit message after the first does nothing.
    if (closed_) return;
    closed_ = true;
    // The close query stops the device and frees the game objects and globals before FormClose
    // runs and the message loop ends.
    FormCloseQuery();
    FormClose();
    application_.Terminate();
}

bool TFrm_Main::FormCloseQuery() {
    if (device_ && device_->Active()) device_->StopAll();
    Free_Game_Objects();
    Shutdown_Globals();
    return true;
}

void TFrm_Main::FormClose() {
    if (device_ && device_->Active()) device_->StopAll();
}

// Tracks the cursor, then maps the window point through the letter-box that fits the device's
// client rect into the window's client size.
void TFrm_Main::To_Back_Buffer(int32_t x, int32_t y, int32_t& bx, int32_t& by) const {
    video_.Track_Cursor(x, y);
    uint32_t window_w = 0, window_h = 0;
    video_.Client_Size(window_w, window_h);
    const auto& client = device_->ClientRect();
    platform::video::Window_To_Picture(window_w, window_h, uint32_t(client.Width()), uint32_t(client.Height()), x, y,
                                       bx, by);
}

void TFrm_Main::Release_Input() {
    // Does nothing with no holds; only the release that brings the count to zero posts the held
    // messages again, in the order they arrived.
    if (input_holds_ == 0 || --input_holds_ > 0) return;
    for (const TMessage& m : held_messages_) application_.Source().Post(m);
    held_messages_.clear();
}

void TFrm_Main::Process_Messages() { application_.Process_Messages(); }

void TFrm_Main::Handle_Message(const TMessage& m) {
    // While input is held, the input, close and quit messages are copied with native cleared and
    // queued; every other kind is handled at once.
    if (input_holds_ > 0) {
        switch (m.kind) {
            case TMessage_Kind::Mouse_Move:
            case TMessage_Kind::Mouse_Down:
            case TMessage_Kind::Mouse_Up:
            case TMessage_Kind::Mouse_Wheel:
            case TMessage_Kind::Key_Down:
            case TMessage_Kind::Key_Up:
            case TMessage_Kind::Close:
            case TMessage_Kind::Quit: {
                TMessage held = m;
                held.native = nullptr;
                held_messages_.push_back(held);
                return;
            }
            default: break;
        }
    }
    switch (m.kind) {
        case TMessage_Kind::Mouse_Move: FormMouseMove(m.shift, m.x, m.y); break;
        case TMessage_Kind::Mouse_Down: FormMouseDown(m.button, m.shift, m.x, m.y); break;
        case TMessage_Kind::Mouse_Up: FormMouseUp(m.button, m.shift, m.x, m.y); break;
        case TMessage_Kind::Key_Down: {
            // The key is copied because FormKeyDown takes it by reference for the root; a zero key
            // is never passed on.
            uint16_t key = m.key;
            if (key) FormKeyDown(key, m.shift);
            break;
        }
        case TMessage_Kind::Moved:
        case TMessage_Kind::Resized:
            // The picture keeps its size: a new window size only moves the letter-box.
            if (!f_app_deactivated_ && device_->Active()) device_->UpdateWindowRect();
            break;
        case TMessage_Kind::Close:
        case TMessage_Kind::Quit: Close(); break;
        case TMessage_Kind::Other: {
            int code = 0;
            uint32_t music_device = 0;
            // A music notification read from the native message goes to the sound front end, if
            // there is one.
            if (m.native && platform::audio::Read_Music_Notification(m.native, code, music_device))
                if (TSound_Front_End* sound = Sound_Front_End()) sound->On_MCI_Notify(code, music_device);
            break;
        }
        default: break;
    }
}

void TFrm_Main::FormKeyDown(uint16_t& key, TShift_State shift) {
    if (root_) root_->KeyDown(key, shift);
}

void TFrm_Main::FormMouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    // The mapped position stays in mouse_x_ and mouse_y_, which Get_Mouse_Pos returns.
    To_Back_Buffer(x, y, mouse_x_, mouse_y_);
    if (root_) root_->MouseDown(button, shift, mouse_x_, mouse_y_);
}

void TFrm_Main::FormMouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    To_Back_Buffer(x, y, mouse_x_, mouse_y_);
    if (root_) root_->MouseUp(button, shift, mouse_x_, mouse_y_, false);
}

void TFrm_Main::FormMouseMove(TShift_State shift, int32_t x, int32_t y) {
    To_Back_Buffer(x, y, mouse_x_, mouse_y_);
    if (root_) root_->MouseMove(shift, mouse_x_, mouse_y_);
}

void TFrm_Main::Show_Message(const std::string& title, const std::string& text, int32_t kind) {
    // This service and the other root services below do nothing while there is no root.
    if (root_) root_->Show_Message(title, text, kind);
}

void TFrm_Main::Ask_Next_Campaign(const std::string& campaign) {
    if (root_) root_->Ask_Next_Campaign(campaign);
}

void TFrm_Main::Add_Message(const std::string& text, uint32_t colour) {
    if (root_) root_->Add_Message(text, colour);
}

void TFrm_Main::Set_Light_Colors(uint32_t ambient, uint32_t diffuse, uint32_t specular) {
    light_->SetAmbientColor(ambient);
    light_->SetDiffuseColor(diffuse);
    light_->SetSpecularColor(specular);
    // Applies the new colours here; Set_Light_On makes no Apply call.
    light_->Apply();
}

void TFrm_Main::Set_Light_Position(double x, double y, double z) {
    light_->Record().position = {float(x), float(y), float(z)};
    light_->Apply();
}

void TFrm_Main::Set_Light_On(bool on) { light_->SetLightOn(on); }

void TFrm_Main::Suspend_Scene_Drawing() {
    if (root_) root_->Suspend_Scene_Drawing();
}

void TFrm_Main::Resume_Scene_Drawing() {
    if (root_) root_->Resume_Scene_Drawing();
}

}  // namespace engine::shell
