/*
 * Splits game paths at their last backslash or slash, joins a folder and a name, and judges
 * whether a name read from a save may be joined to a folder. Name_Refusal turns that judgement
 * into the text of a refusal, which the public refusal functions wrap with their own subject.
 * Folder lookups fall back to a default TPath_Settings when Path_Settings is null.
 */
#include "campaign/saves/save_paths.h"

#include "foundation/game_singletons.h"
#include "foundation/load_refusal.h"
#include "foundation/path_settings.h"
#include "foundation/services/campaign_services.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "simulation/objects/device_access.h"
#include "engine/device/mesh_device.h"
#include "simulation/objects/space_object_list.h"

namespace {

bool Is_Separator(char c) { return c == '\\' || c == '/'; }

size_t Last_Separator(std::string_view path) { return path.find_last_of("\\/"); }

}  // namespace

std::string Folder_Of(std::string_view path) {
    const size_t at = Last_Separator(path);
    // The folder keeps its separator: "a\b\c.map" gives "a\b\", and a path with no separator gives
    // "".
    return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string File_Name_Of(std::string_view path) {
    const size_t at = Last_Separator(path);
    // With no separator the whole path is the name, and "a\b\" gives "".
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string In_Folder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A separator is added only when the folder lacks one at its end, so "a" and "a\" both give
    // "a\x"; an empty folder gives the name alone.
    if (!path.empty() && !Is_Separator(path.back())) path += '\\';
    return path.append(name);
}

bool Is_Plain_Name(std::string_view name) {
    // Only one trailing separator is dropped, so "maps/" passes while "maps//" still holds one and
    // fails.
    if (!name.empty() && Is_Separator(name.back())) name.remove_suffix(1);
    if (name.empty() || Leads_Out_Of_Folder(name)) return false;
    return Last_Separator(name) == std::string_view::npos;
}

namespace {

// Why Name is no plain name, Subject and For_What naming it ("The file name", " for the map"), or
// "" when it is one; a separator at its end is refused too unless End_Separator_Taken.
std::string Name_Refusal(std::string_view name, std::string_view subject, std::string_view for_what,
                         bool end_separator_taken) {
    // Is_Plain_Name already tolerates one trailing separator; with End_Separator_Taken false, any
    // separator refuses the name.
    if (Is_Plain_Name(name) && (end_separator_taken || Last_Separator(name) == std::string_view::npos)) return {};
    if (name.empty()) return std::string(subject) + std::string(for_what) + " is empty.";
    const std::string named = std::string(subject) + " \"" + std::string(name) + "\"" + std::string(for_what);
    if (Leads_Out_Of_Folder(name)) return named + " leads out of its folder.";
    return named + " is not a plain name: it holds a separator.";
}

constexpr std::string_view Campaign_Folder_Name = "The campaign folder name";

}  // namespace

std::string Plain_Name_Refusal(std::string_view name, std::string_view what) {
    return Name_Refusal(name, "The file name", " for " + std::string(what), true);
}

void Refuse_If_Not_Plain_Name(std::string_view name, std::string_view what) {
    if (std::string refusal = Plain_Name_Refusal(name, what); !refusal.empty()) throw ELoad_Refused(refusal);
}

std::string Campaign_Folder_Name_Refusal(std::string_view name) {
    return Name_Refusal(name, Campaign_Folder_Name, "", true);
}

std::string Listed_Campaign_Refusal(std::string_view folder) {
    // End_Separator_Taken is false, so "Alpha\" is refused here though
    // Campaign_Folder_Name_Refusal takes it.
    return Name_Refusal(folder, Campaign_Folder_Name, "", false);
}

std::string Current_Game_Folder() { return (Path_Settings ? *Path_Settings : TPath_Settings()).Get_CurrGame_Path(); }

std::string Slot_Folder(int32_t slot) {
    return (Path_Settings ? *Path_Settings : TPath_Settings()).Get_Savegame_Slot_Path(slot);
}

std::string Map_File_Of(int32_t map_number) { return platform::Int_To_Str(map_number) + ".map"; }

std::string Current_Map_File_Name() {
    // Only the last part of the list's folder path is kept; with no list or an empty folder, and
    // no Campaign, this gives "0.map".
    if (Space_Object_List && !Space_Object_List->Folder().empty()) return File_Name_Of(Space_Object_List->Folder());
    return Map_File_Of(Campaign ? Campaign->Current_Map_Number : 0);
}

void Use_Campaign_Folder(std::string_view name, TWDirectX* device) {
    if (Path_Settings) Path_Settings->Set_Campaign_Directory(name);
    std::string_view bare = name;
    while (!bare.empty() && Is_Separator(bare.back())) bare.remove_suffix(1);
    // Every trailing separator is stripped, so "Alpha\\" still gives "campaigns\Alpha\"; a name
    // made only of separators gives an empty base.
    const std::string base = bare.empty() ? std::string() : "campaigns\\" + std::string(bare) + "\\";
    // With no mesh device for Device, only the path settings change.
    if (TMesh_Device* mesh_device = Mesh_Device_Of(device)) mesh_device->Set_Alt_Paths(base + "images\\", base + "xfiles\\");
}
