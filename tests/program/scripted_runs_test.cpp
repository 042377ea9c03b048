/*
 * Whole-program runs driven by scripts through Game_Run: each test hands Run a script of frames,
 * clicks, keys, shots and checks, plus optional command-line options, then checks the exit code,
 * the errors, the log and the files left in the run's folder. Exit code 0 means the script reached
 * its end, 4 means a check failed or the program closed too early, and 2 means a line was refused.
 * Shots are read back with Load_Image_File and checked for size and for pixels against the art
 * manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_run.h"
#include "support/script_lines.h"
#include "platform/image/decoded_image.h"
#include "support/art_manifest.h"
#include "support/test_folders.h"

namespace {

using test_support::Game_Run;

// The launcher's buttons, from the top: Play, Setup, Website, Uninstall, Quit.
std::string Click_Launcher(int button) { return test_support::Script_Click(148, 198 + (button - 1) * 42 + 19); }

// Play is launcher button 1. The launcher is shot before the click, and the game after the intro
// is skipped and the mouse is moved to 300,300. The closing resize to 1600 by 700 must still let
// the script reach quit with code 0.
TEST(Scripted_Run, Play_Runs_Frames_Of_The_Game_And_Shoots_Them) {
    Game_Run run(test_support::Game_Dir());
    const int code = run.Run("frames 2\n"
                             "shot launcher.bmp\n" +
                             Click_Launcher(1) +
                             "frames 10\n"
                             // The title screen's intro skipped, its menu faded in.
                             "key down Escape\nkey up Escape\nframes 60\n"
                             "move 300 300\n"
                             "frames 3\n"
                             "shot game.bmp\n"
                             "resize 1600 700\n"
                             "frames 3\n"
                             "quit\n",
                             "--seed 7");
    ASSERT_EQ(code, 0) << run.Errors();
    EXPECT_NE(run.Log().find("*** DirectXAfterStart - End ***"), std::string::npos);

    const auto launcher = platform::image::Load_Image_File((run.folder.Path() / "launcher.bmp").string());
    ASSERT_TRUE(launcher.ok) << launcher.error;
    // The launcher's shot has its own size, unlike the game's 1024 by 768 below.
    EXPECT_EQ(launcher.image.width, 295u);
    EXPECT_EQ(launcher.image.height, 498u);

    const auto game = platform::image::Load_Image_File((run.folder.Path() / "game.bmp").string());
    ASSERT_TRUE(game.ok) << game.error;
    ASSERT_EQ(game.image.width, 1024u);
    ASSERT_EQ(game.image.height, 768u);
    // The game's own cursor, its tip at the mouse, over the title screen's picture.
    const uint32_t inside = game.image.Pixel(301, 310) & 0xFFFFFF;
    EXPECT_GT((inside >> 16) & 0xFF, 0xA0u) << std::hex << inside;
    // The manifest gives a probe point and colour named "logo" for the title art, and the shot
    // must hold exactly that colour at that point.
    const auto manifest = test_support::Art_Manifest::Read(run.Game() + "Images/manifest.txt");
    const auto* logo = manifest.Probe("UI/IntroWin.bmp", "logo");
    ASSERT_TRUE(logo) << manifest.error;
    EXPECT_EQ(game.image.Pixel(uint32_t(logo->x), uint32_t(logo->y)) & 0xFFFFFF, logo->colour);
}

TEST(Scripted_Run, Checks_Read_The_Running_Game_And_The_First_That_Fails_Ends_The_Run) {
    Game_Run run(test_support::Game_Dir());
    const int code = run.Run("frames 2\n" + Click_Launcher(1) +
                             "frames 10\n"
                             "expect dialogs = Dlg Start Menu\n"
                             "expect credits = 0\n"
                             "dump state state.txt\n"
                             "wait map = 1 max 5\n"
                             "quit\n");
    EXPECT_EQ(code, 4) << run.Errors();
    EXPECT_NE(run.Errors().find("line 9: waited 5 frames for map = 1; saw \"none\""), std::string::npos)
        << run.Errors();
    const auto failure = platform::image::Load_Image_File((run.folder.Path() / "failure.bmp").string());
    ASSERT_TRUE(failure.ok) << failure.error;
    EXPECT_EQ(failure.image.width, 1024u);
    // The dump ran before the failing wait, so it shows the same map value "none" that the wait
    // reported.
    EXPECT_NE(run.folder.Read("state.txt").find("credits = 0\nmap = none\n"), std::string::npos)
        << run.folder.Read("state.txt");

    EXPECT_EQ(run.Run("frames 2\nexpect pixel 10 10 1 2 3 0\n"), 4);
    EXPECT_NE(run.Errors().find("line 2: pixel 10 10 is #"), std::string::npos) << run.Errors();
}

TEST(Scripted_Run, The_Credits_Count_Among_The_Dialogs_While_The_Start_Menu_Shows_Them) {
    Game_Run run(test_support::Game_Dir());
    // After Credits is clicked, the dialog list names both dialogs, comma-separated and in this
    // order.
    const int code = run.Run("frames 2\n" + Click_Launcher(1) +
                             "frames 10\n"
                             "key down Escape\nkey up Escape\nframes 60\n"
                             "expect dialogs = Dlg Start Menu\n" +
                             test_support::Script_Click(512, 641) +  // "Credits", the fifth button
                             "frames 3\n"
                             "expect dialogs = Dlg Start Menu, Credits\n"
                             "quit\n");
    EXPECT_EQ(code, 0) << run.Errors();
}

TEST(Scripted_Run, Quit_From_The_Launcher_Builds_No_Game) {
    Game_Run run(test_support::Game_Dir());
    // Quit is button 5, at y = 198 + 4 * 42 + 19 = 385. The log holds "New Execution" but not
    // "Load Global Structs".
    ASSERT_EQ(run.Run("frames 1\n" + Click_Launcher(5) + "frames 5\n"), 0) << run.Errors();
    EXPECT_NE(run.Log().find("New Execution"), std::string::npos);
    EXPECT_EQ(run.Log().find("Load Global Structs"), std::string::npos);
    // A program that closes before the script's last line fails the run at the first line it missed.
    EXPECT_EQ(run.Run("frames 1\n" + Click_Launcher(5) + "frames 5\nexpect credits = 0\n"), 4);
    EXPECT_NE(run.Errors().find("line 6: the program closed before the script reached it"), std::string::npos)
        << run.Errors();
}

TEST(Scripted_Run, A_Missing_Launcher_Picture_Is_Named_And_Ends_The_Program) {
    Game_Run run(test_support::Game_Dir());
    // The launcher's art is removed before the run. Only a nonzero code is required, and the error
    // must name the file.
    std::filesystem::remove(run.Game() + "Images/UI/Dlg_Startup.bmp");
    EXPECT_NE(run.Run("frames 5\n"), 0);
    EXPECT_NE(run.Errors().find("Dlg_Startup.bmp"), std::string::npos) << run.Errors();
}

TEST(Scripted_Run, A_Bad_Line_Stops_The_Run_With_Its_Number) {
    Game_Run run(test_support::Game_Dir());
    EXPECT_EQ(run.Run("frames 2\n# a note\nfly 3\n"), 2);
    EXPECT_NE(run.Errors().find("line 3"), std::string::npos) << run.Errors();
    EXPECT_EQ(run.Run("frames 2\nshot /no/such/folder/x.bmp\n"), 2);
    EXPECT_NE(run.Errors().find("line 2"), std::string::npos) << run.Errors();
    // A character no key of the keyboard types.
    EXPECT_EQ(run.Run("frames 2\n\ntype Caf\xC3\xA9\n"), 2);
    EXPECT_NE(run.Errors().find("line 3: no key types"), std::string::npos) << run.Errors();
}

}  // namespace
