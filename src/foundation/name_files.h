#pragma once
// Name files: plain text, one name a line (ship names, captain names, people's names).

#include <string>

// One line of the file drawn with Random_Range, as written; empty when the file does not exist,
// cannot be read or holds no line. Nothing is named: a name part from a missing file is empty.
std::string Random_File_Line(const std::string& path);
// Notes the file on the run's list (named once a run) when it does not exist or cannot be read;
// a file that holds no line is there. True when it is there.
bool Check_Name_File(const std::string& path);
