#pragma once
// The game log "Log.txt" in the program folder, for following the game's long operations. A line
// is written only when Debug_Settings exists, its master switch is on and the line's category
// (1 engine start-up, 2 campaign start, 3 map changes, 4 sound, 5 display classes, 6 ships,
// 7 display object) has its section switch on. Each line is appended as
// "yy.mm.dd hh.mm.ss <tick count> <text>" with the file opened and closed around it, so the log
// survives a crash up to its last line. A log that cannot be opened or written is skipped silently.

#include <cstdint>
#include <string_view>

void Write_Log(uint8_t category, std::string_view text);

// True when a line of that category would be written (so that callers can skip building it).
bool Log_Enabled(uint8_t category);
