#pragma once
// The debug settings read from "DebugSettings.txt": the game log's master switch, the device
// layer's log switch and one switch per log category. All off without the file.

#include <string>

class TDebug_Settings {
public:
    bool Generate_Game_Debug_Log = false;       // master switch of the game log
    bool Generate_Engine_Debug_Log = false;     // the device layer's own log
    bool Debug_Section_Engine_Startup = false;  // category 1
    bool Debug_Section_Start_Campaign = false;  // category 2
    bool Debug_Section_Change_Maps = false;     // category 3
    bool Debug_Section_Sound_Base = false;      // category 4
    bool Debug_Section_Display_Class = false;   // category 5
    bool Debug_Section_Sobj_Ship = false;       // category 6
    bool Debug_Section_Display_Object = false;  // category 7

    // The switch of a log category 1..7; false for any other.
    bool Section_On(int category) const;
};

// Replaces Debug_Settings by fresh settings (all off) and reads them from the file when it exists.
// Faults are shown under "Debug Settings File Errors: " and give false; a missing file is no fault.
bool Load_Debug_Settings(const std::string& file_name);
// Frees Debug_Settings and sets it to nil.
void Free_Debug_Settings();
