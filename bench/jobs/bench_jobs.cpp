// The job board and job routes.
//
// Board: generating the board of the busiest system of the demo campaign "HalvardReach" (the one
// with the most sites and planets) at a job centre offered 50 templates (the demo's own, each
// named anew and offered at that centre), beside the same board with no template at the centre:
// the definitions the templates refer to are read at every generation, and that is the baseline.
// One board should cost well under a 20 ms frame.
//
// Routes: Find_Jump_Path from the first to the last map of chains of 100, 400 and 1,600 maps, with
// links both ways and with links recorded once (each step back then takes the nearer system that
// links to it). The cost should grow linearly with the maps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_main.h"
#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/jobs/job_board.h"
#include "campaign/jobs/job_routes.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "gamedata/campaign_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/site_class.h"
#include "gamedata/system_map_class.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/planet.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Demo = "HalvardReach";

std::string Read_Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The records of a data file, each as its lines.
std::vector<std::vector<std::string>> Records_Of(const std::string& text) {
    std::vector<std::vector<std::string>> records(1);
    std::istringstream in(text);
    bool begun = false;
    int skip = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!begun) {
            begun = line.find("*BEGIN*") != std::string::npos;
            skip = 2;
            continue;
        }
        if (skip > 0) {
            --skip;
            continue;
        }
        if (line.find("*END*") != std::string::npos) break;
        if (platform::Trim(line).empty()) {
            if (!records.back().empty()) records.emplace_back();
            continue;
        }
        if (line.rfind("//", 0) != 0) records.back().push_back(line);
    }
    if (records.back().empty()) records.pop_back();
    return records;
}

// Count templates cycled from the demo's, each named anew and offered at Centre only.
std::string Jobs_File(const std::string& demo_jobs, const std::string& centre, int count) {
    const auto templates = Records_Of(demo_jobs);
    std::string out = "Jobs\n*BEGIN*\n--\n--\n";
    for (int n = 0; n < count; ++n) {
        for (const std::string& line : templates[static_cast<size_t>(n) % templates.size()]) {
            if (line.rfind("Job Present At Site Center IDs", 0) == 0)
                out += "Job Present At Site Center IDs := " + centre + "\n";
            else if (line.rfind("Job Name :=", 0) == 0)
                out += line + " " + std::to_string(n + 1) + "\n";
            else
                out += line + "\n";
        }
        out += "\n";
    }
    return out + "*END*\n";
}

class Options : public TGame_Options {};

// The demo campaign copied into a temporary program folder, its maps recorded with their sites
// and planets, the player in the busiest system before a planet with a job centre.
struct Board_World {
    Board_World() {
        fs::create_directories(folder / "Campaigns");
        fs::copy(fs::path(KESTRUNE_CONTENT_DIR) / "Campaigns" / Demo, folder / "Campaigns" / Demo,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Exe_Directory = folder.string() + "/";
        paths.Set_Campaign_Directory(Demo);
        Path_Settings = &paths;
        platform::Set_Dialog_Service(&dialogs);
        Campaign = &campaign;
        Game_Options = &options;
        Character = &captain;
        Space_Object_List = &list;
        Enemy_Class_List = &enemies;
        options.Player_Level = 5;

        TClass_Campaign definition;
        definition.Load(paths.Get_Campaign_Data_File());
        campaign.Components_Filename = definition.Components_Filename;
        campaign.Master_Enemies_Filename = definition.Master_Enemies_Filename;
        campaign.Purchase_Ships_Enemy_Filename = definition.Purchase_Ships_Enemy_Filename;
        campaign.Master_Enemy_Groups_Filename = definition.Master_Enemy_Groups_Filename;
        campaign.Weapon_Scaling_Factor = definition.Weapon_Scaling_Factor;
        for (size_t r = 0; r < definition.Race_Names.size(); ++r)
            campaign.Races.push_back({definition.Race_Names[r], definition.Race_Ship_Names_Files[r], "", "", 0});
        Load_Site_Classes(paths.Get_Campaign_File(definition.Sites_Filename));

        int32_t busiest = 0;
        size_t most = 0;
        for (int32_t m = 1; m <= definition.Map_Count(); ++m) {
            const TClass_Campaign_Map& d = definition.Map(m);
            TCampaign_Map& map = campaign.Add_Map();
            map.Map_Name = d.Map_Name;
            map.System_Type = d.System_Type;
            for (int32_t c = 1; c <= d.Conn_Destination_Maps.Count(); ++c)
                map.Connections.push_back(
                    {0, 0, 0, 0, 0, 0, static_cast<uint16_t>(c), d.Conn_Destination_Maps[c], 1, false});
            TClass_Map system;
            system.Load(paths.Get_Campaign_File(d.Map_File_Name), 1.0);
            for (int32_t o = 1; o <= system.Object_Count(); ++o) {
                const TClass_Map_Object& object = system.Object(o);
                if (platform::Same_Text(object.Type, "Planet"))
                    campaign.Add_Map_Planet(m, 0, 1, object.Displayed_Name, object.Object_Name, {}, 10);
                if (!object.Landing_Site_Name.empty())
                    campaign.Add_Map_Site(m, 0, 1, object.Displayed_Name, object.Object_Name, {}, 10,
                                          object.Colony_Type, object.Landing_Site_Name);
            }
            const size_t places = map.Sites.size() + map.Planets.size();
            if (places > most) {
                most = places;
                busiest = m;
            }
        }
        const TCampaign_Map& home = campaign.Map(busiest);
        campaign.Set_Current_Location(static_cast<uint16_t>(busiest), home.Map_Name, home.Map_Name, 0, 0, 0);

        // The first site of the system with a job centre.
        for (const TCampaign_Map_Site& site : home.Sites) {
            for (int32_t s = 1; s <= Site_Classes.Count() && centre.empty(); ++s) {
                const TSite_Class* c = Site_Classes.Get(s);
                if (!c || !platform::Same_Text(c->Site_Name, site.Landing_Site_Name)) continue;
                for (int32_t k = 1; k <= c->Section_Types.Count() && centre.empty(); ++k)
                    if (c->Section_Types[k] == 3) centre = platform::Lower_Case(c->Section_Center_IDs[size_t(k - 1)]);
            }
            if (centre.empty()) continue;
            auto planet = std::make_unique<TPlanet>();
            planet->Name = site.Name;
            planet->Landing_Site_Name = site.Landing_Site_Name;
            planet_id = list.Add(std::move(planet));
            break;
        }
        demo_jobs = Read_Text(folder / "Campaigns" / Demo / definition.Jobs_Filename);
    }
    ~Board_World() {
        Campaign = nullptr;
        Game_Options = nullptr;
        Character = nullptr;
        Space_Object_List = nullptr;
        Enemy_Class_List = nullptr;
        Path_Settings = nullptr;
        platform::Set_Dialog_Service(nullptr);
        Free_Site_Classes();
        Free_Comp_Classes();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // A jobs file of Count templates at the centre, and the campaign reading it.
    void Templates(int count) {
        const std::string name = "Jobs" + std::to_string(count) + ".txt";
        std::ofstream(folder / "Campaigns" / Demo / name, std::ios::binary) << Jobs_File(demo_jobs, centre, count);
        campaign.Jobs_Filename = name;
    }

    fs::path folder = fs::temp_directory_path() / ("kestrune-bench-jobs-" + std::to_string(::getpid()));
    TPath_Settings paths;
    platform::TRecording_Dialog_Service dialogs;
    TCampaign campaign;
    Options options;
    TCharacter captain;
    TSpace_Object_List list;
    TEnemy_Class_List enemies;
    std::string centre;
    std::string demo_jobs;
    Object_ID planet_id = 0;
};

void BM_Job_Board(benchmark::State& state) {
    Board_World w;
    w.Templates(static_cast<int>(state.range(0)));
    platform::Random_Source random(7);
    platform::Scoped_Random seeded(random);
    size_t jobs = 0;
    for (auto _ : state) {
        Reset_Job_Board_Planet();
        Generate_Available_Jobs(w.planet_id);
        jobs = w.campaign.Available_Jobs.size();
    }
    state.counters["jobs"] = static_cast<double>(jobs);
    state.counters["faults shown"] = static_cast<double>(w.dialogs.shown.size());
    Reset_Job_Board(w.campaign);
}
BENCHMARK(BM_Job_Board)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// A chain of N maps; each links to the next, and back when Both_Ways.
TCampaign Chain(int32_t n, bool both_ways) {
    TCampaign campaign;
    for (int32_t m = 1; m <= n; ++m) {
        TCampaign_Map& map = campaign.Add_Map();
        map.Map_Name = "M" + std::to_string(m);
        if (both_ways && m > 1)
            map.Connections.push_back({0, 0, 0, 0, 0, 0, 1, static_cast<uint16_t>(m - 1), 1, false});
        if (m < n) map.Connections.push_back({0, 0, 0, 0, 0, 0, 2, static_cast<uint16_t>(m + 1), 1, false});
    }
    return campaign;
}

void Route_Along_Chain(benchmark::State& state, bool both_ways) {
    const auto n = static_cast<int32_t>(state.range(0));
    const TCampaign campaign = Chain(n, both_ways);
    const std::string last = "M" + std::to_string(n);
    std::vector<std::string> route;
    for (auto _ : state) {
        route.clear();
        Find_Jump_Path(campaign, "M1", last, route);
        benchmark::DoNotOptimize(route.data());
    }
    if (static_cast<int32_t>(route.size()) != n) state.SkipWithError("the route misses maps");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Find_Jump_Path_Both_Ways(benchmark::State& state) { Route_Along_Chain(state, true); }
void BM_Find_Jump_Path_Recorded_Once(benchmark::State& state) { Route_Along_Chain(state, false); }
BENCHMARK(BM_Find_Jump_Path_Both_Ways)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Jump_Path_Recorded_Once)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
