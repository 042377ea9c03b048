#pragma once
// Where a job's system and planet parameters are drawn from: a system within a range of warp
// jumps, and a planet or site of a system that no other parameter of the job has taken.

#include <cstdint>
#include <string>
#include <vector>

class TCampaign;

// One system drawn uniformly among those Min..Max jumps from map Start (both inclusive), in
// map-number order, whose system type occurs in Allowed_Types (any case; an empty type matches
// only "any"), or any of them when Allowed_Types is "any". False when there is none or Start is
// outside the maps.
bool Find_Job_System(const TCampaign& campaign, int32_t min_jumps, int32_t max_jumps, const std::string& allowed_types,
                     int32_t start_map, std::string& system_name);

// One place of the system drawn uniformly: with Must_Have_Site a site whose landing site name
// occurs in Allowed_Site_Types (or any site for "any"), else a planet; never the object named
// Excluded_Object (any case) nor a displayed name already in Used_Places (any case). The place's
// displayed name is added to Used_Places. False when the system or a free place is missing.
bool Find_Job_Place(const TCampaign& campaign, const std::string& system_name, const std::string& allowed_site_types,
                    bool must_have_site, const std::string& excluded_object, std::string& object_name,
                    std::string& displayed_name, std::vector<std::string>& used_places);
