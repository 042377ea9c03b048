#pragma once
// The program entry: from launch through the launcher to the game's message loop and back.
//
//   kestrune                          the game
//   kestrune --script FILE [--seed N]  a headless scripted run (script/script_runner.h)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/shell/game_objects.h"
#include "engine/shell/main_window_root.h"

namespace platform::forms {
class TApplication;
}
namespace platform::video {
class TVideo_System;
class TWindow_Host;
}  // namespace platform::video

namespace engine::device {
class TWDirectX;
}

namespace engine::shell {

class TFrm_Main;
class TScript_Tree_View;

// Makes the scripts' view of the control tree over the main window's root; none: no tree to read.
using TScript_Tree_View_Maker = std::function<std::unique_ptr<TScript_Tree_View>(TFrm_Main& window)>;

// Makes the root control once the device has started; none: the stand-in root.
using TRoot_Maker_Function =
    std::function<std::unique_ptr<TMain_Window_Root>(engine::device::TWDirectX& directx, TFrm_Main& window)>;

struct TCommand_Line {
    std::string script_file;         // empty: a normal run
    std::optional<uint64_t> seed;    // of the random source; the clock's when none
};

// False with Error for arguments the program does not take.
bool Parse_Command_Line(const std::vector<std::string>& args, TCommand_Line& command_line, std::string& error);

// The environment of a scripted run, set before the GL driver is loaded: headless, on SDL's
// off-screen video driver and with no rasterizer threads of Mesa's software renderer, unless the
// caller gives a value of its own for either.
void Prepare_Script_Environment();

// Every conversion of numbers to and from text uses '.' as the decimal separator from now on.
void Set_Decimal_Separator();

// Makes the program's folder the current folder and the root of every game path, and records it
// in the machine's settings as "Install Directory". False when the folder cannot be entered.
bool Enter_Program_Folder();

// The launcher loop: the launcher is shown until it reports Play (1) or Quit (5); Setup (2) shows
// the display settings first. A quit from outside (a termination signal) counts as Quit.
int32_t Run_Launcher_Loop(platform::forms::TApplication& application, TFrm_Main& window);

// What the program runs on.
struct TProgram_Platform {
    platform::forms::TApplication& application;
    platform::video::TVideo_System& video;
    platform::video::TWindow_Host& window;
    TSound_Device_Maker sound_devices;
    std::function<void(TFrm_Main& window)> on_main_window;  // told of the main window once it exists
    std::string program_folder;  // with its trailing separator
    TRoot_Maker_Function root_maker;  // the root control; none: the stand-in
};

// From the start-up objects to the end: the main window, the launcher loop, then either the
// game's message loop or the close. 0, or 1 when the launcher cannot be shown.
int Run_Program(TProgram_Platform& platform, std::optional<uint64_t> seed);

// The whole program with its arguments, its root control (none: the stand-in) and the scripts'
// view of that root's control tree (none: nothing to read); the process's exit code.
int Program_Main(int argc, char** argv, TRoot_Maker_Function root_maker = {},
                 TScript_Tree_View_Maker tree_view_maker = {});

}  // namespace engine::shell
