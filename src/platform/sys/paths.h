#pragma once
// The one place where game paths meet the file system. The game builds paths the Windows way
// ("Data\HUDSettings.txt", mixed case); Resolve_Path turns them into real ones: every '\' becomes
// '/', and each component is matched against the disk without regard to case (an exact match
// first, else the first case variant in name order). Components that do not exist yet are kept as
// written, so a file written through a resolved path reuses any existing case variant of its
// folders and of itself.

#include <string>
#include <string_view>

namespace platform {

// The real path for a game path (see above). Relative paths stay relative to the current folder.
std::string Resolve_Path(std::string_view game_path);

// A game path as the player is shown it in a message: '/' its one separator, as written otherwise.
std::string Shown_Path(std::string_view game_path);

// A file (not a folder) exists at the game path.
bool File_Exists(std::string_view game_path);
// A folder exists at the game path.
bool Directory_Exists(std::string_view game_path);
// What is at the game path may not be read: a folder on the way may not be entered, or the file
// there may not be opened (a folder: listed). False when nothing is there.
bool Read_Denied(std::string_view game_path);
// A file named File exists in the sub-folder Subfolder of the folder at the game path Folder. Each
// name is one part, matched as Resolve_Path matches a part but taken as it stands: a '\' in it
// belongs to the name (as List_Folders gives it) and is never a separator.
bool File_Exists_In_Subfolder(std::string_view folder, std::string_view subfolder, std::string_view file);

// The full path of the running executable (from /proc/self/exe), empty when unknown.
std::string Program_File();

// The folder of the running executable (from /proc/self/exe) with a trailing '/'.
std::string Program_Directory();

}  // namespace platform
