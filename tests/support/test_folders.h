#pragma once
// Where this build keeps what the tests read: the fixtures, the content we author, the staged
// program folder, the art generator, and the leak checker's options for the game processes the
// tests start. Only test_folders.cpp is compiled with these paths, so every other test source is
// the same text in any clone of the project, and a compiler cache one clone filled serves another.

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// tests/fixtures/<relative>
std::filesystem::path Fixture_Path(std::string_view relative);
// content/ in the source tree.
std::filesystem::path Content_Dir();
// The staged program folder.
std::filesystem::path Game_Dir();
// The program that generates the stand-in meshes, pictures, sounds and music (tools/gen).
std::filesystem::path Generator_Program();
// LSAN_OPTIONS for a game process the tests start (tests/lsan.supp among them).
std::string Leak_Check_Options();

}  // namespace test_support
