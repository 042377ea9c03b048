#pragma once
// Small jobs built by hand, one per objective kind, over three systems in a row: Tarn (current),
// Vega and Rim, joined both ways. And a listing of what acceptance made of them.

#include <string>
#include <utility>
#include <vector>

#include "campaign/jobs/specific_job.h"
#include "jobs_world.h"

namespace jobs_test {

// A world with Tarn - Vega - Rim, the player in Tarn.
struct Accept_World : Jobs_World {
    Accept_World() {
        System("Tarn");
        System("Vega");
        System("Rim");
        Link_Both("Tarn", "Vega");
        Link_Both("Vega", "Rim");
        Enter("Tarn");
        game_options.Game_Time = 250000;
    }
    // Puts the job on the board; its 1-based index there.
    uint16_t Offer(TSpecific_Job job) {
        live.Available_Jobs.push_back(std::make_unique<TSpecific_Job>(std::move(job)));
        return static_cast<uint16_t>(live.Available_Jobs.size());
    }
    // Accepts the jobs at those board indices.
    bool Accept(std::vector<uint16_t> indices, std::vector<std::string>* messages = nullptr);
};

// A job with the texts and money every job has; requirements and parameters are added to it.
class Job_Builder {
public:
    explicit Job_Builder(const std::string& name, int32_t id);
    Job_Builder& Requirement(const std::string& kind, const std::string& p1, const std::string& p2 = "",
                             const std::string& failed = "");
    Job_Builder& System(const std::string& name, const std::string& system);
    Job_Builder& Planet(const std::string& name, const std::string& system, const std::string& object);
    Job_Builder& Component(const std::string& name, const std::string& class_name, int32_t count);
    Job_Builder& Distance(const std::string& name, int32_t amount);
    // A ship of an enemy class, or (Map_Object not empty) an existing map object.
    Job_Builder& Ship(const std::string& name, const std::string& system, const std::string& enemy_class,
                      const std::string& map_object = "", const std::string& captain = "");
    // Ship groups: the chosen set's name and its groups' names.
    Job_Builder& Groups(const std::string& name, const std::string& set_name, const std::string& system,
                        const std::vector<std::string>& groups);
    Job_Builder& Location(const std::string& kind, const std::string& var, uint16_t chance = 100, uint16_t repeats = 1,
                          const std::string& specific_system = "", uint16_t increase = 0);
    Job_Builder& Max_Groups(uint16_t max, uint16_t increase = 0);
    TSpecific_Job Job() const { return job_; }

private:
    TJob_Parameter& Add(uint8_t kind, const std::string& name);
    TSpecific_Job job_;
};

// One job per objective kind, and one requirement of no known kind.
std::vector<TSpecific_Job> Objective_Jobs();

// The campaign's missions, events, appearances and job map objects, one per line.
std::string Acceptance_Listing(TCampaign& campaign);

}  // namespace jobs_test
