#pragma once
// A program folder of its own for the shell's tests: the launcher's pictures, the debug settings
// with the start-up log on, a settings store beside it, and fakes of the display, the window and
// the message queue.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/fake_video_system.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/main_window_root.h"
#include "foundation/program_strings.h"
#include "platform/forms/application.h"
#include "platform/sys/dialogs.h"
#include "platform/video/window_host.h"
#include "support/fakes/fake_message_source.h"
#include "support/temp_folder.h"

namespace shell_test {

class Fake_Window_Host final : public platform::video::TWindow_Host {
public:
    std::vector<std::pair<uint32_t, uint32_t>> pictures_shown;  // sizes
    std::vector<std::pair<uint32_t, uint32_t>> game_window_sizes;
    std::string caption;
    bool system_cursor = true;
    bool refuse_pictures = false;

    bool Show_Picture(platform::video::TMemory_Surface& picture) override;
    void Size_Game_Window(uint32_t width, uint32_t height) override { game_window_sizes.emplace_back(width, height); }
    void Set_Window_Size(uint32_t, uint32_t) override {}
    void Set_Caption(const std::string& text) override { caption = text; }
    void Show_System_Cursor(bool show) override { system_cursor = show; }
};

// A root that records what reaches it.
class Recording_Root final : public engine::shell::TMain_Window_Root {
public:
    std::vector<std::string> calls;
    bool wants_3d_after = false;
    bool throw_in_timer = false;

    void KeyDown(uint16_t& key, engine::shell::TShift_State shift) override;
    void MouseDown(engine::shell::TMouse_Button, engine::shell::TShift_State, int32_t x, int32_t y) override;
    void MouseUp(engine::shell::TMouse_Button, engine::shell::TShift_State, int32_t x, int32_t y, bool outside) override;
    void MouseMove(engine::shell::TShift_State, int32_t x, int32_t y) override;
    void TimerFired() override;
    void Draw_3D_Before_Pass() override { calls.push_back("3d before"); }
    void Draw_2D_Pass() override { calls.push_back("2d"); }
    bool Needs_Draw_3D_After_Pass() override { return wants_3d_after; }
    void Draw_3D_After_Pass() override { calls.push_back("3d after"); }
    void Show_Message(const std::string& title, const std::string& text, int32_t kind) override;
    void Ask_Next_Campaign(const std::string& campaign) override { calls.push_back("ask " + campaign); }
    void Add_Message(const std::string& text, uint32_t) override { calls.push_back("hud " + text); }
    void Suspend_Scene_Drawing() override { calls.push_back("suspend"); }
    void Resume_Scene_Drawing() override { calls.push_back("resume"); }
    // What it draws in the cursor's place (when Draws_Pointer) and over everything: counted apart
    // from Calls.
    bool Draw_Pointer(int32_t x, int32_t y) override {
        pointer_at = {x, y};
        return draws_pointer;
    }
    void Draw_Over_Pointer() override { ++overlays_drawn; }
    int Count(const std::string& call) const;

    bool draws_pointer = false;
    std::pair<int32_t, int32_t> pointer_at{-1, -1};
    int overlays_drawn = 0;
};

// The start-up objects of a program folder (Startup_Globals), and the game objects a started
// window made, freed when the scope ends, whatever way the test left the window.
class Startup_Scope {
public:
    explicit Startup_Scope(const std::string& program);
    ~Startup_Scope();
    Startup_Scope(const Startup_Scope&) = delete;
    Startup_Scope& operator=(const Startup_Scope&) = delete;
};

// The names of the game's singletons that are set, each followed by a space; empty when none is.
std::string Singletons_Left();

// Every test ends with none of the game's singletons left set.
class Shell_Test : public ::testing::Test {
protected:
    Shell_Test();
    ~Shell_Test() override;

    // Writes a picture of one colour into "Images\UI\".
    void Write_Picture(const std::string& name, uint32_t width, uint32_t height, uint32_t rgb = 0x203040);
    // The game log so far.
    std::string Log() const;
    // Everything the dialog service showed, for failure messages.
    std::string Shown_Dialogs() const;
    // The value stored under the game's key, as the store file has it ("" when absent).
    std::string Stored(const std::string& name) const;

    test_support::Temp_Folder folder;
    std::string program;  // the program folder, ending in '/'
    device_test::Fake_Video_System video;
    Fake_Window_Host window;
    test_fakes::Fake_Message_Source source;
    platform::forms::TApplication app{source, &window};
    platform::TRecording_Dialog_Service dialogs;

private:
    platform::Scoped_Dialog_Service dialog_scope_{dialogs};
    std::string saved_config_dir_;
    bool had_config_dir_ = false;
    std::string saved_exe_directory_ = Exe_Directory;
};

// A main window on the fixture's fakes, its start-up objects made, with a recording root once
// the device starts ("Play").
class Main_Window_Fixture : public Shell_Test {
protected:
    Main_Window_Fixture();
    ~Main_Window_Fixture() override;
    // Starts the device with the stored display choices: the first driver and 3D device, Mode_Index.
    void Start(int32_t mode_index = 0);

    Startup_Scope startup{program};
    std::unique_ptr<engine::shell::TFrm_Main> main;
    Recording_Root* root = nullptr;
    int roots_made = 0;
};

}  // namespace shell_test
