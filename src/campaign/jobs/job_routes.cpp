/*
 * Finds paths with the fewest jumps using a map search from the start. It then walks back from the
 * destination with Step_Back, marking each map on the path so no step returns to one, and reverses
 * the list. Build_Job_Route chains these paths leg after leg and drops repeated names.
 */
#include "campaign/jobs/job_routes.h"

#include <algorithm>
#include <unordered_set>

#include "campaign/campaign.h"
#include "campaign/jobs/specific_job.h"
#include "campaign/map_search.h"

namespace {

// The step back from M toward the start; M is done and is not the start.
uint16_t Step_Back(const TCampaign& campaign, const TMap_Search& search, const std::vector<bool>& on_path, uint16_t m) {
    uint16_t best = 0;
    for (const TCampaign_Map_Connection& c : campaign.Maps[m - 1u].Connections) {
        const uint16_t d = c.Destination_Map;
        // Only searched maps not yet on the path qualify, and among those with the fewest jumps
        // the first connection wins.
        if (!search.Done(d) || on_path[d]) continue;
        if (best == 0 || search.Distance(d) < search.Distance(best)) best = d;
    }
    // A neighbour is used only when it is strictly nearer the start; otherwise the search's parent
    // is taken.
    if (best != 0 && search.Distance(best) < search.Distance(m)) return best;
    return search.Parent(m);
}

}  // namespace

void Find_Jump_Path(const TCampaign& campaign, const std::string& from, const std::string& to,
                    std::vector<std::string>& route) {
    const uint16_t s = campaign.Find_Map_By_Name(from);
    const uint16_t d = campaign.Find_Map_By_Name(to);
    if (s == 0 || d == 0) return;
    TMap_Search search(campaign.Maps);
    search.Run(s, campaign.Map_Count(), d);
    if (!search.Done(d)) return;

    std::vector<bool> on_path(static_cast<size_t>(campaign.Map_Count()) + 1, false);
    std::vector<uint16_t> path;  // from the destination back
    for (uint16_t m = d;;) {
        on_path[m] = true;
        path.push_back(m);
        if (m == s) break;
        m = Step_Back(campaign, search, on_path, m);
        if (m == 0) return;  // cannot happen: every map reached has one nearer
    }
    for (auto m = path.rbegin(); m != path.rend(); ++m) route.push_back(campaign.Maps[*m - 1u].Map_Name);
}

void Build_Job_Route(const TCampaign& campaign, const TSpecific_Job& job, std::vector<std::string>& route) {
    std::string start = campaign.Current_Map_Name;
    for (const TJob_Parameter& p : job.Parameters) {
        if (p.Kind != Job_Param_Kind::System) continue;
        Find_Jump_Path(campaign, start, p.Value, route);
        start = p.Value;
    }
    // Each leg repeats the previous leg's end, and legs may revisit systems. For example, A,B,C
    // followed by C,D gives A,B,C,C,D, which is kept as A,B,C,D.
    std::unordered_set<std::string> seen;
    route.erase(
        std::remove_if(route.begin(), route.end(), [&](const std::string& name) { return !seen.insert(name).second; }),
        route.end());
}
