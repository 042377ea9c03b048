#pragma once
// The result "Job Execute": the job board makes the named job and accepts it at once.

#include <string>

// Jobs are not in the game yet: this does nothing. Once they are, it creates the job by name,
// accepts it and shows any errors under "Errors Executing Job: " + Job_Name, or the box "Error"
// with "Error creating job: " + Job_Name when the job cannot be made.
void Execute_Job_Result(const std::string& job_name);
