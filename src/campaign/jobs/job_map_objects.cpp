// The job map objects of an accepted job: each appearance location, in order, queues up to its
// repeats of objects while the job's maximum is not reached, each with its chance, in a system
// worked out from its kind (a parameter, a place along the job's route, a specific system).

#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/jobs/job_acceptance.h"
#include "campaign/jobs/job_routes.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"

namespace {

// Job map object kinds.
constexpr uint8_t Object_At_System = 1;
constexpr uint8_t Object_At_Planet = 2;
constexpr uint8_t Object_At_Warp_Point = 3;
constexpr uint8_t Object_At_Map_Object = 4;

// A default place has an empty system and kind 0, which the caller treats as nothing to place.
struct TMap_Object_Place {
    std::string System;
    uint8_t Kind = 0;
    std::string Location;
    std::string Protected_Object;
};

const std::string& Route_System(const std::vector<std::string>& route, int32_t k) {
    // k is 1-based and must lie between 1 and route.size().
    return route[static_cast<size_t>(k - 1)];
}

// Where location I (1-based) of the job puts its object; an empty system places nothing.
TMap_Object_Place Place_Of(const TCampaign& campaign, const TSpecific_Job& job, const std::vector<std::string>& route,
                           int32_t i) {
    // Location i is 1-based here, so the location lists are read at i - 1.
    const auto n = static_cast<size_t>(i - 1);
    const std::string& kind = job.Location_Kinds[n];
    const std::string& param = job.Location_Params[n];
    const std::string& specific_system = job.Location_Specific_Systems[n];
    const auto count = static_cast<int32_t>(route.size());
    TMap_Object_Place place;
    // Kinds are compared exactly, case included; an unknown kind returns the empty place.
    if (kind == "Param Planet") {
        place = {job.Get_Planet_System(param), Object_At_Planet, job.Get_Planet_Name(param), ""};
    } else if (kind == "Param System") {
        const std::string system = job.Get_System_Name(param);
        place = {system, Object_At_System, system, ""};
    } else if (kind == "Job Path - Warp Point") {
        // A warp point needs a hop between two route systems. With 4 systems, k is drawn from 1 to
        // 3 and the warp point leads from system k to system k + 1.
        if (count < 2) return place;
        const int32_t k = Random_Range(1, count - 1);
        const std::string& from = Route_System(route, k);
        const uint16_t m = campaign.Find_Map_By_Name(from);
        const int32_t w =
            m == 0 ? 0 : campaign.Maps[m - 1u].Find_Connection_To_Map(Route_System(route, k + 1), campaign.Maps);
        // A non-positive connection number leaves the system empty, but a specific system set
        // below still fills it in.
        if (w > 0) place = {from, Object_At_Warp_Point, platform::Int_To_Str(w), ""};
        if (!specific_system.empty()) place.System = specific_system;
    } else if (kind == "Job Path - System") {
        if (count < 1) return place;
        // Any system of the route can be drawn, including both ends.
        const std::string& system = Route_System(route, Random_Range(1, count));
        place = {system, Object_At_System, system, ""};
        if (!specific_system.empty()) place.System = specific_system;
    } else if (kind == "Specific Map Object" || kind == "Protect Map Object") {
        // The object goes into the route's last system. For "Protect Map Object" the same
        // parameter is also recorded as the object to protect.
        place = {count > 0 ? route.back() : std::string(), Object_At_Map_Object, param,
                 kind == "Protect Map Object" ? param : std::string()};
        if (!specific_system.empty()) place.System = specific_system;
    }
    return place;
}

}  // namespace

void Job_Accept_Map_Objects(TCampaign& campaign, const TSpecific_Job& job) {
    // Without game options the difficulty is 2, which adds nothing to the maximum or to the
    // chances.
    const int32_t difficulty = Game_Options ? Game_Options->Difficulty : 2;
    int32_t max = job.Max_Appearance_Groups;
    // Only difficulty 3 and above raises the cap. For example, a maximum of 2 with an increase of
    // 1 at difficulty 4 gives 2 + 1 x 2 = 4.
    if (difficulty >= 3) max += job.Max_Groups_Inc_Per_Difficulty * (difficulty - 2);
    std::vector<std::string> route;
    // The route is built once, so every location of this job draws from the same route.
    Build_Job_Route(campaign, job, route);
    int32_t placed = 0;
    // The cap counts objects across all locations, so later locations may get none.
    for (int32_t i = 1; i <= job.Location_Count() && placed < max; ++i) {
        int32_t chance = job.Location_Chances[i];
        if (difficulty >= 3) chance += job.Location_Chance_Increases[i] * (difficulty - 2);
        for (int32_t repeat = job.Location_Repeats[i]; repeat > 0; --repeat) {
            // Each repeat is its own roll. Once the cap is reached the remaining repeats are
            // skipped without rolling.
            if (placed >= max || Random_Range(1, 100) > chance) continue;
            const TMap_Object_Place place = Place_Of(campaign, job, route, i);
            // An empty system, such as from a route that is too short, places nothing and does not
            // count toward the cap.
            if (place.System.empty()) continue;
            campaign.Add_Job_Map_Object(
                place.System, place.Kind, place.Location, job.Location_Group_Names[static_cast<size_t>(i - 1)],
                job.Location_Specific_Names[static_cast<size_t>(i - 1)], place.Protected_Object);
            ++placed;
        }
    }
}
