#include "foundation/save_version.h"

#include "foundation/program_strings.h"

// std::string compares bytes as unsigned chars, like the plain text comparison of the file format.
bool Save_Version_At_Least(std::string_view version) { return std::string_view(Save_File_Version) >= version; }

bool Save_Version_At_Most(std::string_view version) { return std::string_view(Save_File_Version) <= version; }
