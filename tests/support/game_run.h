#pragma once
// A run of the staged game program on a copy of its folder in a temporary folder, with its own
// settings store, headless, driven by a script; its exit code, output and files are kept.

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace test_support {

class Game_Run {
public:
    // Copies the staged program folder Staged (its data files copied, the rest linked when the
    // file system allows), with the start-up log switched on.
    explicit Game_Run(const std::filesystem::path& staged);

    // Runs "kestrune --script script.txt [Arguments]" from the temporary folder.
    int Run(const std::string& script, const std::string& arguments = "");

    std::string Game() const { return (folder.Path() / "game").string() + "/"; }
    std::string Log() const;
    const std::string& Errors() const { return errors_; }

    Temp_Folder folder;

private:
    std::string errors_;
};

}  // namespace test_support
