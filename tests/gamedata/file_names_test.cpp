// Names of files a data file gives: one that leads out of the folder the game joins it to is
// named on the file's error list and read as none, so that nothing outside is ever read; one that
// merely holds two dots is an ordinary name.

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

struct Case {
    const char* loader;
    std::string records;  // the file's records, with NAME where the file name stands
    std::function<std::string(const std::string& path)> load;  // loads the file, gives the name kept
};

std::string Campaign_Text(const std::string& path, std::string TClass_Campaign::*field) {
    TClass_Campaign campaign;
    campaign.Load(path);
    return campaign.*field;
}

const Case Cases[] = {
    {"campaign, a content file", "Name := Trial\nComponents Filename := NAME\n",
     [](const std::string& path) { return Campaign_Text(path, &TClass_Campaign::Components_Filename); }},
    {"campaign, a race's ship names",
     "Name := Trial\nNumber Of Races := 1\nRace 1 Name := Kelvoid\nRace 1 Ship Names Filename := NAME\n",
     [](const std::string& path) {
         TClass_Campaign campaign;
         campaign.Load(path);
         return campaign.Race_Ship_Names_Files.empty() ? std::string("(none)") : campaign.Race_Ship_Names_Files[0];
     }},
    {"campaign, a specific speech",
     "Name := Trial\nNumber Of Specific Speech Files := 1\nSpecific Speech 1 Identifier := Warden\n"
     "Specific Speech 1 Filename := NAME\n",
     [](const std::string& path) {
         TClass_Campaign campaign;
         campaign.Load(path);
         return campaign.Specific_Speech_Files.empty() ? std::string("(none)") : campaign.Specific_Speech_Files[0];
     }},
    {"campaign, a system's map file", "Name := Trial\n\nMap ID := 1\nMap Map Filename := NAME\n",
     [](const std::string& path) {
         TClass_Campaign campaign;
         campaign.Load(path);
         return campaign.Map_Count() > 0 ? campaign.Map(1).Map_File_Name : std::string("(none)");
     }},
    {"campaign, the title music", "Name := Trial\nTitle Music Filename := NAME\n",
     [](const std::string& path) { return Campaign_Text(path, &TClass_Campaign::Title_Music_Filename); }},
    {"ship class", "Ship Class Name := Tug\nPortrait Bitmap Filename := NAME\n",
     [](const std::string& path) {
         Load_Starting_Player_Ships(path);
         const TClass_Starting_Player_Ship* ship = Starting_Player_Ship_Classes.Find("Tug");
         std::string name = ship ? ship->Portrait_Bitmap : "(none)";
         Free_Starting_Player_Ships();
         return name;
     }},
    {"system map", "Name := Verge\nSkybox Left Bitmap := NAME\n",
     [](const std::string& path) {
         TClass_Map map;
         map.Load(path, 1.0);
         return map.Skybox_Left;
     }},
    {"mesh definition", "Name := Hull\nXFile := NAME\n",
     [](const std::string& path) {
         TClass_XFile_List list;
         list.Load_From_File(path);
         return list.Count() > 0 ? list.Get(1)->XFile : std::string("(none)");
     }},
    {"bitmap effect", "Effect Type := Explosion\nEffect Name := Blast\nBitmap Filename := NAME\n",
     [](const std::string& path) {
         Load_Bitmap_Effects_From_Path(path);
         std::string name = Bitmap_Effect_Count > 0 ? Bitmap_Effects[1]->Bitmap_Filename : "(none)";
         Free_Bitmap_Effects();
         return name;
     }},
    {"nebula type", "Stellar Object Type Name := Haze\nCloud Filename := NAME\n",
     [](const std::string& path) {
         Load_Stellar_Nebulae_Types(path);
         std::string name = Stellar_Nebulae_Types.Count() > 0 ? Stellar_Nebulae_Types[1].Cloud_File : "(none)";
         Free_Stellar_Nebulae_Types();
         return name;
     }},
    {"display text", "Text Name := Intro\nNumber Of Pages := 1\nPage 1 Bitmap Filename := NAME\n",
     [](const std::string& path) {
         Load_Display_Text_Classes(path);
         std::string name = Display_Text_Classes.Count() > 0 && !Display_Text_Classes[1].Pages.empty()
                                ? Display_Text_Classes[1].Pages[0].Bitmap_File_Name
                                : "(none)";
         Free_Display_Text_Classes();
         return name;
     }},
    {"site", "Site Name := Dock\nSite Music := NAME\n",
     [](const std::string& path) {
         Load_Site_Classes(path);
         std::string name = Site_Classes.Count() > 0 ? Site_Classes[1].Site_Music : "(none)";
         Free_Site_Classes();
         return name;
     }},
};

// The file of a case with Name in place of NAME.
std::string Case_File(const test_support::Temp_Folder& folder, const Case& c, const std::string& name) {
    std::string records = c.records;
    records.replace(records.find("NAME"), 4, name);
    folder.Write("Data.txt", "*BEGIN*\n\n\n" + records + "\n*END*\n");
    return (folder.Path() / "Data.txt").string();
}

// The lines of the error lists shown that name Name as leading out of its folder.
int Lines_Naming(const platform::TRecording_Dialog_Service& dialogs, const std::string& name) {
    int count = 0;
    for (const auto& shown : dialogs.shown)
        for (const std::string& line : shown.lines)
            if (line.find("\"" + name + "\"") != std::string::npos &&
                line.find("leads out of its folder") != std::string::npos)
                ++count;
    return count;
}

TEST(DataFileNames, ANameLeadingOutOfItsFolderIsNamedAndReadAsNone) {
    const char* const leading_out[] = {"..\\Shared\\Lament.wav", "Sounds/../../x.txt", "\\Shared\\x.txt",
                                       "C:\\Shared\\x.txt"};
    for (const Case& c : Cases) {
        for (const char* name : leading_out) {
            SCOPED_TRACE(std::string(c.loader) + ": " + name);
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            EXPECT_EQ(c.load(Case_File(folder, c, name)), "");
            EXPECT_EQ(Lines_Naming(dialogs, name), 1);
        }
    }
}

TEST(DataFileNames, ANameThatMerelyHoldsTwoDotsIsKept) {
    for (const char* name : {"Speech..Warden.txt", "ShipNames..Kelvoid.txt", "Maps\\Far..side.txt"}) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(c.loader) + ": " + name);
            test_support::Temp_Folder folder;
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed(dialogs);
            EXPECT_EQ(c.load(Case_File(folder, c, name)), name);
            EXPECT_EQ(Lines_Naming(dialogs, name), 0);
        }
    }
}

}  // namespace
