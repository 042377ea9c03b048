#pragma once
// Reporting to the player outside the in-game widget tree, through the platform's dialog service.

#include <string>
#include <vector>

// A message box with one OK button; every caller passes the caption "Error".
void Show_Message_Box(const std::string& caption, const std::string& text);

// The error-list window (caption "Errors") showing Title + Subtitle as its header and every line
// below it, modal until closed; shown each time it is asked for.
void Display_Error_List(const std::vector<std::string>& lines, const std::string& title, const std::string& subtitle);
// The same for the faults of a data file, File: Title is "<Kind> Data File Errors: ". A list the
// run's Missing_Files saw shown before (the same header and lines) is not shown again.
void Display_Data_File_Errors(const std::vector<std::string>& lines, const std::string& title,
                              const std::string& file);

// Hand a titled text to the main window's in-game message dialog (shown at once, or queued while
// another is open). The starting-ship dialog uses the first, the event result "Display Text" the
// second. Nothing happens without a main window.
void Show_Game_Message(const std::string& title, const std::string& text);
void Show_Event_Text(const std::string& title, const std::string& text);

// Asks the player, through the main window, whether to go on to the named next campaign.
void Prompt_Next_Campaign(const std::string& campaign);
