// The whole program, run as its own process on a copy of the staged program folder, headless
// (SDL's offscreen video on Mesa llvmpipe), driven by short scripts and timed by the real clock.
// Each script marks the moments it measures with "dump state /dev/stdout"; the time of a mark is
// when its first line reaches this process.
//
// Start: from the process start to the first game frame shown after the launcher's "Play", on a
// first start (no settings stored yet) and on a restart, beside the start to the launcher's first
// turn (the process, SDL and the launcher window alone).
// Frames: frames per second over 300 frames of flight in the first system of a new game (the
// first campaign the list offers, at full speed) and over 300 frames of the galaxy map opened
// there, beside 300 frames of the start menu (a picture and six buttons: the window's own cost).
// Jumps: 100 jumps between the first two systems of that game (the console's jump word), timed,
// with the peak memory of the program ("peak_MB", the largest run so far of this process's
// children: the jumps are the largest).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_main.h"
#include "support/game_process.h"
#include "support/script_lines.h"
#include "support/temp_folder.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* Mark = "dump state /dev/stdout\n";
constexpr int Measured_Frames = 300;

// The launcher's "Play" button, clicked.
const std::string Play = test_support::Script_Click(148, 217);

std::string Click(int x, int y) { return test_support::Script_Click(x, y) + "frames 3\n"; }

// From the launcher to the start menu, its intro cut short.
std::string To_Start_Menu() { return "frames 1\n" + Play + "frames 5\nkey down Escape\nkey up Escape\nframes 60\n"; }

// From the launcher into flight at full speed in the first system of a new game: the first
// campaign and the first starting ship offered, "Average", both names typed, the introduction closed.
std::string To_Flight() {
    return To_Start_Menu() + Click(512, 469) + Click(250, 248) + Click(600, 534) + Click(512, 342) +
           Click(280, 183) + Click(548, 480) + "type Bench\n" + Click(548, 525) + "type Runner\n" + Click(603, 601) +
           "wait dialogs = Dlg Mission Text max 1000\nframes 5\n" + Click(748, 601) +
           "key down \\\nkey up \\\nframes 10\n";
}

// A copy of the program folder and its settings, kept across the runs of one benchmark.
class Program {
public:
    Program() { test_support::Copy_Program_Folder(test_support::Game_Dir(), folder_.Path() / "game"); }

    // Runs the script; the seconds from the start to each mark. Empty when the run failed.
    std::vector<double> Run(const std::string& script) {
        folder_.Write("script.txt", script);
        const std::string command = test_support::Headless_Game_Command(folder_.Path() / "game" / "kestrune",
                                                                        folder_.Path(), "script.txt", "--seed 7") +
                                    " 2>/dev/null";
        const Clock::time_point start = Clock::now();
        FILE* output = popen(command.c_str(), "r");
        if (!output) return {};
        std::vector<double> marks;
        char line[512];
        while (std::fgets(line, sizeof line, output))
            if (std::string(line).rfind("dialogs = ", 0) == 0)
                marks.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        const int status = pclose(output);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
        return marks;
    }

private:
    test_support::Temp_Folder folder_;
};

// The time to the first mark of Script, with a fresh settings store each time (First) or with
// the one the previous run left.
void Time_To_Mark(benchmark::State& state, const std::string& script, bool first) {
    auto program = std::make_unique<Program>();
    if (!first && program->Run(script).empty()) state.SkipWithError("the program does not run");
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            program = std::make_unique<Program>();
            state.ResumeTiming();
        }
        const std::vector<double> marks = program->Run(script);
        if (marks.empty()) {
            state.SkipWithError("the program does not run");
            break;
        }
        state.SetIterationTime(marks.front());
    }
}

void BM_Start_To_Launcher(benchmark::State& state) { Time_To_Mark(state, std::string("frames 1\n") + Mark, true); }

void BM_Start_To_First_Game_Frame_First_Start(benchmark::State& state) {
    Time_To_Mark(state, "frames 1\n" + Play + "frames 1\n" + Mark, true);
}

void BM_Start_To_First_Game_Frame_Restart(benchmark::State& state) {
    Time_To_Mark(state, "frames 1\n" + Play + "frames 1\n" + Mark, false);
}

// Runs the script once an iteration; an iteration's time is that between its two marks. The
// seconds of all iterations, 0 when the program did not run.
double Between_Marks(benchmark::State& state, Program& program, const std::string& script) {
    double seconds = 0;
    for (auto _ : state) {
        const std::vector<double> marks = program.Run(script);
        if (marks.size() != 2) {
            state.SkipWithError("the program does not run");
            return 0;
        }
        state.SetIterationTime(marks[1] - marks[0]);
        seconds += marks[1] - marks[0];
    }
    return seconds;
}

// Frames per second between two marks Frames apart, reported as the counter "fps"; the time of
// an iteration is that of the frames.
void Frame_Rate(benchmark::State& state, const std::string& lead_in) {
    Program program;
    const std::string script = lead_in + Mark + "frames " + std::to_string(Measured_Frames) + "\n" + Mark;
    const double seconds = Between_Marks(state, program, script);
    if (seconds > 0) state.counters["fps"] = double(Measured_Frames) * double(state.iterations()) / seconds;
}

void BM_Frames_Start_Menu(benchmark::State& state) { Frame_Rate(state, To_Start_Menu()); }

void BM_Frames_Flight(benchmark::State& state) { Frame_Rate(state, To_Flight()); }

void BM_Frames_Galaxy_Map(benchmark::State& state) {
    Frame_Rate(state, To_Flight() + "key down X\nkey up X\nwait dialogs = Dlg Galaxy Map max 100\nframes 10\n");
}

// From flight into the second system and back, Count jumps in all. The first arrival in the second
// system, and the 97th jump's (an event of the campaign's clock), show a message, closed by Escape.
std::string Jumps(int count) {
    std::string script = To_Flight() + "type `godmode`\nframes 2\n";
    for (int jump = 0; jump < count; ++jump) {
        const int map = jump % 2 == 0 ? 2 : 1;
        script += "type `jump" + std::to_string(map) + "`\nwait map = " + std::to_string(map) + " max 200\nframes 5\n";
        if (jump == 0 || jump == 96) script += "wait dialogs = Dlg Message max 100\nkey down Escape\nkey up Escape\nframes 5\n";
    }
    return script + "print map\n" + Mark;
}

void BM_Jumps(benchmark::State& state) {
    Program program;
    const std::string script = To_Flight() + Mark + Jumps(int(state.range(0))).substr(To_Flight().size());
    Between_Marks(state, program, script);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_MB"] = double(children.ru_maxrss) * 1024 / 1e6;
}

// One run of the program an iteration, repeated as the program's repetitions say (3 unless the
// command line gives them); the jumps once.
BENCHMARK(BM_Start_To_Launcher)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Start_To_First_Game_Frame_First_Start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Start_To_First_Game_Frame_Restart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Frames_Start_Menu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Frames_Flight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Frames_Galaxy_Map)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// 100 jumps; the suite's run takes 2.
BENCHMARK(BM_Jumps)->Arg(100)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, bench::Order::As_Registered, {.repetitions = 3}); }
