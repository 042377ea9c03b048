/*
 * Sets up a private copy of the game in a test folder, runs it on a script through a shell
 * command, and exposes its exit status, standard error and game log. The constructor must run
 * first. It copies the game directory and writes debug settings. Run then writes script.txt beside
 * that copy and launches the binary with headless drivers and sanitizer options, then keeps
 * errors.txt in errors_. Log reads the log file the game wrote.
 */
#include "game_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace program_test {

namespace fs = std::filesystem;

namespace {

std::string Read_File(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Quoted(const std::string& text) {
    std::string q = "'";
    // Wraps text in single quotes for the shell and turns each embedded quote into '\'', so it's
    // becomes 'it'\''s'.
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The system's GL driver libraries, loaded first so that they stay loaded to the end and leak
// reports from inside them name their library (tests/lsan.supp matches them).
std::string Preloaded_GL_Libraries() {
    std::string list;
    for (const char* file : {"/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        if (fs::exists(file)) list += (list.empty() ? "" : " ") + std::string(file);
    return list;
}

}  // namespace

Game_Run::Game_Run() {
    const fs::path from = KESTRUNE_GAME_DIR, to = folder.Path() / "game";
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        const bool data = entry.path().filename() == "Data";
        std::error_code ec;
        // Everything except Data is hard-linked to avoid copying. If linking fails, for example
        // across filesystems, ec triggers a real copy instead.
        if (!data) fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
        // Data is always copied, so rewriting DebugSettings.txt never changes the source tree
        // through a shared link.
        if (data || ec) fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The game debug log and the engine startup section are turned on. Each section in the
    // following list is turned off.
    std::string settings = "*BEGIN*\n--\n\nGenerate Game Debug Log := Yes\nGenerate Engine Debug Log := No\n"
                           "Debug Section Engine Startup := Yes\n";
    for (const char* off : {"Start Campaign", "Change Maps", "Sound Base", "Display Class", "Sobj Ship",
                            "Display Object"})
        settings += std::string("Debug Section ") + off + " := No\n";
    fs::remove(to / "Data" / "DebugSettings.txt");
    folder.Write("game/Data/DebugSettings.txt", settings + "*END*\n");
}

int Game_Run::Run(const std::string& script, const std::string& arguments) {
    folder.Write("script.txt", script);
    const std::string dir = folder.Path().string();
    // The arguments are appended unquoted, so they may hold several options. Standard output and
    // standard error go to out.txt and errors.txt in the folder.
    const std::string command =
        "cd " + Quoted(dir) + " && env KESTRUNE_CONFIG_DIR=" + Quoted(dir + "/config") +
        " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null KESTRUNE_HEADLESS=1"
        " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1" +
        " LSAN_OPTIONS=" + Quoted(std::string("suppressions=") + KESTRUNE_LSAN_SUPPRESSIONS + ":print_suppressions=0") +
        " LD_PRELOAD=" + Quoted(Preloaded_GL_Libraries()) + " " + Quoted(Game() + "kestrune") +
        " --script script.txt " + arguments + " > out.txt 2> errors.txt";
    const int status = std::system(command.c_str());
    errors_ = Read_File(folder.Path() / "errors.txt");
    // Returns -1 when the process did not exit normally, for example when it was killed by a
    // signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads Log.txt from the copied game directory, which the game writes because the settings turn on
// its debug log.
std::string Game_Run::Log() const { return Read_File(folder.Path() / "game" / "Log.txt"); }

}  // namespace program_test
