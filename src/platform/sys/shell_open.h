#pragma once
// Opening a web address (or a file) with the desktop's preferred program, as the platform shell's
// "open" verb does: xdg-open with the target as its one argument, started detached, no shell.

#include <string>

namespace platform {

// The file of Program found on PATH, or empty.
std::string Find_On_Path(const std::string& program);

// Starts xdg-open on Target without waiting for it; false when xdg-open is not on PATH or could
// not be started.
bool Shell_Open(const std::string& target);

}  // namespace platform
