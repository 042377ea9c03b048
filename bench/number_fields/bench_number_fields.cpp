// The whole table of tests/number_fields: every numeric key of the trial campaign, each numbered key
// once across every file that asks for it, written as each of the eight values into every place of
// the key and played in the short game. One line per run that went wrong, then the counts: runs,
// runs that went wrong, and faults of each kind (number_game.h).
//
//   bench_number_fields [--jobs N] [--key TEXT] [--value TEXT] [--skip N] [--show]
//
// N games at once (2 by default); only keys holding TEXT, only that value; --skip passes over the
// first N runs (to go on with a sweep that was stopped); --show prints what each run printed.
//
// Exit 0 when every run held.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "number_game.h"
#include "platform/sys/text.h"
#include "support/test_folders.h"

namespace {

using namespace number_fields;

struct Run {
    const Number_Key* key;
    Number_Value value;
};

}  // namespace

int main(int argc, char** argv) {
    int jobs = 2;
    size_t skip = 0;
    std::string only, only_value;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--show") show = true;
        else if (i + 1 >= argc) break;
        else if (option == "--jobs") jobs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--key") only = platform::Lower_Case(argv[++i]);
        else if (option == "--value") only_value = argv[++i];
        else if (option == "--skip") skip = size_t(std::max(0, std::atoi(argv[++i])));
    }
    const std::vector<Number_Key> keys = Game_Keys();
    std::vector<Run> runs;
    for (const Number_Key& key : keys) {
        if (!only.empty() && platform::Lower_Case(key.key).find(only) == std::string::npos) continue;
        for (const Number_Value& value : Values_For(key))
            if (only_value.empty() || value.text == only_value) runs.push_back({&key, value});
    }
    std::printf("%zu numeric keys, %zu runs, %d at once\n", keys.size(), runs.size(), jobs);
    std::fflush(stdout);

    std::atomic<size_t> next{std::min(skip, runs.size())};
    std::atomic<int> failed{0};
    std::map<std::string, int> kinds;  // faults of each kind
    std::mutex out;
    const auto worker = [&] {
        for (size_t i = next++; i < runs.size(); i = next++) {
            const Run& r = runs[i];
            test_support::Game_Run run(test_support::Game_Dir());
            Write_Value(Install_Number_Campaign(run), *r.key, r.value.text);
            const Game_Outcome outcome = Play_Short_Game(run);
            const std::vector<Game_Fault> faults = Judge_Faults(outcome, *r.key, r.value);
            const std::string fault = Fault_Text(faults);
            const std::lock_guard lock(out);
            for (const Game_Fault& f : faults) ++kinds[f.kind];
            if (show)
                std::printf("--- %s := %s\n%s\n", r.key->key.c_str(), r.value.text.c_str(),
                            run.folder.Read("out.txt").c_str());
            if (!fault.empty()) {
                ++failed;
                std::printf("FAIL %s := %s: %s\n", r.key->key.c_str(), r.value.text.c_str(), fault.c_str());
            }
            if ((i + 1) % 50 == 0) std::printf("... %zu of %zu runs\n", i + 1, runs.size());
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    std::printf("%zu runs, %d went wrong\n", runs.size(), failed.load());
    for (const auto& [kind, count] : kinds) std::printf("  %d %s\n", count, kind.c_str());
    return failed == 0 ? 0 : 1;
}
