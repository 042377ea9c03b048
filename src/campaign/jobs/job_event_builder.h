#pragma once
// Building the events of one accepted job: every event named "Event " + the next event number, in
// the job's group, enabled, "and" unless said, with the job's recurring result tails.

#include <cstdint>
#include <string>

#include "campaign/events/campaign_event.h"

class TCampaign;
class TSpecific_Job;

class TJob_Event_Builder {
public:
    TJob_Event_Builder(TCampaign& campaign, const TSpecific_Job& job, int32_t mission_number, int32_t job_number,
                       uint16_t group);

    const std::string& Mission_Text() const { return mission_text_; }
    int32_t Job_Number() const { return job_number_; }
    const TSpecific_Job& Job() const { return job_; }

    // A new event of the job's group.
    TWriteable_Campaign_Event Event(const std::string& conditionals = "and") const;
    // Adds a copy of the event to the campaign's events.
    void Add(const TWriteable_Campaign_Event& event) const;

    // "Display Text" with the title and the requirement's completed (or failed) description,
    // only when that description is not empty.
    void Show(TCampaign_Event& event, int32_t requirement, const std::string& title, bool failed = false) const;
    // Requirement R met: the next description step, or for the last the payment, experience,
    // "Job Completed", "Remove Player Job" and "Mission Completed".
    void Success_Tail(TCampaign_Event& event, int32_t requirement, bool last) const;
    // Only the results of the last requirement's success tail.
    void Completion(TCampaign_Event& event) const;
    // Requirement R failed: the next description step, or for the last the failure costs and the
    // failure's end.
    void Failure_Tail(TCampaign_Event& event, int32_t requirement, bool last) const;
    // "Change Mission Description" to step R + 1.
    void Next_Step(TCampaign_Event& event, int32_t requirement) const;
    // The failure costs taken: credits and experience.
    void Failure_Costs(TCampaign_Event& event) const;
    // "Job Failed", "Remove Player Job" and "Mission Failed".
    void Failure_End(TCampaign_Event& event) const;

private:
    TCampaign& campaign_;
    const TSpecific_Job& job_;
    int32_t job_number_;
    uint16_t group_;
    std::string mission_text_;
};
