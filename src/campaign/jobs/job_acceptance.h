#pragma once
// Accepting jobs: each accepted job becomes a mission "Mission " + M, a group of events (one or
// more per requirement, a deadline and a clean-up), queued enemy appearances and job map objects,
// all belonging to the campaign, and moves to the jobs in progress. From then on the event engine
// pays or charges the player and removes the job.
//
// Event parameters are plain decimal texts; J is the job number, E the escort's own number.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"

class TCampaign;
class TSpecific_Job;

// The message of a job refused because three are in progress (the trailing blank belongs to it).
inline constexpr const char* Too_Many_Jobs_Message = "You cannot have more than 3 jobs in progress at once. ";

// Accepts the available jobs at the 1-based Indices, in order, while fewer than three are in
// progress; the others stay on the board and add Too_Many_Jobs_Message once to Messages. An index
// naming no available job (or one already taken) is skipped. True when a job was accepted.
bool JobCreation_Accept_Jobs(TCampaign& campaign, const TWordList& indices, std::vector<std::string>& messages);

// The job's mission, visible, at description step 1, one step per requirement; Mission_Number
// receives M.
void Job_Accept_Mission(TCampaign& campaign, const TSpecific_Job& job, int32_t& mission_number, int32_t job_number);
// The objectives of every requirement, the deadline and the clean-up event, in one new group.
void Job_Accept_Events(TCampaign& campaign, const TSpecific_Job& job, int32_t mission_number, int32_t job_number);
// The appearances and events of requirement R (1-based) by its kind; other kinds build nothing.
void Job_Accept_Objective(TCampaign& campaign, int32_t requirement, const TSpecific_Job& job, int32_t mission_number,
                          int32_t job_number, uint16_t group, bool last);
// The job map objects of the job's appearance locations, placed along its route.
void Job_Accept_Map_Objects(TCampaign& campaign, const TSpecific_Job& job);
