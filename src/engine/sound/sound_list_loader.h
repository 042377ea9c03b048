#pragma once
// Reads the sound definition file into a sound list: one record per name of an effect.

#include <string>
#include <vector>

class TSound_List;

// Adds every record of file_name to list; errors receives one line per fault. False when the load
// failed (numbers named and mended where read leave it a success).
bool Load_Sound_List_File(TSound_List& list, const std::string& file_name, std::vector<std::string>& errors);
// The same over text already in memory.
bool Load_Sound_List_Text(TSound_List& list, const std::string& text, std::vector<std::string>& errors);
