// Every numeric field of a real saved game tried with every trial value (save_trials.h), each
// trial in a process of its own so that a crash is a result, not the end. One line per trial on
// the standard output, faults marked; a summary at the end; exit 1 when there was a fault.
//
//     save_sweep [--list] [--field TEXT] [--kind KIND] [--skip N] [--value X] [--jobs N]
//
// --list prints the fields and stops; --field tries only the fields whose name contains TEXT;
// --kind only those of one kind (Byte, Word, DWord or Real); --skip passes over the first N fields
// chosen; --value tries each field with X alone (more than one: with each); --jobs runs that many
// trials at once (default 3). A trial that runs past Trial_Seconds has frozen the game: a fault.
// Run from the build, the staged program folder in place, with SDL's offscreen driver
// (SDL_VIDEODRIVER=offscreen KESTRUNE_HEADLESS=1).

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "save_trials.h"
#include "support/staged_game.h"

using namespace save_sweep;

namespace {

constexpr unsigned Trial_Seconds = 120;

struct TRunning {
    pid_t pid;
    int pipe;
    std::string line;  // the trial, for a child that died
};

// The child's line, or a fault line when it froze, ended by a signal or ended without one.
std::string Finish(TRunning& run) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(run.pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(run.pipe);
    int status = 0;
    waitpid(run.pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty()) return text;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return run.line + ": FAULT: frozen, no end in " + std::to_string(Trial_Seconds) + " s\n";
    return run.line + ": FAULT: the process ended " +
           (WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                : "with code " + std::to_string(WEXITSTATUS(status))) +
           "\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool list = false;
    std::string only, kind;
    std::vector<double> values;
    size_t jobs = 3, skip = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--list")) list = true;
        if (!std::strcmp(argv[i], "--field") && i + 1 < argc) only = argv[++i];
        if (!std::strcmp(argv[i], "--skip") && i + 1 < argc) skip = size_t(std::max(0, std::atoi(argv[++i])));
        if (!std::strcmp(argv[i], "--kind") && i + 1 < argc) kind = argv[++i];
        if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        if (!std::strcmp(argv[i], "--value") && i + 1 < argc) values.push_back(std::strtod(argv[++i], nullptr));
    }
    const std::filesystem::path staged = test_support::Staged_Game_Folder();
    if (staged.empty()) {
        std::fprintf(stderr, "save_sweep: no staged program folder above %s\n", argv[0]);
        return 2;
    }
    TSave_Trials trials(staged);
    if (!trials.Trouble().empty()) {
        std::fprintf(stderr, "save_sweep: %s\n", trials.Trouble().c_str());
        return 2;
    }
    std::map<std::string, int> kinds;
    for (const TField& f : trials.Fields()) ++kinds[Kind_Name(f.Kind)];
    std::printf("%zu fields:", trials.Fields().size());
    for (const auto& [kind, n] : kinds) std::printf(" %d %s", n, kind.c_str());
    std::printf("\n");
    if (list) {
        for (const TField& f : trials.Fields())
            std::printf("%s (%s, saved %g)\n", f.Name.c_str(), Kind_Name(f.Kind).c_str(), f.Value);
        return 0;
    }

    std::vector<TRunning> running;
    int faults = 0, trials_run = 0, refused = 0, stuck = 0;
    auto collect = [&](TRunning& run) {
        const std::string line = Finish(run);
        ++trials_run;
        if (line.find(": FAULT") != std::string::npos) ++faults;
        if (line.find(": refused") != std::string::npos) ++refused;
        if (line.find("ship stuck") != std::string::npos) ++stuck;
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    };
    for (const TField& field : trials.Fields()) {
        if (!only.empty() && field.Name.find(only) == std::string::npos) continue;
        if (!kind.empty() && Kind_Name(field.Kind) != kind) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        for (double value : values.empty() ? Trial_Values(field.Kind) : values) {
            if (running.size() >= jobs) {
                collect(running.front());
                running.erase(running.begin());
            }
            int ends[2];
            if (pipe(ends) != 0) return 2;
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                alarm(Trial_Seconds);
                trials.Work_Apart("trial" + std::to_string(getpid()));
                const std::string line = Outcome_Line(field, value, trials.Try(field, value)) + "\n";
                if (write(ends[1], line.data(), line.size()) < 0) _exit(2);
                _exit(0);
            }
            close(ends[1]);
            running.push_back({pid, ends[0], field.Name + " = " + std::to_string(value)});
        }
    }
    for (TRunning& run : running) collect(run);
    std::printf("%d trials: %d faults, %d refused, %d with the ship stuck\n", trials_run, faults, refused, stuck);
    return faults > 0 ? 1 : 0;
}
