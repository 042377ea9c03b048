#pragma once
// The main window: owner of the device component, the clipper, the scene light and the root
// control. It turns idle time into frames (the game tick, the camera, the scene passes, the flip),
// hands every key and mouse message to the root, and offers the root's services to the rest of
// the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device_component.h"
#include "engine/shell/game_objects.h"
#include "engine/shell/main_window_root.h"
#include "foundation/services/main_window_services.h"
#include "platform/forms/message.h"
#include "platform/video/video_system.h"

class TWDirectX;

namespace platform::forms {
class TApplication;
}
namespace platform::video {
class TWindow_Host;
}
namespace engine::device {
class TWDirectX;
class TWDirectDrawClipper;
class TWDirect3DLight;
class TWDirectX_Mesh_Device;
}  // namespace engine::device

namespace engine::shell {

class TFrm_Main final : public TMain_Window_Services, public engine::device::TComponent_Owner {
public:
    using TRoot_Maker =
        std::function<std::unique_ptr<TMain_Window_Root>(engine::device::TWDirectX& directx, TFrm_Main& window)>;

    // The game's window size.
    static constexpr uint32_t Game_Width = 1024, Game_Height = 768;

    TFrm_Main(platform::forms::TApplication& application, platform::video::TVideo_System& video,
              platform::video::TWindow_Host& window);
    // FormDestroy: the root, the clipper, the light, last the device component.
    ~TFrm_Main() override;

    // Set before FormCreate: the root control (the stand-in when empty), the sound devices of
    // the sound system (none when empty), the seed of the random source (the clock when none).
    TRoot_Maker Root_Maker;
    TSound_Device_Maker Sound_Device_Maker;
    std::optional<uint64_t> Seed;

    void FormCreate();
    // After the launcher's "Play": the stored display choices, the window's size, the device's start.
    void Start_With_Saved_Settings();
    void btn_startClick();
    void Size_Window();

    // Device events.
    void WDirectXAcceptVideoMode(const platform::video::TVideo_Mode_Info& mode, bool& accept);
    void WDirectXAfterStart();
    void WDirectXAfterStop();
    void WDirectXException();
    void WDirectXIdle(bool& done);
    void AppActivate() {}
    void AppDeactivate();
    void AppRestore();
    // A form shown modally during play takes the window (out of full screen, the system cursor
    // shown); the game's window comes back, at its size, when the form closes.
    void AppModalBegin();
    void AppModalEnd();

    // The normal close: the close query, the close, and the end of the message loop.
    void Close();
    bool FormCloseQuery();
    void FormClose();

    // One whole frame; also called by long operations to repaint.
    void Render_Frame();
    // While off, a frame runs the tick and places the camera but draws and flips nothing (the
    // scripted runs' steps).
    void Set_Frames_Drawn(bool drawn) { frames_drawn_ = drawn; }
    void Update_Camera();
    // The " FPS:" line when the game options ask for it.
    void Draw_Frame_Rate();
    void Render_Scene();
    // The game draws its own pointer while its picture is usable; otherwise the system's shows.
    void Update_System_Cursor();

    // A window message (input between frames, resizes, music notifications, close).
    void Handle_Message(const platform::forms::TMessage& message);
    void FormKeyDown(uint16_t& key, TShift_State shift);
    // In window coordinates; the root gets back-buffer coordinates.
    void FormMouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y);
    void FormMouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y);
    void FormMouseMove(TShift_State shift, int32_t x, int32_t y);

    // Services for the rest of the game.
    void Show_Message(const std::string& title, const std::string& text, int32_t kind) override;
    void Ask_Next_Campaign(const std::string& campaign) override;
    void Add_Message(const std::string& text, uint32_t colour) override;
    void Set_Light_Colors(uint32_t ambient, uint32_t diffuse, uint32_t specular);
    void Set_Light_Position(double x, double y, double z) override;
    void Set_Light_On(bool on) override;
    void Suspend_Scene_Drawing();
    void Resume_Scene_Drawing();
    // Long operations keep the window serviced but hold the player's input: while held (holds
    // count), key, mouse, close and quit messages wait, and are posted again in their order when
    // the last hold ends.
    void Hold_Input() { ++input_holds_; }
    void Release_Input();
    bool Input_Held() const { return input_holds_ > 0; }
    // Handles the window messages waiting now.
    void Process_Messages();
    // The mouse in back-buffer coordinates, as it last moved.
    void Get_Mouse_Pos(int32_t& x, int32_t& y) const { x = mouse_x_, y = mouse_y_; }

    engine::device::TWDirectX& DirectX() { return *device_; }
    // The device component as the space objects and the campaign hold it.
    static ::TWDirectX* Object_DirectX(engine::device::TWDirectX& directx) {
        return reinterpret_cast<::TWDirectX*>(&directx);
    }
    TMain_Window_Root* Root() const { return root_.get(); }
    engine::device::TWDirect3DLight& Light() { return *light_; }
    const std::string& Caption() const { return caption_; }
    bool App_Deactivated() const { return f_app_deactivated_; }
    // An exception reached the device component since the start.
    bool Exception_Seen() const { return exception_seen_; }

private:
    void App_InitDeviceObjects();
    void Set_Caption(const std::string& caption);
    void To_Back_Buffer(int32_t x, int32_t y, int32_t& bx, int32_t& by) const;

    platform::forms::TApplication& application_;
    platform::video::TVideo_System& video_;
    platform::video::TWindow_Host& window_;
    std::unique_ptr<engine::device::TWDirectX> device_;
    std::unique_ptr<engine::device::TWDirectDrawClipper> clipper_;
    std::unique_ptr<engine::device::TWDirect3DLight> light_;
    std::unique_ptr<engine::device::TWDirectX_Mesh_Device> mesh_device_;
    std::unique_ptr<TMain_Window_Root> root_;
    std::string caption_;
    bool f_app_deactivated_ = false;
    bool game_objects_built_ = false;
    bool exception_seen_ = false;
    bool frames_drawn_ = true;
    bool closed_ = false;
    bool game_window_shown_ = false;
    bool system_cursor_hidden_ = false;
    // What a modal form took from the game's window, to give back.
    struct TModal_Window {
        bool taken = false;
        bool full_screen = false;
        uint32_t width = 0, height = 0;
    } modal_window_;
    int32_t mouse_x_ = 0, mouse_y_ = 0;
    int32_t input_holds_ = 0;
    std::vector<platform::forms::TMessage> held_messages_;
};

}  // namespace engine::shell
