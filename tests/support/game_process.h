#pragma once
// The staged game program run as its own process, headless: a copy of its program folder in a
// temporary folder (the data files copied, the rest linked where the file system allows), its
// settings store in that temporary folder too, SDL's offscreen video on Mesa, OpenAL's null
// device and SDL's dummy audio.

#include <filesystem>
#include <string>

namespace test_support {

// Copies the program folder From to To (created).
void Copy_Program_Folder(const std::filesystem::path& from, const std::filesystem::path& to);

// The shell command that runs "Program --script Script [Arguments]" from Work_Folder, with the
// settings store in Work_Folder/config; its output is left to the caller.
std::string Headless_Game_Command(const std::filesystem::path& program, const std::filesystem::path& work_folder,
                                  const std::string& script, const std::string& arguments);

}  // namespace test_support
