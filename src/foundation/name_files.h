#pragma once
// Name files: plain text, one name a line (ship names, captain names, people's names).

#include <string>

// One line of the file drawn with Random_Range, as written; empty when the file does not exist,
// cannot be read or holds no line, and the file then noted as missing (named once a run).
std::string Random_File_Line(const std::string& path);
