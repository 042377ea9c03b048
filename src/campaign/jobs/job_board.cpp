/*
 * Builds the job board for the planet or base the player lands at, and makes single jobs by
 * template name. Generate_Available_Jobs loads the component, enemy, ship and enemy group
 * definitions, finds the landing site's definition and loads the templates. It then hands each job
 * centre section to Offer_Centre_Jobs, which calls Create_Job_From_Class once per successful roll.
 * Job_Board_Planet is the state these functions share: it stops a rebuild at the same planet, and
 * the reset functions clear it. Templates and groups are freed at the end of every path, whether
 * the loads succeeded or not.
 */
#include "campaign/jobs/job_board.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/jobs/job_creation.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

// Compared with the requested planet on each landing; the reset functions set it back to 0 so the
// next landing rebuilds.
Object_ID Job_Board_Planet = 0;

namespace {

constexpr uint8_t Job_Center_Section = 3;       // Site_Section_Type "Job Center"
constexpr int32_t Max_Numbered_Sections = 255;  // a job keeps its section number in a byte

// The definitions the templates refer to, each loaded only when the ones before loaded. The
// component list is dropped first, so the components are read anew into a new list (components
// made from the old one keep their own copies of its values).
bool Load_Job_Definitions(const TCampaign& c, bool groups_must_load) {
    Comp_Class_List = nullptr;
    if (!Ensure_Comp_Classes(Campaign_File_Path(c.Components_Filename), nullptr, c.Weapon_Scaling_Factor)) return false;
    if (!Ensure_Enemy_Classes(Campaign_File_Path(c.Master_Enemies_Filename))) return false;
    if (!Load_Starting_Player_Ships(Campaign_File_Path(c.Purchase_Ships_Enemy_Filename))) return false;
    // Execute_Job_By_Name passes false, so a job can be made by name even when the enemy groups
    // fail to load; the board passes true and needs them.
    return Load_Enemy_Groups(Campaign_File_Path(c.Master_Enemy_Groups_Filename)) || !groups_must_load;
}

// Frees only the templates and the enemy groups; the component and enemy class lists are left
// loaded.
void Free_Job_Definitions() {
    Free_Job_Classes();
    Free_Enemy_Groups();
}

// The last site definition of that name (any case).
const TSite_Class* Find_Site_Class(const std::string& site_name) {
    const TSite_Class* found = nullptr;
    // The loop does not stop at the first match, so a later definition of the same name replaces
    // an earlier one.
    for (int32_t i = 1; i <= Site_Classes.Count(); ++i)
        if (const TSite_Class* s = Site_Classes.Get(i); s && platform::Same_Text(s->Site_Name, site_name)) found = s;
    return found;
}

// The jobs of one job centre, template by template, try by try.
void Offer_Centre_Jobs(TCampaign& campaign, const TSpace_Object& object, const std::string& site_name, uint8_t section,
                       const std::string& section_name, const std::string& centre) {
    // Without game options the level is 0 and the difficulty 2, so only templates with a minimum
    // level of 0 or less are offered.
    const int32_t level = Game_Options ? Game_Options->Player_Level : 0;
    const int32_t difficulty = Game_Options ? Game_Options->Difficulty : 2;
    for (int32_t i = 1; i <= Job_Classes.Count(); ++i) {
        const TJob_Class* c = Job_Classes.Get(i);
        if (!c || centre.empty() || !platform::Contains_Text(c->Site_Center_IDs, centre) || c->Minimum_Level > level)
            continue;
        int32_t chance = c->Base_Chance;
        // Difficulty 2 is the base. For example, base 20, increase 5 and difficulty 4 give 20 + 5
        // x 2 = 30; a difficulty below 2 keeps the base chance.
        if (difficulty >= 2) chance += c->Inc_Chance_Per_Difficulty * (difficulty - 2);
        // A repeat count of 0 or less still gets one try. Each try is its own roll, so one
        // template can put several jobs on the board.
        for (int32_t tries = std::max<int32_t>(c->Job_Repeats, 1); tries > 0; --tries)
            if (Random_Range(1, 100) <= chance)
                Create_Job_From_Class(campaign, i, site_name, section, section_name, &object, centre);
    }
}

}  // namespace

void Generate_Available_Jobs(Object_ID planet_id) {
    TCampaign* campaign = Current_Campaign();
    if (!campaign || planet_id == Job_Board_Planet) return;
    // Recorded before any load, so a board that failed to build is not retried at the same planet
    // until a reset.
    Job_Board_Planet = planet_id;
    campaign->Clear_Available_Jobs();
    const TSpace_Object* object = Space_Object_List ? Space_Object_List->Find_By_ID(planet_id) : nullptr;
    const std::string site_name = object ? platform::Lower_Case(object->Landing_Site_Name) : std::string();

    const TSite_Class* site = nullptr;
    // The checks short-circuit in order, so the templates are loaded only after the other
    // definitions and the site are found.
    if (Load_Job_Definitions(*campaign, true) && (site = Find_Site_Class(site_name)) != nullptr &&
        Load_Job_Classes(Campaign_File_Path(campaign->Jobs_Filename)) && object) {
        // The smallest of these counts keeps every list index below in range and the section
        // number within a byte. Example: 6 sections, 5 types, 6 names and 4 centre IDs give 4.
        const int32_t sections = std::min({site->Section_Count, site->Section_Types.Count(), Max_Numbered_Sections,
                                           static_cast<int32_t>(site->Section_Names.size()),
                                           static_cast<int32_t>(site->Section_Center_IDs.size())});
        for (int32_t s = 1; s <= sections; ++s)
            if (site->Section_Types[s] == Job_Center_Section)
                Offer_Centre_Jobs(*campaign, *object, site_name, static_cast<uint8_t>(s),
                                  site->Section_Names[static_cast<size_t>(s - 1)],
                                  platform::Lower_Case(site->Section_Center_IDs[static_cast<size_t>(s - 1)]));
    }
    Free_Job_Definitions();
}

void Reset_Job_Board_Planet() { Job_Board_Planet = 0; }

void Reset_Job_Board(TCampaign& campaign) {
    campaign.Clear_Available_Jobs();
    Reset_Job_Board_Planet();
}

bool Execute_Job_By_Name(const std::string& job_name) {
    TCampaign* campaign = Current_Campaign();
    if (!campaign) return false;
    // The board no longer holds the planet's offers: the next visit to a job centre builds them anew.
    Reset_Job_Board(*campaign);
    bool made = false;
    if (Load_Job_Definitions(*campaign, false) && Load_Job_Classes(Campaign_File_Path(campaign->Jobs_Filename))) {
        int32_t found = 0;
        for (int32_t i = 1; i <= Job_Classes.Count(); ++i)
            if (const TJob_Class* c = Job_Classes.Get(i); c && platform::Same_Text(c->Job_Name, job_name)) found = i;
        // A job made by name has no site, section, offering planet or centre; since the board was
        // just cleared, it is the only available job.
        if (found != 0) made = Create_Job_From_Class(*campaign, found, "", 0, "", nullptr, "");
    }
    Free_Job_Definitions();
    return made;
}
