// Every content loader of a campaign folder over 1,000 / 10,000 / 100,000 valid records, and a few
// hostile files with the heap peak of their load. The records are the demo campaign's own, repeated
// in turn (a first record that holds a file's settings is kept once, in front). Each loader should
// grow linearly: 10 times the records, about 10 times the time. A hostile file should cost time
// linear in its size and hold no more than a few times its size.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/allocation_count.h"
#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/display_text_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/speech_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/store_class.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"

namespace fs = std::filesystem;

namespace {

// Error lists of the hostile files go nowhere.
class TQuiet_Dialogs final : public platform::TDialog_Service {
public:
    void Show_Message_Box(const std::string&, const std::string&) override {}
    void Show_Error_List(const std::string&, const std::vector<std::string>&) override {}
};

// Where the generated files go; removed at exit.
const fs::path& Work_Folder() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("kestrune_bench_data_file_" + std::to_string(getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

std::string Write_File(const std::string& name, const std::string& text) {
    const fs::path path = Work_Folder() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// The records of a demo data file: each one's lines with its separator, in file order.
std::vector<std::string> Demo_Records(const std::string& file_name) {
    std::ifstream in(std::string(KESTRUNE_CONTENT_DIR) + "/Campaigns/BrinkExpanse/" + file_name);
    std::vector<std::string> records;
    std::string line, record;
    bool begun = false;
    int skip = 0;
    while (std::getline(in, line)) {
        if (!begun) {
            if (line.find("*BEGIN*") != std::string::npos) begun = true, skip = 2;
            continue;
        }
        if (skip > 0) {
            --skip;
            continue;
        }
        if (line.find("*END*") != std::string::npos) break;
        const bool separator = line.find(":=") == std::string::npos && line.find("//") == std::string::npos;
        if (separator) {
            if (!record.empty()) records.push_back(record + "\n");
            record.clear();
        } else {
            record += line + "\n";
        }
    }
    if (!record.empty()) records.push_back(record + "\n");
    return records;
}

// Record 1 once, then the others in turn up to N records.
std::string Demo_File_Text(const std::string& file_name, int64_t n) {
    const std::vector<std::string> records = Demo_Records(file_name);
    std::string text = "*BEGIN*\n\n\n";
    if (records.empty()) return text;
    text += records[0];
    const size_t cycle = records.size() > 1 ? records.size() - 1 : 1;
    const size_t first = records.size() > 1 ? 1 : 0;
    for (int64_t i = 1; i < n; ++i) text += records[first + size_t(i - 1) % cycle];
    text += "*END*\n";
    return text;
}

struct TLoader_Case {
    const char* name;
    const char* demo_file;
    std::function<bool(const std::string&)> load;
};

std::vector<std::string> ignored_errors;

const std::vector<TLoader_Case>& Loader_Cases() {
    static const std::vector<TLoader_Case> cases = {
        {"AI_Script", "AIScript.txt",
         [](const std::string& f) {
             Free_AI_Script();
             return Load_AI_Script(f, 1.0);
         }},
        {"Asteroid_Types", "Asteroids_High.txt", Load_Stellar_Asteroid_Types},
        {"Nebula_Types", "Nebulae_High.txt", Load_Stellar_Nebulae_Types},
        {"Bitmap_Effects", "BitmapEffects.txt", Load_Bitmap_Effects_From_Path},
        {"Campaign", "CampaignData.txt", [](const std::string& f) { return TClass_Campaign().Load(f); }},
        {"Character_Class", "CharacterClass.txt", Load_Character_Class},
        {"Comp_Classes", "Components.txt",
         [](const std::string& f) { return TComp_Class_List().Load(f, &ignored_errors, 1.0); }},
        {"Display_Texts", "DisplayTexts.txt", Load_Display_Text_Classes},
        {"Enemy_Classes", "Enemies.txt",
         [](const std::string& f) { return TEnemy_Class_List().Load(f, &ignored_errors); }},
        {"Enemy_Appearance", "EnemyAppearance.txt", Load_Enemy_Appearance_Groups},
        {"Enemy_Groups", "EnemyGroups.txt", Load_Enemy_Groups},
        {"Enemy_Random_Carried", "EnemyRandomCarried.txt", Load_Enemy_Random_Comps_Carried},
        {"Event_Classes", "Events.txt", Load_Event_Classes},
        {"Job_Classes", "Jobs.txt", Load_Job_Classes},
        {"System_Map", "Map_Farside.txt", [](const std::string& f) { return TClass_Map().Load(f, 1.0); }},
        {"XFile_Classes", "MeshDefinitions.txt",
         [](const std::string& f) { return TClass_XFile_List().Load_From_File(f); }},
        {"Mission_Classes", "Missions.txt", Load_Mission_Classes},
        {"Ship_Classes", "PurchaseShips_Player.txt",
         [](const std::string& f) {
             Free_Starting_Player_Ships();
             return Load_Starting_Player_Ships(f);
         }},
        {"Quadrant_Map", "QuadrantMap.txt", Load_Quadrant_Map_Class},
        {"Site_Classes", "Sites.txt", [](const std::string& f) { return Load_Site_Classes(f); }},
        {"Store_Classes", "Stores.txt", Load_Store_Classes},
        {"Comp_Configs", "SlotLayouts_Player.txt",
         [](const std::string& f) {
             Free_Comp_Configs();
             return Load_Comp_Configs(f);
         }},
        {"Speech", "Speech_Union.txt", [](const std::string& f) { return TSpeech_Class().Load_File("Union", f); }},
    };
    return cases;
}

void BM_Load(benchmark::State& state, const TLoader_Case& c) {
    const std::string text = Demo_File_Text(c.demo_file, state.range(0));
    const std::string path = Write_File(std::string(c.name) + ".txt", text);
    // A file past what a loader can number (65,535 definitions) ends in its error line: clean 0.
    bool clean = false;
    for (auto _ : state) clean = c.load(path);
    state.SetComplexityN(state.range(0));
    state.counters["file_MB"] = double(text.size()) / 1e6;
    state.counters["clean"] = clean ? 1 : 0;
}

// The hostile files, each through the loader of the most fields a record may name.
struct THostile_Case {
    const char* name;
    std::function<std::string()> text;
};

std::string Repeated(char c, size_t n) { return std::string(n, c); }

const std::vector<THostile_Case>& Hostile_Cases() {
    static const std::vector<THostile_Case> cases = {
        // A record name of 10 MB: every missing field's line names the record.
        {"Line_10MB", [] { return "*BEGIN*\n\n\nClass Name := " + Repeated('n', 10'000'000) + "\n\n*END*\n"; }},
        // One key of 1 MB among the fields of records that share it.
        {"Key_1MB",
         [] {
             const std::string key = Repeated('k', 1'000'000);
             std::string text = "*BEGIN*\n\n\n";
             for (int i = 0; i < 40; ++i) text += key + " := " + std::to_string(i) + "\n";
             return text + "\n*END*\n";
         }},
        // 4 MB without a single line break.
        {"Unbroken_4MB", [] { return "*BEGIN*" + Repeated('x', 4'000'000); }},
        // 100,000 records, each a fault.
        {"Bad_Records_100k",
         [] {
             std::string text = "*BEGIN*\n\n\n";
             for (int i = 1; i <= 100000; ++i) text += "Class Name := Bad " + std::to_string(i) + "\n\n";
             return text + "*END*\n";
         }},
    };
    return cases;
}

void BM_Hostile(benchmark::State& state, const THostile_Case& c) {
    const std::string path = Write_File(std::string(c.name) + ".txt", c.text());
    const double file_size = double(fs::file_size(path));
    uint64_t peak = 0;
    size_t error_lines = 0;
    for (auto _ : state) {
        std::vector<std::string> errors;
        bench_support::Reset_Heap_Peak();
        const uint64_t before = bench_support::Heap_Bytes();
        TComp_Class_List().Load(path, &errors, 1.0);
        peak = std::max(peak, bench_support::Heap_Peak() - before);
        error_lines = errors.size();
    }
    state.counters["file_MB"] = file_size / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_file"] = double(peak) / file_size;
    state.counters["error_lines"] = double(error_lines);
}

}  // namespace

void Register_Loader_Benchmarks() {
    static TQuiet_Dialogs quiet;
    platform::Set_Dialog_Service(&quiet);
    for (const TLoader_Case& c : Loader_Cases())
        benchmark::RegisterBenchmark((std::string("BM_Load/") + c.name).c_str(), BM_Load, c)
            ->RangeMultiplier(10)
            ->Range(1000, 100000)
            ->Unit(benchmark::kMillisecond)
            ->Complexity();
    for (const THostile_Case& c : Hostile_Cases())
        benchmark::RegisterBenchmark((std::string("BM_Hostile/") + c.name).c_str(), BM_Hostile, c)
            ->Unit(benchmark::kMillisecond);
}
