// The high-score table's screens: what a fresh machine shows, what a death enters and writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "../dialog_world.h"
#include "campaign/high_scores/high_scores.h"
#include "interface/dialogs/menus/highscores_dialog.h"

namespace {

namespace fs = std::filesystem;
using dialogs_test::Dialog_World;

class Scores_Test : public ::testing::Test {
protected:
    Scores_Test() {
        // The Data folder has to exist before any dialog is built, because the first test expects
        // an empty table file to be written into it.
        fs::create_directories(w.Real("Data"));
        // These fields are the record that a death enters into the table. They are also the music
        // that the death dialog queues and the rank that it quotes.
        w.live.Death_Music_File = "lament.ogg";
        w.game_options.Captain_Name = "Ada Kell";
        w.game_options.Ship_Name = "Wayfarer";
        w.game_options.Ship_Class = "Corvette";
        w.game_options.Level = 4;
        w.game_options.Experience = 12345;
        w.game_options.Rank_Text = "Commander";
    }
    // This is the table's path as the game spells it, with backslashes. The tests reach the same
    // file through Real with forward slashes.
    std::string Table_Path() const { return w.Game_Path("Data\\Highscores.dat"); }

    Dialog_World w;
};

TEST_F(Scores_Test, A_Fresh_Machine_Shows_No_Rows_And_A_Death_Puts_The_Captain_In_Row_One) {
    {
        // The scope destroys this dialog before the death dialog is built. The last dialog in the
        // test is then a fresh one that reads the table again from disk.
        TDC_Dlg_Highscores scores(nullptr, nullptr);
        EXPECT_TRUE(scores.Shown_Entries().empty());
        EXPECT_TRUE(fs::exists(w.Real("Data/Highscores.dat")));  // made empty
        dialogs_test::Show(scores, "Dlg Highscores", 212, 113);
        // The close button sits 433 to the right of the dialog's left edge, so shown at 212 it
        // lands at 645.
        EXPECT_EQ(scores.f_close->f_left, 212 + 433);
        // Key 27 is Esc. It closes the table with result 1 and marks the dialog for removal.
        EXPECT_TRUE(dialogs_test::Press(scores, 27));
        EXPECT_EQ(scores.Get_Result(), 1);
        EXPECT_TRUE(scores.f_kill);
    }
    {
        TDC_Dlg_Dead dead(nullptr, nullptr);
        // The score is judged and entered while the death dialog is being built, so the flag is
        // already set before anything is shown.
        EXPECT_TRUE(dead.f_new_highscore);
        const std::string text = dead.Death_Text();
        // Calling rfind with position 0 only matches at the start, so this checks that the text
        // begins with this sentence.
        EXPECT_EQ(text.rfind("You have died! You had achieved the rank of Commander before your mission was cut short. "
                             "Your family will be duly notified that you ",
                             0),
                  0u)
            << text;
        // The randomly chosen phrase must be followed directly by the fixed closing sentence.
        EXPECT_NE(text.find(dead.f_phrase + " No one outside of Terran Intelligence will ever know the truth."),
                  std::string::npos);
        EXPECT_TRUE(text.ends_with(" You have a new highscore!"));
        // The death music named in live.Death_Music_File must be the last music queued.
        EXPECT_EQ(w.sound.Of_Kind("Queue_Play_Music").back().Name, "lament.ogg");
    }
    TDC_Dlg_Highscores scores(nullptr, nullptr);
    EXPECT_EQ(scores.Shown_Entries(), std::vector<int32_t>{1});
    const THigh_Score* first = scores.f_scores.Get(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Captain, "Ada Kell");
    EXPECT_EQ(first->Ship_Name, "Wayfarer");
    EXPECT_EQ(first->Level, 4);
    EXPECT_EQ(first->Experience, 12345);
}

TEST_F(Scores_Test, A_Score_That_Does_Not_Enter_Still_Rewrites_The_Table) {
    THigh_Scores_List full;
    // Every filled row has level 9, and experience runs down from 1000. The captain's level 4 with
    // experience 12345 does not enter this table.
    for (int i = 0; i < THigh_Scores_List::Entry_Count; ++i) full.Add("Ship", "Ace", "Cruiser", 9, 1000 - i, "Admiral");
    ASSERT_TRUE(full.Save(Table_Path()));
    // The timestamp is moved an hour into the past, so a rewrite shows up as a changed time even
    // on a coarse clock.
    const auto old_time = fs::last_write_time(w.Real("Data/Highscores.dat")) - std::chrono::hours(1);
    fs::last_write_time(w.Real("Data/Highscores.dat"), old_time);

    TDC_Dlg_Dead dead(nullptr, nullptr);
    EXPECT_FALSE(dead.f_new_highscore);
    EXPECT_EQ(dead.Death_Text().find("highscore"), std::string::npos);
    // The table is written again even though no row changed.
    EXPECT_NE(fs::last_write_time(w.Real("Data/Highscores.dat")), old_time);
    THigh_Scores_List read;
    ASSERT_TRUE(read.Load(Table_Path()));
    // Rows 1 to 10 must all still hold the original captain. The captain's record must not have
    // pushed any of them out.
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(read.Get(i)->Captain, "Ace");
}

TEST_F(Scores_Test, Entries_Of_Level_Zero_Are_Not_Drawn) {
    THigh_Scores_List table;
    table.Add("Ship", "Ace", "Cruiser", 2, 10, "Ensign");
    table.Add("Ghost", "Nobody", "Hulk", 0, 99999, "None");  // filled but level 0
    ASSERT_TRUE(table.Save(Table_Path()));
    TDC_Dlg_Highscores scores(nullptr, nullptr);
    // Only row 1 is listed. The row with level 0 stays hidden even though its experience is
    // higher.
    EXPECT_EQ(scores.Shown_Entries(), std::vector<int32_t>{1});
}

TEST_F(Scores_Test, A_Table_That_Does_Not_Read_Is_Reported_And_Left_As_It_Is) {
    // The file holds text that does not load as a table.
    w.folder.Write("Data/Highscores.dat", "not a table");
    {
        // Each of the two dialogs reports its own load error, which gives the two errors counted
        // below. Neither dialog enters a score.
        TDC_Dlg_Dead dead(nullptr, nullptr);
        EXPECT_FALSE(dead.f_new_highscore);
        TDC_Dlg_Highscores scores(nullptr, nullptr);
        EXPECT_TRUE(scores.Shown_Entries().empty());
    }
    // The unreadable file must survive both dialogs byte for byte and must not be replaced by a
    // new table.
    EXPECT_EQ(w.folder.Read("Data/Highscores.dat"), "not a table");
    EXPECT_EQ(w.Errors().size(), 2u) << w.Shown();
}

TEST(Death_Phrases, Eight_Phrases_Chosen_At_Random) {
    // Numbers 1 to 8 each give a phrase. Numbers 0 and 9 give an empty string.
    EXPECT_EQ(Death_Phrase(1), "perished in a shuttle accident.");
    EXPECT_EQ(Death_Phrase(6), "were crushed under the weight of 500 gravities when your gravity plating failed.");
    EXPECT_EQ(Death_Phrase(8), "were decapitated by an errant cargo crane while loading supplies.");
    EXPECT_EQ(Death_Phrase(0), "");
    EXPECT_EQ(Death_Phrase(9), "");
    Dialog_World w;
    TDC_Dlg_Dead dead(nullptr, nullptr);
    bool known = false;
    // The phrase picked by the dialog must equal one of the eight numbered phrases.
    for (int32_t n = 1; n <= 8; ++n) known = known || dead.f_phrase == Death_Phrase(n);
    EXPECT_TRUE(known) << dead.f_phrase;
    dialogs_test::Show(dead, "Dlg Dead", 162, 87);
    // The close button sits 494 below the dialog's top edge, so shown at 87 it lands at 581.
    EXPECT_EQ(dead.f_close->f_top, 87 + 494);
    dialogs_test::Click(*dead.f_close);
    EXPECT_TRUE(dead.f_kill);
}

}  // namespace
