/*
 * Builds the campaign events of one accepted job. The builder keeps references to the campaign and
 * the job, so both must outlive it, and it computes the "Mission " + M text once. Event creates a
 * blank enabled event in the job's group. Callers then attach results through Show and the success
 * or failure tails, which pick either the next description step or the job's ending. Add then
 * copies the finished event into the campaign's Events_List.
 */
#include "campaign/jobs/job_event_builder.h"

#include "campaign/campaign.h"
#include "campaign/events/event_types.h"
#include "campaign/jobs/specific_job.h"
#include "platform/sys/text.h"

TJob_Event_Builder::TJob_Event_Builder(TCampaign& campaign, const TSpecific_Job& job, int32_t mission_number,
                                       int32_t job_number, uint16_t group)
    : campaign_(campaign),
      job_(job),
      job_number_(job_number),
      group_(group),
      mission_text_("Mission " + platform::Int_To_Str(mission_number)) {}

TWriteable_Campaign_Event TJob_Event_Builder::Event(const std::string& conditionals) const {
    TWriteable_Campaign_Event event;
    // The number is read from the event list when the event is created, not when it is added.
    event.Name = "Event " + platform::Int_To_Str(campaign_.Events_List.Next_Event_Number());
    event.Group_ID = group_;
    event.Enabled = true;
    event.Permanent = false;
    event.Conditionals = conditionals;
    return event;
}

void TJob_Event_Builder::Add(const TWriteable_Campaign_Event& event) const { campaign_.Events_List.Add_Event(event); }

void TJob_Event_Builder::Show(TCampaign_Event& event, int32_t requirement, const std::string& title,
                              bool failed) const {
    // Requirement is 1-based and must be within Requirement_Count; creation pads the description
    // lists to that count.
    const auto r = static_cast<size_t>(requirement - 1);
    const std::string& text = failed ? job_.Failed_Descriptions[r] : job_.Completed_Descriptions[r];
    if (!text.empty()) event.Add_Result(Result_Type::Display_Text, title, text, "", "");
}

void TJob_Event_Builder::Next_Step(TCampaign_Event& event, int32_t requirement) const {
    // The addition is done in 64 bits so requirement 2147483647 cannot overflow; requirement 2
    // sets step "3".
    event.Add_Result(Result_Type::Change_Mission_Description, mission_text_,
                     platform::Int_To_Str(int64_t{requirement} + 1), "", "");
}

void TJob_Event_Builder::Completion(TCampaign_Event& event) const {
    const std::string job_id = platform::Int_To_Str(job_.Job_ID);
    // Payment and experience come before the job is marked completed and removed, and the mission
    // completes last.
    event.Add_Result(Result_Type::Change_Player_Credits, platform::Int_To_Str(job_.Payment), "", "", "");
    event.Add_Result(Result_Type::Change_Player_Experience, platform::Int_To_Str(job_.Experience), "", "", "");
    event.Add_Result(Result_Type::Job_Completed, job_id, job_.Centre_ID, job_.Job_Name, "");
    event.Add_Result(Result_Type::Remove_Player_Job, job_id, "", "", "");
    event.Add_Result(Result_Type::Mission_Completed, mission_text_, "", "", "");
}

void TJob_Event_Builder::Success_Tail(TCampaign_Event& event, int32_t requirement, bool last) const {
    // Only the last requirement pays; every earlier one just advances the mission description.
    if (last)
        Completion(event);
    else
        Next_Step(event, requirement);
}

void TJob_Event_Builder::Failure_Costs(TCampaign_Event& event) const {
    // Negated in 64 bits so even the int32 minimum negates without overflow; a cost of 5000 is
    // written as "-5000".
    event.Add_Result(Result_Type::Change_Player_Credits, platform::Int_To_Str(-int64_t{job_.Failure_Cost}), "", "", "");
    event.Add_Result(Result_Type::Change_Player_Experience,
                     platform::Int_To_Str(-int64_t{job_.Experience_Failure_Cost}), "", "", "");
}

void TJob_Event_Builder::Failure_End(TCampaign_Event& event) const {
    const std::string job_id = platform::Int_To_Str(job_.Job_ID);
    event.Add_Result(Result_Type::Job_Failed, job_id, job_.Centre_ID, job_.Job_Name, "");
    event.Add_Result(Result_Type::Remove_Player_Job, job_id, "", "", "");
    event.Add_Result(Result_Type::Mission_Failed, mission_text_, "", "", "");
}

void TJob_Event_Builder::Failure_Tail(TCampaign_Event& event, int32_t requirement, bool last) const {
    // A failed requirement that is not the last only advances the description step, exactly like a
    // success, and charges nothing.
    if (!last) {
        Next_Step(event, requirement);
        return;
    }
    // The costs are charged before the job is marked failed and removed.
    Failure_Costs(event);
    Failure_End(event);
}
