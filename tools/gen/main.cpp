// Generates the program folder's meshes, pictures, sounds and music.
// Usage: kestrune_gen <program folder>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "catalogue.h"

namespace gen {
void Make_Folder(const std::string& path) { std::filesystem::create_directories(path); }
}  // namespace gen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  if (!root.empty() && root.back() != '/') root += '/';
  try {
    gen::Generate_Meshes(root);
    gen::Generate_Textures(root);
    gen::Generate_Effects(root);
    gen::Generate_Stellar(root);
    gen::Generate_Pictures(root);
    gen::Generate_Component_Pictures(root);
    gen::Generate_Interface_Sheets(root);
    gen::Generate_Sounds(root);
    gen::Generate_Music(root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrune_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
