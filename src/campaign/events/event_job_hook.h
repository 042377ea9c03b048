#pragma once
// The result "Job Execute": the job board makes the named job and accepts it at once.

#include <string>

// Makes the job by name (Execute_Job_By_Name) and accepts it; messages of the acceptance are
// shown under "Errors Executing Job: " + Job_Name, and a job that cannot be made in the box
// "Error" with "Error creating job: " + Job_Name.
void Execute_Job_Result(const std::string& job_name);
