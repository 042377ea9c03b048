#pragma once
// The two program-wide strings.

#include <string>

// The program's folder with a trailing backslash; the root of every game path. Set at start-up.
extern std::string Exe_Directory;

// The version text of the save or high-score file being read, set by its reader before the objects
// read themselves; version gates compare it as text ("1.02" ... "1.15").
extern std::string Save_File_Version;
