/*
 * Tests the high-score table of ten entries, ranked by level and then by experience. A new entry
 * goes after any entries equal to it. An entry that does not beat the last one is refused, and the
 * table stays as it was. Load creates the file when it is absent. Save and Load round-trip every
 * entry. A damaged file is reported through the dialog service and leaves the loaded table
 * untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../campaign_fixture.h"
#include "campaign/high_scores/high_scores.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace {

// Levels and experience of the ten entries, best first.
std::vector<std::pair<int, int>> Ranking(const THigh_Scores_List& list) {
    std::vector<std::pair<int, int>> ranking;
    // Positions run from 1 to Entry_Count. Get returns null outside that range, as the end of the
    // first test shows.
    for (int32_t i = 1; i <= THigh_Scores_List::Entry_Count; ++i) ranking.emplace_back(list.Get(i)->Level, list.Get(i)->Experience);
    return ranking;
}

TEST(HighScores, EntriesGoByLevelThenExperienceAndAnEqualOneGoesAfter) {
    THigh_Scores_List list;
    // An empty table holds level-0 entries, so the first real entry takes position 1.
    EXPECT_TRUE(list.Add("First", "Ada", "Corvette", 5, 100, "Lieutenant (Grade 5)"));
    EXPECT_EQ(list.Get(1)->Ship_Name, "First");
    EXPECT_EQ(list.Get(2)->Level, 0);  // the rest stay empty
    // These nine fill the table to ten real entries.
    for (int level : {9, 7, 7, 3, 2, 2, 1, 1, 1}) list.Add("Ship", "Captain", "Class", static_cast<uint16_t>(level), 50, "");
    ASSERT_EQ(Ranking(list), (std::vector<std::pair<int, int>>{
                                 {9, 50}, {7, 50}, {7, 50}, {5, 100}, {3, 50}, {2, 50}, {2, 50}, {1, 50}, {1, 50}, {1, 50}}));

    EXPECT_TRUE(list.Add("Equal", "Bo", "Frigate", 7, 50, ""));  // equal to entries 2 and 3: fourth
    EXPECT_EQ(list.Get(4)->Ship_Name, "Equal");
    // 7 with 51 beats both 7 with 50, so "More" takes position 2. The last entry is still 1 with
    // 50, because three of those were ranked.
    EXPECT_TRUE(list.Add("More", "Cy", "Frigate", 7, 51, ""));
    EXPECT_EQ(list.Get(2)->Ship_Name, "More");
    EXPECT_EQ(Ranking(list).back(), (std::pair<int, int>{1, 50}));

    const auto before = Ranking(list);
    EXPECT_FALSE(list.Add("Low", "Di", "Scout", 1, 49, ""));
    EXPECT_FALSE(list.Add("Tie", "Ed", "Scout", 1, 50, ""));  // equal to the last: no place
    EXPECT_EQ(Ranking(list), before);
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.Get(11), nullptr);
}

TEST(HighScores, TheFileIsMadeOnFirstUseAndReadBack) {
    test_support::Temp_Folder folder;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service installed(dialogs);
    campaign_test::Version_Kept version;
    // The path is joined with a backslash and the folder is made first, so Load can create the
    // file there.
    const std::string path = folder.Path().string() + "\\Data\\Highscores.dat";
    std::filesystem::create_directories(folder.Path() / "Data");

    THigh_Scores_List fresh;
    // The file is absent, yet loading succeeds and writes a new file.
    ASSERT_TRUE(fresh.Load(path));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Data" / "Highscores.dat"));
    EXPECT_TRUE(fresh.Add("Wayfarer", "Ada Kell", "Corvette", 12, 340, "Commander (Grade 2)"));
    ASSERT_TRUE(fresh.Save(path));

    THigh_Scores_List read;
    ASSERT_TRUE(read.Load(path));
    for (int32_t i = 1; i <= THigh_Scores_List::Entry_Count; ++i) EXPECT_EQ(*read.Get(i), *fresh.Get(i)) << i;
    EXPECT_EQ(Save_File_Version, "1.15");

    // A damaged file is reported and leaves the table as it was.
    const std::string bytes = folder.Read("Data/Highscores.dat");
    // Keeps half the saved bytes so the next load fails part way through.
    folder.Write("Data/Highscores.dat", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(read.Load(path));
    EXPECT_EQ(read.Get(1)->Captain, "Ada Kell");
    // Exactly one dialog is recorded, and it names the full path.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Unable to load high scores \"" + (folder.Path() / "Data/Highscores.dat").string() + "\".");
}

}  // namespace
