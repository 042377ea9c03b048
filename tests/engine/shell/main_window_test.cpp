/*
 * Tests the main window after the launcher's "Play". The fixture's Start() builds the game objects
 * and a recording root, and takes an optional video mode index such as 0 for windowed or 2 for
 * full screen. Idle() runs one pass of the application's idle handler, which is one frame, and
 * Send() hands a message straight to app.OnMessage. The tests read the root's call log, the fake
 * video's calls and back buffer, the recording device's states, and the shown dialogs to check
 * frames, the pointer, resizing, device restarts, exceptions, activation, closing and game-object
 * resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "campaign/campaign.h"
#include "campaign/jobs/job_board.h"
#include "campaign/jobs/specific_job.h"
#include "campaign/options/game_options.h"
#include "campaign/store_stock.h"
#include "engine/device/light.h"
#include "engine/render/display_object.h"
#include "engine/device/wdirectx.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/game_objects.h"
#include "engine/shell/startup_globals.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "engine/device/mesh_device.h"
#include "shell_fixture.h"
#include "simulation/objects/device_access.h"

namespace {

using namespace engine::shell;
using platform::forms::TMessage;
using platform::forms::TMessage_Kind;
using test_support::Recording_D3D_Device;
using namespace platform::video;

// A main window started in a window with a recording root, as after the launcher's "Play".
class Main_Window_Test : public shell_test::Main_Window_Fixture {
protected:
    // Valid only after Start(), which creates video.device.
    Recording_D3D_Device& Device() { return *video.device; }
    // Runs the application's idle handler once; whether it asked to run again at once.
    bool Idle() {
        // The handler clears done when it wants to be called again at once; the tests treat a true
        // result as frames still running.
        bool done = true;
        app.OnIdle(done);
        return !done;
    }
    // Calling OnMessage directly handles the message at once, with no queue in between.
    void Send(TMessage_Kind kind, int32_t x = 0, int32_t y = 0) {
        TMessage m;
        m.kind = kind, m.x = x, m.y = y;
        app.OnMessage(m);
    }
};

// Start() creates every global game object and one root, sizes the window to 1024 x 768, and hides
// the system pointer. Each Idle() then gives one timer call, one 2D pass and one Flip.
TEST_F(Main_Window_Test, Play_Builds_The_Game_Objects_And_The_Root_Then_Runs_Frames) {
    EXPECT_EQ(Space_Object_List, nullptr);
    Start();
    ASSERT_TRUE(main->DirectX().Active());
    EXPECT_EQ(window.game_window_sizes, (std::vector<std::pair<uint32_t, uint32_t>>{{1024, 768}}));
    EXPECT_NE(Space_Object_List, nullptr);
    EXPECT_NE(Game_Options, nullptr);
    EXPECT_NE(Character, nullptr);
    EXPECT_NE(Campaign, nullptr);
    EXPECT_NE(Display_Object, nullptr);
    EXPECT_NE(Texture_List, nullptr);
    EXPECT_NE(Store_Info, nullptr);
    EXPECT_NE(Ship_Purchase_Info, nullptr);
    EXPECT_NE(Sound_System, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(window.system_cursor);
    EXPECT_NE(Log().find("Load Global Structs"), std::string::npos);
    EXPECT_NE(Log().find("*** DirectXAfterStart - End ***"), std::string::npos);
    // The device states of the start.
    EXPECT_EQ(Device().render_states[TD3DRenderStateType::D3DRENDERSTATE_CULLMODE], uint32_t(TD3DCull::D3DCULL_CCW));
    EXPECT_EQ(Device().render_states[TD3DRenderStateType::D3DRENDERSTATE_ZENABLE], 1u);

    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->Count("timer"), 2);
    EXPECT_EQ(root->Count("2d"), 2);
    EXPECT_EQ(std::count(video.calls.begin(), video.calls.end(), "Flip"), 2);
}

// A stored 3D index of 5 and a video mode index of 50 are both beyond the fake device's lists, so
// both selections fall back to 0 and the device still starts.
TEST_F(Main_Window_Test, Stored_Indexes_Beyond_Their_Lists_Are_Ignored) {
    Machine_Options->Device_3D_Index = 5;
    Machine_Options->Save();
    Start(50);
    EXPECT_EQ(main->DirectX().SelectedVideoMode(), 0);
    EXPECT_EQ(main->DirectX().SelectedD3DDevice(), 0);
    EXPECT_TRUE(main->DirectX().Active());
}

// When BeginScene fails, the frame still runs the timer and the 2D pass but skips both 3D passes
// and ends no scene.
TEST_F(Main_Window_Test, A_Failing_Begin_Scene_Skips_The_3D_Passes_But_Not_The_2D_Pass) {
    Start();
    root->wants_3d_after = true;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->calls, (std::vector<std::string>{"timer", "3d before", "2d", "3d after"}));
    root->calls.clear();
    Device().begin_scene_result = D3DERR_SCENE_IN_SCENE;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->calls, (std::vector<std::string>{"timer", "2d"}));
    EXPECT_EQ(Device().Count_Of(Recording_D3D_Device::Kind::EndScene), 2u);  // only the first frame's
}

// With drawing off, each frame only ticks the timer and never flips. Turning drawing back on
// restores the full pass order and one Flip per frame.
TEST_F(Main_Window_Test, A_Frame_Not_Drawn_Runs_The_Tick_Alone_Until_Drawing_Is_On_Again) {
    Start();
    root->wants_3d_after = true;
    const auto flips = [&] { return std::count(video.calls.begin(), video.calls.end(), "Flip"); };
    const auto flipped = flips();
    main->Set_Frames_Drawn(false);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->calls, (std::vector<std::string>{"timer", "timer"}));
    EXPECT_EQ(flips(), flipped);
    root->calls.clear();
    main->Set_Frames_Drawn(true);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->calls, (std::vector<std::string>{"timer", "3d before", "2d", "3d after"}));
    EXPECT_EQ(flips(), flipped + 1);
}

// The game's own pointer is drawn from the mouse position down and to the right. A position past
// the 1024-pixel width draws nothing, and Cursor_Shown false hides it.
TEST_F(Main_Window_Test, The_Own_Cursor_Is_Drawn_At_The_Mouse_Within_The_Screen) {
    Start();
    video.has_cursor = true;
    video.cursor_x = 1030, video.cursor_y = 100;  // right of the screen: no cursor
    EXPECT_TRUE(Idle());
    EXPECT_EQ(video.back->Pixel(1023, 101) & 0xFFFFFF, 0u);
    video.cursor_x = 500;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(video.back->Pixel(501, 101) & 0xFFFFFF, 0xC0E0FFu);  // the misc sheet's colour
    EXPECT_EQ(video.back->Pixel(499, 101) & 0xFFFFFF, 0u);
    The_Display_Object()->Cursor_Shown = false;
    // Clearing the back buffer removes the previous frame's pointer, so a stale pixel cannot pass
    // the check that follows.
    video.back->Fill_Rect({0, 0, 1024, 768}, 0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(video.back->Pixel(501, 101) & 0xFFFFFF, 0u);
}

// The pointer's picture spoilt before the start: the system's pointer shows, and the picture is
// named once.
struct Pointer_Picture_Case {
    // name labels the instantiated test and its messages; spoil damages the picture at the given
    // path.
    const char* name;
    std::function<void(const std::string& file)> spoil;
};

// Parameterised over ways to damage the pointer picture, on top of the main window fixture.
class Pointer_Picture_Test : public Main_Window_Test, public testing::WithParamInterface<Pointer_Picture_Case> {};

// The picture is damaged before Start() so the main window meets it at load. Two frames must still
// name it in exactly one dialog line.
TEST_P(Pointer_Picture_Test, The_System_Pointer_Shows_When_The_Own_Cannot_Be_Drawn) {
    GetParam().spoil(program + "Images/UI/MiscBackgrounds.bmp");
    Start();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(window.system_cursor) << GetParam().name;
    int named = 0;
    for (const auto& shown : dialogs.shown)
        for (const std::string& line : shown.lines) named += line.find("MiscBackgrounds.bmp") != std::string::npos;
    EXPECT_EQ(named, 1) << Shown_Dialogs();
}

// Three ways to spoil the picture: removing it, truncating it to empty, and cutting it to half its
// size.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, Pointer_Picture_Test,
    testing::Values(Pointer_Picture_Case{"missing", [](const std::string& file) { std::filesystem::remove(file); }},
                    Pointer_Picture_Case{"empty", [](const std::string& file) { std::ofstream(file, std::ios::trunc); }},
                    Pointer_Picture_Case{"cut", [](const std::string& file) {
                                             // Integer division keeps the first size/2 bytes of
                                             // the file.
                                             const auto size = std::filesystem::file_size(file);
                                             std::filesystem::resize_file(file, size / 2);
                                         }}),
    [](const testing::TestParamInfo<Pointer_Picture_Case>& info) { return std::string(info.param.name); });

// A readable picture of 40 x 20 is still too small to hold the pointer, so the system pointer
// stays.
TEST_F(Main_Window_Test, A_Pointer_Picture_Too_Small_For_The_Pointer_Leaves_The_System_Pointer) {
    Write_Picture("MiscBackgrounds.bmp", 40, 20, 0xC0E0FF);
    Start();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(window.system_cursor);
}

// While the root draws a carried component at the mouse, the own pointer is skipped. Either way
// the root's overlay is drawn once per frame, after the pointer.
TEST_F(Main_Window_Test, The_Root_May_Draw_In_The_Cursors_Place_And_Draws_Over_It) {
    Start();
    video.has_cursor = true;
    video.cursor_x = 500, video.cursor_y = 100;
    root->draws_pointer = true;  // the component carried by the mouse
    const int overlays = root->overlays_drawn;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(root->pointer_at, std::make_pair(500, 100));
    EXPECT_EQ(video.back->Pixel(501, 101) & 0xFFFFFF, 0u);  // no cursor
    EXPECT_EQ(root->overlays_drawn, overlays + 1);
    root->draws_pointer = false;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(video.back->Pixel(501, 101) & 0xFFFFFF, 0xC0E0FFu);
    EXPECT_EQ(root->overlays_drawn, overlays + 2);
}

// Resizing to 2048 x 768 keeps the objects, the root and the device, and letterboxes the 1024 x
// 768 screen with a 512-pixel margin on each side. Window x 1024 maps to 512, 1535 maps to 1023,
// and 100 maps to -412; positions outside the screen are not clamped.
TEST_F(Main_Window_Test, A_Resize_Keeps_The_Game_And_A_Click_Maps_Through_The_Letter_Box) {
    Start();
    TSpace_Object_List* objects = Space_Object_List;
    TMain_Window_Root* first_root = main->Root();
    const auto starts = std::count(video.calls.begin(), video.calls.end(), "Create_Device");
    video.client_width = 2048;
    Send(TMessage_Kind::Resized, 2048, 768);
    EXPECT_EQ(Space_Object_List, objects);
    EXPECT_EQ(main->Root(), first_root);
    EXPECT_EQ(std::count(video.calls.begin(), video.calls.end(), "Create_Device"), starts);
    EXPECT_TRUE(main->DirectX().Active());

    Send(TMessage_Kind::Mouse_Down, 1024, 384);
    Send(TMessage_Kind::Mouse_Up, 1535, 767);
    Send(TMessage_Kind::Mouse_Move, 100, 10);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"down 512,384", "up 1023,767", "move -412,10"}));
    int32_t x = 0, y = 0;
    main->Get_Mouse_Pos(x, y);
    EXPECT_EQ(x, -412);
    EXPECT_EQ(y, 10);
}

// StopAll halts frames. StartAll sets the render states and the mesh device up again on the new
// D3D device but builds no second root or object list.
TEST_F(Main_Window_Test, A_Device_Restart_Sets_The_Device_Up_Again_But_Builds_Nothing_Twice) {
    Start();
    TSpace_Object_List* objects = Space_Object_List;
    TMain_Window_Root* first_root = main->Root();
    main->DirectX().StopAll();
    EXPECT_FALSE(Idle());  // no frame while stopped
    main->DirectX().StartAll();
    EXPECT_EQ(Space_Object_List, objects);
    EXPECT_EQ(main->Root(), first_root);
    EXPECT_EQ(roots_made, 1);
    EXPECT_EQ(Device().render_states[TD3DRenderStateType::D3DRENDERSTATE_CULLMODE], uint32_t(TD3DCull::D3DCULL_CCW));
    // The space objects draw on the new device.
    auto* handle = reinterpret_cast<::TWDirectX*>(&main->DirectX());
    ASSERT_NE(Mesh_Device_Of(handle), nullptr);
    EXPECT_EQ(&Mesh_Device_Of(handle)->D3DDevice(), video.device.get());
    EXPECT_TRUE(Idle());
}

// Escape with Ctrl reaches the root as code 27 with shift 4, while a key with code 0 is dropped.
TEST_F(Main_Window_Test, Keys_Reach_The_Root_As_Virtual_Keys_With_Their_Shift_State) {
    Start();
    TMessage key;
    key.kind = TMessage_Kind::Key_Down;
    key.key = platform::forms::VK_ESCAPE;
    key.shift = platform::forms::ssCtrl;
    app.OnMessage(key);
    key.key = 0;  // a key without a code of its own
    app.OnMessage(key);
    EXPECT_EQ(root->calls, std::vector<std::string>{"key 27 shift 4"});
}

// Setting the global Frm_Main routes these service calls to the root, in the order they are made.
TEST_F(Main_Window_Test, Services_Reach_The_Root) {
    Start();
    Frm_Main = main.get();
    Frm_Main->Show_Message("Title", "Text", 2);
    Frm_Main->Add_Message("Docked", 0xFF);
    Frm_Main->Ask_Next_Campaign("Brink");
    main->Suspend_Scene_Drawing();
    main->Resume_Scene_Drawing();
    EXPECT_EQ(root->calls, (std::vector<std::string>{"message Title: Text 2", "hud Docked", "ask Brink", "suspend",
                                                     "resume"}));
    // The light's recorded position takes the new z of 3.
    Frm_Main->Set_Light_Position(1, 2, 3);
    EXPECT_EQ(main->Light().Record().position.z, 3.0f);
}

// An exception from the root's timer, routed to OnException as the application loop would, stops
// the device, is logged, and is shown in one "Exception" dialog. After that, frames stop and the
// root receives no more calls.
TEST_F(Main_Window_Test, An_Exception_In_A_Frame_Stops_The_Device_And_The_Frames) {
    Start();
    root->throw_in_timer = true;
    // As the application's loop does: the exception goes to its exception event.
    try {
        Idle();
    } catch (const std::exception& e) {
        app.OnException(e.what());
    }
    EXPECT_TRUE(main->Exception_Seen());
    EXPECT_FALSE(main->DirectX().Active());
    EXPECT_NE(Log().find("*** Exception ***"), std::string::npos);
    ASSERT_EQ(dialogs.shown.size(), 1u) << Shown_Dialogs();
    EXPECT_EQ(dialogs.shown[0].caption, "Exception");
    EXPECT_NE(dialogs.shown[0].text.find("broken tick"), std::string::npos);
    root->calls.clear();
    EXPECT_FALSE(Idle());
    EXPECT_TRUE(root->calls.empty());
}

// In full screen, deactivation stops frames until the application is activated and restored again.
TEST_F(Main_Window_Test, Switching_Away_From_Full_Screen_Stops_Frames_Until_Restored) {
    Start(2);  // "1024 x 768 x 32": full screen
    ASSERT_TRUE(main->DirectX().IsFullScreen());
    EXPECT_TRUE(Idle());
    app.OnDeactivate();
    EXPECT_TRUE(main->App_Deactivated());
    EXPECT_FALSE(Idle());
    app.OnActivate();
    app.OnRestore();
    EXPECT_FALSE(main->App_Deactivated());
    EXPECT_TRUE(Idle());
}

// In a window, deactivation neither marks the application deactivated nor stops frames.
TEST_F(Main_Window_Test, In_A_Window_Switching_Away_Does_Not_Stop_Frames) {
    Start(0);
    app.OnDeactivate();
    EXPECT_FALSE(main->App_Deactivated());
    EXPECT_TRUE(Idle());
}

// Closing terminates the application, stops the device and frees every singleton except Frm_Main,
// which is cleared when the window itself is destroyed.
TEST_F(Main_Window_Test, The_Close_Stops_The_Device_And_Frees_Everything) {
    Start();
    Frm_Main = main.get();
    Send(TMessage_Kind::Close);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(main->DirectX().Active());
    EXPECT_EQ(shell_test::Singletons_Left(), "Frm_Main ");  // the window goes next
    main.reset();
    EXPECT_EQ(Frm_Main, nullptr);
    main = std::make_unique<TFrm_Main>(app, video, window);  // for the fixture's close
}

// A plain reset clears the store's stock, the offered ships, the jobs and the job board's planet,
// but keeps commodity prices, the camera mode and the time rate. A full reset also empties the
// prices and sets the camera mode to 7 and the time rate to 4.
TEST_F(Main_Window_Test, Resetting_Clears_The_Stock_And_With_Full_The_Campaign_Prices_And_The_Camera) {
    Start();
    auto* campaign = dynamic_cast<TCampaign*>(Campaign);
    ASSERT_NE(campaign, nullptr);
    Store_Info->Buy_Percentage = 50;
    Ship_Purchase_Info->Offered_Ships.Add(3);
    campaign->Add_Commodity_Price("Halvard", "Ore", "Ore", 10, 5);
    The_Display_Object()->Camera_Mode = 3;
    Game_Options->Time_Rate = 7;
    campaign->Available_Jobs.push_back(std::make_unique<TSpecific_Job>());
    Job_Board_Planet = 12;
    Reset_Game_Objects(false);
    EXPECT_EQ(The_Display_Object()->Camera_Mode, 3);
    EXPECT_EQ(Game_Options->Time_Rate, 7);
    // A load also forgets the board: the next game's planet of the same ID builds its own.
    EXPECT_TRUE(campaign->Available_Jobs.empty());
    EXPECT_EQ(Job_Board_Planet, 0);
    EXPECT_EQ(Store_Info->Buy_Percentage, 100);
    EXPECT_EQ(Ship_Purchase_Info->Offered_Ships.Count(), 0);
    EXPECT_EQ(campaign->Commodity_Prices.size(), 1u);
    Reset_Game_Objects(true);
    EXPECT_TRUE(campaign->Commodity_Prices.empty());
    EXPECT_EQ(The_Display_Object()->Camera_Mode, 7);
    EXPECT_EQ(Game_Options->Time_Rate, 4);
}

// The frame-rate text lands in the top-left 120 x 12 pixels and is drawn only while
// Show_Frames_Per_Second is set.
TEST_F(Main_Window_Test, The_Frame_Rate_Line_Shows_Only_When_The_Options_Ask) {
    Start();
    auto lit_in_corner = [&] {
        int lit = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 120; ++x) lit += (video.back->Pixel(x, y) & 0xFFFFFF) != 0;
        return lit;
    };
    EXPECT_TRUE(Idle());
    EXPECT_EQ(lit_in_corner(), 0);
    dynamic_cast<TGame_Options*>(Game_Options)->Show_Frames_Per_Second = true;
    EXPECT_TRUE(Idle());
    EXPECT_GT(lit_in_corner(), 0);
}

// Runs without the fixture, so nothing was ever created. Freeing, both resets and shutdown must
// all succeed, leaving the globals null.
TEST(Game_Objects, Free_And_Reset_Accept_Objects_Never_Created) {
    EXPECT_TRUE(Free_Game_Objects());
    Reset_Game_Objects(true);
    Reset_Game_Objects(false);
    EXPECT_EQ(Space_Object_List, nullptr);
    EXPECT_EQ(Sound_System, nullptr);
    EXPECT_TRUE(Shutdown_Globals());
    EXPECT_EQ(Machine_Options, nullptr);
}

}  // namespace
