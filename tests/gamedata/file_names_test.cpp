// Names of files a data file gives: one that leads out of the folder the game joins it to is
// named on the file's error list and read as none, so that nothing outside is ever read; one that
// names a folder is named there too; one that merely holds two dots is an ordinary name. A row for
// every field a loader reads as a file name (the sound list's is in the sound list's tests).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/display_text_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace {

// Each row drives one field that is read as a file name. The tests put a candidate name where NAME
// stands, write the records between begin and end markers, run load on the written file, and
// compare the name it returns and the lines the load shows.
struct Case {
    std::string loader;   // the loader and the field
    std::string records;  // the file's records, with "<key> := NAME" where the file name stands
    std::function<std::string(const std::string& path)> load;  // loads the file, gives the name kept
    bool content = false;  // a content file of the campaign: one written empty or naming a folder is named too
};

// Returned by a row when the loader kept no record to read from, so a lost record fails every
// check that expects "" or the written name.
constexpr const char* None = "(none)";

// The key a case writes NAME into.
std::string Key_Of(const Case& c) {
    // For "Name := Trial\nAI Script := NAME\n", name is the index of " := NAME", rfind finds the
    // newline before "AI Script", and the key is "AI Script".
    const size_t name = c.records.find(" := NAME");
    const size_t start = c.records.rfind('\n', name) + 1;  // 0 on the first line
    return c.records.substr(start, name - start);
}

// Reads the named string member of a freshly loaded campaign; content marks the keys whose empty
// or folder value is reported.
Case Campaign_Row(const std::string& key, std::string TClass_Campaign::*field, bool content) {
    return {"campaign, " + key, "Name := Trial\n" + key + " := NAME\n",
            [field](const std::string& path) {
                TClass_Campaign campaign;
                campaign.Load(path);
                return campaign.*field;
            },
            content};
}

// The first entry of a numbered list of the campaign, its count and entries in Records.
Case Campaign_Entry_Row(const std::string& what, const std::string& records,
                        std::vector<std::string> TClass_Campaign::*list) {
    // Gives the list's first entry, or None when the loader stored no entry; these rows are not
    // content rows.
    return {"campaign, " + what, "Name := Trial\n" + records, [list](const std::string& path) {
                TClass_Campaign campaign;
                campaign.Load(path);
                return (campaign.*list).empty() ? std::string(None) : (campaign.*list)[0];
            }};
}

Case Campaign_Map_Row(const std::string& key, std::string TClass_Campaign_Map::*field) {
    // The blank line starts a second record, the campaign's first system, which Map(1) reads; only
    // the map file key is a content row.
    return {"campaign, a system's " + key, "Name := Trial\n\nMap ID := 1\n" + key + " := NAME\n",
            [field](const std::string& path) {
                TClass_Campaign campaign;
                campaign.Load(path);
                return campaign.Map_Count() > 0 ? campaign.Map(1).*field : std::string(None);
            },
            key == "Map Map Filename"};
}

// Reads a string member of a loaded system map; every row passes 1.0 as Load's second argument.
Case System_Row(const std::string& key, std::string TClass_Map::*field) {
    return {"system map, " + key, "Name := Verge\n" + key + " := NAME\n", [field](const std::string& path) {
                TClass_Map map;
                map.Load(path, 1.0);
                return map.*field;
            }};
}

// A field of the system's one object, of Type.
Case System_Object_Row(const std::string& type, const std::string& key, std::string TClass_Map_Object::*field) {
    // The object is a record after the system's own, and its type is named so one helper covers
    // warp points, planets and ships.
    return {"system map, a " + type + "'s " + key,
            "Name := Verge\n\nObj Name := Far\nType := " + type + "\n" + key + " := NAME\n",
            [field](const std::string& path) {
                TClass_Map map;
                map.Load(path, 1.0);
                return map.Object_Count() > 0 ? map.Object(1).*field : std::string(None);
            }};
}

// The starting player ships are a global list, so the row frees it before returning and the next
// row starts empty; a class not found gives None.
Case Ship_Row(const std::string& key, std::string TClass_Starting_Player_Ship::*field) {
    return {"ship class, " + key, "Ship Class Name := Tug\n" + key + " := NAME\n", [field](const std::string& path) {
                Load_Starting_Player_Ships(path);
                const TClass_Starting_Player_Ship* ship = Starting_Player_Ship_Classes.Find("Tug");
                std::string name = ship ? ship->*field : None;
                Free_Starting_Player_Ships();
                return name;
            }};
}

// Reads the first mesh definition of a freshly loaded list through Get(1).
Case Mesh_Row(const std::string& key, std::string TClass_XFile::*field) {
    return {"mesh definition, " + key, "Name := Hull\n" + key + " := NAME\n", [field](const std::string& path) {
                TClass_XFile_List list;
                list.Load_From_File(path);
                return list.Count() > 0 ? list.Get(1)->*field : std::string(None);
            }};
}

const std::vector<Case>& Cases() {
    // Built on the first call and then reused, so every test walks the same rows in the same
    // order.
    static const std::vector<Case> cases = [] {
        std::vector<Case> rows;
        // Every campaign key in this table is a content file, so its row is marked content.
        const std::pair<const char*, std::string TClass_Campaign::*> content_files[] = {
            {"AI Script", &TClass_Campaign::AI_Script},
            {"Character Stats Filename", &TClass_Campaign::Character_Stats_Filename},
            {"Components Filename", &TClass_Campaign::Components_Filename},
            {"Display Text Filename", &TClass_Campaign::Display_Text_Filename},
            {"Missions Filename", &TClass_Campaign::Missions_Filename},
            {"Communications Filename", &TClass_Campaign::Communications_Filename},
            {"Events Filename", &TClass_Campaign::Events_Filename},
            {"Sites Filename", &TClass_Campaign::Sites_Filename},
            {"Stores Filename", &TClass_Campaign::Stores_Filename},
            {"Jobs Filename", &TClass_Campaign::Jobs_Filename},
            {"Sound Effects Filename", &TClass_Campaign::Sound_Effects_Filename},
            {"Quadrant Map Filename", &TClass_Campaign::Quadrant_Map_Filename},
            {"Starting Player Ships Filename", &TClass_Campaign::Starting_Player_Ships_Filename},
            {"Purchase Ships Player Filename", &TClass_Campaign::Purchase_Ships_Player_Filename},
            {"Purchase Ships Enemy Filename", &TClass_Campaign::Purchase_Ships_Enemy_Filename},
            {"Component Configuration Slots Player Filename", &TClass_Campaign::Comp_Config_Slots_Player_Filename},
            {"Component Configuration Slots Enemy Filename", &TClass_Campaign::Comp_Config_Slots_Enemy_Filename},
            {"Master Space Objects XFile Filename", &TClass_Campaign::Master_Space_Objects_XFile_Filename},
            {"Preset XFiles Filename", &TClass_Campaign::Preset_XFiles_Filename},
            {"Stellar Object Type Asteroids Low Detail Filename", &TClass_Campaign::Stellar_Asteroids_Low_Detail_Filename},
            {"Stellar Object Type Asteroids High Detail Filename",
             &TClass_Campaign::Stellar_Asteroids_High_Detail_Filename},
            {"Stellar Object Type Nebulae Low Detail Filename", &TClass_Campaign::Stellar_Nebulae_Low_Detail_Filename},
            {"Stellar Object Type Nebulae High Detail Filename", &TClass_Campaign::Stellar_Nebulae_High_Detail_Filename},
            {"Bitmap Effects Filename", &TClass_Campaign::Bitmap_Effects_Filename},
            {"Master Enemies Filename", &TClass_Campaign::Master_Enemies_Filename},
            {"Master Enemy Groups Filename", &TClass_Campaign::Master_Enemy_Groups_Filename},
            {"Master Enemy Appearance Filename", &TClass_Campaign::Master_Enemy_Appearance_Filename},
            {"Master Enemy Random Comps Carried Filename",
             &TClass_Campaign::Master_Enemy_Random_Comps_Carried_Filename},
        };
        for (const auto& [key, field] : content_files) rows.push_back(Campaign_Row(key, field, true));
        // The music keys are campaign rows too, but not content, so an empty value is not reported
        // for them.
        rows.push_back(Campaign_Row("Title Music Filename", &TClass_Campaign::Title_Music_Filename, false));
        rows.push_back(Campaign_Row("Death Music Filename", &TClass_Campaign::Death_Music_Filename, false));
        // A one-race list shared by the two race rows.
        const std::string race = "Number Of Races := 1\nRace 1 Name := Kelvoid\n";
        rows.push_back(Campaign_Entry_Row("a race's ship names", race + "Race 1 Ship Names Filename := NAME\n",
                                          &TClass_Campaign::Race_Ship_Names_Files));
        rows.push_back(Campaign_Entry_Row("a race's random speech", race + "Race 1 Random Speech Filename := NAME\n",
                                          &TClass_Campaign::Race_Random_Speech_Files));
        // A list of specific speech files, whose first entry the row gives.
        rows.push_back(Campaign_Entry_Row("a specific speech",
                                          "Number Of Specific Speech Files := 1\nSpecific Speech 1 Identifier := "
                                          "Warden\nSpecific Speech 1 Filename := NAME\n",
                                          &TClass_Campaign::Specific_Speech_Files));
        // Two system keys of the campaign: the map file one is content and the music one is not.
        rows.push_back(Campaign_Map_Row("Map Map Filename", &TClass_Campaign_Map::Map_File_Name));
        rows.push_back(Campaign_Map_Row("Map Music Filename", &TClass_Campaign_Map::Music_File));

        // Fields of the system map file itself.
        rows.push_back(System_Row("Job System Portrait Filename", &TClass_Map::Job_System_Portrait_File));
        rows.push_back(System_Row("Skybox Left Bitmap", &TClass_Map::Skybox_Left));
        rows.push_back(System_Row("Skybox Right Bitmap", &TClass_Map::Skybox_Right));
        rows.push_back(System_Row("Skybox Top Bitmap", &TClass_Map::Skybox_Top));
        rows.push_back(System_Row("Skybox Bottom Bitmap", &TClass_Map::Skybox_Bottom));
        rows.push_back(System_Row("Skybox Front Bitmap", &TClass_Map::Skybox_Front));
        rows.push_back(System_Row("Skybox Back Bitmap", &TClass_Map::Skybox_Back));
        // Fields of one object per row; the landscape bitmap is checked on both a planet and a
        // ship.
        rows.push_back(System_Object_Row("Warp Point", "Warp Point Center Filename",
                                         &TClass_Map_Object::Warp_Point_Centre_File));
        rows.push_back(System_Object_Row("Warp Point", "Cloud Filename", &TClass_Map_Object::Cloud_File));
        rows.push_back(
            System_Object_Row("Planet", "Landscape Bitmap Filename", &TClass_Map_Object::Landscape_Bitmap_File));
        rows.push_back(System_Object_Row("Ship", "Landscape Bitmap Filename", &TClass_Map_Object::Landscape_Bitmap_File));

        // Fields of a starting player ship class.
        rows.push_back(Ship_Row("Portrait Bitmap Filename", &TClass_Starting_Player_Ship::Portrait_Bitmap));
        rows.push_back(Ship_Row("Shield Layout Bitmap Filename", &TClass_Starting_Player_Ship::Shield_Layout_Bitmap));
        rows.push_back(Ship_Row("Side View Portrait Filename", &TClass_Starting_Player_Ship::Side_View_Portrait));

        // Fields of a mesh definition.
        rows.push_back(Mesh_Row("XFile", &TClass_XFile::XFile));
        rows.push_back(Mesh_Row("Override Texture Filename", &TClass_XFile::Override_Texture));
        rows.push_back(Mesh_Row("Transparent Texture Filename", &TClass_XFile::Transparent_Texture));

        // These loaders fill globals, so each callback reads its value and then frees the list, as
        // Ship_Row does, and later rows start clean.
        rows.push_back({"bitmap effect, Bitmap Filename",
                        "Effect Type := Explosion\nEffect Name := Blast\nBitmap Filename := NAME\n",
                        [](const std::string& path) {
                            Load_Bitmap_Effects_From_Path(path);
                            std::string name = Bitmap_Effect_Count > 0 ? Bitmap_Effects[1]->Bitmap_Filename : None;
                            Free_Bitmap_Effects();
                            return name;
                        }});
        rows.push_back({"nebula type, Cloud Filename", "Stellar Object Type Name := Haze\nCloud Filename := NAME\n",
                        [](const std::string& path) {
                            Load_Stellar_Nebulae_Types(path);
                            std::string name =
                                Stellar_Nebulae_Types.Count() > 0 ? Stellar_Nebulae_Types[1].Cloud_File : None;
                            Free_Stellar_Nebulae_Types();
                            return name;
                        }});
        // The page count of 1 is needed before the first page's bitmap key is read.
        rows.push_back({"display text, a page's Bitmap Filename",
                        "Text Name := Intro\nNumber Of Pages := 1\nPage 1 Bitmap Filename := NAME\n",
                        [](const std::string& path) {
                            Load_Display_Text_Classes(path);
                            std::string name = Display_Text_Classes.Count() > 0 && !Display_Text_Classes[1].Pages.empty()
                                                   ? Display_Text_Classes[1].Pages[0].Bitmap_File_Name
                                                   : None;
                            Free_Display_Text_Classes();
                            return name;
                        }});
        rows.push_back({"site, Site Music", "Site Name := Dock\nSite Music := NAME\n", [](const std::string& path) {
                            Load_Site_Classes(path);
                            std::string name = Site_Classes.Count() > 0 ? Site_Classes[1].Site_Music : None;
                            Free_Site_Classes();
                            return name;
                        }});
        return rows;
    }();
    return cases;
}

// The file of a case with Name in place of NAME.
std::string Case_File(const test_support::Temp_Folder& folder, const Case& c, const std::string& name) {
    // Only the first "NAME" is replaced, and find is case-sensitive, so a "Name := ..." line is
    // left alone. Every call writes Data.txt in the given folder, replacing any earlier one.
    std::string records = c.records;
    records.replace(records.find("NAME"), 4, name);
    folder.Write("Data.txt", "*BEGIN*\n\n\n" + records + "\n*END*\n");
    return (folder.Path() / "Data.txt").string();
}

// The lines of the error lists shown that name Name, given for Key, as leading out of its folder.
int Lines_Naming(const platform::TRecording_Dialog_Service& dialogs, const std::string& name, const std::string& key) {
    // Counts across every dialog shown, so a line repeated in two dialogs counts twice and fails a
    // check for exactly one.
    int count = 0;
    for (const auto& shown : dialogs.shown)
        for (const std::string& line : shown.lines)
            if (line.find("\"" + name + "\" for " + key + " in record ") != std::string::npos &&
                line.find("leads out of its folder") != std::string::npos)
                ++count;
    return count;
}

// The lines of the error lists shown that quote Name as given for Key, whatever they say of it.
std::vector<std::string> Lines_Quoting(const platform::TRecording_Dialog_Service& dialogs, const std::string& name,
                                       const std::string& key) {
    // Keeps the whole lines so that a failed count can print them.
    std::vector<std::string> lines;
    for (const auto& shown : dialogs.shown)
        for (const std::string& line : shown.lines)
            if (line.find("\"" + name + "\" for " + key + " in record ") != std::string::npos) lines.push_back(line);
    return lines;
}

// A parent-relative name with backslashes, one that climbs past its own subfolder, a rooted name
// and a drive-qualified name: each must read as "" and be named exactly once.
TEST(DataFileNames, ANameLeadingOutOfItsFolderIsNamedAndReadAsNone) {
    const char* const leading_out[] = {"..\\Shared\\Lament.wav", "Sounds/../../x.txt", "\\Shared\\x.txt",
                                       "C:\\Shared\\x.txt"};
    for (const Case& c : Cases()) {
        for (const char* name : leading_out) {
            SCOPED_TRACE(c.loader + ": " + name);
            // A fresh folder and recorder for each row and name, so no line carries over between
            // iterations.
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            EXPECT_EQ(c.load(Case_File(folder, c, name)), "");
            EXPECT_EQ(Lines_Naming(dialogs, name, Key_Of(c)), 1);
        }
    }
}

// A campaign's content file written empty, or naming a folder (ending in a separator), is named once
// on the campaign data's list, and kept as written: the loader given it reads none. A rooted name
// that is only a separator leads out.
TEST(DataFileNames, AContentFileWrittenEmptyOrNamingAFolderIsNamedOnceAndKept) {
    // Each name, the value the loader keeps for it, and how the one line naming it ends.
    const struct {
        const char* name;
        const char* kept;
        const char* says;  // the end of the one line naming it
    } names[] = {
        {"", "", "."},
        {"Components\\", "Components\\", " names a folder, not a file."},
        {"Dir/", "Dir/", " names a folder, not a file."},
        {"Data\\Maps/", "Data\\Maps/", " names a folder, not a file."},
        {"\\", "", " leads out of its folder; read as none."},
        {"/", "", " leads out of its folder; read as none."},
    };
    // Counts the content rows visited; the count is checked against 29 at the end, so a row
    // dropped from Cases fails here.
    int content_rows = 0;
    for (const Case& c : Cases()) {
        if (!c.content) continue;
        ++content_rows;
        for (const auto& n : names) {
            SCOPED_TRACE(c.loader + ": " + n.name);
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            EXPECT_EQ(c.load(Case_File(folder, c, n.name)), n.kept);
            const std::string key = Key_Of(c);
            // An empty name has no quoted text to show, so its line starts with different words.
            const std::string starts = *n.name ? "File name \"" + std::string(n.name) + "\" for " + key + " in record "
                                               : "No file named for " + key + " in record ";
            std::vector<std::string> naming;
            // Any line that mentions the key is collected, so an extra line of another wording
            // also fails the check for one.
            for (const auto& shown : dialogs.shown)
                for (const std::string& line : shown.lines)
                    if (line.find(key) != std::string::npos) naming.push_back(line);
            EXPECT_EQ(naming.size(), 1u) << testing::PrintToString(naming);
            if (!naming.empty()) {
                EXPECT_TRUE(naming[0].starts_with(starts) && naming[0].ends_with(n.says)) << naming[0];
            }
        }
    }
    EXPECT_EQ(content_rows, 29);  // the campaign's content keys and a system's map
}

// A file name of a folder (ending in a separator) is named once, on the list of the file that gives
// it, for every key that names a file, and kept as written: the loader given it reads none, and
// nothing reads a folder as a file. One written empty is named only where the key allows no "no
// file" (a content file of the campaign, above).
TEST(DataFileNames, ANameOfAFolderIsNamedOnceAndKept) {
    // Every row, content or not.
    for (const Case& c : Cases()) {
        const std::string key = Key_Of(c);
        for (const char* name : {"Sub\\", "Dir/", "Data\\Music/"}) {
            SCOPED_TRACE(c.loader + ": " + name);
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            // A folder name is kept exactly as written.
            EXPECT_EQ(c.load(Case_File(folder, c, name)), name);
            const std::vector<std::string> naming = Lines_Quoting(dialogs, name, key);
            EXPECT_EQ(naming.size(), 1u) << testing::PrintToString(naming);
            const std::string starts = "File name \"" + std::string(name) + "\" for " + key + " in record ";
            if (naming.size() == 1u) {
                EXPECT_TRUE(naming[0].starts_with(starts) && naming[0].ends_with(" names a folder, not a file."))
                    << naming[0];
            }
        }
        // The test above already checks the empty value for content rows.
        if (c.content) continue;
        SCOPED_TRACE(c.loader + " written empty");
        test_support::Temp_Folder folder;
        platform::TRecording_Dialog_Service dialogs;
        platform::Scoped_Dialog_Service installed(dialogs);
        // Written empty, a non-content field reads "", and no line mentions its key.
        EXPECT_EQ(c.load(Case_File(folder, c, "")), "");
        for (const auto& shown : dialogs.shown)
            for (const std::string& line : shown.lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

// A campaign's content key missing from its data file is named once, as any missing field is, and
// its file is read as none.
TEST(DataFileNames, AContentKeyMissingFromTheCampaignDataIsNamedOnce) {
    // Read whole in binary, so the text, line endings included, is written back unchanged apart
    // from the removed line.
    std::ifstream fixture(test_support::Fixture_Path("gamedata/CampaignData.txt"), std::ios::binary);
    const std::string full((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    int content_rows = 0;
    for (const Case& c : Cases()) {
        if (!c.content) continue;
        ++content_rows;
        const std::string key = Key_Of(c);
        SCOPED_TRACE(key);
        // The key's first line taken out: the campaign's, or the first system's.
        std::string text = full;
        // Searching with a newline in front matches the key only at the start of a line. The erase
        // runs from that line's first character through its own newline: for "\nAI Script := x\n",
        // the count from at to the next newline is 15, which covers the 14 characters of the line
        // and its newline.
        const size_t at = text.find("\n" + key + " := ");
        ASSERT_NE(at, std::string::npos);
        text.erase(at + 1, text.find('\n', at + 1) - at);
        test_support::Temp_Folder folder;
        folder.Write("CampaignData.txt", text);
        platform::TRecording_Dialog_Service dialogs;
        platform::Scoped_Dialog_Service installed(dialogs);
        TClass_Campaign campaign;
        // The load fails because the campaign now lacks a field.
        EXPECT_FALSE(campaign.Load((folder.Path() / "CampaignData.txt").string()));
        std::vector<std::string> naming;
        for (const auto& shown : dialogs.shown)
            for (const std::string& line : shown.lines)
                if (line.find("\"" + key + "\"") != std::string::npos) naming.push_back(line);
        // Map keys sit in the first system, record 2; every other key is in the campaign's record
        // 1.
        const std::string record = key.starts_with("Map ") ? "2" : "1";
        EXPECT_EQ(naming, std::vector<std::string>{"Could not find field \"" + key + "\" in record " + record + "."});
        // On the trimmed file, the row's loader reads the missing file as "".
        EXPECT_EQ(c.load((folder.Path() / "CampaignData.txt").string()), "");
    }
    EXPECT_EQ(content_rows, 29);
}

TEST(DataFileNames, ANameThatMerelyHoldsTwoDotsIsKept) {
    // Two dots inside a name, not as a path part, make an ordinary name: each must be kept, with
    // no leads-out line shown.
    for (const char* name : {"Speech..Warden.txt", "ShipNames..Kelvoid.txt", "Maps\\Far..side.txt"}) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(c.loader + ": " + name);
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            EXPECT_EQ(c.load(Case_File(folder, c, name)), name);
            EXPECT_EQ(Lines_Naming(dialogs, name, Key_Of(c)), 0);
        }
    }
}

}  // namespace
