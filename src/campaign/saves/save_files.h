#pragma once
// The folder routines of the saved games and the title of a saved game. Folders are game paths.

#include <functional>
#include <string>

class TSave_Writer;
class TSave_Reader;

// Writes a save file at the game path Path: the cipher start value, then what Body writes. The
// file is replaced only once everything is written and flushed. Raises on a failure.
void Write_Save_File(const std::string& path, const std::function<void(TSave_Writer&)>& body);
// The same file made whole in memory and not yet written: its Close writes it, and without a Close
// the file stays as it was. Raises on a failure (ESave_Refused for a value no save holds).
TSave_Writer Make_Save_File(const std::string& path, const std::function<void(TSave_Writer&)>& body);
// Opens the save file at the game path Path, past its cipher start value. Raises on a failure.
TSave_Reader Open_Save_File(const std::string& path);

// Copies every plain file of Source to Destination (see Copy_Files); raises EIn_Out_Error.
void Copy_Folder_Files(const std::string& source, const std::string& destination);
// Copies every plain file of Source to the same name in Destination, overwriting; sub-folders are
// skipped. Each file is written whole before it replaces the old one. A file that cannot be copied
// is reported ("Unable to copy files from ...") and gives False; the files copied before it stay.
bool Copy_Files(const std::string& source, const std::string& destination);
// Makes Target a copy of the plain files of Source: the copy is made beside Target and replaces it
// only when complete. Reported (as Copy_Files) and False on a failure, which leaves Target as it was.
bool Replace_Folder_With_Copy(const std::string& source, const std::string& target);
// Deletes every plain file of Folder; reported ("Unable to delete files from ...") on a failure.
bool Delete_Files_In_Folder(const std::string& folder);

// The title of the game in Folder: the first value of its game.id; empty when there is none or it
// cannot be read.
std::string Read_Game_Id(const std::string& folder);
