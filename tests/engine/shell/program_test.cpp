/*
 * Runs the whole program on the shell fixture's fakes, with a test driver called on each turn of
 * its loop that clicks through the launcher, the display settings and a list window, then watches
 * the game's frames. The tests check the exit code, the log, the pictures the window showed, the
 * error dialogs, and that no singleton is left after the run. Run wires the fixture's app, video
 * and window into TProgram_Platform and routes every turn to the driver. Setup_Then_Play builds a
 * queue of Click_Step entries and moves to the next one only when no click is pending and the
 * awaited window is up. Free tests also cover command-line parsing, the environment a scripted run
 * prepares, the decimal point under a comma locale, and entering the program folder.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/wdirectx.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/launcher/dlg_display_settings.h"
#include "engine/shell/launcher/dlg_list.h"
#include "engine/shell/launcher/dlg_startup.h"
#include "engine/shell/program_entry.h"
#include "foundation/data_converters.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "shell_fixture.h"

namespace {

using namespace engine::shell;
using platform::forms::TMessage_Kind;

// Runs the program on the fakes; each turn of a loop goes to the test's driver.
class Program_Test : public shell_test::Shell_Test {
protected:
    int Run(std::function<void(TFrm_Main&)> turn) {
        app.Never_Wait = true;
        TFrm_Main* main = nullptr;
        // The callback stores the main window the program creates, so each turn can hand it to the
        // driver.
        TProgram_Platform p{app, video, window, {}, [&](TFrm_Main& m) { main = &m; }, program, {}};
        app.OnTurn = [&] {
            ++turns;
            // Counting turns bounds a run: past 500 turns the test is marked failed.
            if (turns > 500) FAIL() << "the program does not end";
            if (turns > 500) source.Send(TMessage_Kind::Quit);
            else turn(*main);
        };
        const int result = Run_Program(p, 3);
        // The turn handler holds references to this call's locals, so it is cleared before they go
        // out of scope.
        app.OnTurn = nullptr;
        return result;
    }
    template <typename T>
    T* Shown() {
        // Null when no form is active or when the active form is of another type.
        return dynamic_cast<T*>(app.Active_Form());
    }
    template <typename T>
    std::function<bool()> Showing() {
        // The check is made again on every call, so a step can wait across turns for its window to
        // appear.
        return [this] { return Shown<T>() != nullptr; };
    }
    // Buttons are numbered from 1 and spaced 42 pixels apart; for example, button 2 ("Setup") is
    // clicked at (148, 259) and button 5 ("Quit") at (148, 385).
    void Click_Launcher(int32_t button) { source.Click(148, 198 + (button - 1) * 42 + 19); }

    // A window the click-through waits for, and what is clicked in it once no click is queued.
    struct Click_Step {
        // Checked on each turn; the step waits until it returns true.
        std::function<bool()> shown;
        // Runs once, when shown first holds; it may queue several clicks.
        std::function<void()> clicks;
    };
    // The launcher's "Setup", In_Settings in the settings window, its "Close" and the launcher's
    // "Play"; then five frames of the game, each seen by At_Frame, and the main window's close.
    int Setup_Then_Play(std::vector<Click_Step> in_settings, std::function<void(TFrm_Main&)> at_frame = {}) {
        // Launcher button 2 opens the settings window.
        std::vector<Click_Step> steps{{Showing<TDlg_Startup>(), [this] { Click_Launcher(2); }}};
        steps.insert(steps.end(), in_settings.begin(), in_settings.end());
        // Row 1 of the settings window holds its "Close" button.
        steps.push_back({Showing<TDlg_DisplaySettings>(), [this] {
                             source.Click(TDlg_DisplaySettings::Button_X + 60, TDlg_DisplaySettings::Row_Y(1) + 20);
                         }});
        steps.push_back({Showing<TDlg_Startup>(), [this] { Click_Launcher(1); }});
        // Index of the first step not yet done; the driver captures it by reference.
        size_t next = 0;
        return Run([&](TFrm_Main& main) {
            // Nothing new is checked or clicked while earlier clicks still wait in the queue, so
            // each step sees the window those clicks led to.
            if (!source.queue.empty()) return;
            if (next < steps.size()) {
                if (steps[next].shown()) steps[next++].clicks();
            } else if (!app.Active_Form() && main.DirectX().Active()) {
                if (at_frame) at_frame(main);
                if (++frames == 5) source.Send(TMessage_Kind::Close);
            }
        });
    }
    void Expect_No_Singleton() { EXPECT_EQ(shell_test::Singletons_Left(), ""); }

    int turns = 0;
    int frames = 0;  // of the game, in Setup_Then_Play
};

TEST_F(Program_Test, Quit_From_The_Launcher_Creates_No_Game_Object) {
    bool objects_seen = false;
    const int result = Run([&](TFrm_Main&) {
        // Checked on every turn, so a game object that existed even briefly is caught.
        objects_seen |= Space_Object_List != nullptr || Sound_System != nullptr;
        if (Shown<TDlg_Startup>() && source.queue.empty()) Click_Launcher(5);
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(objects_seen);
    // Quitting from the launcher must never create a device.
    EXPECT_TRUE(std::find(video.calls.begin(), video.calls.end(), "Create_Device") == video.calls.end());
    EXPECT_EQ(Log().find("Load Global Structs"), std::string::npos);
    EXPECT_NE(Log().find("New Execution"), std::string::npos);
    EXPECT_EQ(window.pictures_shown.front(), (std::pair<uint32_t, uint32_t>{295, 498}));
    Expect_No_Singleton();
}

// A crash report from the launcher on shows which GL driver drew.
TEST_F(Program_Test, The_Log_Names_The_Renderer_And_Its_Version_Before_The_Launcher_Shows) {
    std::string log_at_launcher;
    const int result = Run([&](TFrm_Main&) {
        if (!Shown<TDlg_Startup>() || !source.queue.empty()) return;
        if (log_at_launcher.empty()) log_at_launcher = Log();
        Click_Launcher(5);
    });
    EXPECT_EQ(result, 0);
    EXPECT_NE(log_at_launcher.find("3D Device: Fake renderer, OpenGL 2.1"), std::string::npos) << log_at_launcher;
}

TEST_F(Program_Test, A_Quit_From_Outside_Acts_As_Quit_In_Every_Launcher_Window) {
    const int result = Run([&](TFrm_Main&) {
        // Setup is clicked only in the first turns, so the test does not reopen the settings
        // window from the launcher on later turns.
        if (Shown<TDlg_Startup>() && turns < 5 && source.queue.empty()) Click_Launcher(2);
        // A quit message arriving while the settings window is open must end the program with
        // result 0.
        if (Shown<TDlg_DisplaySettings>()) source.Send(TMessage_Kind::Quit);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(app.Quit_Requested());
    Expect_No_Singleton();
}

TEST_F(Program_Test, Setup_Then_Play_Starts_With_The_Choice_Just_Stored) {
    int32_t mode_at_start = -1;
    bool full_screen = true;
    const int result = Setup_Then_Play(
        {{Showing<TDlg_DisplaySettings>(),
          [this] {  // "Change" of the video mode row
              // Row 3 is the video mode row; its "Change" button opens the list window.
              source.Click(TDlg_DisplaySettings::Button_X + 60, TDlg_DisplaySettings::Row_Y(3) + 20);
          }},
         {Showing<TDlg_List>(),
          [this] {
              source.Click(40, 61 + 5);  // the first row: "Windowed"
              source.Click(190 + 60, 328 + 20);  // OK
          }}},
        [&](TFrm_Main& main) {
            mode_at_start = main.DirectX().SelectedVideoMode();
            full_screen = main.DirectX().IsFullScreen();
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(frames, 5);
    // The first row of the list, "Windowed", is mode 0, and the game starts with it.
    EXPECT_EQ(mode_at_start, 0);
    EXPECT_FALSE(full_screen);
    EXPECT_EQ(Stored("Video Mode Text"), "string:\"Windowed\"");
    EXPECT_NE(Log().find("*** DirectXAfterStart - End ***"), std::string::npos);
    // The launcher, the settings, the list, the settings again, the launcher again.
    ASSERT_GE(window.pictures_shown.size(), 5u);
    // Index 2 is the list window, following the order the comment above gives.
    EXPECT_EQ(window.pictures_shown[2], (std::pair<uint32_t, uint32_t>{480, 384}));
    Expect_No_Singleton();
}

TEST_F(Program_Test, A_Missing_Launcher_Picture_Is_Reported_By_Name_And_The_Launcher_Shows_Without_It) {
    // The file is removed from the test's program folder, so loading the launcher picture fails by
    // name.
    std::filesystem::remove(program + "Images/UI/Dlg_Startup.bmp");
    const int result = Run([&](TFrm_Main&) {
        if (Shown<TDlg_Startup>()) Click_Launcher(5);  // "Quit"
    });
    EXPECT_EQ(result, 0);
    ASSERT_GE(dialogs.shown.size(), 1u) << Shown_Dialogs();
    EXPECT_TRUE(dialogs.shown[0].error_list);
    ASSERT_EQ(dialogs.shown[0].lines.size(), 1u) << Shown_Dialogs();
    EXPECT_NE(dialogs.shown[0].lines[0].find("Images/UI/Dlg_Startup.bmp"), std::string::npos);
    ASSERT_GE(window.pictures_shown.size(), 1u);
    EXPECT_EQ(window.pictures_shown[0], (std::pair<uint32_t, uint32_t>{295, 498}));
    Expect_No_Singleton();
}

TEST_F(Program_Test, A_Picture_Both_Launcher_And_Game_Use_Is_Named_Once_A_Run) {
    // The game's error reporting must not name this file a second time after the launcher already
    // has.
    std::filesystem::remove(program + "Images/UI/ButtonsMetalLong.bmp");
    const int result = Setup_Then_Play({});  // the launcher, the settings and the launcher again
    EXPECT_EQ(result, 0);
    EXPECT_EQ(frames, 5);
    int named = 0;
    for (const auto& shown : dialogs.shown)
        for (const std::string& line : shown.lines) named += line.find("ButtonsMetalLong.bmp") != std::string::npos;
    EXPECT_EQ(named, 1) << Shown_Dialogs();
}

TEST_F(Program_Test, A_Launcher_That_Cannot_Be_Shown_Ends_The_Program) {
    // The window refuses every picture, so the launcher cannot be shown; the run returns 1 after
    // one error dialog and within a few turns.
    window.refuse_pictures = true;
    EXPECT_EQ(Run([](TFrm_Main&) {}), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u) << Shown_Dialogs();
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_LT(turns, 5);
    Expect_No_Singleton();
}

TEST(Command_Line, Takes_A_Script_And_A_Seed_Only) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string script;
        std::optional<uint64_t> seed;
    };
    // A seed alone, a missing script name, a negative or non-numeric seed, and any other flag all
    // fail; the order of the flags does not matter.
    const Case cases[] = {
        {{}, true, "", std::nullopt},
        {{"--script", "run.txt"}, true, "run.txt", std::nullopt},
        {{"--script", "run.txt", "--seed", "42"}, true, "run.txt", 42},
        {{"--seed", "42", "--script", "run.txt"}, true, "run.txt", 42},
        {{"--seed", "42"}, false, "", std::nullopt},
        {{"--script"}, false, "", std::nullopt},
        {{"--script", "a", "--seed", "-1"}, false, "", std::nullopt},
        {{"--script", "a", "--seed", "x"}, false, "", std::nullopt},
        {{"--fullscreen"}, false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        TCommand_Line line;
        std::string error;
        EXPECT_EQ(Parse_Command_Line(c.args, line, error), c.ok) << c.args.size();
        // For a failing case only a non-empty error is required; the parsed fields are not
        // checked.
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(line.script_file, c.script);
        EXPECT_EQ(line.seed, c.seed);
    }
}

// The process's value of each variable the scripted mode sets, put back at the end of a test.
class Saved_Environment {
public:
    // nullopt marks a variable that was unset, which is kept apart from one set to an empty
    // string.
    explicit Saved_Environment(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_) {
            const char* value = std::getenv(name.c_str());
            values_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // The values are restored when the object leaves scope, however the test body ends.
    ~Saved_Environment() {
        for (size_t i = 0; i < names_.size(); ++i) Set(names_[i], values_[i]);
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        // setenv's third argument of 1 overwrites any existing value.
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> values_;
};

TEST(Program_Entry, A_Scripted_Run_Sets_What_The_Caller_Left_Unset_And_Keeps_What_It_Gave) {
    struct Case {
        const char* name;
        std::optional<std::string> given, expected;
    };
    const Case cases[] = {
        // One rasterizer thread of the software renderer is enough, and its thread races.
        {"LP_NUM_THREADS", std::nullopt, "0"},
        {"LP_NUM_THREADS", "1", "1"},
        // An empty value is read as unset by the driver: the threads would be back.
        {"LP_NUM_THREADS", "", "0"},
        {"SDL_VIDEODRIVER", std::nullopt, "offscreen"},
        {"SDL_VIDEODRIVER", "x11", "x11"},
        {"SDL_VIDEODRIVER", "", "offscreen"},
        {"KESTRUNE_HEADLESS", std::nullopt, "1"},
        {"KESTRUNE_HEADLESS", "0", "1"},
    };
    const Saved_Environment saved({"LP_NUM_THREADS", "SDL_VIDEODRIVER", "KESTRUNE_HEADLESS"});
    for (const Case& c : cases) {
        // Each case sets its starting value and then prepares the environment again, so the cases
        // do not depend on one another.
        Saved_Environment::Set(c.name, c.given);
        Prepare_Script_Environment();
        const char* value = std::getenv(c.name);
        EXPECT_EQ(value ? std::optional<std::string>(value) : std::nullopt, c.expected)
            << c.name << " given " << c.given.value_or("(unset)");
    }
}

// Writes numbers with a comma, as some countries do.
struct Comma_Decimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Program_Entry, Numbers_Read_And_Write_With_A_Point_Whatever_The_Locale) {
    // Makes the global C++ locale write a comma; the locale it replaces is returned and restored
    // at the end.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma_Decimals));
    // The name is copied because the pointer setlocale returns may be overwritten by a later call.
    const std::string c_numeric = std::setlocale(LC_NUMERIC, nullptr);
    // A German locale also gives C's printf a comma where one is installed; without it the
    // snprintf check still runs, and the message says which case applied.
    const bool have_comma_locale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE");
    std::ostringstream before;
    before << 1.5;
    // Confirms the comma is in effect before Set_Decimal_Separator runs.
    EXPECT_EQ(before.str(), "1,5");

    Set_Decimal_Separator();
    std::ostringstream after;
    after << 1.5;
    EXPECT_EQ(after.str(), "1.5");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    EXPECT_STREQ(printed, "1.5") << (have_comma_locale ? "with" : "without") << " a comma locale";
    EXPECT_EQ(Data_Str_To_Real("1.5"), 1.5);
    EXPECT_EQ(std::stod("1.5"), 1.5);

    // Both the C++ and the C locale are put back so that later tests are not affected.
    std::locale::global(saved);
    std::setlocale(LC_NUMERIC, c_numeric.c_str());
}

TEST_F(Program_Test, Entering_The_Program_Folder_Records_It_As_The_Install_Directory) {
    // The working directory is saved because Enter_Program_Folder changes it; it is restored at
    // the end.
    const auto cwd = std::filesystem::current_path();
    ASSERT_TRUE(Enter_Program_Folder());
    EXPECT_EQ(std::filesystem::current_path().string() + "/", platform::Program_Directory());
    // The stored value is the lower-cased program directory in the "string:" form the store uses.
    EXPECT_EQ(Stored("Install Directory"), "string:\"" + platform::Lower_Case(platform::Program_Directory()) + "\"");
    std::filesystem::current_path(cwd);
}

}  // namespace
