#pragma once
// Making a job from a template (Job_Classes): its money, experience and time limit drawn, every
// parameter resolved into something of the campaign (a component and a count, a system a few
// jumps away, a planet or site, an enemy ship with its captain, groups of raiders, a distance),
// its portrait chosen and its texts written with their tokens replaced.
//
// Job tokens ("[%JobValue%]" ...) come first in the token table, then each parameter's own, in
// parameter order. "[%EmployerName%]" is empty in the title, body and employer, and the employer
// text in every later text.

#include <cstdint>
#include <string>
#include <vector>

class TCampaign;
class TJob_Class;
class TSpecific_Job;
class TSpace_Object;

// Appends the job made from template Template_Index to the campaign's available jobs. False, and
// nothing appended, when the template is missing or a parameter cannot be resolved (logged).
// Offering: the planet or base offering the job, or nullptr.
bool Create_Job_From_Class(TCampaign& campaign, int32_t template_index, const std::string& site_name,
                           uint8_t section_number, const std::string& section_name, const TSpace_Object* offering,
                           const std::string& centre_id);

// Resolves parameter Index (1-based) of the template into the job's parameter Index, which must
// exist. Kinds 0 and above 7 resolve to nothing. False, with a log line, when a look-up finds
// nothing or the template's variation lists do not hold the variation drawn. Used_Places keeps two
// planet parameters of one job apart.
bool Resolve_Job_Parameter(const TCampaign& campaign, TSpecific_Job& job, const TJob_Class& job_class,
                           const TSpace_Object* offering, int32_t index, std::vector<std::string>& used_places);

// The list row height and, for the portrait type "parameter", the picture of the named parameter:
// a component's picture number, a system's job portrait, or a ship class's side view with the
// ship's name as the caption.
void Set_Job_Portrait(const TCampaign& campaign, TSpecific_Job& job, const TJob_Class& job_class);

// The campaign's job lines in the game log.
void Write_Job_Log(const std::string& text);
