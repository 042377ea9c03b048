#pragma once
// The boxes titled "Error" that the saved-game routines show: a text, the path in double quotation
// marks, a full stop.

#include <exception>
#include <string>

#include "foundation/load_refusal.h"

// Shows Text + " \"" + Path + "\"." in a box titled "Error".
void Report_File_Error(const std::string& text, const std::string& path);
// The same, with the cause written to the game log (map changes). A value a save refused
// (ESave_Refused) or a game a load refused (ELoad_Refused) is named in the box too, after the
// path: "... \"<path>\". <refusal>".
void Report_File_Error(const std::string& text, const std::string& path, const std::exception& cause);
// " " + the text of a value a save refused or a game a load refused when Cause is one, else "".
std::string Refusal_Text(const std::exception& cause);
// " \"Name\"", or "" for no name: what a message puts after what it names ("object 3").
std::string Quoted_After(const std::string& name);
// "Unable to copy files from \"Source\" to \"Destination\"."
void Report_Copy_Error(const std::string& source, const std::string& destination);
