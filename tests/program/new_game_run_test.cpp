// A new game played from the title screen: the intro skipped, a campaign, a difficulty and a
// starting ship chosen, play, then the game saved into a slot through the game menu and loaded
// back from it: the chosen difficulty holds in play and in the slot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_run.h"
#include "support/script_lines.h"
#include "support/test_folders.h"

namespace {

using test_support::Game_Run;

std::string Click(int x, int y) { return test_support::Script_Click(x, y) + "frames 3\n"; }
std::string Key(const std::string& name) { return test_support::Script_Key(name) + "frames 3\n"; }

TEST(Scripted_Run, A_New_Game_From_The_Title_Screen_Into_Play_And_A_Save) {
    Game_Run run(test_support::Game_Dir());
    std::string script = "frames 2\n" + Click(148, 217);  // the launcher's "Play"
    script += "frames 5\n" + Key("Escape") + "frames 60\n";  // the intro skipped, the menu faded in
    script += Click(512, 469);                             // "New Game"
    script += Click(260, 262) + Click(600, 533);           // the second campaign, "OK"
    script += Click(512, 427);                             // "Expert"
    script += Click(260, 175) + Click(700, 480) + Click(700, 527) + Click(600, 600);  // ship, names, "OK"
    script += "frames 20\n" + Key("Escape");               // the introduction closed
    script += "expect difficulty = 4\n";
    script += Key("Z") + Click(512, 274);                  // game menu, "Save Game"
    script += Click(364, 200) + Key("A") + Key("B") + Click(468, 584);  // slot 1 titled "ab", "OK"
    script += "frames 5\nshot play.bmp\n";
    script += Key("Z") + Click(512, 233);                  // game menu, "Load Game"
    script += Click(364, 200) + Click(468, 584);           // slot 1, "OK"
    script += "frames 5\nexpect dialogs = none\nexpect difficulty = 4\nquit\n";
    ASSERT_EQ(run.Run(script, "--seed 3"), 0) << run.Errors();

    namespace fs = std::filesystem;
    const fs::path game = run.Game();
    EXPECT_TRUE(fs::exists(game / "CurrGame" / "campaign.dat")) << run.Errors();
    EXPECT_TRUE(fs::exists(game / "Savegames" / "slot01" / "game.id")) << run.Errors();
    EXPECT_TRUE(fs::exists(game / "Savegames" / "slot01" / "campaign.dat"));
}

// The new-game dialogs up to the starting ship, its first class chosen.
std::string To_The_Starting_Ship() {
    std::string script = "frames 2\n" + Click(148, 217);    // the launcher's "Play"
    script += "frames 5\n" + Key("Escape") + "frames 60\n";  // the intro skipped, the menu faded in
    script += Click(512, 469);                               // "New Game"
    script += Click(260, 262) + Click(600, 533);             // the second campaign, "OK"
    script += Click(512, 427);                               // "Expert"
    return script + Click(260, 175);                         // the first ship
}

TEST(Scripted_Run, A_Drawn_Ship_Name_Wider_Than_Its_Box_Is_Kept_To_What_The_Box_Shows) {
    Game_Run run(test_support::Game_Dir());
    // Letters of two and three bytes, far wider than the box.
    std::string name = "Zo\xC3\xAB";
    while (name.size() < 120) name += " \xE2\x82\xAC\xC3\x8Bverhard";
    std::ofstream(run.Game() + "Data/ShipNames.txt", std::ios::trunc | std::ios::binary) << name << "\n";
    std::string script = To_The_Starting_Ship() + Click(700, 480) + Click(700, 527) + Click(600, 600);
    script += "frames 20\n" + Key("Escape") + "print ship name\nquit\n";
    ASSERT_EQ(run.Run(script, "--seed 3"), 0) << run.Errors();
    const std::string out = run.folder.Read("out.txt");
    const std::string key = "ship name = ";
    const size_t at = out.find(key);
    ASSERT_NE(at, std::string::npos) << out;
    const std::string kept = out.substr(at + key.size(), out.find('\n', at) - at - key.size());
    EXPECT_GT(kept.size(), 4u) << out;
    EXPECT_LT(kept.size(), 60u) << out;
    EXPECT_EQ(name.substr(0, kept.size()), kept);
    // Cut between letters: the next byte starts a letter.
    EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80u) << out;
}

TEST(Scripted_Run, A_Missing_Ship_Name_File_Is_Named_When_Random_Is_Pressed) {
    Game_Run run(test_support::Game_Dir());
    std::filesystem::remove(run.Game() + "Data/ShipNames.txt");
    // Pressing "Random" names the file, which ends a scripted run.
    EXPECT_EQ(run.Run(To_The_Starting_Ship() + Click(700, 480) + "frames 5\nquit\n", "--seed 3"), 4);
    EXPECT_NE(run.Errors().find("Unable to load name file \"" + run.Game() + "Data/ShipNames.txt\""), std::string::npos)
        << run.Errors();
}

}  // namespace
