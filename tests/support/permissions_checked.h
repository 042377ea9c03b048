#pragma once
// Files and folders a test makes unreadable: their permissions changed for a while, and checked
// for the test's thread even when it runs as root.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace test_support {

// While one lives, this thread's permission checks on files hold even for root: it sets aside the
// capabilities that pass over them (from its effective set only, so that they come back).
class Scoped_Permissions_Checked {
public:
    Scoped_Permissions_Checked() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct checked[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) checked[cap / 32].effective &= ~(1u << (cap % 32));
        set_aside_ = syscall(SYS_capset, &header_, checked) == 0;
    }
    ~Scoped_Permissions_Checked() {
        if (set_aside_) syscall(SYS_capset, &header_, saved_);
    }
    Scoped_Permissions_Checked(const Scoped_Permissions_Checked&) = delete;
    Scoped_Permissions_Checked& operator=(const Scoped_Permissions_Checked&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool set_aside_ = false;
};

// Path has the permissions Perms while one lives, and those it had after.
class Scoped_Permissions {
public:
    Scoped_Permissions(std::filesystem::path path, std::filesystem::perms perms)
        : path_(std::move(path)), kept_(std::filesystem::status(path_).permissions()) {
        std::filesystem::permissions(path_, perms);
    }
    ~Scoped_Permissions() {
        std::error_code ec;
        std::filesystem::permissions(path_, kept_, ec);
    }
    Scoped_Permissions(const Scoped_Permissions&) = delete;
    Scoped_Permissions& operator=(const Scoped_Permissions&) = delete;

private:
    std::filesystem::path path_;
    std::filesystem::perms kept_;
};

// The ways a folder keeps a file in it from being read: the folder, or the file when File, given
// the permissions Perms.
struct Unreadable_Way {
    const char* name;
    bool file;
    std::filesystem::perms perms;
};
inline constexpr Unreadable_Way Unreadable_Ways[] = {
    {"a folder that cannot be entered", false, std::filesystem::perms::none},
    {"a folder that can be entered but not listed", false, std::filesystem::perms::owner_exec},
    {"a file that cannot be read", true, std::filesystem::perms::none},
};

// Whether a folder of no permissions made in Folder keeps this thread from looking into it (for
// root, while a Scoped_Permissions_Checked lives): false where the file system or the user passes
// over permissions (a test skips then).
inline bool Permissions_Stop_This_Thread(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / "permissions probe";
    std::filesystem::create_directories(probe);
    bool stopped = false;
    {
        const Scoped_Permissions none(probe, std::filesystem::perms::none);
        std::error_code ec;
        stopped = !std::filesystem::exists(probe / "file", ec) && ec == std::errc::permission_denied;
    }
    std::filesystem::remove_all(probe);
    return stopped;
}

// Folder, or the file File in it, made unreadable the Way given while one lives, with this thread's
// permission checks holding (Scoped_Permissions_Checked).
class Scoped_Unreadable {
public:
    Scoped_Unreadable(const std::filesystem::path& folder, const char* file, const Unreadable_Way& way)
        : locked_(way.file ? folder / file : folder, way.perms),
          stopped_(Permissions_Stop_This_Thread(folder.parent_path())) {}
    // Whether the permissions stop this thread (Permissions_Stop_This_Thread).
    bool Stopped() const { return stopped_; }

private:
    Scoped_Permissions locked_;
    Scoped_Permissions_Checked checked_;
    bool stopped_;
};

}  // namespace test_support
