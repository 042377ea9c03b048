// The generators of each kind of file; each writes into the program folder given.
#pragma once

#include <string>

namespace gen {

void Generate_Meshes(const std::string& root);
void Generate_Textures(const std::string& root);
void Generate_Effects(const std::string& root);
void Generate_Stellar(const std::string& root);
void Generate_Pictures(const std::string& root);
void Generate_Component_Pictures(const std::string& root);
void Generate_Interface_Sheets(const std::string& root);
void Generate_Sounds(const std::string& root);
void Generate_Music(const std::string& root);

// Creates the folder and every missing parent.
void Make_Folder(const std::string& path);

}  // namespace gen
