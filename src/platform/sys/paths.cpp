/*
 * Maps game paths to disk paths. Resolve_Path turns separators into '/' and splits the text into
 * components. It walks them from the root or the current folder, replacing each with its on-disk
 * spelling through Find_Entry until one is missing. The existence checks and
 * File_Exists_In_Subfolder resolve first and then ask the file system, reporting errors as false
 * rather than throwing.
 */
#include "platform/sys/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/sys/text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The name of an entry of folder that equals component without regard to case, or "".
std::string Find_Case_Variant(const fs::path& folder, const std::string& component) {
    std::error_code ec;
    // An empty folder means the current one. An unreadable folder yields no entries, and so no
    // variant.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    std::string best;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Among several case variants the smallest name in byte order wins ("Data" before "data"),
        // so the choice does not depend on directory order.
        if (Same_Text(name, component) && (best.empty() || name < best)) best = std::move(name);
    }
    return best;
}

// Whether folder holds an entry named component, as written or else in another case; component is
// replaced by the first variant in name order only when the name as written is not there.
bool Find_Entry(const fs::path& folder, std::string& component) {
    std::error_code ec;
    // symlink_status counts a dangling link as present under its own name.
    if (fs::exists(fs::symlink_status(folder / component, ec))) return true;
    std::string variant = Find_Case_Variant(folder, component);
    if (variant.empty()) return false;
    component = std::move(variant);
    return true;
}

// A name that is one entry of a folder, neither the folder itself nor its parent.
bool Is_Entry_Name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

std::string Resolve_Path(std::string_view game_path) {
    std::string text = Shown_Path(game_path);
    if (text.empty()) return text;

    const bool absolute = text.front() == '/';
    const bool trailing = text.back() == '/';
    std::vector<std::string> parts;
    // Empty components from leading, repeated or trailing '/' are dropped; "a//b/", for example,
    // gives a and b.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }

    fs::path current = absolute ? fs::path("/") : fs::path();
    std::string result = absolute ? "/" : "";
    bool searching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string& part = parts[i];
        // '.' and '..' are kept literally and never matched against the disk.
        if (searching && part != "." && part != "..")
            searching = Find_Entry(current, part);  // nothing below a missing component can exist
        current /= part;
        if (i > 0) result += '/';
        result += part;
    }
    // The trailing separator dropped by the split is put back.
    if (trailing && !parts.empty()) result += '/';
    if (result.empty()) result = absolute ? "/" : "";
    return result;
}

std::string Shown_Path(std::string_view game_path) {
    std::string text(game_path);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

bool File_Exists(std::string_view game_path) {
    std::error_code ec;
    return fs::is_regular_file(Resolve_Path(game_path), ec);
}

bool Directory_Exists(std::string_view game_path) {
    std::error_code ec;
    return fs::is_directory(Resolve_Path(game_path), ec);
}

bool Read_Denied(std::string_view game_path) {
    // O_NONBLOCK keeps the probe from waiting on a FIFO or a device. Only EACCES counts as denied,
    // so a missing path gives false.
    const int fd = ::open(Resolve_Path(game_path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES;
    ::close(fd);
    return false;
}

bool File_Exists_In_Subfolder(std::string_view folder, std::string_view subfolder, std::string_view file) {
    // Rejecting empty names, '.', '..' and names with '/' keeps each name to exactly one entry of
    // its folder.
    if (!Is_Entry_Name(subfolder) || !Is_Entry_Name(file)) return false;
    fs::path at = Resolve_Path(folder);
    for (const std::string_view name : {subfolder, file}) {
        std::string entry(name);
        if (!Find_Entry(at, entry)) return false;
        at /= entry;
    }
    std::error_code ec;
    return fs::is_regular_file(at, ec);
}

std::string Program_File() {
    std::error_code ec;
    // Any failure, such as no /proc, gives an empty string.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string Program_Directory() {
    std::error_code ec;
    const fs::path exe = Program_File();
    // Falls back to the current folder when the executable path is unknown.
    fs::path folder = exe.empty() ? fs::current_path(ec) : exe.parent_path();
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace platform
