/*
 * Turns one job template into an offered job and appends it to the campaign's available jobs.
 * Create_Job_From_Class sets the job's identity and offering place and draws its time limit.
 * Copy_From_Template copies the template lists, then every parameter is resolved in order, and the
 * first failure drops the job before it reaches the campaign. After that the portrait is set from
 * a resolved parameter. Write_Job_Texts then draws money and experience and replaces tokens
 * through a TJob_Tokens table built by Job_Tokens.
 */
#include "campaign/jobs/job_creation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/events/event_log.h"
#include "campaign/game_objects.h"
#include "campaign/jobs/specific_job.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"
#include "simulation/ships/ship.h"

namespace {

// The token table of one job, in the order the texts are replaced.
struct TJob_Tokens {
    // Tokens and Values are parallel lists: the value for Tokens[k] is Values[k], and Add keeps
    // them the same length.
    std::vector<std::string> Tokens;
    std::vector<std::string> Values;

    void Add(std::string token, std::string value) {
        Tokens.push_back(std::move(token));
        Values.push_back(std::move(value));
    }
    std::string Replace(const std::string& text) const {
        // The count of missing tokens is discarded; unreplaced tokens simply stay in the text.
        int32_t missing = 0;
        return Replace_Text_Tokens(Tokens, Values, text, missing);
    }
};

// Must match the position of the eighth Add in Job_Tokens (counting from 0); Write_Job_Texts
// overwrites this slot with the employer.
constexpr size_t Employer_Token = 7;  // "[%EmployerName%]" in the job tokens

TJob_Tokens Job_Tokens(const TSpecific_Job& job) {
    const TCharacter* captain = Current_Character();
    const TShip* ship = Find_Player_Ship();
    const int64_t game_time = Game_Options ? Game_Options->Game_Time : 0;
    // The time limit is added in 64 bits and capped at the int32 maximum, so a game time near that
    // limit gives the maximum date instead of wrapping.
    const auto deadline =
        static_cast<int32_t>(std::min<int64_t>(game_time + job.Time_Limit, std::numeric_limits<int32_t>::max()));
    TJob_Tokens t;
    t.Add("[%PlayerCaptainName%]", captain ? captain->Name : std::string());
    t.Add("[%PlayerShipName%]", ship ? ship->Ship_Name : std::string());
    t.Add("[%PlayerShipClass%]", ship ? ship->Descriptive_Class_Name : std::string());
    t.Add("[%JobValue%]", Int_To_Str_Thousands(job.Payment));
    t.Add("[%JobFailureCost%]", Int_To_Str_Thousands(job.Failure_Cost));
    t.Add("[%ExperienceValue%]", Int_To_Str_Thousands(job.Experience));
    t.Add("[%ExperienceFailureCost%]", Int_To_Str_Thousands(job.Experience_Failure_Cost));
    // Left empty here; Write_Job_Texts fills it in only after the employer text has been drawn.
    t.Add("[%EmployerName%]", "");
    t.Add("[%JobFailureDate%]", Stardate_To_Text(deadline));
    for (const TJob_Parameter& p : job.Parameters)
        for (size_t k = 0; k < p.Tokens.size() && k < p.Token_Values.size(); ++k) t.Add(p.Tokens[k], p.Token_Values[k]);
    return t;
}

// Trunc(Factor x Value), held to the 32-bit range.
int32_t Scaled_Experience(double factor, int32_t value) {
    // Truncation is toward zero: 1.5 x 7 = 10.5 gives 10, and -10.5 gives -10. Infinities are
    // clamped to the int32 limits below.
    const double v = std::trunc(factor * value);
    // NaN cannot be clamped or cast meaningfully, so it becomes 0.
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(
        std::clamp<double>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const std::string& Template_Entry(const std::vector<std::string>& list, size_t i) {
    static const std::string empty;
    // A list shorter than the title list gives an empty text for the missing entries.
    return i < list.size() ? list[i] : empty;
}

// The template's copies: every requirement list holds at least the requirement count.
void Copy_From_Template(TSpecific_Job& job, const TJob_Class& c) {
    job.Job_Name = c.Job_Name;
    job.Mission_Name = c.Mission_Name;
    job.Requirement_Order = c.Requirement_Order;
    job.Time_Expired_Message = c.Time_Expired_Message;
    job.Max_Appearance_Groups = c.Appearance_Max_Groups;
    job.Max_Groups_Inc_Per_Difficulty = c.Appearance_Max_Groups_Inc_Per_Difficulty;
    job.Location_Chances = c.Appearance_Chances;
    job.Location_Chance_Increases = c.Appearance_Inc_Per_Difficulty;
    job.Location_Repeats = c.Appearance_Repeats;
    job.Location_Kinds = c.Appearance_Types;
    job.Location_Params = c.Appearance_Variable_Flags;
    job.Location_Group_Names = c.Appearance_Group_Names;
    job.Location_Specific_Names = c.Appearance_Specific_Names;
    job.Location_Specific_Systems = c.Appearance_Specific_Systems;
    job.Requirement_Count = c.Requirement_Count;
    const std::pair<std::vector<std::string>*, const std::vector<std::string>*> lists[] = {
        {&job.Requirement_Kinds, &c.Requirement_Types},           {&job.Requirement_Params_1, &c.Requirement_Params_1},
        {&job.Requirement_Params_2, &c.Requirement_Params_2},     {&job.Mission_Descriptions, &c.Mission_Descriptions},
        {&job.Completed_Descriptions, &c.Completed_Descriptions}, {&job.Failed_Descriptions, &c.Failed_Descriptions}};
    for (auto [to, from] : lists) {
        *to = *from;
        // Lists are padded with empty strings up to the requirement count but are never shortened.
        // This lets the description loop and the event builder index by any requirement below that
        // count.
        if (to->size() < c.Requirement_Count) to->resize(c.Requirement_Count);
    }
    job.Cargo_Text.clear();
}

// Money, experience, the level's experience modifier, then the texts.
void Write_Job_Texts(TSpecific_Job& job, const TJob_Class& c) {
    job.Payment = Random_Range(c.Min_Value, c.Max_Value);
    job.Failure_Cost = c.Failure_Cost;
    job.Experience = Random_Range(c.Experience_Min, c.Experience_Max);
    job.Experience_Failure_Cost = c.Experience_Failure_Cost;
    const int32_t level = Game_Options ? Game_Options->Player_Level : 0;
    if (level > 1) {
        // Worked example: level 5 with a modifier of 0.5 gives a factor of (5 - 1) x 0.5 = 2.0, so
        // 120 experience becomes 240.
        const double factor = (level - 1) * c.Experience_Modifier_Per_Level;
        job.Experience = Scaled_Experience(factor, job.Experience);
        job.Experience_Failure_Cost = Scaled_Experience(factor, job.Experience_Failure_Cost);
    }

    // The token table is built after payment and experience are drawn, so [%JobValue%] and the
    // experience tokens show the final amounts.
    TJob_Tokens tokens = Job_Tokens(job);
    if (!c.Description_Titles.empty()) {
        // One drawn index selects the title, body and employer together, so they stay matched.
        const auto d = static_cast<size_t>(Random_Range(1, static_cast<int32_t>(c.Description_Titles.size())) - 1);
        job.Title = tokens.Replace(c.Description_Titles[d]);
        job.Body = tokens.Replace(Template_Entry(c.Description_Bodies, d));
        job.Employer = tokens.Replace(Template_Entry(c.Description_Employers, d));
        // Set after the title, body and employer are replaced. Without description titles the
        // employer stays empty in every text.
        tokens.Values[Employer_Token] = job.Employer;
    }
    // Safe for every r because Copy_From_Template padded each description list to
    // Requirement_Count.
    for (size_t r = 0; r < job.Requirement_Count; ++r)
        for (auto* list : {&job.Mission_Descriptions, &job.Completed_Descriptions, &job.Failed_Descriptions})
            (*list)[r] = tokens.Replace((*list)[r]);
    job.Time_Expired_Message = tokens.Replace(job.Time_Expired_Message);
}

}  // namespace

void Write_Job_Log(const std::string& text) { Write_Log(Event_Log_Category, text); }

bool Create_Job_From_Class(TCampaign& campaign, int32_t template_index, const std::string& site_name,
                           uint8_t section_number, const std::string& section_name, const TSpace_Object* offering,
                           const std::string& centre_id) {
    const TJob_Class* c = Job_Classes.Get(template_index);
    // Template_Index is stored as uint16, so larger indices are rejected instead of being
    // truncated.
    if (!c || template_index > 65535) {
        Write_Job_Log("Job template " + platform::Int_To_Str(template_index) + " does not exist");
        return false;
    }
    auto job = std::make_unique<TSpecific_Job>();
    job->Job_ID = campaign.Next_Specific_Job_ID();
    job->Offered_In_System = campaign.Current_Map_Name;
    job->Template_Index = static_cast<uint16_t>(template_index);
    job->Planet_ID = offering ? offering->ID : 0;
    job->Planet_Name = offering ? offering->Name : std::string();
    job->Site_Name = site_name;
    job->Section_Name = section_name;
    job->Section_Number = section_number;
    job->Centre_ID = centre_id;
    job->Time_Limit = static_cast<uint16_t>(Random_Range(c->Time_Limit_Min, c->Time_Limit_Max));
    Copy_From_Template(*job, *c);

    // The parameter slots must exist before Resolve_Job_Parameter fills slot i.
    job->Set_Parameter_Count(c->Parameter_Count());
    // Shared across all parameters of this one job, so an earlier planet parameter is visible to
    // later ones.
    std::vector<std::string> used_places;
    for (int32_t i = 1; i <= c->Parameter_Count(); ++i) {
        if (!Resolve_Job_Parameter(campaign, *job, *c, offering, i, used_places)) {
            Write_Job_Log("Job \"" + c->Job_Name + "\" dropped: parameter " + platform::Int_To_Str(i) +
                          " could not be resolved");
            // Returning drops the unique_ptr, so a half-built job never reaches Available_Jobs.
            return false;
        }
    }
    // Runs after parameter resolution because both the portrait and the texts read resolved
    // parameter values and tokens.
    Set_Job_Portrait(campaign, *job, *c);
    Write_Job_Texts(*job, *c);
    // 0 while the job is only offered.
    job->Mission_Number = 0;
    campaign.Available_Jobs.push_back(std::move(job));
    return true;
}

void Set_Job_Portrait(const TCampaign& campaign, TSpecific_Job& job, const TJob_Class& c) {
    // Every portrait field is reset first, so each early return below leaves a job without a
    // portrait.
    job.List_Row_Height = c.List_Display_Height;
    job.Portrait_Caption.clear();
    job.Portrait_Kind = Job_Portrait_Kind::None;
    job.Portrait_Parameter.clear();
    if (!platform::Same_Text(c.Portrait_Type, "parameter")) return;
    const int32_t p = job.Find_Param(c.Portrait_Param);
    // Find_Param returns 0 when no parameter has that name.
    if (p == 0) return;
    const TJob_Parameter& param = job.Parameter(p);
    switch (param.Kind) {
        case Job_Param_Kind::Component:
            // A missing component list or an unknown component leaves the portrait at None.
            if (const TComp_Class* comp = Comp_Class_List ? Comp_Class_List->Find_Comp_Class(param.Value) : nullptr) {
                job.Portrait_Kind = Job_Portrait_Kind::Component_Picture;
                job.Portrait_Parameter = platform::Int_To_Str(comp->Picture_Index);
            }
            break;
        case Job_Param_Kind::System:
            if (const uint16_t m = campaign.Find_Map_By_Name(param.Value)) {
                job.Portrait_Kind = Job_Portrait_Kind::System;
                // Find_Map_By_Name is 1-based with 0 for not found, hence m - 1 into Maps.
                job.Portrait_Parameter = campaign.Maps[m - 1u].Portrait_File;
            }
            break;
        case Job_Param_Kind::Ship:
        case Job_Param_Kind::Ship_With_Captain: {
            const TEnemy_Class* enemy =
                Enemy_Class_List
                    ? Enemy_Class_List->Find_Enemy_Class(job.Get_Param_Token(p, Job_Token::Enemy_Class_Name))
                    : nullptr;
            // The hull comes from the enemy class named in the parameter's token; if either lookup
            // fails, no portrait and no caption are set.
            const TClass_Starting_Player_Ship* hull = enemy ? Find_Enemy_Purchase_Ship_Class(*enemy) : nullptr;
            if (!hull) break;
            job.Portrait_Kind = Job_Portrait_Kind::Ship;
            job.Portrait_Parameter = hull->Side_View_Portrait;
            const std::string ship_name = job.Get_Param_Token(p, Job_Token::Ship_Name);
            // The caption is the ship name in double quotes, and is left empty when the parameter
            // has no ship name.
            if (!ship_name.empty()) job.Portrait_Caption = "\"" + ship_name + "\"";
            break;
        }
        default:
            break;
    }
}
