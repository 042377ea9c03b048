/*
 * Runs the "Job Execute" event result. The job board makes the named job, which is then accepted
 * through job acceptance. A failed creation is shown in a box, and the acceptance messages are
 * shown as an error list.
 */
#include "campaign/events/event_job_hook.h"

#include <vector>

#include "campaign/campaign.h"
#include "campaign/jobs/job_acceptance.h"
#include "campaign/jobs/job_board.h"
#include "foundation/error_reporting.h"

void Execute_Job_Result(const std::string& job_name) {
    TCampaign* campaign = Current_Campaign();
    if (!campaign || !Execute_Job_By_Name(job_name)) {
        Show_Message_Box("Error", "Error creating job: " + job_name);
        return;
    }
    // Index 1 is the first entry of the campaign's Available_Jobs, because acceptance subtracts
    // one from each index.
    TWordList first;
    first.Add(1);
    std::vector<std::string> messages;
    JobCreation_Accept_Jobs(*campaign, first, messages);
    if (!messages.empty()) Display_Error_List(messages, "Errors Executing Job: ", job_name);
}
