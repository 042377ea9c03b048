/*
 * Checks how TPath_Settings builds paths under a temporary program folder placed in Exe_Directory.
 * With no campaign, files come from fixed folders joined by backslashes. With a campaign set, the
 * campaign's copy of a file wins only when a regular file is found there, matched without regard
 * to case. Campaign files are always built under the campaign folder and never fall back. A last
 * test checks Leads_Out_Of_Folder, which tells whether a name escapes the folder it is joined to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/paths.h"
#include "support/temp_folder.h"

namespace {

// A temporary program folder as Exe_Directory, restored afterwards.
class PathSettings : public ::testing::Test {
protected:
    // The trailing slash lets every expected path be written as Exe_Directory followed directly by
    // backslash-joined parts.
    void SetUp() override {
        saved_ = Exe_Directory;
        Exe_Directory = folder_.Path().string() + "/";
    }
    // Exe_Directory is a global, so it is put back for whatever test runs next.
    void TearDown() override { Exe_Directory = saved_; }

    test_support::Temp_Folder folder_;
    std::string saved_;
    TPath_Settings paths_;
};

}  // namespace

TEST_F(PathSettings, FixedFoldersWithoutACampaign) {
    EXPECT_EQ(paths_.Get_Sound_File("Laser.wav"), Exe_Directory + "Sounds\\Laser.wav");
    EXPECT_EQ(paths_.Get_HUD_Settings_File(), Exe_Directory + "Data\\HUDSettings.txt");
    EXPECT_EQ(paths_.Get_Dlg_Startup_Bmp(), Exe_Directory + "Images\\UI\\Dlg_Startup.bmp");
    EXPECT_EQ(paths_.Get_FighterControl_Bmp(), Exe_Directory + "Images\\UI\\FighterControl.bmp");
    EXPECT_EQ(paths_.Get_Mission_Portrait_File("p.bmp"), paths_.Get_Portrait_File("p.bmp"));
    // With no campaign set, the path ends in two backslashes: the empty campaign name sits between
    // the two separators.
    EXPECT_EQ(paths_.Get_Campaign_Path(), Exe_Directory + "Campaigns\\\\");
    // Slot numbers are zero-padded to two digits: 3 gives slot03, 0 gives slot00, 10 stays slot10.
    EXPECT_EQ(paths_.Get_Savegame_Slot_Path(3), Exe_Directory + "Savegames\\slot03\\");
    EXPECT_EQ(paths_.Get_Savegame_Slot_Path(10), Exe_Directory + "Savegames\\slot10\\");
    EXPECT_EQ(paths_.Get_Savegame_Slot_Path(0), Exe_Directory + "Savegames\\slot00\\");
}

TEST_F(PathSettings, CampaignCopyOfAFileWinsButNotAFolder) {
    // The file is written lower-case on disk while the game asks for "Laser.wav", so the lookup
    // must ignore case on disk.
    folder_.Write("campaigns/Demo/sounds/laser.WAV", "x");
    // A directory with a sound file's name checks that only a regular file counts as a campaign
    // copy.
    std::filesystem::create_directories(folder_.Path() / "campaigns/Demo/sounds/Folder.wav");
    paths_.Set_Campaign_Directory("Demo");
    EXPECT_EQ(paths_.Get_Campaign_Directory(), "Demo");
    // Found without regard to case on disk; the text keeps the game's own spelling.
    EXPECT_EQ(paths_.Get_Sound_File("Laser.wav"), Exe_Directory + "Campaigns\\Demo\\Sounds\\Laser.wav");
    EXPECT_TRUE(platform::File_Exists(paths_.Get_Sound_File("Laser.wav")));
    // A folder of that name is no override; the program's path is given even if missing too.
    EXPECT_EQ(paths_.Get_Sound_File("Folder.wav"), Exe_Directory + "Sounds\\Folder.wav");
    EXPECT_EQ(paths_.Get_Sound_File("Missing.wav"), Exe_Directory + "Sounds\\Missing.wav");
    // Campaign files never fall back to the program folder.
    EXPECT_EQ(paths_.Get_Campaign_File("Ships.txt"), Exe_Directory + "Campaigns\\Demo\\Ships.txt");
    EXPECT_EQ(paths_.Get_Campaign_Data_File(), Exe_Directory + "Campaigns\\Demo\\CampaignData.txt");
    EXPECT_EQ(paths_.Get_Campaign_Images_Path(), Exe_Directory + "Campaigns\\Demo\\Images\\");
}

// Two dots lead out only as a whole part between separators of either slash style. A leading
// separator or a drive letter with a colon also leads out. Dots inside, before or after a name
// part do not.
TEST(FileNames, ANameLeadsOutOfItsFolderOnlyByARootADriveOrAPartOfTwoDots) {
    const struct {
        const char* name;
        bool leads_out;
    } cases[] = {
        {"Lament.wav", false},
        {"Speech..Warden.txt", false},
        {"Trial..Run", false},
        {"Sounds\\Lament..Low.wav", false},
        {"..Lament.wav", false},
        {"Lament.wav..", false},
        {"...", false},
        {".\\Lament.wav", false},
        {"", false},
        {"..", true},
        {"..\\Shared\\Lament.wav", true},
        {"../Shared/Lament.wav", true},
        {"Sounds\\..\\..\\Lament.wav", true},
        {"Sounds/..", true},
        {"Sounds\\..\\", true},
        {"\\Shared\\Lament.wav", true},
        {"/etc/Lament.wav", true},
        {"C:\\Shared\\Lament.wav", true},
        {"c:Lament.wav", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Leads_Out_Of_Folder(c.name), c.leads_out) << c.name;
}
