// The two queues that feed the dynamic object generation: enemy specific appearances, counted down
// in game time while the player is in their system, and job map objects.

#include <algorithm>
#include <cstdint>

#include "campaign/campaign.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Remove_Job_Appearances deletes at most 2000 entries per call; a job with more queued appearances
// keeps the rest.
constexpr int32_t Max_Job_Appearance_Removals = 2000;

}  // namespace

void TCampaign::Add_Enemy_Specific_Appearance(const TEnemy_Specific_Appearance& appearance) {
    TEnemy_Specific_Appearance& added = Specific_Appearances.emplace_back(appearance);
    // Elapsed restarts at 0 whatever the copy carried, so the wait counts from the moment it is
    // queued.
    added.Elapsed = 0;
}

bool TCampaign::Get_Enemy_Specific_Appearance(int32_t index, TEnemy_Specific_Appearance& out) const {
    // Index 1 is the front of the queue; out of range leaves Out untouched and answers false.
    if (index < 1 || index > Specific_Appearance_Count()) return false;
    out = Specific_Appearances[static_cast<size_t>(index - 1)];
    return true;
}

void TCampaign::Delete_Enemy_Specific_Appearance(int32_t index) {
    if (index < 1 || index > Specific_Appearance_Count()) return;
    // Later appearances shift down one, so an index obtained before a delete may then name a
    // different entry.
    Specific_Appearances.erase(Specific_Appearances.begin() + (index - 1));
}

void TCampaign::Remove_Job_Appearances(int32_t job_number) {
    for (int32_t n = 0; n < Max_Job_Appearance_Removals; ++n) {
        int32_t found = 0;
        // Each round restarts from the front and takes the first match, because the delete shifts
        // the entries behind it; the loop ends when a full scan finds none.
        for (int32_t i = 1; i <= Specific_Appearance_Count() && found == 0; ++i)
            if (Specific_Appearances[static_cast<size_t>(i - 1)].Job_Number == job_number) found = i;
        if (found == 0) return;
        Delete_Enemy_Specific_Appearance(found);
    }
}

int32_t TCampaign::Find_Immediate_Appearance(std::string_view system_name) const {
    for (size_t i = 0; i < Specific_Appearances.size(); ++i) {
        const TEnemy_Specific_Appearance& a = Specific_Appearances[i];
        // Delay 0 marks an appearance due on arrival; the earliest in queue order wins.
        if (a.Delay == 0 && platform::Same_Text(a.System_Name, system_name)) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

int32_t TCampaign::Find_Due_Appearance(std::string_view system_name) const {
    for (size_t i = 0; i < Specific_Appearances.size(); ++i) {
        const TEnemy_Specific_Appearance& a = Specific_Appearances[i];
        // Appearances with Delay 0 match here too, since Elapsed starts at 0.
        if (a.Elapsed >= a.Delay && platform::Same_Text(a.System_Name, system_name))
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

void TCampaign::Advance_Appearance_Timers(int32_t amount) {
    // With no current map set, no timer moves.
    if (Current_Map_Name.empty()) return;
    for (TEnemy_Specific_Appearance& a : Specific_Appearances)
        if (a.Delay > 0 && platform::Same_Text(a.System_Name, Current_Map_Name))
            a.Elapsed = static_cast<int32_t>(std::clamp<int64_t>(int64_t{a.Elapsed} + amount, INT32_MIN, INT32_MAX));
}

bool TCampaign::Job_Appearance_Pending(std::string_view job_number) const {
    if (Current_Map_Name.empty() || Specific_Appearances.empty()) return false;
    // Surrounding spaces are trimmed and unparsable text becomes 0, so " 7 " checks job 7 while
    // "abc" finds nothing.
    const int32_t job = platform::Parse_Int32(platform::Trim(job_number)).value_or(0);
    if (job < 1) return false;
    for (const TEnemy_Specific_Appearance& a : Specific_Appearances)
        if (a.Delay > 0 && a.Job_Number == job && platform::Same_Text(a.System_Name, Current_Map_Name)) return true;
    return false;
}

void TCampaign::Add_Job_Map_Object(const std::string& system_name, uint8_t location_kind, const std::string& text_1,
                                   const std::string& text_2, const std::string& text_3, const std::string& text_4) {
    Job_Map_Objects.push_back({system_name, location_kind, text_1, text_2, text_3, text_4});
}

const TJob_Map_Object& TCampaign::Get_Job_Map_Object(int32_t index) const {
    // Unlike the deleter, a bad index raises, because a reference must be returned.
    platform::Check_Index_1(index, Job_Map_Objects.size());
    return Job_Map_Objects[static_cast<size_t>(index - 1)];
}

void TCampaign::Delete_Job_Map_Object(int32_t index) {
    if (index < 1 || index > Job_Map_Object_Count()) return;
    Job_Map_Objects.erase(Job_Map_Objects.begin() + (index - 1));
}
