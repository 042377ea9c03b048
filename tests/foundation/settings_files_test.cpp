/*
 * These tests cover the debug and HUD settings loaders, the game log and error reporting, all of
 * which work through globals. SetUp points Exe_Directory at a temporary folder so that Log.txt is
 * written there, and a recording dialog service captures each dialog instead of showing it.
 * Load_Debug_Settings and Load_HUD_Settings fill Debug_Settings and HUD_Settings, returning false
 * and showing one error-list dialog when a file has faults, while Write_Log writes a line only
 * when the loaded debug settings switch on its category and the master log switch. TearDown frees
 * both settings and restores Exe_Directory, so no test sees another's state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/debug_settings.h"
#include "foundation/error_reporting.h"
#include "foundation/missing_files.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/dialogs.h"
#include "support/fakes/fake_main_window.h"
#include "support/temp_folder.h"

namespace {

// "yy.mm.dd hh.mm.ss <ticks> <text>": returns the text, or "?" when the line has another shape.
std::string Log_Text(const std::string& line) {
    // stamp checks 8 characters where positions 2 and 5 (i % 3 == 2) are dots and the rest are
    // digits, as in "12.34.56". Too short a line fails before any indexing.
    auto stamp = [&](size_t at) {
        if (line.size() < at + 8) return false;
        for (size_t i = 0; i < 8; ++i) {
            const char c = line[at + i];
            if ((i % 3 == 2) ? c != '.' : !(c >= '0' && c <= '9')) return false;
        }
        return true;
    };
    // Two stamps, each followed by a space, fill positions 0 to 17, so the tick count starts at
    // 18. For example, "11.22.33 44.55.66 789 hi" gives "hi".
    if (!stamp(0) || line[8] != ' ' || !stamp(9) || line[17] != ' ') return "?";
    size_t i = 18;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    // i == 18 means there are no tick digits, and reaching the end means no space and text follow
    // them; both shapes give "?".
    if (i == 18 || i >= line.size() || line[i] != ' ') return "?";
    return line.substr(i + 1);
}

std::string Fixture(const char* name) { return test_support::Fixture_Path(std::string("settings/") + name).string(); }

// Settings files and the log, with a recording dialog service and a temporary program folder.
class SettingsFiles : public ::testing::Test {
protected:
    // The game folder's name has a space, and the .keep file makes the folder exist, so the log
    // can be created inside it.
    void SetUp() override {
        saved_ = Exe_Directory;
        Exe_Directory = folder_.Path().string() + "/Game Folder/";
        folder_.Write("Game Folder/.keep", "");
    }
    void TearDown() override {
        Free_Debug_Settings();
        Free_HUD_Settings();
        Exe_Directory = saved_;
    }
    // Splits the log into lines so that a test can count entries and check each one's text.
    std::vector<std::string> Log_Lines() const {
        std::istringstream in(folder_.Read("Game Folder/Log.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test_support::Temp_Folder folder_;
    std::string saved_;
    // Members are built in declaration order, so the recording service exists before installed_
    // puts it in place, and installed_ is destroyed first.
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

// Loading a file that does not exist, under a path with a backslash, still succeeds and yields
// settings with the game log off. So categories 0 to 8 write nothing and no dialog appears. Once
// the settings are freed, Debug_Settings is null and Write_Log still writes nothing.
TEST_F(SettingsFiles, WithoutDebugSettingsNothingIsLoggedOrShown) {
    EXPECT_TRUE(Load_Debug_Settings(folder_.Path().string() + "/Data\\DebugSettings.txt"));
    ASSERT_NE(Debug_Settings, nullptr);
    EXPECT_FALSE(Debug_Settings->Generate_Game_Debug_Log);
    for (uint8_t c = 0; c <= 8; ++c) Write_Log(c, "line");
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_TRUE(dialogs_.shown.empty());
    Free_Debug_Settings();
    EXPECT_EQ(Debug_Settings, nullptr);
    Write_Log(1, "no settings at all");
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(SettingsFiles, LogWritesOnlyCategoriesSwitchedOn) {
    ASSERT_TRUE(Load_Debug_Settings(Fixture("DebugSettings.txt")));
    EXPECT_FALSE(Debug_Settings->Generate_Engine_Debug_Log);  // "no" is false
    // Categories 0 and 9 sit just outside the fixture's switched-on set and check both ends.
    for (uint8_t c = 0; c <= 9; ++c) Write_Log(c, "category " + std::to_string(c));
    const auto lines = Log_Lines();
    ASSERT_EQ(lines.size(), 3u);  // 1, 3 and 7 are on
    const char* expected[] = {"category 1", "category 3", "category 7"};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Log_Text(lines[i]), expected[i]) << lines[i];
    // The master switch off silences every category.
    Debug_Settings->Generate_Game_Debug_Log = false;
    Write_Log(1, "silent");
    EXPECT_EQ(Log_Lines().size(), 3u);
}

// A log that cannot be opened is skipped without an exception.
TEST_F(SettingsFiles, LogThatCannotBeWrittenIsSkipped) {
    ASSERT_TRUE(Load_Debug_Settings(Fixture("DebugSettings.txt")));
    Exe_Directory = folder_.Path().string() + "/missing folder/";
    EXPECT_NO_THROW(Write_Log(1, "nowhere"));
    // An existing case variant of the log is appended to.
    Exe_Directory = folder_.Path().string() + "/game folder/";
    folder_.Write("Game Folder/log.TXT", "old\n");
    Write_Log(1, "appended");
    EXPECT_NE(folder_.Read("Game Folder/log.TXT").find("appended"), std::string::npos);
}

// A single missing key makes the load return false and produces one dialog. That field keeps its
// false default, while the other keys are still read.
TEST_F(SettingsFiles, MissingDebugKeyIsOneLineAndTheRestIsRead) {
    const std::string file = Fixture("DebugSettings_missing_key.txt");
    EXPECT_FALSE(Load_Debug_Settings(file));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_TRUE(dialogs_.shown[0].error_list);
    EXPECT_EQ(dialogs_.shown[0].caption, "Errors");
    EXPECT_EQ(dialogs_.shown[0].text, "Debug Settings File Errors: " + file);
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Debug Section Change Maps\" in record \"Debug Settings\"."});
    EXPECT_FALSE(Debug_Settings->Debug_Section_Change_Maps);
    EXPECT_TRUE(Debug_Settings->Generate_Game_Debug_Log);
    EXPECT_TRUE(Debug_Settings->Debug_Section_Display_Object);
}

// The button and weapon-bank arrays are used from index 1 (1..6 and 1..4), and negative values
// such as -5 and -1 load as written.
TEST_F(SettingsFiles, HudSettingsReadEveryKey) {
    EXPECT_TRUE(Load_HUD_Settings(Fixture("HUDSettings.txt")));
    EXPECT_TRUE(dialogs_.shown.empty());
    const THUD_Settings& s = *HUD_Settings;
    EXPECT_EQ(s.Radar_Map_X, 10);
    EXPECT_EQ(s.Radar_Map_Y, 20);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(s.Main_Button_X[n], 100 + n);
        EXPECT_EQ(s.Main_Button_Y[n], 200 + n);
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(s.Weapon_Bank_X[n], 300 + n);
        EXPECT_EQ(s.Weapon_Bank_Y[n], 400 + n);
    }
    EXPECT_EQ(s.Compass_Y, 31);
    EXPECT_EQ(s.Energy_Bar_Y, 41);
    EXPECT_EQ(s.Self_Readout_Height, 53);
    EXPECT_EQ(s.Shuttle_Over_Button_X, -5);
    EXPECT_EQ(s.Shuttle_Over_Button_Y, 16);
    EXPECT_EQ(s.Fighter_Control_Y, -1);
}

TEST_F(SettingsFiles, HudSettingsFaults) {
    const std::string file = Fixture("HUDSettings_faults.txt");
    EXPECT_FALSE(Load_HUD_Settings(file));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "HUD Settings File Errors: " + file);
    // A number out of its type's range and a text that is no number are named and leave the default.
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{
                  "Number out of range \"70000\" for Radar Map X in record \"HUD Settings\"; read as 0.",
                  "Not a number \"abc\" for Radar Map Y in record \"HUD Settings\"; read as 0.",
                  "Could not find field \"Compass Y\" in record \"HUD Settings\"."}));
    // Compass_X keeps the file's 30 even though Compass_Y is missing, so one faulty field does not
    // stop the rest being read.
    EXPECT_EQ(HUD_Settings->Compass_Y, 0);
    EXPECT_EQ(HUD_Settings->Compass_X, 30);
    EXPECT_EQ(HUD_Settings->Radar_Map_X, 0);
    EXPECT_EQ(HUD_Settings->Radar_Map_Y, 0);
    // Without a file every value is 0 and nothing is shown.
    EXPECT_TRUE(Load_HUD_Settings(folder_.Path().string() + "/none.txt"));
    EXPECT_EQ(HUD_Settings->Compass_X, 0);
    EXPECT_EQ(dialogs_.shown.size(), 1u);
}

// A plain message box is not an error list. The error list's text is its prefix joined with the
// file name.
TEST_F(SettingsFiles, ErrorReportingGoesThroughTheDialogService) {
    Show_Message_Box("Error", "Something failed");
    Display_Error_List({}, "Site Class Data File Errors: ", "Sites.txt");
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_FALSE(dialogs_.shown[0].error_list);
    EXPECT_EQ(dialogs_.shown[0].caption, "Error");
    EXPECT_EQ(dialogs_.shown[0].text, "Something failed");
    EXPECT_TRUE(dialogs_.shown[1].error_list);  // an empty list is still shown
    EXPECT_EQ(dialogs_.shown[1].text, "Site Class Data File Errors: Sites.txt");
    EXPECT_TRUE(dialogs_.shown[1].lines.empty());
}

// Without a Missing_Files run, each call shows a dialog. With a run in place, the same lines for
// the same prefix and file show once across three calls. A different fault and a different file
// add one each, and two nameless lists add two, giving 5. Two job lists and two store lists, even
// one naming a .txt file, are not data-file lists, so they add four, giving 9.
TEST_F(SettingsFiles, AFilesListIsShownOnceARunAndEveryTimeOutsideOne) {
    const std::vector<std::string> lines{"Not a number \"x\" for Speed in record \"A\"; read as 0."};
    Display_Data_File_Errors(lines, "Sound List File Errors: ", "SoundEffects.txt");
    Display_Data_File_Errors(lines, "Sound List File Errors: ", "SoundEffects.txt");
    EXPECT_EQ(dialogs_.shown.size(), 2u);  // no run: every time

    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    dialogs_.shown.clear();
    for (int i = 0; i < 3; ++i) Display_Data_File_Errors(lines, "Sound List File Errors: ", "SoundEffects.txt");
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    // Other faults of the file, the same faults of another file, and a list of no file are shown.
    Display_Data_File_Errors({"Other"}, "Sound List File Errors: ", "SoundEffects.txt");
    Display_Data_File_Errors(lines, "Sound List File Errors: ", "Other.txt");
    Display_Error_List(lines, "Errors creating module:", "");
    Display_Error_List(lines, "Errors creating module:", "");
    EXPECT_EQ(dialogs_.shown.size(), 5u);
    // The rule holds for data files only: other lists, named or not, are shown each time.
    for (int i = 0; i < 2; ++i) Display_Error_List(lines, "Errors Executing Job: ", "Rescue");
    for (int i = 0; i < 2; ++i) Display_Error_List(lines, "Errors loading store: ", "Components.txt");
    EXPECT_EQ(dialogs_.shown.size(), 9u);
}

// Both Show_Game_Message and Show_Event_Text land in Messages, a game message with Kind 1.
// Prompt_Next_Campaign is recorded on its own. The call made before any window is installed
// reaches nothing.
TEST(ErrorReporting, ForwardersReachTheMainWindow) {
    Show_Game_Message("Ship", "Not without a main window");  // no window: nothing happens
    test_fakes::Fake_Main_Window window;
    Scoped_Singleton<TMain_Window_Services> installed(Frm_Main, &window);
    Show_Game_Message("Starting Ship", "Welcome aboard");
    Show_Event_Text("News", "A ship was seen");
    Prompt_Next_Campaign("Second Campaign");
    ASSERT_EQ(window.Messages.size(), 2u);
    EXPECT_EQ(window.Messages[0].Title, "Starting Ship");
    EXPECT_EQ(window.Messages[0].Text, "Welcome aboard");
    EXPECT_EQ(window.Messages[0].Kind, 1);
    EXPECT_EQ(window.Messages[1].Text, "A ship was seen");
    EXPECT_EQ(window.Next_Campaigns_Asked, std::vector<std::string>{"Second Campaign"});
}
