/*
 * Moves chosen jobs from the campaign's available list into jobs in progress, building each job's
 * mission, events and map objects. Indices count from 1, and out-of-range ones are skipped. Once
 * the in-progress cap is reached, further jobs are refused, with a single message covering all
 * refusals. Accepted slots are emptied by the move and erased together after the loop, so the
 * indices stay valid while it runs.
 */
#include "campaign/jobs/job_acceptance.h"

#include <algorithm>
#include <memory>

#include "campaign/campaign.h"
#include "campaign/events/event_types.h"
#include "campaign/jobs/job_event_builder.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "platform/sys/text.h"

bool JobCreation_Accept_Jobs(TCampaign& campaign, const TWordList& indices, std::vector<std::string>& messages) {
    bool accepted = false, refused = false;
    for (uint16_t index : indices) {
        if (index < 1 || index > campaign.Available_Jobs.size()) continue;
        std::unique_ptr<TSpecific_Job>& slot = campaign.Available_Jobs[index - 1u];
        // A slot already accepted earlier in this call, as with a duplicate index, is empty here
        // and skipped.
        if (!slot) continue;
        if (campaign.Jobs_In_Progress.size() >= TCampaign::Max_Jobs_In_Progress) {
            refused = true;
            continue;
        }
        // The job number is taken first. Job_Accept_Mission then sets the mission number that the
        // events refer to, so the mission must be added before the events.
        const int32_t job_number = campaign.Next_Job_Number();
        int32_t mission_number = 0;
        Job_Accept_Mission(campaign, *slot, mission_number, job_number);
        Job_Accept_Events(campaign, *slot, mission_number, job_number);
        Job_Accept_Map_Objects(campaign, *slot);
        // A mission number beyond 16 bits is never reached in play; the job keeps the largest.
        slot->Mission_Number = static_cast<uint16_t>(std::clamp(mission_number, 0, 65535));
        campaign.Jobs_In_Progress.push_back(std::move(slot));
        accepted = true;
    }
    if (accepted)
        std::erase_if(campaign.Available_Jobs, [](const std::unique_ptr<TSpecific_Job>& job) { return !job; });
    if (refused) messages.emplace_back(Too_Many_Jobs_Message);
    return accepted;
}

void Job_Accept_Mission(TCampaign& campaign, const TSpecific_Job& job, int32_t& mission_number, int32_t job_number) {
    // The missions list supplies the number, so number 4 gives the internal name "Mission 4"; only
    // the first Requirement_Count descriptions become steps.
    mission_number = campaign.Missions_List.Next_Mission_Number();
    TWriteable_Campaign_Mission mission;
    mission.Name = "Mission " + platform::Int_To_Str(mission_number);
    mission.Displayed_Name = job.Mission_Name;
    mission.Visible = true;
    mission.Current_Step = 1;
    mission.Description_Steps.assign(job.Mission_Descriptions.begin(),
                                     job.Mission_Descriptions.begin() + job.Requirement_Count);
    campaign.Missions_List.Add_Mission(mission);
}

void Job_Accept_Events(TCampaign& campaign, const TSpecific_Job& job, int32_t mission_number, int32_t job_number) {
    // Event groups are 16-bit: a counter beyond that wraps, in the events and in the clean-up alike.
    const auto group = static_cast<uint16_t>(campaign.Events_List.Next_Group_ID());
    for (int32_t r = 1; r <= job.Requirement_Count; ++r)
        Job_Accept_Objective(campaign, r, job, mission_number, job_number, group, r == job.Requirement_Count);

    const TJob_Event_Builder build(campaign, job, mission_number, job_number, group);
    const int64_t now = Game_Options ? Game_Options->Game_Time : 0;
    TWriteable_Campaign_Event deadline = build.Event();
    // The deadline's time parameter is the acceptance time plus Time_Limit, so 1000 plus 500 gives
    // "1500". It is paired with an in-progress status test on the job's mission.
    deadline.Add_Trigger(Trigger_Type::Time_Elapsed, platform::Int_To_Str(now + job.Time_Limit), "", "", "");
    deadline.Add_Trigger(Trigger_Type::Status_Mission_In_Progress, build.Mission_Text(), "", "", "");
    build.Failure_Costs(deadline);
    deadline.Add_Result(Result_Type::Display_Text, "Time Expired", job.Time_Expired_Message, "", "");
    build.Failure_End(deadline);
    build.Add(deadline);

    // Joined with "or", so either completion or failure of the mission deletes every event of this
    // job's group.
    TWriteable_Campaign_Event clean_up = build.Event("or");
    clean_up.Add_Trigger(Trigger_Type::Mission_Completed, build.Mission_Text(), "", "", "");
    clean_up.Add_Trigger(Trigger_Type::Mission_Failed, build.Mission_Text(), "", "", "");
    clean_up.Add_Result(Result_Type::Delete_Event_Group_ID, platform::Int_To_Str(group), "", "", "");
    build.Add(clean_up);
}
