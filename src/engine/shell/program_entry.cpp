/*
 * Runs the program from its arguments to its exit code. It parses the command line; for a scripted
 * run it also reads and parses the script and sets the headless environment. It then fixes the
 * numeric locale, enters the program folder and builds the video system, message source,
 * application and dialog services. Run_Program makes the main window and runs the launcher loop;
 * on Play it starts the device and the message loop. In a scripted run, a hook on the main
 * window's creation builds the script runner, which the application calls each turn through OnTurn
 * and which gives the exit code after the close.
 */
#include "engine/shell/program_entry.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/device/wdirectx.h"
#include "engine/shell/error_list/form_dialog_service.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/launcher/dlg_display_settings.h"
#include "engine/shell/launcher/dlg_list.h"
#include "engine/shell/launcher/dlg_startup.h"
#include "engine/shell/script/script_dialogs.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_tree_view.h"
#include "engine/shell/startup_globals.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/program_strings.h"
#include "platform/dialogs_sdl/sdl_dialogs.h"
#include "platform/forms/application.h"
#include "platform/forms/sdl_message_source.h"
#include "platform/sys/clock.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "platform/video/gl_video_system.h"
#include "simulation/objects/space_object_factory.h"

namespace engine::shell {

namespace {

// Codes the launcher reports in Result_Code; any other code shows the launcher again.
constexpr int32_t Result_Play = 1, Result_Setup = 2, Result_Quit = 5;

}  // namespace

bool Parse_Command_Line(const std::vector<std::string>& args, TCommand_Line& command_line, std::string& error) {
    // Every field is reset first, so nothing from a previous parse survives into this one.
    command_line = {};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag with nothing after it falls through to the unknown-argument branch, so a lone
        // "--seed" at the end is reported as unknown.
        const bool has_value = i + 1 < args.size();
        if (a == "--script" && has_value) {
            command_line.script_file = args[++i];
        } else if (a == "--seed" && has_value) {
            // Parsed as a signed 64-bit number and refused below 0, so "-5" and "abc" both fail
            // here; an accepted value always fits uint64_t.
            const auto seed = platform::Parse_Int64(args[++i]);
            if (!seed || *seed < 0) {
                error = "--seed takes a whole number of 0 or more, not \"" + args[i] + "\"";
                return false;
            }
            command_line.seed = uint64_t(*seed);
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // Checked after the loop, so order on the line does not matter: "--seed 3 --script a.txt"
    // passes, while "--seed 3" alone fails.
    if (command_line.seed && command_line.script_file.empty()) {
        error = "--seed is for scripted runs (--script FILE)";
        return false;
    }
    return true;
}

void Prepare_Script_Environment() {
    // An empty value is no value: SDL and Mesa read it as unset.
    const auto set_unless_given = [](const char* name, const char* value) {
        const char* given = std::getenv(name);
        // A non-empty value the caller already set is kept as it is.
        if (!given || !*given) setenv(name, value, 1);
    };
    set_unless_given("SDL_VIDEODRIVER", "offscreen");
    // Mesa's software renderer then draws on the calling thread: with a rasterizer thread it can
    // free a fence that thread still holds, a rare crash on a loaded machine.
    set_unless_given("LP_NUM_THREADS", "0");
    // Unlike the two variables above, this flag is always overwritten.
    setenv("KESTRUNE_HEADLESS", "1", 1);
}

void Set_Decimal_Separator() {
    // Both layers are set: the C library's numeric category for the printf and strtod family, and
    // the C++ global locale, whose numeric facet is taken from the classic locale while the other
    // facets are kept.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
}

bool Enter_Program_Folder() {
    const std::string folder = platform::Program_Directory();
    // On failure, Exe_Directory and the recorded install directory are left untouched.
    if (chdir(folder.c_str()) != 0) return false;
    // The folder is known from here on: the install directory written next is this one.
    Exe_Directory = folder;
    Write_Install_Directory();
    return true;
}

int32_t Run_Launcher_Loop(platform::forms::TApplication& application, TFrm_Main& window) {
    // Starts at a code that is neither Play nor Quit, so the loop body runs at least once.
    int32_t result = 9999;
    while (result != Result_Play && result != Result_Quit) {
        {
            TDlg_Startup startup(window.DirectX());
            if (!application.Show_Modal(startup)) throw std::runtime_error("The launcher window cannot be shown.");
            result = startup.Result_Code;
        }
        // Setup is skipped if a quit was requested meanwhile; the check below then ends the loop
        // with Quit.
        if (result == Result_Setup && !application.Quit_Requested()) {
            // The settings dialog gets a callback that shows its list dialogs modally through the
            // same application.
            TDlg_DisplaySettings settings(window.DirectX(), [&](TDlg_List& list) { application.Show_Modal(list); });
            application.Show_Modal(settings);
        }
        if (application.Quit_Requested()) result = Result_Quit;
    }
    return result;
}

int Run_Program(TProgram_Platform& p, std::optional<uint64_t> seed) {
    Startup_Globals(p.program_folder, seed);
    p.application.Title = "Kestrune";
    auto window = std::make_unique<TFrm_Main>(p.application, p.video, p.window);
    // The global refers to the window owned by this function's pointer, which lives until this
    // function returns.
    Frm_Main = window.get();
    window->Sound_Device_Maker = p.sound_devices;
    window->Seed = seed;
    // Without a maker, the window keeps the Root_Maker it already has.
    if (p.root_maker) window->Root_Maker = p.root_maker;
    window->FormCreate();
    // The hook runs after FormCreate and before the display check, so a scripted run builds its
    // runner over an already created window.
    if (p.on_main_window) p.on_main_window(*window);
    if (!p.video.Is_Open()) {
        platform::Dialog_Service().Show_Message_Box("Error", "The display cannot be opened.");
        window->Close();
        return 1;
    }

    int32_t result = Result_Quit;
    try {
        // Run_Launcher_Loop throws when the launcher cannot be shown; an error box and exit code 1
        // follow.
        result = Run_Launcher_Loop(p.application, *window);
    } catch (const std::exception& e) {
        // No window to show the launcher in.
        platform::Dialog_Service().Show_Message_Box("Error", e.what());
        window->Close();
        return 1;
    }
    if (result == Result_Quit) {
        // The main window was never shown: it goes without starting the device.
        window->Close();
        return 0;
    }
    try {
        // A failure here goes to the application's exception handler, if there is one, and the
        // message loop below still runs.
        window->Start_With_Saved_Settings();
    } catch (const std::exception& e) {
        if (p.application.OnException) p.application.OnException(e.what());
    }
    // Returns once the application quits; the window is closed only after that.
    p.application.Run();
    window->Close();
    return 0;
}

int Program_Main(int argc, char** argv, TRoot_Maker_Function root_maker, TScript_Tree_View_Maker tree_view_maker) {
    TCommand_Line command_line;
    std::string error;
    // argv[0] is left out of the arguments.
    if (!Parse_Command_Line(std::vector<std::string>(argv + 1, argv + argc), command_line, error)) {
        std::fprintf(stderr, "kestrune: %s\nusage: kestrune [--script FILE [--seed N]]\n", error.c_str());
        return Exit_Script_Error;
    }
    const bool scripted = !command_line.script_file.empty();
    std::error_code ec;
    std::string start_folder = std::filesystem::current_path(ec).string();
    // A trailing '/' lets paths be joined by plain concatenation. If current_path fails, the empty
    // result becomes "/".
    if (start_folder.empty() || start_folder.back() != '/') start_folder += '/';

    std::vector<TScript_Line> script;
    if (scripted) {
        // Absolute paths are used as given; relative ones resolve against the folder at launch,
        // which is captured before Enter_Program_Folder changes it.
        std::ifstream file(command_line.script_file.front() == '/' ? command_line.script_file
                                                                   : start_folder + command_line.script_file);
        if (!file) {
            std::fprintf(stderr, "kestrune: cannot read the script \"%s\"\n", command_line.script_file.c_str());
            return Exit_Script_Error;
        }
        std::stringstream text;
        text << file.rdbuf();
        if (!Parse_Script(text.str(), script, error)) {
            std::fprintf(stderr, "kestrune: %s: %s\n", command_line.script_file.c_str(), error.c_str());
            return Exit_Script_Error;
        }
        // Done after the script parses and before the video system below is created.
        Prepare_Script_Environment();
    }

    Set_Decimal_Separator();
    if (!Enter_Program_Folder()) {
        std::fprintf(stderr, "kestrune: input/output error: cannot enter the program folder\n");
        return 1;
    }
    Register_Space_Object_Classes();

    // The test clock is made on every run but installed only for a scripted one; the scope keeps
    // it installed until this function returns.
    platform::Test_Clock test_clock(1000);
    std::unique_ptr<platform::Scoped_Clock> clock_scope;
    if (scripted) clock_scope = std::make_unique<platform::Scoped_Clock>(test_clock);

    platform::video::TGL_Video_System video("Kestrune");
    platform::forms::TSDL_Message_Source source;
    platform::forms::TApplication application(source, &video);
    application.Never_Wait = scripted;
    // Error lists show in their window wherever one can open; headless runs log them.
    auto boxes = platform::Make_Player_Dialog_Service([](std::string_view line) { Write_Log(1, line); });
    TForm_Dialog_Service dialogs(*boxes, platform::Is_Headless() ? nullptr : &application);
    std::unique_ptr<TScript_Dialog_Service> script_dialogs;
    if (scripted) script_dialogs = std::make_unique<TScript_Dialog_Service>(dialogs);
    // A scripted run routes dialogs through the script service wrapped around the form service, so
    // the runner can take what was shown; a normal run uses the form service directly.
    platform::Scoped_Dialog_Service dialog_scope(script_dialogs ? *script_dialogs
                                                                : static_cast<platform::TDialog_Service&>(dialogs));
    // The same video object serves as both the video system and the window host.
    TProgram_Platform platform{application, video, video, Make_Player_Sound_Devices, {}, Exe_Directory,
                               std::move(root_maker)};

    std::unique_ptr<TScript_Tree_View> tree_view;
    std::unique_ptr<TScript_Runner> runner;
    if (scripted) {
        // The lambda captures locals by reference; they outlive Run_Program, which is the only
        // place the hook runs.
        platform.on_main_window = [&](TFrm_Main& window) {
            TFrm_Main* main_window = &window;
            // The tree view is made before the runner because the runner's context keeps its raw
            // pointer.
            if (tree_view_maker) tree_view = tree_view_maker(window);
            runner = std::make_unique<TScript_Runner>(
                TScript_Context{application, video, video, test_clock,
                                [main_window] { return main_window->Exception_Seen(); }, start_folder,
                                tree_view.get(), [&script_dialogs] { return script_dialogs->Take_Shown(); },
                                [main_window](bool drawn) { main_window->Set_Frames_Drawn(drawn); }},
                std::move(script));
            application.OnTurn = [&runner] { runner->Turn(); };
        };
    }
    const int result = Run_Program(platform, command_line.seed);
    // Cleared before runner, which is declared after application and so destroyed first, so the
    // application keeps no call into it.
    application.OnTurn = nullptr;
    if (result != 0) return result;
    // A failed run keeps its own code. Otherwise a scripted run returns what the runner reports
    // after the close, and a normal run returns 0.
    return runner ? runner->Exit_Code_After_Close() : 0;
}

}  // namespace engine::shell
