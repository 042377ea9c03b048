/*
 * Appends stamped lines to Log.txt in the program folder when the debug settings allow the line's
 * category. Each line is built outside the lock from the local time and the platform tick count;
 * the lock then serialises the open, append and close so lines from several threads don't
 * interleave.
 */
#include "foundation/game_log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

#include "foundation/debug_settings.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "platform/sys/clock.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

namespace {

// Held while one line is appended.
std::mutex Log_Lock;

std::string Time_Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    // If localtime_r fails, the stamp stays empty and the line starts with a space.
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%y.%m.%d %H.%M.%S", &local);
    return text;
}

}  // namespace

bool Log_Enabled(uint8_t category) {
    const TDebug_Settings* settings = Debug_Settings;
    return settings && settings->Generate_Game_Debug_Log && settings->Section_On(category);
}

void Write_Log(uint8_t category, std::string_view text) {
    if (!Log_Enabled(category)) return;

    std::string line = Time_Stamp();
    line += ' ';
    line += platform::Int_To_Str(static_cast<int64_t>(platform::Tick_Count_Ms()));
    line += ' ';
    line += text;
    line += '\n';

    std::lock_guard<std::mutex> hold(Log_Lock);
    const std::string file_name = platform::Resolve_Path(Exe_Directory + "Log.txt");
    std::FILE* file = std::fopen(file_name.c_str(), "ab");
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}
