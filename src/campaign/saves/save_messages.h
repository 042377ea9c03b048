#pragma once
// The boxes titled "Error" that the saved-game routines show: a text, the path in double quotation
// marks, a full stop.

#include <string>

// Shows Text + " \"" + Path + "\"." in a box titled "Error".
void Report_File_Error(const std::string& text, const std::string& path);
// "Unable to copy files from \"Source\" to \"Destination\"."
void Report_Copy_Error(const std::string& source, const std::string& destination);
