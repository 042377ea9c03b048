// Generates the program folder's meshes, pictures, sounds and music.
// Usage: kestrune_gen <program folder>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "art_output.h"
#include "catalogue.h"

namespace gen {
// create_directories also makes any missing parents; if it fails it throws a filesystem error,
// which the catch in main reports with exit code 1.
void Make_Folder(const std::string& path) { std::filesystem::create_directories(path); }
}  // namespace gen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  // The trailing slash lets the generators append file names to root directly. An empty argument
  // stays empty, so paths then resolve against the working directory.
  if (!root.empty() && root.back() != '/') root += '/';
  try {
    gen::Generate_Meshes(root);
    gen::Generate_Textures(root);
    gen::Generate_Effects(root);
    gen::Generate_Stellar(root);
    // Every picture generator between this construction and art.Finish() draws through the same
    // art object, so a new picture generator belongs before Finish.
    gen::Art_Output art(root);
    gen::Generate_Title_Screens(art);
    gen::Generate_Dialog_Backgrounds(art);
    gen::Generate_Button_Sheets(art);
    gen::Generate_Misc_Sheet(art);
    gen::Generate_HUD_Pictures(art);
    gen::Generate_Component_Pictures(art);
    gen::Generate_Portraits(art);
    art.Finish();
    gen::Generate_Sounds(root);
    gen::Generate_Music(root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrune_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
