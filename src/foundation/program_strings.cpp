/*
 * Defines the two program-wide strings; both stay empty until set.
 */
#include "foundation/program_strings.h"

std::string Exe_Directory;
std::string Save_File_Version;
