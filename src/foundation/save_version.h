#pragma once
// Version gates of the saved records. The version text of the file being read is Save_File_Version
// (program_strings.h), set by the file's reader right after reading it. Versions compare as plain
// text, byte by byte: every version is "1." and two digits, so "1.15" > "1.10" > "1.02" (a single
// digit after the point would break the order: "1.9" > "1.15").

#include <string_view>

// The version every file is written with.
inline constexpr std::string_view Save_Version_Current = "1.15";

// Save_File_Version >= version: the file holds the fields added in that version.
bool Save_Version_At_Least(std::string_view version);

// Save_File_Version <= version: the file needs the corrections of readers of that version or older.
bool Save_Version_At_Most(std::string_view version);
