// The authored content: every data file reads to its end, every file a campaign names is in its folder,
// and every picture, mesh, sound and music file the data names is in the staged program folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "content_files.h"

namespace {
namespace fs = std::filesystem;
using namespace content_test;

// Lower-cases byte by byte, casting each char to unsigned char first because std::tolower on a
// negative char value is undefined; the tests use it so names compare without regard to case.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The size check comes first so that s.size() - tail.size() cannot wrap around; for example "a.x"
// with ".x" compares the two bytes from offset 1.
bool Ends_With(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Only the direct subfolders of Content_Dir()/Campaigns are returned, sorted because
// directory_iterator gives no fixed order, so failures are reported in the same order on every
// run.
std::vector<fs::path> Campaign_Folders() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(Content_Dir() / "Campaigns"))
        if (entry.is_directory()) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A .txt file counts as a data file if "*BEGIN*" appears anywhere in it; every other .txt file is
// treated as a name list.
bool Is_Data_File(const fs::path& path) { return Read_Text(path).find("*BEGIN*") != std::string::npos; }

TEST(Campaign_Files, every_data_file_reads_to_its_end) {
    const auto files = Files_With_Extension(Content_Dir(), ".txt");
    size_t data_files = 0;
    for (const auto& path : files) {
        if (!Is_Data_File(path)) continue;
        ++data_files;
        const Data_File file = Read_Data_File(path);
        EXPECT_TRUE(file.has_end) << path;
        EXPECT_FALSE(file.records.empty()) << path;
        // Two blank lines in a row end the reading early; nothing may hide behind them.
        EXPECT_EQ(file.lines_after_stop, 0u) << path;
        EXPECT_EQ(file.comment_only_records, 0u) << path;
    }
    // The floor of 60 makes the test fail when few or no data files are found, instead of passing
    // with nothing checked.
    EXPECT_GE(data_files, 60u);
}

TEST(Campaign_Files, name_lists_hold_one_name_a_line) {
    for (const auto& path : Files_With_Extension(Content_Dir(), ".txt")) {
        if (Is_Data_File(path)) continue;
        std::istringstream in(Read_Text(path));
        size_t names = 0;
        for (std::string line; std::getline(in, line);) {
            // std::getline splits only on '\n', so a file with CRLF endings would leave a '\r' at
            // the end of every name, which the next check catches.
            EXPECT_FALSE(line.empty()) << path << " has a blank line";
            EXPECT_EQ(line.find('\r'), std::string::npos) << path;
            ++names;
        }
        EXPECT_GE(names, 5u) << path;
    }
}

TEST(Campaign_Files, every_file_a_campaign_names_is_in_its_folder) {
    const auto campaigns = Campaign_Folders();
    ASSERT_GE(campaigns.size(), 2u);
    for (const auto& folder : campaigns) {
        const Data_File data = Read_Data_File(folder / "CampaignData.txt");
        // Record 0 holds the campaign's own fields and each later record describes one map, so at
        // least one map record is required.
        ASSERT_GE(data.records.size(), 2u) << folder;
        size_t named = 0;
        for (const auto& [key, value] : data.records[0].fields) {
            // The two music keys resolve under the staged program's Music folder; every other
            // named file resolves relative to the campaign folder.
            const bool music = key == "Title Music Filename" || key == "Death Music Filename";
            // Every key ending in "Filename", plus "AI Script", counts as a file reference; at
            // least 33 are required per campaign.
            if (!Ends_With(key, "Filename") && key != "AI Script") continue;
            ++named;
            const fs::path where = music ? Game_Dir() / "Music" / value : folder / value;
            EXPECT_TRUE(fs::is_regular_file(where)) << folder.filename() << ": " << key << " := " << value;
        }
        EXPECT_GE(named, 33u) << folder;
        for (size_t m = 1; m < data.records.size(); ++m) {
            const std::string* map = data.records[m].Find("Map Map Filename");
            const std::string* music = data.records[m].Find("Map Music Filename");
            ASSERT_TRUE(map && music) << folder << " map record " << m;
            EXPECT_TRUE(fs::is_regular_file(folder / *map)) << *map;
            EXPECT_TRUE(fs::is_regular_file(Game_Dir() / "Music" / *music)) << *music;
        }
        // The three people-name lists are required even though CampaignData.txt does not name
        // them.
        for (const char* people : {"PeopleNames_Last.txt", "PeopleNames_First_Male.txt", "PeopleNames_First_Female.txt"})
            EXPECT_TRUE(fs::is_regular_file(folder / people)) << folder << " " << people;
        // The campaign must also be staged, which is checked by finding its CampaignData.txt under
        // Game_Dir()/Campaigns.
        EXPECT_TRUE(fs::is_regular_file(Game_Dir() / "Campaigns" / folder.filename() / "CampaignData.txt"))
            << "not staged: " << folder.filename();
    }
}

TEST(Campaign_Files, the_next_campaign_exists) {
    bool found = false;
    for (const auto& folder : Campaign_Folders()) {
        const Data_File events = Read_Data_File(folder / "Events.txt");
        for (const Record& r : events.records)
            for (size_t i = 0; i + 1 < r.fields.size(); ++i)
                if (Ends_With(r.fields[i].first, " Type") && r.fields[i].second == "Go To Next Campaign") {
                    found = true;
                    const std::string& next = r.fields[i + 1].second;
                    EXPECT_TRUE(fs::is_regular_file(Content_Dir() / "Campaigns" / next / "CampaignData.txt")) << next;
                }
    }
    EXPECT_TRUE(found);
}

TEST(Campaign_Files, every_picture_mesh_and_sound_named_is_staged) {
    std::set<std::string> staged;
    // Only lower-cased file names are kept, so a named file passes if a file of that name exists
    // anywhere under the program folder, whatever its folder or case.
    for (const auto& entry : fs::recursive_directory_iterator(Game_Dir()))
        if (entry.is_regular_file()) staged.insert(Lower(entry.path().filename().string()));
    size_t named = 0;
    for (const auto& path : Files_With_Extension(Content_Dir(), ".txt")) {
        if (!Is_Data_File(path)) continue;
        for (const Record& r : Read_Data_File(path).records)
            for (const auto& [key, value] : r.fields) {
                // Lowering the value makes the extension test and the lookup ignore case; "Hull.X"
                // becomes "hull.x" and matches a staged "HULL.x".
                const std::string v = Lower(value);
                if (!(Ends_With(v, ".x") || Ends_With(v, ".bmp") || Ends_With(v, ".tga") || Ends_With(v, ".jpg") ||
                      Ends_With(v, ".wav")))
                    continue;
                ++named;
                EXPECT_TRUE(staged.count(v)) << path.filename() << ": " << key << " := " << value;
            }
    }
    EXPECT_GE(named, 100u);
}

}  // namespace
