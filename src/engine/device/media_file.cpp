#include "engine/device/media_file.h"

#include <string_view>

#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "platform/sys/paths.h"

namespace engine::device {

namespace {

// Name is a path below Folder (a full folder path ending in '/') that stays inside it.
bool Inside(std::string_view name, std::string_view folder) {
    return !folder.empty() && name.starts_with(folder) && !Leads_Out_Of_Folder(name.substr(folder.size()));
}

}  // namespace

std::optional<std::string> Resolve_File(const std::string& path, const std::string& base) {
    if (path.empty()) return std::nullopt;
    const bool absolute = path[0] == '/' || path[0] == '\\';
    const std::string game_path = absolute || base.empty() ? path : base + path;
    if (!platform::File_Exists(game_path)) return std::nullopt;
    return platform::Resolve_Path(game_path);
}

std::optional<std::string> Find_Media_File(const std::string& name, const std::string& path,
                                           const std::string& alt_path, const std::string& program_folder) {
    if (name.empty()) return std::nullopt;
    if (Leads_Out_Of_Folder(name)) {
        // Joined to no folder: only the game's own full paths are taken as they stand.
        if (Inside(name, program_folder) || Inside(name, Exe_Directory)) return Resolve_File(name, program_folder);
        return std::nullopt;
    }
    for (const std::string& candidate : {alt_path + name, path + name, name})
        if (auto found = Resolve_File(candidate, program_folder)) return found;
    return std::nullopt;
}

}  // namespace engine::device
