#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/paths.h"
#include "platform/sys/text_file.h"
#include "platform/sys/errors.h"
#include "support/permissions_checked.h"
#include "support/temp_folder.h"

using platform::Resolve_Path;

TEST(PathResolver, MatchesEveryComponentWithoutRegardToCase) {
    test_support::Temp_Folder folder;
    folder.Write("data/hudsettings.txt", "x");
    folder.Write("Images/UI/Dlg_Base.bmp", "x");
    const std::string root = folder.Path().string();

    struct Case {
        std::string game_path;
        std::string real;
    };
    const Case cases[] = {
        {root + "\\Data\\HUDSettings.txt", root + "/data/hudsettings.txt"},
        {root + "/DATA/HudSettings.TXT", root + "/data/hudsettings.txt"},
        {root + "\\images\\ui\\dlg_base.bmp", root + "/Images/UI/Dlg_Base.bmp"},
        // Missing parts stay as written, below the last existing one.
        {root + "\\data\\New\\File.txt", root + "/data/New/File.txt"},
        {root + "\\Data\\", root + "/data/"},
        {root + "\\\\Data\\\\HUDSettings.txt", root + "/data/hudsettings.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(Resolve_Path(c.game_path), c.real) << c.game_path;

    EXPECT_TRUE(platform::File_Exists(root + "\\DATA\\hudsettings.txt"));
    EXPECT_FALSE(platform::File_Exists(root + "\\DATA"));  // a folder is not a file
    EXPECT_TRUE(platform::Directory_Exists(root + "\\DATA"));
    EXPECT_FALSE(platform::File_Exists(root + "\\DATA\\other.txt"));
}

TEST(PathResolver, PrefersTheExactNameAndThenTheFirstVariant) {
    test_support::Temp_Folder folder;
    folder.Write("Log.txt", "a");
    folder.Write("log.txt", "b");
    folder.Write("LOG.TXT", "c");
    const std::string root = folder.Path().string();
    EXPECT_EQ(Resolve_Path(root + "/log.txt"), root + "/log.txt");
    EXPECT_EQ(Resolve_Path(root + "/Log.Txt"), root + "/LOG.TXT");  // first in name order
}

// A sub-folder's name as the disk lists it is one part, a backslash in it part of the name: the
// file is found in that folder and never where the name read as a path would lead.
TEST(PathResolver, AFileInASubfolderTakesTheSubfoldersNameAsItStands) {
    test_support::Temp_Folder folder;
    folder.Write("Campaigns/Sequel\\Part2/campaigndata.txt", "x");
    folder.Write("Campaigns/Trial\\/CampaignData.txt", "x");
    folder.Write("Campaigns/Plain/CampaignData.txt", "x");
    folder.Write("Campaigns/Sequel/Part3/CampaignData.txt", "x");
    folder.Write("Campaigns/Dot/CampaignData.txt/inside.txt", "x");
    folder.Write("Campaigns/CampaignData.txt", "x");
    const std::string campaigns = folder.Path().string() + "\\campaigns\\";
    const struct {
        const char* subfolder;
        bool found;
    } cases[] = {
        {"Sequel\\Part2", true},   // the file's name without regard to case
        {"Trial\\", true},
        {"Plain", true},
        {"PLAIN", true},
        {"Sequel\\Part3", false},  // only where the path leads
        {"Trial", false},
        {"Dot", false},  // a folder of the file's name
        {"", false},
        {".", false},
        {"Sequel/Part3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::File_Exists_In_Subfolder(campaigns, c.subfolder, "CampaignData.txt"), c.found)
            << c.subfolder;
    EXPECT_FALSE(platform::File_Exists_In_Subfolder(campaigns, "Sequel", "Part3\\CampaignData.txt"));
}

// What the permissions keep from being read, a game path of any case: a file that may not be
// opened, a folder that may not be listed, or anything below a folder that may not be entered.
TEST(PathResolver, ReadDeniedTellsWhatThePermissionsKeepFromBeingRead) {
    namespace fs = std::filesystem;
    test_support::Temp_Folder folder;
    for (const char* name : {"Open", "Locked", "Closed", "Unlisted", "Guarded"})
        folder.Write(std::string(name) + "/game.id", "x");
    const std::string root = folder.Path().string();
    const test_support::Scoped_Permissions locked(folder.Path() / "Locked/game.id", fs::perms::none);
    const test_support::Scoped_Permissions closed(folder.Path() / "Closed", fs::perms::none);
    const test_support::Scoped_Permissions unlisted(folder.Path() / "Unlisted", fs::perms::owner_exec);
    const test_support::Scoped_Permissions guarded(folder.Path() / "Guarded", fs::perms::owner_read);
    const test_support::Scoped_Permissions_Checked checked;
    if (!test_support::Permissions_Stop_This_Thread(folder.Path()))
        GTEST_SKIP() << "permissions do not stop this user reading";

    for (const char* denied : {"\\Locked\\game.id", "\\locked\\Game.id", "\\Closed", "\\Closed\\", "\\Closed\\game.id",
                               "\\Closed\\other.id",  // it cannot be told whether it is there
                               "\\Unlisted\\", "\\Guarded\\game.id"})
        EXPECT_TRUE(platform::Read_Denied(root + denied)) << denied;
    for (const char* read : {"\\Open\\", "\\open\\GAME.ID", "\\Locked\\", "\\Guarded\\",  // listed, not entered
                             "\\Unlisted\\game.id",  // entered, its exact name found
                             "\\Open\\other.id", "\\Missing\\game.id"})  // nothing there
        EXPECT_FALSE(platform::Read_Denied(root + read)) << read;
}

TEST(PathResolver, ProgramDirectoryIsTheExecutablesFolder) {
    const std::string dir = platform::Program_Directory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + "test_platform_sys"));
}

TEST(TextReader, LinesEndAtLfOrCrLfAndATrailingBreakAddsNoLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\rb\n", {"a\rb"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        auto reader = platform::TText_Reader::From_Text(c.text);
        std::vector<std::string> lines;
        do lines.push_back(reader.Read_Line());
        while (!reader.At_End() && lines.size() < 10);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(reader.Read_Line(), "");  // reading past the end gives empty lines
    }
}

TEST(TextReader, OpensThroughTheResolverAndRefusesFolders) {
    test_support::Temp_Folder folder;
    folder.Write("Data/File.txt", "one\ntwo\n");
    platform::TText_Reader reader(folder.Path().string() + "\\data\\file.TXT");
    EXPECT_EQ(reader.Read_Line(), "one");
    EXPECT_EQ(reader.Read_Line(), "two");
    EXPECT_TRUE(reader.At_End());
    EXPECT_THROW(platform::TText_Reader(folder.Path().string() + "\\data"), platform::EIn_Out_Error);
    EXPECT_THROW(platform::TText_Reader(folder.Path().string() + "\\none.txt"), platform::EIn_Out_Error);
}
