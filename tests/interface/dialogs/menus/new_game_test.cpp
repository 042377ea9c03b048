// The new-game dialogs over the demo campaigns copied into a temporary program folder: the
// campaign choice and the starting ship with its names.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "../dialog_world.h"
#include "interface/dialogs/menus/select_campaign_dialog.h"
#include "interface/dialogs/menus/starting_ship_dialog.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;
using dialogs_test::Click;
using dialogs_test::Press;

// Exercises the campaign choice and starting-ship dialogs on copies of two demo campaigns in the
// world's program folder. Each test gets its own Dialog_World with HalvardReach and BrinkExpanse
// copied under Campaigns, may add folders or rewrite files there, and then builds a dialog that
// reads that folder. Select_Row stands in for a list click by setting the row and calling the
// list's OnSelect. The campaign tests check which folders are listed or reported and that a
// selection switches the campaign directory at once. The ship tests check the class list, the name
// boxes, the viewing distance, random names with their cleaning, and reports of missing name
// files.
class New_Game_Test : public ::testing::Test {
protected:
    New_Game_Test() {
        const fs::path content = test_support::Content_Dir();
        // fs::copy with recursive needs the destination's parent to exist, so Campaigns is created
        // first.
        fs::create_directories(w.Real("Campaigns"));
        fs::copy(content / "Campaigns" / "HalvardReach", w.Real("Campaigns/HalvardReach"), fs::copy_options::recursive);
        fs::copy(content / "Campaigns" / "BrinkExpanse", w.Real("Campaigns/BrinkExpanse"), fs::copy_options::recursive);
    }
    // Selects row R of a list as a left release on it does.
    static void Select_Row(TDC_List& list, int32_t row) {
        list.f_selected_row = row;
        // OnSelect may be empty. When set, it gets the list's name and the row, as a real release
        // would pass them.
        if (list.OnSelect) list.OnSelect(list.f_name, row);
    }

    dialogs_test::Dialog_World w;
};

TEST_F(New_Game_Test, The_Campaign_List_Holds_Folders_With_Campaign_Data_Sorted_Without_Case) {
    // A folder without CampaignData.txt and a plain file are both left out of the list.
    fs::create_directories(w.Real("Campaigns/aaa_unfinished"));  // no CampaignData.txt
    fs::copy(w.Real("Campaigns/BrinkExpanse"), w.Real("Campaigns/alpha_copy"), fs::copy_options::recursive);
    w.folder.Write("Campaigns/notes.txt", "a file, not a folder");
    TDC_Dlg_Select_Campaign dialog(nullptr, nullptr);
    // The order ignores case: "alpha_copy" comes before "BrinkExpanse" although 'B' sorts before
    // 'a' by byte value.
    EXPECT_EQ(dialog.f_list->f_items, (std::vector<std::string>{"alpha_copy", "BrinkExpanse", "HalvardReach"}));
}

// A campaign folder a saved game could not name (its saves would all be refused) is left out of
// the list, and named with the cause once a run; an ordinary name with a colon or two dots stays.
// A folder whose name holds a backslash (one folder here) holds a campaign when its own data file
// is there, whatever the path its name makes leads to.
TEST_F(New_Game_Test, A_Campaign_Folder_A_Saved_Game_Cannot_Name_Is_Left_Out_With_Its_Cause) {
    const struct {
        const char* folder;
        const char* cause;  // "" for a folder that is listed
    } cases[] = {
        {"C:Trial", "The campaign folder name \"C:Trial\" leads out of its folder."},
        {"z:", "The campaign folder name \"z:\" leads out of its folder."},
        // The path its name makes finds a campaign.
        {"Sequel\\Part2",
         "The campaign folder name \"Sequel\\Part2\" is not a plain name: it holds a separator."},
        // The path its name makes finds nothing.
        {"Prequel\\Part1",
         "The campaign folder name \"Prequel\\Part1\" is not a plain name: it holds a separator."},
        {"Trial\\", "The campaign folder name \"Trial\\\" is not a plain name: it holds a separator."},
        // The path its name makes finds another campaign.
        {"HalvardReach\\", "The campaign folder name \"HalvardReach\\\" is not a plain name: it holds a separator."},
        {"Trial..Run", ""},
        {"Trial:Two", ""},
    };
    fs::create_directories(w.Real("Campaigns/Sequel"));
    // A real campaign at Sequel/Part2 lets the "Sequel\Part2" case name a path that does find a
    // campaign.
    fs::copy(w.Real("Campaigns/BrinkExpanse"), w.Real("Campaigns/Sequel/Part2"), fs::copy_options::recursive);
    for (const auto& c : cases)
        fs::copy(w.Real("Campaigns/BrinkExpanse"), w.Real("Campaigns") / c.folder, fs::copy_options::recursive);
    fs::create_directories(w.Real("Campaigns/Notes\\Old"));  // no campaign: neither listed nor named
    TMissing_Files run_list;
    // A list of its own for this test, so "once a run" counts from zero here.
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    // The first opening reports the bad folders and the second reports nothing, while both list
    // the same campaigns.
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        w.dialogs.shown.clear();
        TDC_Dlg_Select_Campaign dialog(nullptr, nullptr);
        EXPECT_EQ(dialog.f_list->f_items, (std::vector<std::string>{"BrinkExpanse", "HalvardReach", "Trial..Run", "Trial:Two"}));
        if (opened == 2) {
            EXPECT_TRUE(w.dialogs.shown.empty()) << w.Shown();
            continue;
        }
        ASSERT_EQ(w.dialogs.shown.size(), 1u) << w.Shown();
        EXPECT_TRUE(w.dialogs.shown[0].error_list);
        // The header names the campaigns folder path with a trailing slash.
        EXPECT_EQ(w.dialogs.shown[0].text, "Campaign List Errors: " + w.Real("Campaigns").string() + "/");
        std::vector<std::string> lines;
        for (const auto& c : cases)
            if (*c.cause) lines.push_back("The campaign folder \"" + std::string(c.folder) + "\" cannot be played. " + c.cause);
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(w.dialogs.shown[0].lines, lines);
    }
}

TEST_F(New_Game_Test, Selecting_A_Campaign_Switches_The_Folder_At_Once) {
    TDC_Dlg_Select_Campaign dialog(nullptr, nullptr);
    dialogs_test::Show(dialog, "Dlg Select Campaign", 164, 170);
    EXPECT_EQ(dialog.f_list->f_name, "Campaign List");
    // Cancel sits 512 to the right of the dialog's left edge.
    EXPECT_EQ(dialog.f_cancel->f_left, 164 + 512);

    // With no row selected, OK answers nothing (0) and the dialog stays open.
    Click(*dialog.f_ok);  // nothing selected: stays open
    EXPECT_FALSE(dialog.f_kill);
    EXPECT_EQ(dialog.Get_Result(), 0);

    // Row 2 is HalvardReach in the sorted list. Selecting it switches the campaign directory and
    // loads the campaign's description before OK is pressed.
    Select_Row(*dialog.f_list, 2);
    EXPECT_EQ(w.paths.Get_Campaign_Directory(), "HalvardReach");
    EXPECT_EQ(dialog.f_description, "Hunt the Warden across eight stars of the Union frontier.");
    Select_Row(*dialog.f_list, 1);
    EXPECT_EQ(w.paths.Get_Campaign_Directory(), "BrinkExpanse");

    // Cancel leaves the folder switched.
    EXPECT_TRUE(Press(dialog, 27));
    EXPECT_EQ(dialog.Get_Result(), 2);
    EXPECT_TRUE(dialog.f_kill);
    EXPECT_EQ(w.paths.Get_Campaign_Directory(), "BrinkExpanse");
}

TEST_F(New_Game_Test, OK_Chooses_The_Selected_Campaign) {
    TDC_Dlg_Select_Campaign dialog(nullptr, nullptr);
    dialogs_test::Show(dialog, "Dlg Select Campaign");
    Select_Row(*dialog.f_list, 2);
    // OK returns 1 and the campaign chosen by the selected row.
    Click(*dialog.f_ok);
    EXPECT_TRUE(dialog.f_kill);
    EXPECT_EQ(dialog.Get_Result(), 1);
    EXPECT_EQ(dialog.Get_Campaign_Name(), "HalvardReach");
}

TEST_F(New_Game_Test, A_Starting_Ship_Needs_A_Class_And_Both_Names) {
    w.paths.Set_Campaign_Directory("HalvardReach");
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    dialogs_test::Show(dialog, "Dlg Select Starting Ship", 162, 87);
    EXPECT_EQ(dialog.f_list->f_items,
              (std::vector<std::string>{"Harrier Gunship", "Lantern Courier", "Kite Interceptor"}));
    // Before a class is chosen the names are hidden and the random buttons off.
    EXPECT_FALSE(dialog.f_name_1->f_visible || dialog.f_name_2->f_visible);
    EXPECT_FALSE(dialog.f_random_1->f_enabled || dialog.f_random_2->f_enabled);
    EXPECT_EQ(dialog.f_name_2->f_name, "Name Edit 2");
    // The second random button sits 421 below the dialog's top.
    EXPECT_EQ(dialog.f_random_2->f_top, 87 + 421);

    // Three failed OKs in turn: no class chosen, then no ship name, then no captain name. Each
    // adds its warning to the game messages.
    Click(*dialog.f_ok);
    Select_Row(*dialog.f_list, 3);
    EXPECT_TRUE(dialog.f_name_1->f_visible && dialog.f_random_2->f_enabled);
    Click(*dialog.f_ok);
    // The keys go without Shift, so the ship box reads "kite" in lower case.
    for (char c : std::string("KITE")) Press(dialog, uint16_t(c));
    Click(*dialog.f_ok);
    Press(dialog, 13);  // Enter: the captain's box takes the typing
    Press(dialog, 32);
    // Two spaces are kept as the captain's name, since blanks alone still count as text.
    Press(dialog, 32);  // blanks count as a name
    EXPECT_EQ(w.Game_Messages(), (std::vector<std::string>{"Warning: You must select an available ship to use.",
                                                           "Warning: You must enter a name for your ship.",
                                                           "Warning: You must enter a name for your captain."}));
    EXPECT_FALSE(dialog.f_kill);
    Click(*dialog.f_ok);
    EXPECT_TRUE(dialog.f_kill);
    EXPECT_EQ(dialog.Get_Result(), 1);
    std::string class_name, ship, captain;
    dialog.Get_Choice(class_name, ship, captain);
    EXPECT_EQ(class_name, "Kite Interceptor");
    EXPECT_EQ(ship, "kite");
    EXPECT_EQ(captain, "  ");
}

TEST_F(New_Game_Test, Enter_And_Clicks_Move_The_Typing_Between_The_Boxes) {
    w.paths.Set_Campaign_Directory("HalvardReach");
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    dialogs_test::Show(dialog, "Dlg Select Starting Ship");
    EXPECT_TRUE(dialog.f_name_1->f_accepts_input);
    EXPECT_FALSE(dialog.f_name_2->f_accepts_input);
    // Enter is handled and moves the typing from the ship box to the captain's box and back. A
    // click on a box moves it there directly.
    EXPECT_TRUE(Press(dialog, 13));
    EXPECT_FALSE(dialog.f_name_1->f_accepts_input);
    EXPECT_TRUE(dialog.f_name_2->f_accepts_input);
    Press(dialog, 13);
    EXPECT_TRUE(dialog.f_name_1->f_accepts_input);
    dialog.Name_Box_Click("Name Edit 2");
    EXPECT_FALSE(dialog.f_name_1->f_accepts_input);
    EXPECT_TRUE(dialog.f_name_2->f_accepts_input);
    EXPECT_TRUE(Press(dialog, 27));
    EXPECT_EQ(dialog.Get_Result(), 2);
}

TEST_F(New_Game_Test, Viewing_Distance_Zero_Views_From_Forty) {
    // A copy of the campaign whose classes are seen from 25 and from 0.
    fs::copy(w.Real("Campaigns/HalvardReach"), w.Real("Campaigns/Near"), fs::copy_options::recursive);
    std::string ships = w.folder.Read("Campaigns/Near/StartingShips.txt");
    const std::string key = "Viewing Distance Rotating Portrait := ";
    size_t at = 0;
    // Rewrites the first two classes' distance values in turn. The search restarts past the
    // previous value, so the second find reaches the next class.
    for (const char* distance : {"25", "0"}) {
        at = ships.find(key, at);
        ASSERT_NE(at, std::string::npos);
        at += key.size();
        // The value runs to the end of its line. Were there no newline, the count would come out
        // huge and replace would clip it to the end of the string.
        ships.replace(at, ships.find('\n', at) - at, distance);
    }
    w.folder.Write("Campaigns/Near/StartingShips.txt", ships);
    w.paths.Set_Campaign_Directory("Near");
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    Select_Row(*dialog.f_list, 1);
    // A distance of 25 is kept as it stands, while 0 becomes 40.
    EXPECT_EQ(dialog.f_distance, 25);
    Select_Row(*dialog.f_list, 2);
    EXPECT_EQ(dialog.f_distance, 40);
    // The world has no render device, so no preview model is built.
    EXPECT_EQ(dialog.Preview(), nullptr);  // no device: no model
}

TEST_F(New_Game_Test, Random_Names_Come_From_The_Name_Files_Cleaned) {
    w.paths.Set_Campaign_Directory("HalvardReach");
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    Select_Row(*dialog.f_list, 1);
    dialog.f_name_1->f_text = "Mine";
    dialog.f_name_2->f_text = "Me";

    // No files, then empty files: the names stay.
    dialog.Random_Name_Click("Rand Button 1");
    w.folder.Write("Data/ShipNames.txt", "");
    dialog.Random_Name_Click("Rand Button 1");
    EXPECT_EQ(dialog.f_name_1->f_text, "Mine");

    w.folder.Write("Data/ShipNames.txt", "   Quiet Heron  \r\n");
    // The string is split after \x01 because a hex escape would otherwise also swallow the hex
    // digits in "Ada".
    w.folder.Write("Data/CaptainNames.txt", "\t\x01" "Ada\x7f" " Kell\xe9" + std::string(500, 'x') + "\n");
    dialog.Random_Name_Click("Rand Button 1");
    dialog.Random_Name_Click("Rand Button 2");
    // Leading and trailing blanks and the \r are trimmed.
    EXPECT_EQ(dialog.f_name_1->f_text, "Quiet Heron");
    // The tab and control bytes are dropped, the inner space and the high byte are kept, and the
    // run of x's is cut so the name is exactly Max_Name_Length long.
    EXPECT_EQ(dialog.f_name_2->f_text.substr(0, 9), "Ada Kell\xe9");
    EXPECT_EQ(dialog.f_name_2->f_text.size(), Max_Name_Length);
}

TEST_F(New_Game_Test, A_Missing_Name_File_Is_Named_Once_A_Run_And_An_Empty_One_Never) {
    w.paths.Set_Campaign_Directory("HalvardReach");
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nullopt: no file
    } cases[] = {{"empty", std::string()}, {"missing", std::nullopt}};
    for (const Case& c : cases) {
        // Each case starts with no ship-name file, then writes one only for the empty case.
        fs::remove(w.Real("Data/ShipNames.txt"));
        if (c.text) w.folder.Write("Data/ShipNames.txt", *c.text);
        w.dialogs.shown.clear();
        // Three clicks, each followed by a report, check that repeated misses are reported at most
        // once.
        for (int click = 0; click < 3; ++click) {
            dialog.Random_Name_Click("Rand Button 1");
            Report_Missing_Files();
        }
        int named = 0;
        for (const auto& shown : w.dialogs.shown)
            for (const std::string& line : shown.lines) named += line.find("Data/ShipNames.txt") != std::string::npos;
        // The missing file is named once in the shown lines and the empty file never.
        EXPECT_EQ(named, c.text ? 0 : 1) << c.name << ": " << w.Shown();
    }
}

TEST(Clean_Name, A_Long_Name_Is_Cut_Before_The_Letter_That_Would_Cross_The_Limit) {
    // Max_Name_Length - 1 bytes of filler, so one more byte reaches the limit exactly.
    const std::string head(Max_Name_Length - 1, 'n');
    struct Case {
        std::string line, name;
    } cases[] = {
        {head + "\xC3\xAB", head},                                       // 2-byte letter across the limit
        {head + "\xE2\x82\xAC", head},                                   // 3-byte letter
        {head.substr(1) + "\xF0\x9D\x84\x9E", head.substr(1)},           // 4-byte letter
        {head.substr(1) + "\xC3\xAB" + "tail", head.substr(1) + "\xC3\xAB"},  // ends at the limit
        {head + "\x80\x80", head + "\x80"},                              // stray bytes count alone
        {"  Zo\xC3\xAB\x01 Kell  ", "Zo\xC3\xAB Kell"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clean_Name(c.line), c.name) << testing::PrintToString(c.line);
        EXPECT_LE(Clean_Name(c.line).size(), Max_Name_Length);
    }
}

TEST_F(New_Game_Test, A_Campaign_Without_Its_Data_Leaves_The_List_Empty_And_Only_Cancel) {
    // No campaign folder exists with this name, so no ship classes are read.
    w.paths.Set_Campaign_Directory("Nowhere");
    TDC_Dlg_Starting_Ship dialog(nullptr, nullptr);
    dialogs_test::Show(dialog, "Dlg Select Starting Ship");
    EXPECT_EQ(dialog.f_list->Count(), 0);
    // With an empty list, OK cannot close the dialog, and only Cancel does, answering 2.
    Click(*dialog.f_ok);
    EXPECT_FALSE(dialog.f_kill);
    Click(*dialog.f_cancel);
    EXPECT_TRUE(dialog.f_kill);
    EXPECT_EQ(dialog.Get_Result(), 2);
}

}  // namespace
