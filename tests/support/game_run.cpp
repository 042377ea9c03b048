/*
 * Runs the staged game headless on a private copy. The constructor copies the staged folder and
 * writes a debug settings file with the game log and start-up section on and six sections off. Run
 * writes the script, starts the game and keeps its error output, and Log reads the game's Log.txt
 * afterwards.
 */
#include "support/game_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/game_process.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

std::string Read_File(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

Game_Run::Game_Run(const fs::path& staged) {
    const fs::path to = folder.Path() / "game";
    Copy_Program_Folder(staged, to);
    std::string settings = "*BEGIN*\n--\n\nGenerate Game Debug Log := Yes\nGenerate Engine Debug Log := No\n"
                           "Debug Section Engine Startup := Yes\n";
    for (const char* off : {"Start Campaign", "Change Maps", "Sound Base", "Display Class", "Sobj Ship",
                            "Display Object"})
        settings += std::string("Debug Section ") + off + " := No\n";
    // Removed first so that the write makes a new file in the copy rather than writing into
    // whatever entry the copy made there.
    fs::remove(to / "Data" / "DebugSettings.txt");
    folder.Write("game/Data/DebugSettings.txt", settings + "*END*\n");
}

int Game_Run::Run(const std::string& script, const std::string& arguments) {
    folder.Write("script.txt", script);
    const std::string command =
        Headless_Game_Command(Game() + "kestrune", folder.Path(), "script.txt", arguments) +
        " > out.txt 2> errors.txt";
    const int status = std::system(command.c_str());
    errors_ = Read_File(folder.Path() / "errors.txt");
    // Gives -1 when the shell was killed or could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Game_Run::Log() const { return Read_File(folder.Path() / "game" / "Log.txt"); }

}  // namespace test_support
