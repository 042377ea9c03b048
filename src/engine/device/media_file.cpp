#include "engine/device/media_file.h"

#include <filesystem>
#include <vector>

#include "platform/sys/text.h"

namespace engine::device {

namespace fs = std::filesystem;

std::optional<std::string> Resolve_File(const std::string& path, const std::string& base) {
    std::string unix_path = path;
    for (char& c : unix_path)
        if (c == '\\') c = '/';
    if (unix_path.empty()) return std::nullopt;
    fs::path current = unix_path[0] == '/' ? fs::path("/") : fs::path(base.empty() ? "." : base);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= unix_path.size()) {
        const size_t end = unix_path.find('/', start);
        const std::string part = unix_path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::error_code error;
    for (const std::string& part : parts) {
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        fs::path exact = current / part;
        if (fs::exists(exact, error)) {
            current = exact;
            continue;
        }
        bool found = false;
        for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
            if (platform::Same_Text(it->path().filename().string(), part)) {
                current = it->path();
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    if (!fs::is_regular_file(current, error)) return std::nullopt;
    return current.string();
}

std::optional<std::string> Find_Media_File(const std::string& name, const std::string& path,
                                           const std::string& alt_path, const std::string& program_folder) {
    for (const std::string& candidate : {alt_path + name, path + name, name, path + name})
        if (auto found = Resolve_File(candidate, program_folder)) return found;
    return std::nullopt;
}

}  // namespace engine::device
