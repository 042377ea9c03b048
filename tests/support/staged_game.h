#pragma once
// The staged program folder ("<build>/game/", with its generated pictures and "Images/manifest.txt")
// as a test finds it from its own executable: the nearest folder above it holding
// "game/Images/manifest.txt". Empty when there is none (the content was not built).

#include <filesystem>
#include <system_error>

namespace test_support {

inline std::filesystem::path Staged_Game_Folder() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (at = at.parent_path(); !at.empty() && at != at.root_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "game" / "Images" / "manifest.txt", ec)) return at / "game";
    return {};
}

}  // namespace test_support
