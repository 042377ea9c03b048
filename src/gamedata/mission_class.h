#pragma once
// Mission definitions: the story goals of the mission log, made visible, completed or failed by
// events.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/content_table.h"

class TMission_Class {
public:
    std::string Name;
    std::string Displayed_Name;
    bool Visible = false;
    int32_t Experience_For_Completion = 0;
    bool Game_Over = false;
    std::vector<std::string> Description_Steps;  // the steps found, in order
};

// The definition of record N at slot N.
extern TContent_Table<TMission_Class> Mission_Classes;

// Frees the definitions and reads the file again; faults are shown under "Mission Class Data
// File Errors: " and give false.
bool Load_Mission_Classes(const std::string& file_name);
void Free_Mission_Classes();
