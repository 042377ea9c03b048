#pragma once
// Breadth-first search over the campaign's maps along their warp connections, one jump level at a
// time, each level in map-number order. A connection leading outside 1..map count leads nowhere.
// Maps are 1-based; the cost is linear in the maps and connections reached.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/services/campaign_services.h"

class TMap_Search {
public:
    explicit TMap_Search(const std::vector<TCampaign_Map>& maps)
        : maps_(maps), distance_(maps.size() + 1, -1), parent_(maps.size() + 1, 0) {}

    // Searches from Start through at most Max_Level jumps. Every map of a level is done with that
    // distance; once Goal is done, the maps of its level are done too but lead nowhere further.
    // Passable(map number) says whether a destination may be entered. A start outside 1..count
    // finds nothing.
    template <typename Passable>
    void Run(uint16_t start, int32_t max_level, uint16_t goal, Passable passable) {
        if (start < 1 || start > Map_Count()) return;
        std::vector<bool> seen(distance_.size(), false);
        std::vector<uint16_t> level{start}, next;
        seen[start] = true;
        bool found = false;
        for (int32_t r = 0; r <= max_level && !level.empty() && !found; ++r) {
            std::sort(level.begin(), level.end());
            next.clear();
            for (uint16_t m : level) {
                distance_[m] = r;
                order_.push_back(m);
                if (m == goal) found = true;
                if (found) continue;
                for (const TCampaign_Map_Connection& c : maps_[m - 1].Connections) {
                    const uint16_t d = c.Destination_Map;
                    if (d < 1 || d > Map_Count() || seen[d] || !passable(d)) continue;
                    seen[d] = true;
                    parent_[d] = m;
                    next.push_back(d);
                }
            }
            level.swap(next);
        }
    }
    void Run(uint16_t start, int32_t max_level, uint16_t goal = 0) {
        Run(start, max_level, goal, [](uint16_t) { return true; });
    }

    int32_t Map_Count() const { return static_cast<int32_t>(maps_.size()); }
    bool Done(int32_t m) const { return m >= 1 && m <= Map_Count() && distance_[static_cast<size_t>(m)] >= 0; }
    // The maps done, in the order they were done (by level, then map number).
    const std::vector<uint16_t>& Done_Order() const { return order_; }
    // Jumps from the start; -1 for a map not done.
    int32_t Distance(int32_t m) const { return Done(m) ? distance_[static_cast<size_t>(m)] : -1; }
    // The lowest-numbered map one jump nearer the start with a connection to M; 0 for the start
    // and for maps not reached.
    uint16_t Parent(int32_t m) const { return Done(m) ? parent_[static_cast<size_t>(m)] : 0; }

private:
    const std::vector<TCampaign_Map>& maps_;
    std::vector<int32_t> distance_;  // by map number; [0] unused
    std::vector<uint16_t> parent_;
    std::vector<uint16_t> order_;
};
