/*
 * Prepares and launches the game binary for end-to-end tests. Copy_Program_Folder builds a work
 * folder from the program folder. Headless_Game_Command builds a shell command that changes into
 * that folder and sets variables for offscreen video, dummy audio and leak checking. It then
 * preloads whichever GL libraries exist and runs the program with a script. Paths, the script and
 * the option strings are single-quoted, while extra arguments are passed as given.
 */
#include "support/game_process.h"

#include "support/test_folders.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

// Wraps the text in single quotes and turns each embedded quote into '\'' so that it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string q = "'";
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

void Copy_Program_Folder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        // The Data entry is always copied outright. Other entries are hard-linked, and they fall
        // back to an overwriting copy if linking reports an error.
        const bool data = entry.path().filename() == "Data";
        std::error_code ec;
        if (!data) fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
        if (data || ec) fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

std::string Headless_Game_Command(const fs::path& program, const fs::path& work_folder, const std::string& script,
                                  const std::string& arguments) {
    const std::string dir = work_folder.string();
    return "cd " + Quoted(dir) + " && env KESTRUNE_CONFIG_DIR=" + Quoted(dir + "/config") +
           " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null KESTRUNE_HEADLESS=1"
           " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1" +
           " LSAN_OPTIONS=" + Quoted(Leak_Check_Options()) +
           " LD_PRELOAD=" + Quoted(Preloaded_GL_Libraries()) + " " + Quoted(program.string()) + " --script " +
           Quoted(script) + (arguments.empty() ? "" : " " + arguments);
}

}  // namespace test_support
