// Every data file of the content reads through the game's own parser without a fault, and the two
// settings files of "Data\" load through their loaders with nothing shown.

#include <gtest/gtest.h>

#include "content_files.h"
#include "foundation/data_file_parser.h"
#include "foundation/debug_settings.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "platform/sys/dialogs.h"

namespace {
using namespace content_test;

TEST(Data_Files_Parse, every_data_file_parses_to_the_records_it_holds) {
    size_t files = 0;
    for (const auto& path : Files_With_Extension(Content_Dir(), ".txt")) {
        const Data_File expected = Read_Data_File(path);
        if (!expected.has_begin) continue;  // a name list
        ++files;
        TError_Lines errors;
        TData_File_Parser parser(path.string());
        parser.Set_Error_List(&errors);
        TRecord_Names names;
        TRecord_Values values;
        size_t records = 0;
        while (!parser.End_Reached() && parser.Read_Record(names, values)) ++records;
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_EQ(records, expected.records.size()) << path;
    }
    EXPECT_GE(files, 60u);
}

TEST(Data_Files_Parse, settings_files_load_without_errors) {
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service installed{dialogs};
    EXPECT_TRUE(Load_Debug_Settings((Game_Dir() / "Data" / "DebugSettings.txt").string()));
    ASSERT_NE(Debug_Settings, nullptr);
    EXPECT_TRUE(Load_HUD_Settings((Game_Dir() / "Data" / "HUDSettings.txt").string()));
    ASSERT_NE(HUD_Settings, nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
    Free_Debug_Settings();
    Free_HUD_Settings();
}

}  // namespace
