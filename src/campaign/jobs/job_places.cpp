/*
 * Picks targets for job parameters. Each search builds a list of candidate pointers in map or
 * place order, filtered by Job_Type_Allowed and, for places, by the exclusion and the used names;
 * Draw_Job_Candidate then draws one uniformly. Find_Job_System runs a map search from the start
 * map bounded by the maximum jumps, and Find_Job_Place writes the drawn displayed name into
 * Used_Places, the list shared across one job's parameters.
 */
#include "campaign/jobs/job_places.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/map_search.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"

namespace {

// Type occurs in Allowed (any case), or Allowed is "any"; an empty type occurs nowhere.
bool Job_Type_Allowed(std::string_view type, std::string_view allowed) {
    // "any" is checked first, so it admits even an empty type.
    if (platform::Same_Text(allowed, "any")) return true;
    return !type.empty() && platform::Contains_Text(allowed, type);
}

template <typename T>
const T& Draw_Job_Candidate(const std::vector<const T*>& candidates) {
    // The list must not be empty; the 1-based draw is shifted to an index from 0 to size - 1.
    return *candidates[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(candidates.size())) - 1)];
}

}  // namespace

bool Find_Job_System(const TCampaign& campaign, int32_t min_jumps, int32_t max_jumps, const std::string& allowed_types,
                     int32_t start_map, std::string& system_name) {
    if (start_map < 1 || start_map > campaign.Map_Count()) return false;
    TMap_Search search(campaign.Maps);
    // The search is bounded by Max_Jumps, the upper end of the range kept below.
    search.Run(static_cast<uint16_t>(start_map), max_jumps);
    std::vector<const TCampaign_Map*> candidates;
    for (int32_t m = 1; m <= campaign.Map_Count(); ++m) {
        const TCampaign_Map& map = campaign.Maps[static_cast<size_t>(m - 1)];
        const int32_t distance = search.Distance(m);
        if (distance >= min_jumps && distance <= max_jumps && Job_Type_Allowed(map.System_Type, allowed_types))
            candidates.push_back(&map);
    }
    if (candidates.empty()) return false;
    system_name = Draw_Job_Candidate(candidates).Map_Name;
    return true;
}

bool Find_Job_Place(const TCampaign& campaign, const std::string& system_name, const std::string& allowed_site_types,
                    bool must_have_site, const std::string& excluded_object, std::string& object_name,
                    std::string& displayed_name, std::vector<std::string>& used_places) {
    const uint16_t m = campaign.Find_Map_By_Name(system_name);
    if (m == 0) return false;
    const TCampaign_Map& map = campaign.Maps[m - 1u];
    // The excluded object is matched by its internal name, but used places are matched by
    // displayed name.
    const auto free = [&](const TCampaign_Map_Planet& place) {
        if (platform::Same_Text(place.Name, excluded_object)) return false;
        return std::none_of(used_places.begin(), used_places.end(),
                            [&](const std::string& used) { return platform::Same_Text(used, place.Displayed_Name); });
    };
    std::vector<const TCampaign_Map_Planet*> candidates;
    if (must_have_site) {
        // Sites are kept as planet pointers, so both branches share one list and one draw.
        for (const TCampaign_Map_Site& site : map.Sites)
            if (Job_Type_Allowed(site.Landing_Site_Name, allowed_site_types) && free(site)) candidates.push_back(&site);
    } else {
        for (const TCampaign_Map_Planet& planet : map.Planets)
            if (free(planet)) candidates.push_back(&planet);
    }
    if (candidates.empty()) return false;
    const TCampaign_Map_Planet& place = Draw_Job_Candidate(candidates);
    object_name = place.Name;
    displayed_name = place.Displayed_Name;
    used_places.push_back(displayed_name);
    return true;
}
