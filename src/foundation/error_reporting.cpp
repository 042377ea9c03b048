/*
 * Routes messages to the player: message boxes and error lists go to the platform dialog service,
 * while in-game texts and the next-campaign question go to the main window, and only when one
 * exists. Data file errors are first checked against Missing_Files, so the same header and lines
 * reach the player once a run.
 */
#include "foundation/error_reporting.h"

#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "foundation/services/main_window_services.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/paths.h"

void Show_Message_Box(const std::string& caption, const std::string& text) {
    platform::Dialog_Service().Show_Message_Box(caption, text);
}

void Display_Error_List(const std::vector<std::string>& lines, const std::string& title, const std::string& subtitle) {
    // The subtitle is mostly a file's path: shown with one kind of separator.
    platform::Dialog_Service().Show_Error_List(title + platform::Shown_Path(subtitle), lines);
}

// The key given to Shown_Before is the same title plus shown path that Display_Error_List uses as
// its header, so a repeat is judged on what the player saw; without Missing_Files every list is
// shown.
void Display_Data_File_Errors(const std::vector<std::string>& lines, const std::string& title,
                              const std::string& file) {
    // A file's faults are shown once a run.
    if (Missing_Files && Missing_Files->Shown_Before(title + platform::Shown_Path(file), lines)) return;
    Display_Error_List(lines, title, file);
}

void Show_Game_Message(const std::string& title, const std::string& text) {
    if (Frm_Main) Frm_Main->Show_Message(title, text, 1);
}

void Show_Event_Text(const std::string& title, const std::string& text) {
    if (Frm_Main) Frm_Main->Show_Message(title, text, 1);
}

void Prompt_Next_Campaign(const std::string& campaign) {
    if (Frm_Main) Frm_Main->Ask_Next_Campaign(campaign);
}
