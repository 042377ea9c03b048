/*
 * Runs the landing dialog for a planet: the constructor loads the campaign's site classes into the
 * shared Site_Classes table, and the destructor frees them. Setup finds the planet and its site by
 * landing site name, hides the toggles past the site's section count and reselects the section
 * last used on that planet. It also generates the planet's jobs and fires the enters-site event.
 * Go_Click either leaves at once or, for a restricted centre not yet paid for, opens a fee message
 * box whose answer Child_Closed handles. Get_Result turns the selected section into a
 * TPlanet_Choice.
 */
#include "interface/dialogs/sites/planet_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/jobs/job_board.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "gamedata/site_class.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

// These outlive each dialog, so reopening the dialog on the same planet selects the same section
// again.
Object_ID Last_Planet_Dialog_Planet = 0;
int32_t Last_Planet_Dialog_Section = 0;
// Until one load of the site file fails, each load is told to show errors; after that it is told
// not to.
bool Site_File_Errors_Shown = false;

namespace {

constexpr const char* Fee_Question = "General Message 1";
constexpr const char* Fee_Refusal = "General Message 2";

// The site of a landing site name: the last definition of that name (any case), else the last
// one named "default"; 0 when neither exists.
int32_t Site_Of_Landing(const std::string& landing_site) {
    int32_t match = 0, fallback = 0;
    for (int32_t i = 1; i <= Site_Classes.Count(); ++i) {
        const TSite_Class* s = Site_Classes.Get(i);
        if (!s) continue;
        // The loop never stops early, so the last match wins, both for the name and for "default".
        if (platform::Same_Text(s->Site_Name, landing_site)) match = i;
        if (platform::Same_Text(s->Site_Name, "default")) fallback = i;
    }
    return match ? match : fallback;
}

// The campaign's restriction of a site centre (the first entry of that ID); none when it is free.
const TRestricted_Site* Centre_Restriction(const std::string& centre) {
    const TCampaign* campaign = Current_Campaign();
    if (!campaign) return nullptr;
    // Only the first entry with a matching ID is ever used.
    for (const TRestricted_Site& r : campaign->Restricted_Sites)
        if (platform::Same_Text(r.Center_ID, centre)) return &r;
    return nullptr;
}

}  // namespace

TDC_Dlg_Planet::TDC_Dlg_Planet(TWDirectX* directx, TFrm_Main* owner) : TGame_Dialog(directx, owner, 700, 594) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Planet_Bmp), "Dlg Planet");
    f_close_button = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) { Set_Kill_Object(true); });
    f_go_button = Make_Text_Button(sites::Sheet_Metal_Long, "Go To Area", [this](const std::string&) { Go_Click(); });
    for (int32_t n = 1; n <= Max_Sections; ++n)
        f_toggles[size_t(n - 1)] = Make_Toggle(n == 1, [this, n](const std::string&) { Section_Click(n); });
    if (const TCampaign* campaign = Current_Campaign())
        if (!Load_Site_Classes(Campaign_File_Path(campaign->Sites_Filename), !Site_File_Errors_Shown))
            Site_File_Errors_Shown = true;
}

TDC_Dlg_Planet::~TDC_Dlg_Planet() {
    f_message_box.reset();
    Free_Site_Classes();
}

const TSite_Class* TDC_Dlg_Planet::Site() const { return Site_Classes.Get(f_site); }

int32_t TDC_Dlg_Planet::Section_Count() const {
    const TSite_Class* site = Site();
    if (!site) return 0;
    // The count is the shortest of the three per-section lists and Max_Sections, so any section up
    // to it indexes all three. For example, 5 names, 4 types and 5 IDs give 4.
    const size_t n = std::min({site->Section_Names.size(), size_t(site->Section_Types.Count()),
                               site->Section_Center_IDs.size(), size_t(Max_Sections)});
    return int32_t(n);
}

void TDC_Dlg_Planet::Setup(Object_ID planet_id, bool by_shuttle) {
    f_planet_id = planet_id;
    const TSpace_Object* planet = Space_Object_List ? Space_Object_List->Find_By_ID(planet_id) : nullptr;
    f_planet_name = planet ? planet->Displayed_Name : std::string();
    f_planet_object_name = planet ? planet->Name : std::string();
    if (planet && !planet->Landscape_Bitmap.empty() && Path_Settings)
        f_landscape = Load_Picture(Path_Settings->Get_Landscape_File(planet->Landscape_Bitmap), "Landscape");
    f_site = Site_Of_Landing(planet ? planet->Landing_Site_Name : std::string());
    // Site music is queued only for an arrival by shuttle.
    if (by_shuttle && Site() && Sound_System) Sound_System->Queue_Play_Music(Site()->Site_Music);

    const int32_t n = Section_Count();
    // Toggles past the section count are both hidden and disabled.
    for (int32_t i = n + 1; i <= Max_Sections; ++i) {
        Section_Toggle(i).Set_Visible(false);
        Section_Toggle(i).f_enabled = false;
    }
    // The remembered section is reselected only on the same planet, and only if its toggle is
    // still visible.
    if (planet_id == Last_Planet_Dialog_Planet && Last_Planet_Dialog_Section >= 1 &&
        Last_Planet_Dialog_Section <= Max_Sections && Section_Toggle(Last_Planet_Dialog_Section).f_visible)
        Section_Click(Last_Planet_Dialog_Section);
    Last_Planet_Dialog_Planet = planet_id;

    Generate_Available_Jobs(planet_id);
    if (TCampaign* campaign = Current_Campaign())
        campaign->Events_List.Event_Player_Enters_Site(campaign->Current_Map_Name, f_planet_object_name);
}

int32_t TDC_Dlg_Planet::Selected_Section() const {
    // Selected_Section returns the highest visible toggle that is on, and 0 when there is none.
    for (int32_t n = Max_Sections; n >= 1; --n)
        if (f_toggles[size_t(n - 1)]->Is_On() && f_toggles[size_t(n - 1)]->f_visible) return n;
    return 0;
}

void TDC_Dlg_Planet::Section_Click(int32_t n) {
    // Selecting one toggle switches all the others off and remembers the choice.
    for (int32_t i = 1; i <= Max_Sections; ++i) Section_Toggle(i).Set_On(i == n);
    Last_Planet_Dialog_Section = n;
}

void TDC_Dlg_Planet::Go_Click() {
    // Clicks are ignored while a message box is open.
    if (f_message_box) return;
    const int32_t s = Selected_Section();
    std::string centre;
    // The centre is lower-cased because it doubles as the character flag that marks the fee as
    // paid.
    if (s >= 1 && Site()) centre = platform::Lower_Case(Site()->Section_Center_IDs[size_t(s - 1)]);
    const TCharacter* character = Current_Character();
    if (!centre.empty() && !(character && character->Has_Flag(centre)) && Centre_Restriction(centre)) {
        Ask_Entry_Fee(centre);
        return;
    }
    f_go = 1;
    Set_Kill_Object(true);
}

void TDC_Dlg_Planet::Ask_Entry_Fee(const std::string& centre) {
    const TRestricted_Site& restriction = *Centre_Restriction(centre);
    // For any restriction other than credits, no box opens and the dialog stays where it is.
    if (restriction.Restriction != "Credits") return;  // nothing else can be paid here
    const int32_t fee = restriction.Amount;
    // Credits equal to the fee are enough; only a fee above the player's credits brings the
    // refusal box.
    if (fee > sites::Player_Credits()) {
        f_message_box = sites::Open_Message(*this, Fee_Refusal, "Site Restriction",
                                            "You need " + Int_To_Str_Thousands(fee) +
                                                " credits for the entry fee to this site.",
                                            sites::Mode_Close);
        return;
    }
    f_message_box = sites::Open_Message(*this, Fee_Question, "Site Restriction",
                                        "This site requires an entry fee of " + Int_To_Str_Thousands(fee) +
                                            " credits. Do you wish to pay the fee and enter?",
                                        sites::Mode_Cancel_OK);
    // The fee and the centre are kept for Child_Closed, which charges them once the player answers
    // OK.
    f_pending_fee = fee;
    f_pending_centre = centre;
}

void TDC_Dlg_Planet::Child_Closed(const std::string& name) {
    // Only the message box this dialog opened is handled here.
    if (!f_message_box || f_message_box->f_name != name) return;
    const uint8_t answer = sites::Close_Message(*this, f_message_box);
    // Closing the refusal box or cancelling the question leaves the planet dialog open.
    if (name != Fee_Question || answer != sites::Answer_OK) return;
    if (TCharacter* character = Current_Character()) {
        character->Subtract_Credits(f_pending_fee);
        character->Add_Flag(f_pending_centre);  // never charged again
    }
    f_go = 1;
    Set_Kill_Object(true);
}

bool TDC_Dlg_Planet::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Set_Kill_Object(true);
    return true;
}

TPlanet_Choice TDC_Dlg_Planet::Get_Result() const {
    TPlanet_Choice choice;
    choice.Planet_Name = f_planet_name;
    const int32_t s = Selected_Section();
    // With no section or no site, only the planet name is filled in and Chosen keeps its default.
    if (s < 1 || !Site()) return choice;
    choice.Chosen = f_go == 1;
    if (!choice.Chosen) return choice;
    const TSite_Class& site = *Site();
    choice.Area.Object_ID = f_planet_id;
    choice.Area.Section_Name = site.Section_Names[size_t(s - 1)];
    // Section_Types is indexed from 1, unlike the two vectors, which are indexed from s - 1.
    choice.Area.Area_Code = site.Section_Types[s];
    choice.Area.Centre_ID = site.Section_Center_IDs[size_t(s - 1)];
    return choice;
}

void TDC_Dlg_Planet::Reposition_Controls() {
    const int32_t l = f_left, t = f_top;
    f_close_button->Set_Position("Button 1", l + 516, t + 498);
    f_go_button->Set_Position("Go To Button ", l + 54, t + 498);
    for (int32_t i = 1; i <= Max_Sections; ++i) {
        // Sections 1 to 4 form the left column at l+54 and the rest the right column at l+345, in
        // rows 30 apart. For example, section 6 goes to (l+345, t+399).
        const int32_t x = i <= 4 ? l + 54 : l + 345, row = i <= 4 ? i - 1 : i - 5;
        Section_Toggle(i).Set_Position("Opt Button " + std::to_string(i), x, t + 369 + 30 * row);
    }
}

void TDC_Dlg_Planet::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    const int32_t l = f_left, t = f_top;
    f_landscape.Draw(l + 52, t + 66);
    Write_Text(*canvas, 2, l + 54, t + 42, f_planet_name);
    const TSite_Class* site = Site();
    for (int32_t i = 1; i <= Section_Count(); ++i) {
        // Each section name sits 34 pixels right of its toggle and 4 pixels lower.
        const int32_t x = i <= 4 ? l + 88 : l + 379, row = i <= 4 ? i - 1 : i - 5;
        Write_Text(*canvas, 1, x, t + 373 + 30 * row, site->Section_Names[size_t(i - 1)]);
    }
}
