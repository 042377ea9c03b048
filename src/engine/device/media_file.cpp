#include "engine/device/media_file.h"

#include "platform/sys/paths.h"

namespace engine::device {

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
    for (const std::string& candidate : {alt_path + name, path + name, name})
        if (auto found = Resolve_File(candidate, program_folder)) return found;
    return std::nullopt;
}

}  // namespace engine::device
