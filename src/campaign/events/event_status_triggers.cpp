// The status triggers: tests of the game's state that hold at any firing while the state does.

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/events/campaign_event.h"
#include "campaign/events/event_numbers.h"
#include "campaign/events/event_types.h"
#include "campaign/game_objects.h"
#include "campaign/missions/campaign_missions_list.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

// False when there is no campaign; otherwise the named mission's status must equal the one asked
// for.
bool Mission_Has_Status(const TCampaign* campaign, std::string_view name, TMission_Status status) {
    return campaign && campaign->Missions_List.Get_Status(name) == status;
}

// With no space object list, no ship counts as alive.
bool Job_Ship_Alive(const std::string& event_id) {
    return Space_Object_List && Space_Object_List->Ship_With_Event_ID_Exists(event_id);
}

}  // namespace

// Tests one status trigger against the current state. Any numeric parameter that does not parse,
// any missing object, or a type not listed here makes the trigger false.
bool Status_Trigger_Holds(const TCampaign_Event_Trigger& trigger, const TCampaign* campaign) {
    const auto& p = trigger.Params;
    switch (trigger.Type) {
        case Trigger_Type::Status_Mission_Complete:
            return Mission_Has_Status(campaign, p[0], Mission_Status_Completed);
        case Trigger_Type::Status_Mission_Failed:
            return Mission_Has_Status(campaign, p[0], Mission_Status_Failed);
        case Trigger_Type::Status_Mission_In_Progress:
            return Mission_Has_Status(campaign, p[0], Mission_Status_In_Progress);
        case Trigger_Type::Status_Component_On_Player_Ship: {
            const TShip* ship = Find_Player_Ship();
            const auto id = Event_Number(p[0]);
            const auto count = Event_Number(p[1]);
            // Both parameters must parse; for example, "7" and "x" gives false whatever the ship
            // holds.
            return ship && id && count && ship->Count_Components_With_Event_ID(*id, *count);
        }
        case Trigger_Type::Status_Player_Has_Cargo_Space: {
            const TShip* ship = Find_Player_Ship();
            const auto needed = Event_Number(p[0]);
            // Free positions are compared with the needed count, so 3 free positions with "3"
            // needed holds.
            return ship && needed && ship->Free_Cargo_Positions() >= *needed;
        }
        case Trigger_Type::Status_No_Enemy_Ships_In_System:
            // Holds only when no ship with this event ID is alive and the campaign has no pending
            // appearance for it, so enemies that have not yet appeared still count as present.
            return !Job_Ship_Alive(p[0]) && !(campaign && campaign->Job_Appearance_Pending(p[0]));
        case Trigger_Type::Status_Player_Has_Credits: {
            const auto credits = Event_Number(p[0]);
            // Credits are read through the Character singleton directly, not through
            // Current_Character.
            return Character && credits && Character->Credits >= *credits;
        }
        case Trigger_Type::Status_Player_Num_Jobs_Completed: {
            const TCharacter* captain = Current_Character();
            const auto count = Event_Number(p[1]);
            // Parameter 1 names the job kind and parameter 2 gives the minimum count.
            return captain && count && captain->Job_Count(p[0]) >= *count;
        }
        case Trigger_Type::Status_Game_Date_After_Date: {
            const auto date = Event_Number(p[0]);
            // Both date tests compare strictly, so a date equal to Game_Time is neither after nor
            // before.
            return Game_Options && date && *date < Game_Options->Game_Time;
        }
        case Trigger_Type::Status_Game_Date_Before_Date: {
            const auto date = Event_Number(p[0]);
            return Game_Options && date && *date > Game_Options->Game_Time;
        }
        case Trigger_Type::Status_Job_Ship_Alive:
            return Job_Ship_Alive(p[0]);
        case Trigger_Type::Status_Not_In_System:
            return campaign && !platform::Same_Text(campaign->Current_Map_Name, p[0]);
    }
    return false;
}
