#pragma once
// Files and folders that must never be left half written: a file is written beside itself and
// renamed over the old one only once it is complete and flushed to the disk; a folder is built
// complete beside the old one and then swapped into its place. A stop part way leaves leftovers
// that Repair_Folder_Replace puts right.
//
// File paths here are real paths (Resolve_Path of a game path); folder operations take game paths.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- files

// Writes Bytes to Path + ".tmp", flushes it to the disk and renames it over Path. On a failure the
// temporary file is removed, Path is as it was and EIn_Out_Error is raised.
void Write_File_Atomically(const std::string& path, std::string_view bytes);

// The end of such a write for a temporary file already open and filled: flushes, closes and
// renames it over Path. False (the temporary removed, Path untouched, errno kept) on a failure.
bool Commit_Temporary_File(std::FILE* handle, const std::string& temporary, const std::string& path);

// The whole content of the file at the real path Path; EIn_Out_Error when it cannot be opened or
// read.
std::string Read_File(const std::string& path);

// The temporary name used for Path.
std::string Temporary_File_Name(const std::string& path);

// ---- folders (game paths)

// Creates the folder and its parents; true when it exists afterwards.
bool Create_Folder(std::string_view folder);
// The names of the plain files in Folder (no sub-folders), sorted; empty when there is no folder.
std::vector<std::string> List_Files(std::string_view folder);
// The names of the sub-folders of Folder, sorted; empty when there is no folder.
std::vector<std::string> List_Folders(std::string_view folder);
// Copies the bytes of Source to Destination, written as above. EIn_Out_Error on a failure.
void Copy_File(std::string_view source, std::string_view destination);
// Removes one file; EIn_Out_Error when it exists and cannot be removed.
void Delete_File(std::string_view file);
// Removes the folder with everything in it; nothing when it does not exist. EIn_Out_Error on a failure.
void Delete_Folder(std::string_view folder);

// The folder a replacement of Target is built in: Target's name + ".part", beside it.
std::string Staging_Folder(std::string_view target);
// Where Target is moved while it is being replaced: Target's name + ".old".
std::string Set_Aside_Folder(std::string_view target);

// Puts the complete folder Staged in Target's place: Target, when it exists, is renamed to
// Set_Aside_Folder(Target), Staged is renamed to Target, and the old folder is then deleted. When
// a rename fails the old folder is put back and EIn_Out_Error raised; Staged is left to the caller.
void Replace_Folder(std::string_view staged, std::string_view target);

// Puts right what a stop part way through building or replacing Target left: when Target is
// missing and its set-aside copy exists, the copy comes back; otherwise a set-aside copy is
// deleted. A staging folder, and files of Target named as temporary files, are deleted. True when
// anything was found to repair.
bool Repair_Folder_Replace(std::string_view target);

// ---- a seam for tests

// Called before each step that can leave a half-made state: "write" (a temporary file is about to
// be renamed over Path), "set aside" (Path, a folder, is about to be moved aside), "put in place"
// (a staged folder is about to become Path). A hook that throws makes the step fail there.
using TFile_Fault_Hook = std::function<void(std::string_view step, const std::string& path)>;

// Installs Hook for the lifetime of this guard, then restores the previous one.
class Scoped_File_Fault_Hook {
public:
    explicit Scoped_File_Fault_Hook(TFile_Fault_Hook hook);
    ~Scoped_File_Fault_Hook();
    Scoped_File_Fault_Hook(const Scoped_File_Fault_Hook&) = delete;
    Scoped_File_Fault_Hook& operator=(const Scoped_File_Fault_Hook&) = delete;

private:
    TFile_Fault_Hook previous_;
};

}  // namespace platform
