// Job routes over small maps written as text: "A:B,C" gives map A, in order, connections to B and
// C; a number is a map number as it stands (also one that is no map).

#include <gtest/gtest.h>

#include <sstream>

#include "campaign/jobs/job_routes.h"
#include "jobs_world.h"
#include "platform/sys/text.h"

using namespace jobs_test;

namespace {

// Builds the map in two passes. The first pass creates every named system in the order the text
// gives them. The second pass adds the links. The split is needed because "A:B B:A" links A to B
// before B's own entry is read, so B must already exist.
void Build_Maps(Jobs_World& w, const std::string& maps) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::istringstream in(maps);
    // Entries are split on whitespace, so a map name can hold no space.
    for (std::string entry; in >> entry;) {
        const size_t colon = entry.find(':');
        // With no colon, the whole entry is the name and it has no links. So "C" and "C:" both
        // give a map with no connections.
        entries.emplace_back(entry.substr(0, colon), colon == std::string::npos ? "" : entry.substr(colon + 1));
        w.System(entries.back().first);
    }
    for (const auto& [name, links] : entries) {
        std::istringstream list(links);
        // Each comma-separated target is read in order. That order is the connection order the
        // route cases depend on. An empty link list gives no iterations.
        for (std::string to; std::getline(list, to, ',');) {
            // Any target that parses as a number is taken as a map number, whether or not such a
            // map exists. "0" and "99" in the cases are meant to lead nowhere.
            if (const auto number = platform::Parse_Int32(to))
                w.Link_To(name, static_cast<uint16_t>(*number));
            else
                w.Link(name, to);
        }
    }
}

// N maps M1..MN in a row, each linked to the next, and back as well when Both_Ways.
std::string Route_Chain(int n, bool both_ways) {
    // For n = 3 both ways this gives "M1:M2 M2:M3,M1 M3:M2 ". The comma is written only when a
    // forward link came first. One way it gives "M1:M2 M2:M3 M3: ".
    std::string maps;
    for (int m = 1; m <= n; ++m) {
        maps += "M" + std::to_string(m) + ":";
        if (m < n) maps += "M" + std::to_string(m + 1);
        if (both_ways && m > 1) maps += std::string(m < n ? "," : "") + "M" + std::to_string(m - 1);
        maps += " ";
    }
    return maps;
}

// The expected route for a chain: every map from M1 to Mn in order.
std::vector<std::string> Route_Chain_Names(int n) {
    std::vector<std::string> names;
    for (int m = 1; m <= n; ++m) names.push_back("M" + std::to_string(m));
    return names;
}

// A job with a system parameter per name (and a planet parameter, which routes ignore).
TSpecific_Job Job_To(const std::vector<std::string>& systems) {
    // The planet parameter comes first and has no name. A route that still matches the expected
    // one shows that parameters other than systems are skipped.
    TSpecific_Job job;
    TJob_Parameter planet;
    planet.Kind = Job_Param_Kind::Planet;
    planet.Value = "Somewhere";
    planet.Second_Value = "Elsewhere";
    job.Parameters.push_back(planet);
    for (const std::string& s : systems) {
        TJob_Parameter p;
        p.Kind = Job_Param_Kind::System;
        p.Name = "System";
        p.Value = p.Second_Value = s;
        job.Parameters.push_back(p);
    }
    return job;
}

// One route scenario: a label for failure output, the map text, the current system's name, the
// system parameters in order, and the route expected from them.
struct Route_Case {
    const char* what;
    std::string maps;
    std::string current;
    std::vector<std::string> systems;
    std::vector<std::string> route;
};

}  // namespace

TEST(Job_Routes, Routes_Over_Map_Fixtures) {
    const Route_Case cases[] = {
        {"several shortest paths: the destination's first connection",
         "A:B,C B:A,D C:A,D D:C,B",
         "A",
         {"D"},
         {"A", "C", "D"}},
        {"the same maps, the other connection first", "A:B,C B:A,D C:A,D D:B,C", "A", {"D"}, {"A", "B", "D"}},
        {"links recorded once, A to B and B to C", "A:B B:C C:", "A", {"C"}, {"A", "B", "C"}},
        {"no link back: the lowest-numbered system one jump nearer", "A:B,C C:D B:D D:", "A", {"D"}, {"A", "C", "D"}},
        {"a link of the destination nearer the start is taken", "A:B B:C C:A", "A", {"C"}, {"A", "C"}},
        {"A to B and back to A", "A:B B:A", "A", {"B", "A"}, {"A", "B"}},
        {"a parameter naming the current system", "A:B B:A", "A", {"A"}, {"A"}},
        {"an unreachable parameter, and the leg after it from there",
         "A:B B:A X:Y Y:X",
         "A",
         {"X", "Y", "B"},
         {"X", "Y"}},
        {"a parameter naming no system, and the leg after it", "A:B B:A", "A", {"Nowhere", "B"}, {}},
        {"no system parameter", "A:B B:A", "A", {}, {}},
        {"a current system that is no map", "A:B B:A", "Lost", {"B"}, {}},
        {"connections to map 0 and 99 lead nowhere", "A:0,99,B B:", "A", {"B"}, {"A", "B"}},
        {"legs through systems already on the route", "A:B B:A,C C:B", "A", {"C", "A", "B"}, {"A", "B", "C"}},
        {"a 400-map chain both ways", Route_Chain(400, true), "M1", {"M400"}, Route_Chain_Names(400)},
        {"a 400-map chain recorded once", Route_Chain(400, false), "M1", {"M400"}, Route_Chain_Names(400)},
    };
    for (const Route_Case& k : cases) {
        Jobs_World w;
        Build_Maps(w, k.maps);
        // The player is placed by both number and name of the current map. For "Lost", which names
        // no map, the expected route is empty.
        w.live.Set_Current_Location(w.Number(k.current), k.current, k.current, 0, 0, 0);
        std::vector<std::string> route;
        Build_Job_Route(w.live, Job_To(k.systems), route);
        EXPECT_EQ(route, k.route) << k.what;
    }
}

// Find_Jump_Path appends to the route it is given. The leading "Start" is kept, and "a" finds A
// because names are matched without regard to case. Either end naming no system leaves the route
// as it was, at four entries.
TEST(Job_Routes, One_Path_Appends_To_What_Is_There) {
    Jobs_World w;
    Build_Maps(w, "A:B B:A,C C:B");
    std::vector<std::string> route{"Start"};
    Find_Jump_Path(w.live, "a", "C", route);  // names in any case
    EXPECT_EQ(route, (std::vector<std::string>{"Start", "A", "B", "C"}));
    Find_Jump_Path(w.live, "A", "Nowhere", route);
    Find_Jump_Path(w.live, "Nowhere", "A", route);
    EXPECT_EQ(route.size(), 4u);
}
