// Which systems lie within a number of warp jumps: a breadth-first search over the campaign's maps
// that passes only through systems visible on the galaxy map.

#include <algorithm>

#include "campaign/campaign.h"
#include "platform/sys/text.h"

namespace {

enum class Jump_Mark : uint8_t { Unseen, Next, Current, Done };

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

    std::vector<Jump_Mark> marks(Maps.size() + 1, Jump_Mark::Unseen);  // by map number; [0] unused
    marks[start] = Jump_Mark::Next;
    for (int32_t pass = 0;; ++pass) {
        bool any = false;
        for (Jump_Mark& mark : marks)
            if (mark == Jump_Mark::Next) {
                mark = Jump_Mark::Current;
                any = true;
            }
        if (!any) break;
        for (size_t m = 1; m < marks.size(); ++m) {
            if (marks[m] != Jump_Mark::Current) continue;
            marks[m] = Jump_Mark::Done;
            const TCampaign_Map& map = Maps[m - 1];
            Add_Sorted_Unique(list, map.Map_Name);
            for (const TCampaign_Map_Connection& c : map.Connections) {
                if (c.Destination_Map < 1 || c.Destination_Map >= marks.size()) continue;
                if (marks[c.Destination_Map] != Jump_Mark::Unseen) continue;
                const TQuadrant_Map_System* s = Galaxy_Map.Find_System(Maps[c.Destination_Map - 1].Map_Name);
                if (s != nullptr && s->Visible) marks[c.Destination_Map] = Jump_Mark::Next;
            }
        }
        if (pass >= jumps) break;
    }
}
