/*
 * Tests the bitmap effects table as it loads from a campaign folder. Each test points
 * Exe_Directory at a temporary folder, sets the campaign to "Test" and writes the fixture file
 * there. It also installs a dialog recorder and a seeded random source. The tests then check
 * loading and error reporting, the bounds of an index, name lookups, replacement by a second load
 * and the bound on a frame count. TearDown frees the table and restores Exe_Directory, so each
 * test starts with nothing loaded.
 */
#include "gamedata/bitmap_effects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "support/temp_folder.h"

namespace {

// Copies the whole fixture file into a string, which SetUp then writes into the temporary campaign
// folder.
std::string Fixture_Text() {
    std::ifstream in(test_support::Fixture_Path("gamedata/BitmapEffects.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BitmapEffects : public ::testing::Test {
protected:
    // The old Exe_Directory is saved before it is overwritten so TearDown can put it back. The
    // trailing slash and the "Test" campaign put the file at Campaigns/Test/BitmapEffects.txt, the
    // path the first test expects in the dialog title.
    void SetUp() override {
        saved_exe_ = Exe_Directory;
        Exe_Directory = folder_.Path().string() + "/";
        paths_.Set_Campaign_Directory("Test");
        folder_.Write("Campaigns/Test/BitmapEffects.txt", Fixture_Text());
    }
    void TearDown() override {
        // Freeing the table first keeps one test's effects from reaching the next.
        // IndexesOutsideTheTableAreNoEffect expects nothing loaded at its start.
        Free_Bitmap_Effects();
        Exe_Directory = saved_exe_;
    }

    test_support::Temp_Folder folder_;
    std::string saved_exe_;
    TPath_Settings paths_;
    // Each guard installs its object for the fixture's lifetime. Members are destroyed in reverse
    // order, so each guard goes before the object it installed.
    Scoped_Singleton<TPath_Settings> installed_paths_{Path_Settings, &paths_};
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    // The fixed seed makes the random picks in LookUps repeat from run to run.
    platform::Random_Source random_{11};
    platform::Scoped_Random seeded_{random_};
};

}  // namespace

TEST_F(BitmapEffects, LoadsEntriesFromTheCampaignFolder) {
    // The fixture holds faults, so the load reports false. Both messages arrive in a single dialog
    // rather than one dialog each.
    EXPECT_FALSE(Load_Bitmap_Effects("BitmapEffects.txt"));
    ASSERT_EQ(Bitmap_Effect_Count, 7);
    const std::string path = paths_.Get_Campaign_File("BitmapEffects.txt");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    // The path is built the Windows way; the player reads it with one kind of separator.
    ASSERT_NE(path.find('\\'), std::string::npos);
    EXPECT_EQ(dialogs_.shown[0].text, "Bitmap Effects Data File Errors: " + folder_.Path().string() +
                                          "/Campaigns/Test/BitmapEffects.txt");
    // The plural names no type; the missing frame key of the same record; nothing for the records
    // without frames.
    EXPECT_EQ(dialogs_.shown[0].lines, (std::vector<std::string>{
                                           "Unknown value \"Explosions\" for Effect Type in record \"4\".",
                                           "Could not find field \"Frame 1 Texture End Y\" in record 4.",
                                       }));

    const TBitmap_Effect& first = *Get_Bitmap_Effect(1);
    EXPECT_EQ(first.Index, 1);
    EXPECT_EQ(first.Texture_Slot, 0);
    EXPECT_EQ(first.Effect_Type, 3);
    EXPECT_EQ(first.Effect_Name, "Big Bang");
    EXPECT_DOUBLE_EQ(first.Width, 10);
    ASSERT_EQ(first.Number_Of_Frames, 2);
    EXPECT_EQ(*first.Frame(2), (TBitmap_Effect_Frame{0.5, 0, 1, 1}));
    EXPECT_EQ(first.Frame(0), nullptr);
    EXPECT_EQ(first.Frame(3), nullptr);
    EXPECT_EQ(Get_Bitmap_Effect(2)->Effect_Type, 3);  // any letter case
    EXPECT_EQ(Get_Bitmap_Effect(4)->Effect_Type, 0);
    EXPECT_EQ(Get_Bitmap_Effect(7)->Speed, 2.5);
}

TEST_F(BitmapEffects, IndexesOutsideTheTableAreNoEffect) {
    EXPECT_EQ(Get_Bitmap_Effect(1), nullptr);  // nothing loaded
    Load_Bitmap_Effects("BitmapEffects.txt");
    EXPECT_EQ(Get_Bitmap_Effect(0), nullptr);
    EXPECT_EQ(Get_Bitmap_Effect(8), nullptr);
    EXPECT_EQ(Get_Bitmap_Effect(65535), nullptr);
    EXPECT_EQ(Get_Bitmap_Effect(-1), nullptr);
    EXPECT_NE(Get_Bitmap_Effect(7), nullptr);
}

TEST_F(BitmapEffects, LookUps) {
    EXPECT_EQ(Find_Random_Bitmap_Effect(3, "Ship Explosion"), 0);  // nothing loaded
    EXPECT_EQ(Find_Bitmap_Effect(1, "Blinking Light Standard", "Red Blinking Light"), 0);
    Load_Bitmap_Effects("BitmapEffects.txt");
    std::set<uint16_t> picked;
    // The lookup ignores letter case. Across 200 draws the test expects all three entries of type
    // 3 named "Ship Explosion" to appear.
    for (int i = 0; i < 200; ++i) picked.insert(Find_Random_Bitmap_Effect(3, "SHIP EXPLOSION"));
    EXPECT_EQ(picked, (std::set<uint16_t>{1, 2, 3}));  // the plural one has type 0
    EXPECT_EQ(Find_Random_Bitmap_Effect(0, "Ship Explosion"), 4);
    EXPECT_EQ(Find_Random_Bitmap_Effect(3, "Ring Explosion"), 0);
    EXPECT_EQ(Find_Bitmap_Effect(1, "Blinking Light Standard", "Red Blinking Light"), 6);  // the later one
    EXPECT_EQ(Find_Bitmap_Effect(4, "bolt", "green bolt"), 7);
    EXPECT_EQ(Find_Bitmap_Effect(3, "Bolt", "Green Bolt"), 0);
}

TEST_F(BitmapEffects, ASecondLoadReplacesTheFirst) {
    Load_Bitmap_Effects("BitmapEffects.txt");
    folder_.Write("Campaigns/Test/Other.txt",
                  "*BEGIN*\n\n\nEffect Type := Smoke\nSpecific Type := Smoke Standard\nEffect Name := Puff\n"
                  "Bitmap Filename := s.bmp\nSound Filename :=\nSpeed := 0\nTurn Rate := 0\nWidth := 1\n"
                  "Height := 1\nNumber Of Frames := 0\n*END*\n");
    EXPECT_TRUE(Load_Bitmap_Effects("Other.txt"));
    ASSERT_EQ(Bitmap_Effect_Count, 1);
    EXPECT_EQ(Get_Bitmap_Effect(1)->Effect_Name, "Puff");
    EXPECT_EQ(Get_Bitmap_Effect(2), nullptr);

    // A file that cannot be found still empties the table. It adds a second dialog holding one
    // line.
    EXPECT_FALSE(Load_Bitmap_Effects("Missing.txt"));
    EXPECT_EQ(Bitmap_Effect_Count, 0);
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[1].lines.size(), 1u);
}

TEST_F(BitmapEffects, AFrameCountBeyondTheRecordIsBounded) {
    // The record claims 65535 frames but holds no frame keys. The test expects the count to be
    // bounded to 2, with frame 2 present and frame 3 absent.
    folder_.Write("Campaigns/Test/Huge.txt", "*BEGIN*\n\n\nEffect Type := Smoke\nNumber Of Frames := 65535\n*END*\n");
    EXPECT_FALSE(Load_Bitmap_Effects("Huge.txt"));
    ASSERT_EQ(Bitmap_Effect_Count, 1);
    EXPECT_EQ(Get_Bitmap_Effect(1)->Number_Of_Frames, 2);
    EXPECT_NE(Get_Bitmap_Effect(1)->Frame(2), nullptr);
    EXPECT_EQ(Get_Bitmap_Effect(1)->Frame(3), nullptr);
}
