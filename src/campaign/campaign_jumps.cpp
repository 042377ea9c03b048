// Which systems lie within a number of warp jumps: a breadth-first search over the campaign's maps
// that passes only through systems visible on the galaxy map.

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/map_search.h"
#include "platform/sys/text.h"

namespace {

// Inserts Name into the sorted List unless an entry equal without regard to case is there.
void Add_Sorted_Unique(std::vector<std::string>& list, const std::string& name) {
    const auto place = std::lower_bound(list.begin(), list.end(), name, [](const std::string& a, const std::string& b) {
        return platform::Compare_Text(a, b) < 0;
    });
    if (place != list.end() && platform::Compare_Text(*place, name) == 0) return;
    list.insert(place, name);
}

}  // namespace

void TCampaign::Systems_Within_Jumps(std::string_view system_name, int32_t jumps,
                                     std::vector<std::string>& list) const {
    list.clear();
    list.emplace_back(system_name);
    const uint16_t start = Find_Map_By_Name(system_name);
    if (start == 0) return;

    TMap_Search search(Maps);
    search.Run(start, std::max(jumps, 0), 0, [&](uint16_t m) {
        const TQuadrant_Map_System* s = Galaxy_Map.Find_System(Maps[m - 1].Map_Name);
        return s != nullptr && s->Visible;
    });
    for (uint16_t m : search.Done_Order()) Add_Sorted_Unique(list, Maps[m - 1u].Map_Name);
}
