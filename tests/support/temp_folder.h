#pragma once
// Helpers shared by the tests: fixture paths and a temporary folder removed when done.

#include <filesystem>
#include <string>
#include <string_view>

#include "support/test_folders.h"  // Fixture_Path

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class Temp_Folder {
public:
    Temp_Folder();
    ~Temp_Folder();
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes text (bytes as given) to a file below the folder, creating its folders.
    std::filesystem::path Write(std::string_view relative, std::string_view text) const;
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
