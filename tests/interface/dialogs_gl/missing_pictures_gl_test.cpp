// Every interface picture of the manifest, removed in turn from a copy of the staged program folder
// (links to its files): the screen that uses it still opens, one error list names the file, and
// every control of the screen, the HUD overlay included, stays where it is with the picture there.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>

#include "dialog_screen.h"
#include "meridian.h"
#include "campaign/campaign.h"
#include "campaign/jobs/job_board.h"
#include "engine/device/surface_components.h"
#include "engine/render/display_object.h"
#include "engine/shell/launcher/dlg_display_settings.h"
#include "engine/shell/launcher/dlg_list.h"
#include "engine/shell/launcher/dlg_startup.h"
#include "foundation/missing_files.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "interface/dialogs/inventory/dlg_repair_options.h"
#include "interface/dialogs/menus/credits_screen.h"
#include "interface/dialogs/sites/site_kit.h"
#include "interface/widgets/dialog_seam.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "simulation/ships/ship.h"
#include "simulation/stellar/planet.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Open_Progress throws std::logic_error, so the test fails loudly if the Load/Save dialog built
// with this opener ever asks for a progress box; closing does nothing.
class Progress_Opener final : public TProgress_Opener {
public:
    TProgress_Box& Open_Progress() override { throw std::logic_error("no progress in this test"); }
    void Close_Progress() override {}
};

// The places of a control and all its children, one line each.
void Describe(TDisplay_Class& control, std::ostringstream& out) {
    // Each line holds the name, left,top and width x height. The whole text is compared before and
    // after a picture is removed, so a shift of any nested control changes the string.
    out << control.f_name << " " << control.f_left << "," << control.f_top << " " << control.Get_Width() << "x"
        << control.Get_Height() << "\n";
    // Children are indexed from 1 to Child_Count inclusive and visited depth first, so the lines
    // always come in the same order for the same tree.
    for (int32_t i = 1; i <= control.Child_Count(); ++i) Describe(*control.Child(i), out);
}

// Builds a copy of the staged folder out of symlinks, points the program at it, and puts the demo
// planet in play. It also installs this test's campaign, random source, dialog service and
// missing-file list as the program's singletons.
class Missing_Pictures_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // GTEST_SKIP returns from SetUp, so without a ready screen no copy is made and the test
        // body does not run.
        if (!screen.Ready(why)) GTEST_SKIP() << why;
        // The copy: a link for every file, so that one can be taken away.
        const fs::path game = screen.Game();
        // recursive_directory_iterator yields a directory before the entries inside it, so
        // create_directories always runs before the links that go into that directory. Only links
        // are made, so removing one later never touches the staged files, and the link can be made
        // again from read_symlink.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(game)) {
            // Keeps the layout under the copy: for example game/Images/UI/MM.bmp becomes
            // <copy>/Images/UI/MM.bmp.
            const fs::path to = copy.Path() / fs::relative(e.path(), game);
            if (e.is_directory())
                fs::create_directories(to);
            else
                fs::create_symlink(e.path(), to);
        }
        // The copy's path with a trailing "/" becomes Exe_Directory. The error line the test
        // expects names a path under this copy, so pictures are read from here.
        Exe_Directory = copy.Path().string() + "/";
        planet_id = dialogs_gl_test::Meridian_In_Play(screen.paths, live, screen.world.list);
        // Runs after Exe_Directory changes, so the renderer's sheets come from the copy and not
        // from the folder used before.
        Reload_Sheets();
    }
    // Clears the global that Meridian_In_Play set, so the planet's ID does not carry into later
    // tests.
    void TearDown() override { Job_Board_Planet = 0; }

    TDisplay_Object& Display() { return *screen.renderer.display; }
    // A picture the renderer keeps as one of its sheets.
    static bool Is_Sheet(const std::string& path) {
        // Eleven paths. A sheet is read once into the renderer, so removing one has no effect
        // until Reload_Sheets runs.
        static const std::set<std::string> sheets = {
            "UI/ControlWin.bmp",   "UI/DisplayStatic.bmp",    "UI/ReportWin.bmp",       "UI/ButtonsMetal.bmp",
            "UI/ButtonsMetalLong.bmp", "UI/ButtonsArrow.bmp", "UI/ButtonsBigIcon.bmp",  "UI/MiscBackgrounds.bmp",
            "UI/ComponentBoxes.bmp", "UI/FighterControl.bmp", "Components/Components.bmp"};
        return sheets.count(path) > 0;
    }
    // The renderer's sheets read again from the files (a surface still held would be shared).
    void Reload_Sheets() {
        Display().Free_UI_Sheets();
        // The overlay surface is dropped along with the sheets, so no surface from the earlier
        // load is still held when Load_UI_Sheets runs.
        Display().f_src_ui_overlay.reset();
        Display().Load_UI_Sheets();
    }
    // The planet that SetUp added, looked up again by planet_id on each call.
    TPlanet& Planet() { return *dynamic_cast<TPlanet*>(screen.world.list.Find_By_ID(planet_id)); }

    // The screen that uses a picture of the manifest; "" when none is known.
    std::function<std::string()> Screen_Of(const std::string& path) {
        // Each call of the returned callable builds a fresh dialog from the factory. The second
        // open therefore loads its pictures again, after the removal, rather than reusing what the
        // first open loaded.
        auto dialog = [this](std::function<TDialog_Ptr()> make, std::string name) {
            return [this, make, name] {
                TDialog_Ptr d = make();
                d->Center_On_Screen(name, true);
                d->Set_Visible(true);
                d->Draw_2D_Pass();  // drawn without what is missing
                std::ostringstream out;
                Describe(*d, out);
                return out.str();
            };
        };
        auto* dx = screen.DX();
        // One area, copied by value into the jobs and ship purchase openers.
        const TPlanet_Area area{planet_id, "Meridian Landing", 3, ""};
        // Shell dialogs without a child tree report only their client width x height. The credits
        // and portrait openers return a fixed word, so for them the places always match and only
        // the error list is checked.
        const std::map<std::string, std::function<std::string()>> screens = {
            {"UI/Dlg_Base.bmp",
             [] {
                 engine::shell::TDlg_List list;
                 return std::to_string(list.Client_Width()) + "x" + std::to_string(list.Client_Height());
             }},
            {"UI/MM.bmp", dialog([=] { return Create_Dlg_StartMenu(dx, nullptr); }, "Dlg Start Menu")},
            {"UI/Dlg_SelectCampaign.bmp",
             dialog([=] { return Create_Dlg_Select_Campaign(dx, nullptr); }, "Dlg Select Campaign")},
            {"UI/Dlg_Difficulty.bmp", dialog([=] { return Create_Dlg_Difficulty(dx, nullptr); }, "Dlg Game Difficulty")},
            {"UI/Dlg_GameMenu.bmp", dialog([=] { return Create_Dlg_Game_Menu(dx, nullptr); }, "Dlg Game Menu")},
            {"UI/Dlg_Controls.bmp", dialog([=] { return Create_Dlg_Controls(dx, nullptr); }, "Dlg Controls")},
            {"UI/Dlg_LoadSave.bmp",
             dialog([=, this] { return Create_Dlg_Load_Save(dx, nullptr, progress, false); }, "Dlg Load Save")},
            {"UI/Dlg_Progress.bmp", dialog([=] { return Create_Dlg_Progress(dx, nullptr); }, "Dlg Progress")},
            {"UI/Dlg_Highscores.bmp", dialog([=] { return Create_Dlg_Highscores(dx, nullptr); }, "Dlg Highscores")},
            {"UI/Dlg_Dead.bmp", dialog([=] { return Create_Dlg_Dead(dx, nullptr); }, "Dlg Dead")},
            {"UI/Dlg_GalaxyMap.bmp", dialog([=] { return Create_Dlg_Galaxy_Map(dx, nullptr, ""); }, "Dlg Galaxy Map")},
            {"UI/Dlg_SystemMap.bmp", dialog([=] { return Create_Dlg_System_Map(dx, nullptr); }, "Dlg System Map")},
            {"UI/Dlg_Planet.bmp", dialog([=, this] { return Create_Dlg_Planet(dx, nullptr, planet_id, false); }, "Dlg Planet")},
            {"UI/Dlg_Jobs.bmp", dialog([=] { return Create_Dlg_Jobs(dx, nullptr, area); }, "Dlg Jobs")},
            {"UI/Dlg_Missions.bmp",
             dialog([=] { return Create_Dlg_Mission_Text(dx, nullptr, "Heading", "Nothing"); }, "Dlg Mission Text")},
            {"UI/Dlg_Commodities.bmp",
             dialog([=] { return Create_Dlg_Commodities_Lists(dx, nullptr); }, "Dlg Commodity Lists")},
            {"UI/Dlg_GameOptions.bmp", dialog([=] { return Create_Dlg_Game_Options(dx, nullptr); }, "Dlg Game Options")},
            {"UI/Dlg_StartingShip.bmp",
             dialog([=] { return Create_Dlg_Starting_Ship(dx, nullptr); }, "Dlg Select Starting Ship")},
            {"UI/Dlg_MissionStatus.bmp",
             dialog([=] { return Create_Dlg_Mission_Status(dx, nullptr); }, "Dlg Mission Status")},
            {"UI/Dlg_Stats.bmp", dialog([=] { return Create_Dlg_Ship_Status(dx, nullptr); }, "Dlg Ship Status")},
            {"UI/Dlg_RepairOptions.bmp",
             dialog([=] { return std::make_unique<TDC_Dlg_Repair_Options>(dx, nullptr); }, "Dlg Repair Options")},
            {"UI/Dlg_ShipPurchase.bmp",
             dialog([=] { return Create_Dlg_Ship_Purchase(dx, nullptr, area); }, "Dlg Ship Purchase")},
            {"UI/Dlg_Inventory_Spacedock.bmp",
             dialog([=] { return Create_Dlg_Inventory(dx, nullptr, true, TDC_Dlg_Inventory::Mode_Store); }, "Dlg Inventory")},
            {"UI/Dlg_Inventory_Enemy.bmp",
             dialog([=] { return Create_Dlg_Inventory(dx, nullptr, false, TDC_Dlg_Inventory::Mode_Target_Ship); },
                    "Dlg Inventory")},
            {"UI/Dlg_Inventory_Storage.bmp",
             dialog([=] { return Create_Dlg_Inventory(dx, nullptr, true, TDC_Dlg_Inventory::Mode_Storage); }, "Dlg Inventory")},
            {"UI/Dlg_Inventory_Jettison.bmp",
             dialog([=] { return Create_Dlg_Inventory(dx, nullptr, false, TDC_Dlg_Inventory::Mode_Own_Ship); },
                    "Dlg Inventory")},
            {"UI/Dlg_Credits.bmp",
             [] {
                 // The screen is only constructed, for the pictures it loads, and is then
                 // discarded.
                 TCredits_Screen credits;
                 return std::string("credits");
             }},
            {"UI/Dlg_Startup.bmp",
             [dx] {
                 engine::shell::TDlg_Startup startup(*dx);
                 return std::to_string(startup.Client_Width()) + "x" + std::to_string(startup.Client_Height());
             }},
            {"UI/Dlg_DisplaySettings.bmp",
             [dx] {
                 engine::shell::TDlg_DisplaySettings settings(*dx, [](engine::shell::TDlg_List&) {});
                 return std::to_string(settings.Client_Width()) + "x" + std::to_string(settings.Client_Height());
             }},
        };
        // Pictures shared by several screens, or only seen on one, open the screen named first.
        static const std::map<std::string, std::string> same_screen = {
            {"UI/Shrapnel.bmp", "UI/MM.bmp"},       {"UI/IntroWin.bmp", "UI/MM.bmp"},
            {"UI/Dlg_Buttons.bmp", "UI/MM.bmp"},    {"UI/ButtonsArrow.bmp", "UI/Dlg_GameOptions.bmp"},
            {"UI/ButtonsMetal.bmp", "UI/Dlg_GameMenu.bmp"}, {"UI/ButtonsMetalLong.bmp", "UI/Dlg_GameMenu.bmp"},
            {"UI/ButtonsBigIcon.bmp", "UI/Dlg_GameMenu.bmp"}, {"UI/Dlg_Inventory_DisplayOpt.bmp", "UI/Dlg_Inventory_Jettison.bmp"},
        };
        // The alias is looked up first. For example "UI/ButtonsArrow.bmp" is also a sheet, but the
        // alias sends it to the game options dialog, so the overlay branch below never sees it.
        // The same holds for ButtonsMetal, ButtonsMetalLong and ButtonsBigIcon.
        const auto alias = same_screen.find(path);
        const auto found = screens.find(alias == same_screen.end() ? path : alias->second);
        if (found != screens.end()) return found->second;
        // The renderer's other sheets: the flight HUD's overlay and its places.
        if (Is_Sheet(path))
            return [this] {
                // For the sheets that have no alias, the result is the overlay's place and size,
                // as "x,y wxh".
                TDisplay_Object& d = Display();
                return std::to_string(d.Overlay_X()) + "," + std::to_string(d.Overlay_Y()) + " " +
                       std::to_string(d.Overlay_Width()) + "x" + std::to_string(d.Overlay_Height());
            };
        // A landscape: the planet dialog of a planet showing it.
        if (path.rfind("Landscapes/", 0) == 0)
            return [this, path, dialog, dx] {
                // Drops everything up to and including the first "/": "Landscapes/Land_X.jpg" sets
                // "Land_X.jpg" on the planet. The landscape stays set after the call.
                Planet().Landscape_Bitmap = path.substr(path.find('/') + 1);
                return dialog([=, this] { return Create_Dlg_Planet(dx, nullptr, planet_id, false); }, "Dlg Planet")();
            };
        // A portrait, as the site screens show it.
        if (path.rfind("Portraits/", 0) == 0)
            return [path] {
                sites::TPortrait portrait;
                // The portrait is loaded by its name after the prefix. The fixed result means only
                // the error list is checked for portraits.
                portrait.Load(path.substr(path.find('/') + 1));
                return std::string("portrait");
            };
        // The test stops on this and reports that no screen uses the picture.
        return {};
    }

    dialogs_gl_test::Dialog_Screen screen;
    test_support::Temp_Folder copy;
    TCampaign live;
    Object_ID planet_id = 0;
    Progress_Opener progress;
    platform::TRecording_Dialog_Service dialogs;
    // Installed as Missing_Files by missing_guard_. Report_Missing_Files turns what it collected
    // during an open into the error list that the test looks for.
    TMissing_Files missing;  // the run's list

private:
    // The guards are declared after the public members, so they are built after the objects they
    // point to and destroyed before them. Each guard installs one member for the fixture's
    // lifetime. The random source is seeded with 3, so every run draws the same sequence.
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &live};
    platform::Random_Source random_{3};
    platform::Scoped_Random seeded_{random_};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
    Scoped_Singleton<TMissing_Files> missing_guard_{Missing_Files, &missing};
};

TEST_F(Missing_Pictures_On_GL, Each_Picture_Removed_Is_Named_Once_And_Its_Screen_Keeps_Its_Places) {
    // A floor on the manifest's size, so an empty or cut-short manifest cannot pass the loop
    // trivially.
    ASSERT_GT(screen.manifest.files.size(), 40u);
    // The error lists naming pictures (a screen of this small world may list faults of its own).
    auto picture_lists = [this] {
        std::vector<platform::TRecording_Dialog_Service::Shown> lists;
        for (const auto& shown : dialogs.shown)
            if (shown.error_list && shown.text == "File Errors") lists.push_back(shown);
        return lists;
    };
    for (const test_support::Art_File& file : screen.manifest.files) {
        const std::function<std::string()> open = Screen_Of(file.path);
        ASSERT_TRUE(open) << file.path << ": no screen known to use it";
        // Cleared only before the first open. That open must show no picture list (asserted
        // below), so any list found afterwards comes from the open with the picture removed.
        dialogs.shown.clear();
        // The baseline, taken with every picture present.
        const std::string expected = open();
        Report_Missing_Files();
        // The streamed message is built only when the assertion fails, and it shows the first line
        // of the first list.
        ASSERT_TRUE(picture_lists().empty()) << file.path << ": " << picture_lists()[0].lines.at(0);

        // Manifest paths are relative to the Images folder.
        const fs::path link = copy.Path() / "Images" / file.path;
        // The target is read before the link is removed, so the link can be put back as it was.
        const fs::path target = fs::read_symlink(link);
        fs::remove(link);
        const bool sheet = Is_Sheet(file.path);
        // A removed sheet is only noticed once the sheets are read again from the files.
        if (sheet) Reload_Sheets();
        const std::string places = open();
        Report_Missing_Files();
        // The link and the sheets are restored before the checks. A failing EXPECT or the continue
        // below therefore never leaves a picture missing for the next iteration.
        fs::create_symlink(target, link);
        if (sheet) Reload_Sheets();

        EXPECT_EQ(places, expected) << file.path;
        const auto lists = picture_lists();
        EXPECT_EQ(lists.size(), 1u) << file.path;
        if (lists.size() != 1) continue;
        // Exactly one line, naming the removed link's full path in the copy, for example Unable to
        // load picture "<copy>/Images/UI/MM.bmp".
        EXPECT_EQ(lists[0].lines, std::vector<std::string>{"Unable to load picture \"" + link.string() + "\"."})
            << file.path;
    }
}

}  // namespace
