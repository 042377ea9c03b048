// What the results of an event do.

#include <optional>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/events/campaign_events_list.h"
#include "campaign/events/event_job_hook.h"
#include "campaign/events/event_log.h"
#include "campaign/events/event_numbers.h"
#include "campaign/events/event_types.h"
#include "campaign/game_objects.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "platform/sys/text.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace {

// Only "true" or "yes", as compared by Same_Text, count as yes; any other text counts as no.
bool Is_Yes(std::string_view text) { return platform::Same_Text(text, "true") || platform::Same_Text(text, "yes"); }

// Parameter P of the result as a number; none (and a log line) when it is not one.
std::optional<int32_t> Numeric(const TCampaign_Event_Result& result, int p) {
    // P counts from 1, so parameter 2 is Params[1].
    const std::string& text = result.Params[static_cast<size_t>(p - 1)];
    const auto value = Event_Number(text);
    if (!value) {
        Write_Event_Log("Event result " + platform::Int_To_Str(result.Type) + " skipped: parameter " +
                        platform::Int_To_Str(p) + " \"" + text + "\" is not a number");
    }
    return value;
}

}  // namespace

// Dispatches on the result type. The campaign and the captain are fetched once and may be null,
// and results that need them then do nothing. A numeric parameter that does not parse skips the
// whole result, and Numeric writes the log line for it.
void TCampaign_Events_List::Execute_Result(const TCampaign_Event_Result& result) {
    TCampaign* campaign = Current_Campaign();
    TCharacter* captain = Current_Character();
    const auto& p = result.Params;
    switch (result.Type) {
        case Result_Type::Change_Mission_Description:
            if (const auto step = Numeric(result, 2); step && campaign) {
                // The step must fit in 16 bits. For example, "70000" parses but is logged and
                // skipped, and "-1" is skipped the same way.
                if (*step < 0 || *step > 65535)
                    Write_Event_Log("Event result skipped: description step " + p[1] + " out of range");
                else
                    campaign->Missions_List.Set_Mission_Description_Step(p[0], static_cast<uint16_t>(*step));
            }
            break;
        case Result_Type::Display_Site_Text:
            if (campaign) campaign->Add_Site_Text(p[0], p[1], p[2], p[3]);
            break;
        case Result_Type::Display_Text:
            Show_Event_Text(p[0], p[1]);
            break;
        case Result_Type::Event_Enable:
            Set_Event_Enabled(p[0], Is_Yes(p[1]));
            break;
        case Result_Type::Job_Completed:
            // The captain's count for the job kind named in p[1] is raised before the
            // any-completed-or-failed trigger fires, so anything evaluated during that firing
            // already sees the new count.
            if (captain) captain->Add_Job_Count(p[1]);
            Fire_Event(Trigger_Type::Job_Any_Completed_Or_Failed);
            Event_Job_Completed(p[2]);
            break;
        case Result_Type::Job_Failed:
            // Unlike completion, failure changes no job count.
            Fire_Event(Trigger_Type::Job_Any_Completed_Or_Failed);
            Event_Job_Failed(p[2]);
            break;
        case Result_Type::Job_Execute:
            Execute_Job_Result(p[0]);
            break;
        case Result_Type::Mission_Completed:
            if (campaign) campaign->Missions_List.Complete_Mission(p[0]);
            break;
        case Result_Type::Mission_Failed:
            if (campaign) campaign->Missions_List.Fail_Mission(p[0]);
            break;
        case Result_Type::Mission_Set_Visible:
            if (campaign) campaign->Missions_List.Set_Mission_Visible(p[0], Is_Yes(p[1]));
            break;
        case Result_Type::Quadrant_Map_System_Visible:
            if (campaign)
                if (TQuadrant_Map_System* system = campaign->Galaxy_Map.Find_System(p[0])) system->Set_Visible(true);
            break;
        case Result_Type::Change_Player_Credits:
            if (const auto delta = Numeric(result, 1); delta && captain) captain->Change_Credits(*delta);
            break;
        case Result_Type::Remove_Player_Cargo:
            if (const auto id = Numeric(result, 1))
                if (TShip* ship = Find_Player_Ship()) ship->Remove_Components_With_Event_ID(*id);
            break;
        case Result_Type::Remove_Player_Job:
            if (const auto id = Numeric(result, 1); id && campaign) campaign->Remove_Job(*id);
            break;
        case Result_Type::Delete_Event_Group_ID:
            if (const auto group = Numeric(result, 1)) Queue_Group_Deletion(*group);
            break;
        case Result_Type::Add_Player_Cargo: {
            // The count (parameter 2) is read before the ID (parameter 3), and a bad count skips
            // reading the ID, so at most one log line is written.
            const auto count = Numeric(result, 2);
            const auto id = count ? Numeric(result, 3) : std::nullopt;
            if (id) Add_Player_Cargo(Find_Player_Ship(), p[0], *count, *id);
            break;
        }
        case Result_Type::Change_Race_Allies:
            if (campaign) campaign->Change_Race_Allies(p[0], p[1]);
            break;
        case Result_Type::Change_Enemy_Appearance_Group:
            if (campaign) campaign->Set_Map_Enemy_Appearance_Group(p[0], p[1]);
            break;
        case Result_Type::Change_Map_System_Type:
            if (campaign) campaign->Set_Map_System_Type(p[0], p[1]);
            break;
        case Result_Type::Change_Quad_Map_System_Type:
            if (campaign) campaign->Galaxy_Map.Change_System_Type(p[0], p[1]);
            break;
        case Result_Type::Change_Quad_Map_Link_Types:
            if (campaign) campaign->Galaxy_Map.Change_Link_Types(p[0], p[1]);
            break;
        case Result_Type::Go_To_Next_Campaign:
            Prompt_Next_Campaign(p[0]);
            break;
        case Result_Type::Change_Player_Experience:
            if (const auto delta = Numeric(result, 1); delta && captain) captain->Change_Experience(*delta);
            break;
        case Result_Type::Remove_Job_Appearances:
            if (const auto job = Numeric(result, 1); job && campaign) campaign->Remove_Job_Appearances(*job);
            break;
        default:
            // "Change Topic Section", "End Game", the moves and "Play Music" do nothing here.
            break;
    }
}

// Adds Count copies of one component made from the named class, each tagged with Event_ID so that
// Remove_Player_Cargo and the component status trigger can find them. It returns without adding
// anything on an empty name, a count of zero or less, a missing ship, a failed class load or an
// unknown class.
void TCampaign_Events_List::Add_Player_Cargo(TShip* ship, const std::string& class_name, int32_t count,
                                             int32_t event_id) {
    if (class_name.empty() || count <= 0 || !ship) return;
    const TCampaign* campaign = Current_Campaign();
    // When the campaign names its own components file, those classes are ensured with the
    // campaign's weapon scaling before the lookup, and a failure adds nothing.
    if (campaign && !campaign->Components_Filename.empty() &&
        !Ensure_Comp_Classes(Campaign_File_Path(campaign->Components_Filename), nullptr,
                             campaign->Weapon_Scaling_Factor))
        return;
    const TComp_Class* comp_class = Comp_Class_List ? Comp_Class_List->Find_Comp_Class(class_name) : nullptr;
    if (!comp_class) return;
    TShip_Component component;
    // One template component is built, and each add below copies it into the hold.
    Init_Component_From_Class(component, *comp_class, 1, 1);
    component.Set_Event_ID(event_id);
    // The loop stops at the first add that returns 0. For example, a count of 5 with room for 2
    // adds 2 components.
    for (int32_t i = 0; i < count; ++i)
        if (ship->Add_New_Cargo_Component(component) == 0) break;  // the hold is full
}
