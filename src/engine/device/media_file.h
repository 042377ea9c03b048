#pragma once
// Finding an image or mesh named the Windows way ("Images\UI\Back.jpg") on a file system that
// tells case apart.

#include <optional>
#include <string>

namespace engine::device {

// The existing file a Windows-style path names, each component matched without regard to case;
// relative paths start at Base (a folder ending in '/'). None when there is no such file.
std::optional<std::string> Resolve_File(const std::string& path, const std::string& base);

// The media search: AltPath + Name, Path + Name, then Name; relative paths start at the program folder.
// A name is looked up only inside the folder it is joined to: one that leads out of it
// (Leads_Out_Of_Folder) is joined to none, and is taken as it stands only when it is a full path the
// game built, inside the program folder or Exe_Directory (where every game path starts) and leading
// nowhere out of it. There are no program resources on this platform.
std::optional<std::string> Find_Media_File(const std::string& name, const std::string& path,
                                           const std::string& alt_path, const std::string& program_folder);

}  // namespace engine::device
