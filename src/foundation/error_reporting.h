#pragma once
// Reporting to the player outside the in-game widget tree, through the platform's dialog service.

#include <string>
#include <vector>

// A message box with one OK button; every caller passes the caption "Error".
void Show_Message_Box(const std::string& caption, const std::string& text);

// The error-list window (caption "Errors") showing Title + Subtitle as its header and every line
// below it, modal until closed. Loaders pass "<Kind> Data File Errors: " and the file name.
void Display_Error_List(const std::vector<std::string>& lines, const std::string& title, const std::string& subtitle);
