#pragma once
// The names and paths of the current-game folder, the save slots and the files in them. Paths are
// game paths ("...\CurrGame\3.map").

#include <cstdint>
#include <string>
#include <string_view>

class TWDirectX;

inline constexpr int32_t Save_Slot_Count = 10;
inline constexpr int32_t Autosave_Slot = 10;
inline constexpr const char* Game_Id_File_Name = "game.id";
inline constexpr const char* Campaign_File_Written = "campaign.dat";  // read back as "Campaign.dat"

// The folder part of Path, with its trailing separator ("" when there is none).
std::string Folder_Of(std::string_view path);
// The name after the last separator.
std::string File_Name_Of(std::string_view path);
// Folder + Name, with one separator between them.
std::string In_Folder(std::string_view folder, std::string_view name);

// A name read from a saved game that may be joined to a folder: not empty, not leading out of it
// (Leads_Out_Of_Folder), and no separator except one at its end.
bool Is_Plain_Name(std::string_view name);
// Raises ELoad_Refused, naming Name and What file it is for ("the map"), when Name is no plain
// name.
void Refuse_If_Not_Plain_Name(std::string_view name, std::string_view what);
// The text of that refusal ("The file name "X" for the map ..."), or "" for a plain name.
std::string Plain_Name_Refusal(std::string_view name, std::string_view what);
// The same for the name of a campaign folder, named as its own ("The campaign folder name "X"
// ..."): a folder the game would save a game under is taken only when a load would take it back.
std::string Campaign_Folder_Name_Refusal(std::string_view name);
// The same for a folder the disk lists as holding its campaign data file: only its name can refuse
// it, a separator even at its end, where a game path would read one and name another folder.
std::string Listed_Campaign_Refusal(std::string_view folder);

// The current-game folder and slot N's folder (TPath_Settings).
std::string Current_Game_Folder();
std::string Slot_Folder(int32_t slot);
// The name of map N's file in a game folder: N + ".map".
std::string Map_File_Of(int32_t map_number);
// The map file of the current system: the name the object list remembers from its last load,
// else the current map number + ".map".
std::string Current_Map_File_Name();

// Makes Name the current campaign folder: the path settings' campaign folder, and the device's
// alternative image and mesh folders "campaigns\" + Name + "\images\" and "\xfiles\" (the
// program's own "images\" and "xfiles\" for an empty name). A trailing separator of Name is
// ignored for the device folders.
void Use_Campaign_Folder(std::string_view name, TWDirectX* device);
