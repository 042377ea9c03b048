/*
 * Exercises the launcher windows: the startup dialog with its five buttons, the display settings
 * window, and the list window that the settings window opens. The fixture builds a TFrm_Main, and
 * every test calls Create() before it builds a dialog, because the dialogs take main's DirectX().
 * The tests drive the dialogs by calling their mouse handlers, or Button_Action, directly with
 * form coordinates. They then read the outcome from Result_Code, Closing(), the button states,
 * Machine_Options, the persisted values returned by Stored(), and the dialogs that were shown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/device/wdirectx.h"
#include "engine/shell/frm_main.h"
#include "engine/shell/launcher/dlg_display_settings.h"
#include "engine/shell/launcher/dlg_list.h"
#include "engine/shell/launcher/dlg_startup.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "platform/forms/bitmap.h"
#include "shell_fixture.h"

namespace {

using namespace engine::shell;
using platform::forms::TMouse_Button;

// Members are built in declaration order and destroyed in reverse, so the Startup_Scope exists
// before main is constructed and outlives main's destruction.
class Launcher_Test : public shell_test::Shell_Test {
protected:
    // FormCreate must run before DirectX() is handed to any dialog; the missing-picture test calls
    // it only after its case table, which is safe because that table's lambdas call DirectX() only
    // when invoked.
    void Create() { main.FormCreate(); }
    engine::device::TWDirectX& DirectX() { return main.DirectX(); }

    shell_test::Startup_Scope startup{program};
    TFrm_Main main{app, video, window};
};

// The centre of launcher button I in form coordinates, and a point off every button.
int32_t Button_X() { return 148; }
// Buttons start at y 198 and are 42 apart; adding 19 aims at the middle row of a button. For
// example, button 3 gives 198 + 84 + 19 = 301. The edge cases below show that a button covers rows
// 0 to 39 of its slot, so rows 40 and 41 are the gap before the next one.
int32_t Button_Y(int32_t i) { return 198 + (i - 1) * 42 + 19; }
// Lies above the top of button 1 at y 198, so this point hits no button.
constexpr int32_t Off_X = 10, Off_Y = 10;

// A button runs only when both the press and the release land on it; any other sequence leaves
// Result_Code 0 and the dialog open.
TEST_F(Launcher_Test, Mouse_Sequences_Run_A_Button_Only_When_Pressed_And_Released_On_It) {
    Create();
    // Each Step feeds one handler call, so a case is a scripted pointer path with its expected
    // code and whether the dialog closes.
    enum Kind { Move, Down, Up };
    struct Step {
        Kind kind;
        int32_t x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int32_t result;
        bool closed;
    };
    const int32_t x = Button_X();
    const std::vector<Case> cases = {
        {"click Play", {{Move, x, Button_Y(1)}, {Down, x, Button_Y(1)}, {Up, x, Button_Y(1)}}, 1, true},
        {"click Quit", {{Down, x, Button_Y(5)}, {Up, x, Button_Y(5)}}, 5, true},
        {"press Setup, move off, release off",
         {{Down, x, Button_Y(2)}, {Move, Off_X, Off_Y}, {Up, Off_X, Off_Y}},
         0,
         false},
        {"press Setup, move off and back, release",
         {{Down, x, Button_Y(2)}, {Move, Off_X, Off_Y}, {Move, x, Button_Y(2)}, {Up, x, Button_Y(2)}},
         2,
         true},
        {"press Setup, release on Play", {{Down, x, Button_Y(2)}, {Up, x, Button_Y(1)}}, 0, false},
        {"press the background, release on Quit", {{Down, Off_X, Off_Y}, {Up, x, Button_Y(5)}}, 0, false},
        {"right and bottom edges count", {{Down, 246, 198 + 39}, {Up, 246, 198 + 39}}, 1, true},
        {"the gap between buttons is no button", {{Down, x, 198 + 40}, {Up, x, 198 + 40}}, 0, false},
    };
    // A fresh dialog for each case keeps hover and press state from leaking from one sequence into
    // the next.
    for (const Case& c : cases) {
        TDlg_Startup startup(DirectX());
        for (const Step& s : c.steps) {
            if (s.kind == Move) startup.Mouse_Move(0, s.x, s.y);
            if (s.kind == Down) startup.Mouse_Down(TMouse_Button::mbLeft, 0, s.x, s.y);
            if (s.kind == Up) startup.Mouse_Up(TMouse_Button::mbLeft, 0, s.x, s.y);
        }
        // Streaming the case name makes a failure point at the sequence that broke.
        EXPECT_EQ(startup.Result_Code, c.result) << c.name;
        EXPECT_EQ(startup.Closing(), c.closed) << c.name;
        // Every sequence, including those that close the dialog or end over a button, must leave
        // all five buttons at bsNormal.
        for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(startup.Button_State(i), bsNormal) << c.name << " button " << i;
    }
}

// The hovered button follows the pointer, a held button stays pressed while the pointer hovers
// another, and moving off every button clears the hover.
TEST_F(Launcher_Test, Hover_Follows_The_Pointer_And_Leaving_The_Buttons_Clears_It) {
    Create();
    TDlg_Startup startup(DirectX());
    startup.Mouse_Move(0, Button_X(), Button_Y(3));
    EXPECT_EQ(startup.Button_State(3), bsHover);
    startup.Mouse_Down(TMouse_Button::mbLeft, 0, Button_X(), Button_Y(3));
    startup.Mouse_Move(0, Button_X(), Button_Y(4));  // while held: the pressed one stays pressed
    EXPECT_EQ(startup.Button_State(3), bsPressed);
    EXPECT_EQ(startup.Button_State(4), bsHover);
    // The release is on button 4, not on the pressed button 3, so no button runs. The two moves
    // then check that hover is set over 4 and cleared once the pointer leaves the buttons.
    startup.Mouse_Up(TMouse_Button::mbLeft, 0, Button_X(), Button_Y(4));
    startup.Mouse_Move(0, Button_X(), Button_Y(4));
    startup.Mouse_Move(0, Off_X, Off_Y);
    EXPECT_EQ(startup.Button_State(4), bsNormal);
}

// PATH for the test's lifetime.
class Path_Guard {
public:
    // Saves PATH, or an empty string when it is unset, and replaces it. The destructor writes the
    // saved text back, so an unset PATH comes back as an empty one.
    explicit Path_Guard(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~Path_Guard() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

// The website button opens the address through xdg-open found on PATH, keeps the launcher open,
// and shows the address in a dialog only when no opener can be run.
TEST_F(Launcher_Test, Website_Opens_The_Address_And_Keeps_The_Launcher_Open) {
    Create();
    const auto record = folder.Path() / "opened.txt";
    // The fake opener writes its first argument to a .part file and then renames it. The record
    // therefore appears complete in one step, and the polling loop below never reads it half
    // written.
    const auto fake = folder.Write("bin/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + record.string() + ".part\"\nmv \"" +
                                                       record.string() + ".part\" \"" + record.string() + "\"\n");
    // Without execute permission the shell would not run the script through PATH.
    chmod(fake.c_str(), 0755);
    {
        // The fake bin comes first, and /usr/bin and /bin stay on PATH so the script's sh and mv
        // still resolve.
        Path_Guard path((folder.Path() / "bin").string() + ":/usr/bin:/bin");
        TDlg_Startup startup(DirectX());
        startup.Mouse_Down(TMouse_Button::mbLeft, 0, Button_X(), Button_Y(3));
        startup.Mouse_Up(TMouse_Button::mbLeft, 0, Button_X(), Button_Y(3));
        // Code 3 is set even though the window stays open, so callers can see which button ran.
        EXPECT_EQ(startup.Result_Code, 3);
        EXPECT_FALSE(startup.Closing());
        // Up to a minute, held only against a hang: a loaded machine may take seconds to start it.
        for (int i = 0; i < 6000 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The trailing newline comes from echo in the fake script. The loop above allows 6000 × 10
        // ms, that is one minute, before this read.
        EXPECT_EQ(folder.Read("opened.txt"), std::string(TDlg_Startup::Website_Address) + "\n");
        // The opener ran, so no fallback message dialog is expected.
        EXPECT_TRUE(dialogs.shown.empty());
    }
    {
        // Without xdg-open the address is shown instead.
        Path_Guard path((folder.Path() / "nothing").string());
        TDlg_Startup startup(DirectX());
        // Button_Action runs button 3 directly, without a mouse sequence.
        startup.Button_Action(3);
        EXPECT_FALSE(startup.Closing());
        // On failure, Shown_Dialogs() lists what was actually shown.
        ASSERT_EQ(dialogs.shown.size(), 1u) << Shown_Dialogs();
        EXPECT_NE(dialogs.shown[0].text.find(TDlg_Startup::Website_Address), std::string::npos);
    }
}

// Button 4 only reports in a dialog captioned "Uninstall" and leaves the launcher open.
TEST_F(Launcher_Test, Uninstall_Says_It_Is_Not_Available) {
    Create();
    TDlg_Startup startup(DirectX());
    startup.Button_Action(4);
    EXPECT_FALSE(startup.Closing());
    ASSERT_EQ(dialogs.shown.size(), 1u) << Shown_Dialogs();
    EXPECT_EQ(dialogs.shown[0].caption, "Uninstall");
}

// For each picture a window needs, the file is moved aside while the window is built. The window
// must keep its fixed client size, report the full path in exactly one error-list dialog, and
// still paint with what it loaded.
TEST_F(Launcher_Test, A_Missing_Picture_Is_Named_Once_And_The_Window_Keeps_Its_Size_And_Buttons) {
    struct Case {
        const char* file;
        std::function<std::unique_ptr<TLauncher_Window>()> open;
        uint32_t width, height;
    };
    const Case cases[] = {
        {"Dlg_Startup.bmp", [&] { return std::make_unique<TDlg_Startup>(DirectX()); }, 295, 498},
        {"ButtonsMetalLong.bmp", [&] { return std::make_unique<TDlg_Startup>(DirectX()); }, 295, 498},
        {"Dlg_DisplaySettings.bmp",
         [&] { return std::make_unique<TDlg_DisplaySettings>(DirectX(), [](TDlg_List&) {}); }, 700, 560},
        {"Dlg_Base.bmp", [] { return std::make_unique<TDlg_List>(); }, 480, 384},
        {"ButtonsArrow.bmp", [] { return std::make_unique<TDlg_List>(); }, 480, 384},
    };
    Create();
    for (const Case& c : cases) {
        const std::string file = program + "Images/UI/" + c.file;
        const std::string kept = file + ".kept";
        // std::filesystem::rename throws if the picture is not there, which fails the test at this
        // point.
        std::filesystem::rename(file, kept);
        dialogs.shown.clear();
        std::unique_ptr<TLauncher_Window> window = c.open();
        // The file is restored before any ASSERT can return early, so later cases and tests still
        // find it.
        std::filesystem::rename(kept, file);
        EXPECT_EQ(window->Client_Width(), c.width) << c.file;
        EXPECT_EQ(window->Client_Height(), c.height) << c.file;
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.file << Shown_Dialogs();
        ASSERT_TRUE(dialogs.shown[0].error_list) << c.file;
        ASSERT_EQ(dialogs.shown[0].lines.size(), 1u) << c.file;
        EXPECT_EQ(dialogs.shown[0].lines[0], "Unable to load picture \"" + file + "\".");
        // It draws what it has.
        window->Paint();
    }
}

// On a first start, building the startup dialog stores 1024 x 768 x 32 (index 2) as the video
// mode, even though the device has "Windowed" selected. Driver and 3D device take index 0, and the
// choice is also persisted, as Stored shows.
TEST_F(Launcher_Test, First_Start_Stores_The_Game_Mode_When_Offered) {
    Create();
    ASSERT_EQ(DirectX().VideoModeText(2), "1024 x 768 x 32");
    ASSERT_EQ(DirectX().SelectedVideoMode(), 0);  // "Windowed" is selected in the device
    TDlg_Startup startup(DirectX());
    EXPECT_EQ(Machine_Options->Video_Mode_Index, 2);
    EXPECT_EQ(Machine_Options->Video_Mode_Text, "1024 x 768 x 32");
    EXPECT_EQ(Machine_Options->Display_Driver_Index, 0);
    EXPECT_EQ(Machine_Options->Display_Driver_Text, "Primary Display Driver, fake");
    EXPECT_EQ(Machine_Options->Device_3D_Index, 0);
    EXPECT_EQ(Machine_Options->Device_3D_Text, "Fake renderer");
    EXPECT_EQ(Stored("Video Mode Index"), "integer:2");
}

// With no 1024 x 768 x 32 mode offered, the device's selected mode, index 0 "Windowed", is stored
// instead.
TEST_F(Launcher_Test, First_Start_Without_The_Game_Mode_Stores_The_Selected_One) {
    video.modes = {{false, 1280, 1024, 32}, {false, 1024, 768, 16}};
    Create();
    TDlg_Startup startup(DirectX());
    EXPECT_EQ(Machine_Options->Video_Mode_Index, 0);
    EXPECT_EQ(Machine_Options->Video_Mode_Text, "Windowed");
}

// A single unset choice, here Device_3D_Index -1, makes the dialog pick all three again: the stale
// video mode 1 becomes 2. When no mode or 3D device is offered, the stored values are left
// untouched.
TEST_F(Launcher_Test, One_Missing_Choice_Chooses_All_Three_Anew_And_Empty_Lists_Store_Nothing) {
    Create();
    Machine_Options->Display_Driver_Index = 0;
    Machine_Options->Video_Mode_Index = 1;
    Machine_Options->Video_Mode_Text = "old";
    Machine_Options->Device_3D_Index = -1;
    Machine_Options->Save();
    { TDlg_Startup startup(DirectX()); }
    EXPECT_EQ(Machine_Options->Video_Mode_Index, 2);
    EXPECT_EQ(Machine_Options->Device_3D_Index, 0);

    // No mode passes the filter and there is no 3D device: those choices stay as they were.
    Machine_Options->Device_3D_Index = -1;
    // Persisting -1 makes the next dialog see the 3D choice as missing again.
    Machine_Options->Save();
    video.modes = {{false, 800, 600, 32}};
    video.desktop = {true, 800, 600, 32};
    video.has_3d = false;
    // A second main window is built from the changed fake video, so it enumerates no usable mode
    // and no 3D device.
    TFrm_Main other(app, video, window);
    other.FormCreate();
    ASSERT_EQ(other.DirectX().VideoModeCount(), 0);
    ASSERT_EQ(other.DirectX().D3DDeviceCount(), 0);
    TDlg_Startup startup(other.DirectX());
    EXPECT_EQ(Machine_Options->Video_Mode_Index, 2);
    EXPECT_EQ(Machine_Options->Device_3D_Index, -1);
    EXPECT_EQ(Machine_Options->Display_Driver_Index, 0);
}

// Settings rows: the "Change" button of row R.
int32_t Row_Button_X() { return TDlg_DisplaySettings::Button_X + 60; }
// Aims 60 to the right of the row buttons' left edge and 20 below the top of row R.
int32_t Row_Button_Y(int32_t row) { return TDlg_DisplaySettings::Row_Y(row) + 20; }

// Moving first gives the button its hover before the press, as a real pointer would.
void Click(platform::forms::TForm& form, int32_t x, int32_t y) {
    form.Mouse_Move(0, x, y);
    form.Mouse_Down(TMouse_Button::mbLeft, 0, x, y);
    form.Mouse_Up(TMouse_Button::mbLeft, 0, x, y);
}

// The sight-distance row shows Low, Medium or High for 500, 1000 or 2000, and each click steps to
// the next value, wrapping from 2000 to 500. Any other value shows Medium and is left unchanged by
// a click.
TEST_F(Launcher_Test, Sight_Distance_Steps_Through_Three_Values_And_Keeps_Any_Other) {
    Create();
    struct Case {
        int32_t stored;
        const char* shown;
        int32_t after_click;
    };
    const Case cases[] = {{500, "Low", 1000}, {1000, "Medium", 2000}, {2000, "High", 500}, {750, "Medium", 750}};
    for (const Case& c : cases) {
        Machine_Options->Back_Clipping_Plane = c.stored;
        Machine_Options->Save();
        // No list opener is given because row 6 never opens the list window.
        TDlg_DisplaySettings settings(DirectX(), nullptr);
        EXPECT_EQ(settings.Row_Value(6), c.shown) << c.stored;
        Click(settings, Row_Button_X(), Row_Button_Y(6));
        EXPECT_EQ(Machine_Options->Back_Clipping_Plane, c.after_click) << c.stored;
    }
}

// Rows 5 and 7 flip their values in the window but are persisted only after it closes. For
// example, Video_Memory_Usage goes from false to true and is stored as "true" once the window has
// closed and gone out of scope.
TEST_F(Launcher_Test, Rows_Five_To_Eight_Are_Stored_When_The_Window_Closes) {
    Create();
    Machine_Options->Video_Memory_Usage = false;
    Machine_Options->Stellar_Detail_High = true;
    Machine_Options->Save();
    {
        TDlg_DisplaySettings settings(DirectX(), nullptr);
        EXPECT_EQ(settings.Row_Value(5), "Auto");
        Click(settings, Row_Button_X(), Row_Button_Y(5));
        Click(settings, Row_Button_X(), Row_Button_Y(7));
        EXPECT_EQ(settings.Row_Value(5), "Safe");
        EXPECT_EQ(settings.Row_Value(7), "Low");
        // Pressed on row 8 and released beside it: nothing.
        settings.Mouse_Down(TMouse_Button::mbLeft, 0, Row_Button_X(), Row_Button_Y(8));
        // The press is on row 8's button, but the release at x 20 lies beside it, so the row stays
        // "High".
        settings.Mouse_Up(TMouse_Button::mbLeft, 0, 20, Row_Button_Y(8));
        EXPECT_EQ(settings.Row_Value(8), "High");
        EXPECT_EQ(Stored("Video Memory Usage"), "string:\"false\"");
        // Row 1's button closes the settings window.
        Click(settings, Row_Button_X(), Row_Button_Y(1));
        EXPECT_TRUE(settings.Closing());
    }
    EXPECT_EQ(Stored("Video Memory Usage"), "string:\"true\"");
    EXPECT_EQ(Stored("Stellar Detail Level High"), "string:\"false\"");
}

// The opener callback stands in for running the list window: it records the items and the
// preselected row, then either picks row 0 with OK or cancels.
TEST_F(Launcher_Test, A_List_Choice_Is_Stored_At_Once_And_A_Cancel_Changes_Nothing) {
    Create();
    std::vector<std::string> shown;
    int32_t preselected = -2;
    bool cancel = false;
    TDlg_DisplaySettings settings(DirectX(), [&](TDlg_List& list) {
        shown = list.List_Items;
        preselected = list.dg_list().Row();
        if (cancel) {
            list.Button_Action(TDlg_List::Button_Cancel);
            return;
        }
        list.dg_list().Set_Row(0);
        list.Button_Action(TDlg_List::Button_OK);
    });
    // Set in memory only, so the list opens with row 2 preselected.
    Machine_Options->Video_Mode_Index = 2;
    Click(settings, Row_Button_X(), Row_Button_Y(7));  // switched, not stored yet
    Click(settings, Row_Button_X(), Row_Button_Y(3));
    EXPECT_EQ(shown, (std::vector<std::string>{"Windowed", "1024 x 768 x 16", "1024 x 768 x 32"}));
    EXPECT_EQ(preselected, 2);
    // The pick of row 0 is persisted as soon as the list closes, not when the settings window
    // closes.
    EXPECT_EQ(Stored("Video Mode Index"), "integer:0");
    EXPECT_EQ(Stored("Video Mode Text"), "string:\"Windowed\"");
    // The list window leaves the switch of row 7 as it was.
    EXPECT_EQ(settings.Row_Value(7), "Low");
    EXPECT_EQ(Stored("Stellar Detail Level High"), "string:\"false\"");

    cancel = true;
    Click(settings, Row_Button_X(), Row_Button_Y(4));
    EXPECT_EQ(shown, std::vector<std::string>{"Fake renderer"});
    EXPECT_EQ(Machine_Options->Device_3D_Index, -1);
}

// The list clamps out-of-range preselections, for example 50, 10 and -1, to row 0. OK returns the
// chosen index and text, an empty list gives index 0 and empty text, and Cancel gives -1 and empty
// text.
TEST_F(Launcher_Test, The_List_Window_Preselects_Within_Its_Rows) {
    Create();
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) ten.push_back("item " + std::to_string(i));
    struct Case {
        int32_t index, row;
    };
    for (const Case c : {Case{50, 0}, Case{3, 3}, Case{-1, 0}, Case{10, 0}}) {
        TDlg_List list;
        list.Setup(ten, "Items", c.index);
        EXPECT_EQ(list.dg_list().Row(), c.row) << c.index;
    }
    TDlg_List list;
    list.Setup(ten, "Items", 4);
    list.Button_Action(TDlg_List::Button_OK);
    EXPECT_EQ(list.Result_Index, 4);
    EXPECT_EQ(list.Result_Text, "item 4");
    EXPECT_TRUE(list.Closing());

    TDlg_List empty;
    empty.Setup({}, "Nothing", -1);
    empty.Button_Action(TDlg_List::Button_OK);
    EXPECT_EQ(empty.Result_Index, 0);
    EXPECT_EQ(empty.Result_Text, "");

    TDlg_List cancelled;
    cancelled.Setup(ten, "Items", 4);
    cancelled.Button_Action(TDlg_List::Button_Cancel);
    EXPECT_EQ(cancelled.Result_Index, -1);
    EXPECT_EQ(cancelled.Result_Text, "");
}

// Twelve rows fit without scrolling, so both arrows stay disabled and a click on Down does
// nothing. With 30 rows, the Down clicks beyond the end leave the top row at 16 and disable Down,
// while Up becomes enabled.
TEST_F(Launcher_Test, The_List_Window_Scroll_Buttons_Follow_What_Is_Hidden) {
    Create();
    auto items = [](int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back(std::to_string(i));
        return v;
    };
    // The scroll buttons lie right of the grid: up at its top, down at its bottom.
    const int32_t arrow_x = 33 + 386 + 5 + 14, up_y = 61 + 15, down_y = 61 + 262 - 15;
    {
        TDlg_List list;
        list.Setup(items(12), "Twelve", 0);
        EXPECT_EQ(list.Button_State(TDlg_List::Button_Up), bsDisabled);
        EXPECT_EQ(list.Button_State(TDlg_List::Button_Down), bsDisabled);
        Click(list, arrow_x, down_y);
        EXPECT_EQ(list.dg_list().Top_Row(), 0);
        EXPECT_EQ(list.Button_State(TDlg_List::Button_Down), bsDisabled);
    }
    TDlg_List list;
    list.Setup(items(30), "Thirty", 0);
    EXPECT_EQ(list.Button_State(TDlg_List::Button_Up), bsDisabled);
    EXPECT_EQ(list.Button_State(TDlg_List::Button_Down), bsNormal);
    for (int i = 0; i < 20; ++i) Click(list, arrow_x, down_y);
    EXPECT_EQ(list.dg_list().Top_Row(), 16);
    EXPECT_EQ(list.Button_State(TDlg_List::Button_Down), bsDisabled);
    EXPECT_EQ(list.Button_State(TDlg_List::Button_Up), bsNormal);
    Click(list, arrow_x, up_y);
    // A single Up click moves the top row back by one, from 16 to 15.
    EXPECT_EQ(list.dg_list().Top_Row(), 15);
}

}  // namespace
