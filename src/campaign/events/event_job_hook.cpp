#include "campaign/events/event_job_hook.h"

#include "campaign/events/event_log.h"

void Execute_Job_Result(const std::string& job_name) {
    Write_Event_Log("Job Execute \"" + job_name + "\": no job board to make it");
}
