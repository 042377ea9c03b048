/*
 * Builds the campaign world that the landing-site dialog tests share, and gives them helpers to
 * drive dialogs. The constructor creates the "Sites" campaign folder, adds map 2 with a link from
 * map 1, and names the site and text files. It also writes the site file, adds the planet "Terra"
 * and resets the globals that the planet dialog and the job board keep. The destructor resets
 * those globals again and frees the loaded class tables, so that each world reads its own files.
 * The free functions send clicks and keys through a dialog and answer its open message box.
 */
#include "sites_world.h"

#include <filesystem>

#include "campaign/jobs/job_board.h"
#include "gamedata/display_text_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/xfile_class.h"
#include "interface/dialogs/sites/planet_dialog.h"

namespace sites_test {

namespace {

// A site file with one site, "Port", of three sections, each with its type and centre ID; planets
// reach it through their landing site name.
const char* const Site_File =
    "Sites\n*BEGIN*\n--\n--\n"
    "Site Name := Port\nSite Music := port.ogg\nNumber of Sections Present := 3\n"
    "Section 1 Name := Yard\nSection 1 Type := Ship Purchase\nSection 1 Center ID := Dealer\n"
    "Section 2 Name := Job Hall\nSection 2 Type := Job Center\nSection 2 Center ID := Hall\n"
    "Section 3 Name := Club Bar\nSection 3 Type := Mission Text\nSection 3 Center ID := Club\n"
    "*END*\n";

}  // namespace

// Seeding the random source makes the dealer's rolled offers the same from run to run for a given
// seed.
Sites_World::Sites_World(uint64_t seed) : random_(seed) {
    paths.Set_Campaign_Directory("Sites");
    std::filesystem::create_directories(folder.Path() / "Campaigns" / "Sites");
    // This adds map 2, "Beta", shown as "Beta System", beside the live campaign's map 1.
    live.Add_Map().Map_Name = "Beta";
    live.Map(2).Display_Name = "Beta System";
    // A connection from map 1 to map 2 puts Beta one jump from the current system.
    TCampaign_Map_Connection link;
    link.Index = 1;
    link.Destination_Map = 2;
    link.Connection_Type = 1;
    live.Map(1).Connections.push_back(link);
    live.Sites_Filename = "Sites.txt";
    live.Display_Text_Filename = "Texts.txt";
    // The site "club" is restricted by credits at 1500.
    live.Restricted_Sites.push_back({"club", "Credits", 1500});
    Write("Sites.txt", Site_File);
    terra = Planet("Terra").ID;
    Job_Board_Planet = terra;  // the board stands: a test offers its jobs itself
    // These globals outlive a test, so each world starts without a previous dialog's planet,
    // section or shown file errors.
    Last_Planet_Dialog_Planet = 0;
    Last_Planet_Dialog_Section = 0;
    Site_File_Errors_Shown = false;
}

Sites_World::~Sites_World() {
    // The same globals are reset on the way out, and the loaded class tables are freed so that the
    // next world reads its own files.
    Job_Board_Planet = 0;
    Last_Planet_Dialog_Planet = 0;
    Last_Planet_Dialog_Section = 0;
    Site_File_Errors_Shown = false;
    Free_Site_Classes();
    Free_Display_Text_Classes();
    Free_Starting_Player_Ships();
    Free_Comp_Configs();
    Free_Comp_Classes();
    Loaded_XFile_Class_File.clear();
}

void Sites_World::Write(const std::string& name, const std::string& text) const {
    folder.Write("Campaigns/Sites/" + name, text);
}

void Sites_World::Copy_Building_Fixture(const std::string& name) const {
    std::filesystem::copy_file(test_support::Fixture_Path("building") / name,
                               folder.Path() / "Campaigns" / "Sites" / name,
                               std::filesystem::copy_options::overwrite_existing);
}

// The object list takes ownership; the returned reference stays valid while the list holds the
// planet.
TPlanet& Sites_World::Planet(const std::string& name, const std::string& landing_site) {
    auto planet = std::make_unique<TPlanet>();
    planet->Name = name;
    planet->Displayed_Name = name + " Prime";
    planet->Landing_Site_Name = landing_site;
    TPlanet& p = *planet;
    list.Add(std::move(planet));
    return p;
}

TSpecific_Job& Sites_World::Offer(Object_ID planet, const std::string& section, const std::string& title,
                                  uint16_t row_height) {
    auto job = std::make_unique<TSpecific_Job>();
    // Each job takes the next ID from the live campaign, with a time limit of 10 and a payment of
    // 500, and joins the available jobs.
    job->Job_ID = live.Next_Specific_Job_ID();
    job->Planet_ID = planet;
    job->Section_Name = section;
    job->Title = title;
    job->Job_Name = job->Mission_Name = title;
    job->List_Row_Height = row_height;
    job->Time_Limit = 10;
    job->Payment = 500;
    live.Available_Jobs.push_back(std::move(job));
    return *live.Available_Jobs.back();
}

void Click_Through(TDisplay_Class& top, const TDisplay_Class& control) {
    // The centre uses integer division: a control at left 10 with width 21 is clicked at x 20.
    const int32_t x = control.f_left + control.f_width / 2, y = control.f_top + control.f_height / 2;
    top.MouseDown(TMouse_Button::mbLeft, {}, x, y);
    top.MouseUp(TMouse_Button::mbLeft, {}, x, y, false);
}

bool Key(TDisplay_Class& top, uint16_t key) { return top.KeyDown(key, {}); }

TDisplay_Class* Open_Box(const TDisplay_Class& dialog) {
    // Searching from the last child down returns the newest modal child when several are open.
    for (int32_t i = dialog.Child_Count(); i >= 1; --i)
        if (TDisplay_Class* child = dialog.Child(i); child && child->f_modal) return child;
    return nullptr;
}

void Answer(TDisplay_Class& dialog, int n) {
    TDisplay_Class* box = Open_Box(dialog);
    // The assertion only returns from Answer; the calling test goes on after the failure is
    // recorded.
    ASSERT_NE(box, nullptr) << "no message box is open";
    const std::string name = "Button " + std::to_string(n);
    for (int32_t i = 1; i <= box->Child_Count(); ++i) {
        // Buttons are found by the name "Button N" among the box's children, and the click is sent
        // through the dialog, not the box.
        if (TDisplay_Class* child = box->Child(i); child && child->f_name == name) {
            Click_Through(dialog, *child);
            return;
        }
    }
    // Reached only when no child of the box has that name.
    FAIL() << "the message box has no " << name;
}

}  // namespace sites_test
