// Every numeric key the loaders ask for in the trial campaign (tests/fixtures/e2e/TrialRun), and the
// HUD settings, each written as -1, 0, its type's largest, one past it, 1e308, -1e308, NaN and
// infinity into every record that asks for it and read through its real loader: the load goes on
// to the end, and a value that is no number the field can hold, or outside what its kind allows,
// is named once in each record that holds it; any other is not named.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign_numbers.h"
#include "foundation/hud_settings.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"
#include "support/test_folders.h"

namespace number_fields {
namespace {

namespace fs = std::filesystem;

bool Load_Ended(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.starts_with("Unable to load data file")) return true;
    return false;
}

// Each key of Keys, each value, into a copy of the file in Folder, read by Load.
void Try_Every_Value(const std::vector<Number_Key>& keys, const std::vector<Campaign_File>& files,
                     const fs::path& from, const test_support::Temp_Folder& folder) {
    for (const Number_Key& key : keys) {
        const Campaign_File* file = nullptr;
        for (const Campaign_File& f : files)
            if (f.name == key.file) file = &f;
        ASSERT_NE(file, nullptr) << key.file;
        const std::string text = Read_Text(from / key.file);
        for (const Number_Value& value : Values_For(key)) {
            SCOPED_TRACE(key.file + ": " + key.key + " := " + value.text);
            const fs::path path = folder.Write(key.file, With_Field(text, key.file, key.places, value.text));
            const std::vector<std::string> lines = file->load(path);
            EXPECT_FALSE(Load_Ended(lines)) << testing::PrintToString(lines);
            EXPECT_EQ(Lines_Naming(lines, key), value.named ? int32_t(key.places.size()) : 0)
                << testing::PrintToString(lines);
        }
    }
}

TEST(Campaign_Number_Fields, Each_Value_Of_Each_Key_Is_Read_Through_Its_Loader_And_Named_Once_When_It_Is_A_Fault) {
    const fs::path trial = test_support::Fixture_Path("e2e/TrialRun");
    const std::vector<Campaign_File> files = Campaign_Files(trial);
    // Every file of the folder that holds records is one the campaign names (the name lists hold none).
    for (const auto& entry : fs::directory_iterator(trial)) {
        const std::string name = entry.path().filename().string();
        if (Read_Text(entry.path()).find(":=") == std::string::npos) continue;
        bool known = false;
        for (const Campaign_File& f : files) known |= f.name == name;
        EXPECT_TRUE(known || name == "Communications.txt") << name << " is read by no loader here";
    }
    // The fixture itself reads without a fault.
    for (const Campaign_File& f : files) EXPECT_EQ(f.load(trial / f.name), std::vector<std::string>{}) << f.name;

    const std::vector<Number_Key> keys = Enumerate_Number_Keys(trial);
    RecordProperty("numeric_keys", int(keys.size()));
    std::cout << keys.size() << " numeric keys in " << files.size() << " files\n";
    EXPECT_GT(keys.size(), 200u);
    test_support::Temp_Folder folder;
    Try_Every_Value(keys, files, trial, folder);
}

TEST(Campaign_Number_Fields, The_HUD_Settings_Are_Read_The_Same_Way) {
    const fs::path data = test_support::Content_Dir() / "Data";
    const Campaign_File hud{"HUDSettings.txt", [](const fs::path& path) {
                                platform::TRecording_Dialog_Service dialogs;
                                platform::Scoped_Dialog_Service installed{dialogs};
                                Load_HUD_Settings(path.string());
                                Free_HUD_Settings();
                                std::vector<std::string> lines;
                                for (const auto& box : dialogs.shown)
                                    lines.insert(lines.end(), box.lines.begin(), box.lines.end());
                                return lines;
                            }};
    std::vector<Number_Key> keys;
    {
        TNumber_Key_Recorder recorder;
        EXPECT_EQ(hud.load(data / hud.name), std::vector<std::string>{});
        Add_Number_Keys(hud.name, recorder, keys);
    }
    EXPECT_GT(keys.size(), 20u);
    test_support::Temp_Folder folder;
    Try_Every_Value(keys, {hud}, data, folder);
}

}  // namespace
}  // namespace number_fields
