#pragma once
// Job routes: the systems the player passes through flying from the current system to each of a
// job's system parameters in turn, by the fewest warp jumps. Job acceptance places enemy
// appearances along them.

#include <string>
#include <vector>

class TCampaign;
class TSpecific_Job;

// Appends, for each system parameter in order, one shortest path from where the last leg ended
// (first the current system), then keeps only the first of equal names (exact case).
void Build_Job_Route(const TCampaign& campaign, const TSpecific_Job& job, std::vector<std::string>& route);

// Appends the systems of one shortest path from From to To, both included; nothing when either
// names no system or To cannot be reached. From the destination back, each step takes the first
// connection of the system that leads to a searched system with the fewest jumps, when that is
// nearer the start; otherwise the lowest-numbered system one jump nearer with a connection to it
// (a warp link recorded only at its source).
void Find_Jump_Path(const TCampaign& campaign, const std::string& from, const std::string& to,
                    std::vector<std::string>& route);
