/*
 * Provides whole-file reads, atomic writes through a temporary file renamed over the target,
 * folder listing and deletion, and a folder swap with recovery. Replace_Folder moves the old
 * folder to a .old name, renames the staged folder into place, then deletes the old one.
 * Repair_Folder_Replace clears up whatever a stop between those steps left. A process-wide fault
 * hook, installed by Scoped_File_Fault_Hook, is consulted before each commit step so that step can
 * be made to fail.
 */
#include "platform/sys/safe_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/errors.h"
#include "platform/sys/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

TFile_Fault_Hook& Fault_Hook() {
    // A function-local static, so one hook is shared by every step and exists before its first
    // use.
    static TFile_Fault_Hook hook;
    return hook;
}

// Runs the hook of Step; false when it reports a fault (a std::exception). Anything else it throws
// goes on, as a stop of the program would.
bool Step_Allowed(std::string_view step, const std::string& path) {
    if (!Fault_Hook()) return true;
    try {
        Fault_Hook()(step, path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The real path of a folder given as a game path, without a trailing separator.
fs::path Real_Folder(std::string_view folder) {
    std::string real = Resolve_Path(folder);
    while (real.size() > 1 && real.back() == '/') real.pop_back();
    return fs::path(real);
}

// Strips trailing '\' as well as '/' before any resolving; "Saves\", for example, gives "Saves",
// so the .part and .old suffixes attach to the name itself.
std::string Without_Trailing_Separator(std::string_view folder) {
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.remove_suffix(1);
    return std::string(folder);
}

// Makes the entries of a folder durable (renames and new files in it).
void Sync_Folder(const fs::path& folder) {
    // An empty parent means the current folder. A folder that cannot be opened is skipped without
    // error.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

[[noreturn]] void Raise(const std::string& what, const std::string& path, const std::error_code& ec) {
    throw EIn_Out_Error(what + " \"" + path + "\". " + ec.message());
}

}  // namespace

// ---- files

std::string Read_File(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) throw EIn_Out_Error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    // One read of the size the file has; a file that reports no size (or grows) is read on to its end.
    struct stat status {};
    const size_t expected = ::fstat(::fileno(in), &status) == 0 && status.st_size > 0
                                ? static_cast<size_t>(status.st_size)
                                : 0;
    // The buffer is one byte more than expected, so a read that fills it shows the file is longer
    // than reported. The loop then grows it, doubling with at least 64 KiB. A 1000-byte file gets
    // a 1001-byte buffer and one short read.
    std::string bytes(expected + 1, '\0');
    size_t size = 0;
    for (;;) {
        size += std::fread(bytes.data() + size, 1, bytes.size() - size, in);
        if (size < bytes.size()) break;
        bytes.resize(std::max<size_t>(bytes.size() * 2, 65536));
    }
    bytes.resize(size);
    // A short read caused by an error rather than end of file throws, after the handle is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) throw EIn_Out_Error("Cannot read file \"" + path + "\"");
    return bytes;
}

// The temporary always sits beside the target under a fixed name, which lets Repair_Folder_Replace
// find leftovers by their .tmp extension.
std::string Temporary_File_Name(const std::string& path) { return path + ".tmp"; }

// Flushes, syncs and closes in that order, closing even when an earlier step failed; the data is
// durable before the rename makes it visible. On failure the temporary is removed, and errno is
// kept for the caller's message.
bool Commit_Temporary_File(std::FILE* handle, const std::string& temporary, const std::string& path) {
    bool ok = std::fflush(handle) == 0;
    ok = ::fsync(::fileno(handle)) == 0 && ok;
    ok = std::fclose(handle) == 0 && ok;
    // The hook runs after the data is on disk, so an injected fault behaves like a failed rename.
    if (ok && !Step_Allowed("write", path)) {
        errno = EIO;
        ok = false;
    }
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    Sync_Folder(fs::path(path).parent_path());
    return true;
}

// The target is untouched until the rename, so a reader sees either the old bytes or the new ones.
void Write_File_Atomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = Temporary_File_Name(path);
    std::FILE* handle = std::fopen(temporary.c_str(), "wb");
    if (handle == nullptr) throw EIn_Out_Error("Cannot create file \"" + path + "\". " + std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), handle) == bytes.size();
    if (!written) {
        const int error = errno;
        std::fclose(handle);
        std::remove(temporary.c_str());
        throw EIn_Out_Error("Cannot write file \"" + path + "\". " + std::strerror(error));
    }
    if (!Commit_Temporary_File(handle, temporary, path))
        throw EIn_Out_Error("Cannot write file \"" + path + "\". " + std::strerror(errno));
}

// ---- folders

bool Create_Folder(std::string_view folder) {
    // Success means a folder exists afterwards, so an already existing folder counts.
    std::error_code ec;
    const fs::path real = Real_Folder(folder);
    fs::create_directories(real, ec);
    return fs::is_directory(real, ec);
}

// The sorted names of the entries of Folder that Keep(entry, error) accepts.
template <typename Keep>
std::vector<std::string> List_Entries(std::string_view folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the iteration, and what was gathered is still sorted and returned.
    for (fs::directory_iterator it(Real_Folder(folder), ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (keep(*it, ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> List_Files(std::string_view folder) {
    return List_Entries(folder, [](const fs::directory_entry& e, std::error_code& ec) { return e.is_regular_file(ec); });
}

std::vector<std::string> List_Folders(std::string_view folder) {
    return List_Entries(folder, [](const fs::directory_entry& e, std::error_code& ec) { return e.is_directory(ec); });
}

// The source is read whole into memory first, so a missing source throws before the destination is
// touched.
void Copy_File(std::string_view source, std::string_view destination) {
    Write_File_Atomically(Resolve_Path(destination), Read_File(Resolve_Path(source)));
}

void Delete_File(std::string_view file) {
    std::error_code ec;
    const std::string real = Resolve_Path(file);
    // A file that is already gone is not an error; only a failed removal throws.
    if (!fs::remove(real, ec) && ec) Raise("Cannot delete file", real, ec);
}

void Delete_Folder(std::string_view folder) {
    std::error_code ec;
    const fs::path real = Real_Folder(folder);
    fs::remove_all(real, ec);
    if (ec) Raise("Cannot delete folder", real.string(), ec);
}

std::string Staging_Folder(std::string_view target) { return Without_Trailing_Separator(target) + ".part"; }

std::string Set_Aside_Folder(std::string_view target) { return Without_Trailing_Separator(target) + ".old"; }

// Deletes any stale .old folder, moves the target aside, renames the staged folder into place,
// syncs the parent, then deletes the .old folder. If the put-in-place step fails, the old folder
// is moved back before throwing.
void Replace_Folder(std::string_view staged, std::string_view target) {
    std::error_code ec;
    const fs::path real_target = Real_Folder(target);
    const fs::path real_staged = Real_Folder(staged);
    const fs::path aside = Real_Folder(Set_Aside_Folder(target));
    fs::remove_all(aside, ec);
    const bool had_old = fs::exists(real_target, ec);
    if (had_old) {
        if (!Step_Allowed("set aside", real_target.string()))
            throw EIn_Out_Error("Cannot move folder \"" + real_target.string() + "\" aside");
        fs::rename(real_target, aside, ec);
        if (ec) Raise("Cannot move folder aside", real_target.string(), ec);
    }
    const bool allowed = Step_Allowed("put in place", real_target.string());
    if (allowed) fs::rename(real_staged, real_target, ec);
    if (!allowed || ec) {
        std::error_code back;
        if (had_old) fs::rename(aside, real_target, back);
        if (!allowed) throw EIn_Out_Error("Cannot put folder \"" + real_target.string() + "\" in place");
        Raise("Cannot put folder in place", real_target.string(), ec);
    }
    Sync_Folder(real_target.parent_path());
    fs::remove_all(aside, ec);  // a leftover is deleted by the next repair
}

// Returns true when anything was found. A .old folder is restored when the target is missing, and
// deleted otherwise. A .part folder is always deleted, as are .tmp files directly inside the
// target.
bool Repair_Folder_Replace(std::string_view target) {
    std::error_code ec;
    const fs::path real_target = Real_Folder(target);
    const fs::path aside = Real_Folder(Set_Aside_Folder(target));
    const fs::path staged = Real_Folder(Staging_Folder(target));
    bool repaired = false;
    if (fs::exists(aside, ec)) {
        repaired = true;
        if (!fs::exists(real_target, ec))
            fs::rename(aside, real_target, ec);
        else
            fs::remove_all(aside, ec);
    }
    if (fs::exists(staged, ec)) {
        repaired = true;
        fs::remove_all(staged, ec);
    }
    for (const std::string& name : List_Files(target)) {
        const fs::path file = real_target / name;
        if (file.extension() == ".tmp") {
            repaired = true;
            fs::remove(file, ec);
        }
    }
    if (repaired) Sync_Folder(real_target.parent_path());
    return repaired;
}

// ---- the seam

Scoped_File_Fault_Hook::Scoped_File_Fault_Hook(TFile_Fault_Hook hook) : previous_(std::move(Fault_Hook())) {
    Fault_Hook() = std::move(hook);
}

Scoped_File_Fault_Hook::~Scoped_File_Fault_Hook() { Fault_Hook() = std::move(previous_); }

}  // namespace platform
