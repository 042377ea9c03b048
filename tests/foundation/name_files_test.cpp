// Name files: a name drawn in play from a file that is missing or holds no line is empty, and
// nothing is named for it: the campaign's name files are checked once, when the campaign starts.

#include "foundation/name_files.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "support/temp_folder.h"

namespace {

class Name_Files_Test : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    test_support::Temp_Folder folder;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialogs_guard{dialogs};
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run{Missing_Files, &run_list};
    platform::Random_Source source{3};
    platform::Scoped_Random scoped_random{source};
};

TEST_F(Name_Files_Test, ANameDrawnFromAMissingOrEmptyFileIsEmptyAndNamesNothing) {
    folder.Write("Empty.txt", "");
    folder.Write("Names.txt", "Red Kestrel\nIron Gull\n");
    folder.Write("Folder.txt/inside", "a folder where the file belongs");
    for (const char* name : {"Missing.txt", "Empty.txt", "Folder.txt"}) {
        EXPECT_EQ(Random_File_Line(Path(name)), "") << name;
        Report_Missing_Files();
    }
    const std::string drawn = Random_File_Line(Path("Names.txt"));
    EXPECT_TRUE(drawn == "Red Kestrel" || drawn == "Iron Gull") << drawn;
    Report_Missing_Files();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.size() << " lists shown";
}

// The check at the campaign's start names a file that is missing or cannot be read, once a run;
// a file without a line is there. A name of a folder (ending in a separator) was named where it was
// read: the check does not name it again.
TEST_F(Name_Files_Test, TheCheckNamesAMissingOrUnreadableFileOnceAndAnEmptyOneNever) {
    folder.Write("Empty.txt", "");
    folder.Write("Folder.txt/inside", "a folder where the file belongs");
    const struct {
        const char* name;
        bool there;
    } cases[] = {{"Empty.txt", true}, {"Missing.txt", false}, {"Folder.txt", false}, {"Folder.txt/", false},
                 {"Folder.txt\\", false}, {"", false}};
    for (int check = 0; check < 2; ++check)
        for (const auto& c : cases) EXPECT_EQ(Check_Name_File(Path(c.name)), c.there) << c.name;
    Report_Missing_Files();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    ASSERT_EQ(dialogs.shown[0].lines.size(), 2u);
    EXPECT_NE(dialogs.shown[0].lines[0].find("Missing.txt"), std::string::npos);
    EXPECT_NE(dialogs.shown[0].lines[1].find("Folder.txt"), std::string::npos);
}

}  // namespace
