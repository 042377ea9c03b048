// The generators of each kind of file; each writes into the program folder given.
#pragma once

#include <string>

namespace gen {

class Art_Output;

void Generate_Meshes(const std::string& root);
void Generate_Textures(const std::string& root);
void Generate_Effects(const std::string& root);
void Generate_Stellar(const std::string& root);
void Generate_Sounds(const std::string& root);
void Generate_Music(const std::string& root);

// The interface pictures, checked against the size table and listed in the manifest.
void Generate_Title_Screens(Art_Output& out);
void Generate_Dialog_Backgrounds(Art_Output& out);
void Generate_Button_Sheets(Art_Output& out);
void Generate_Misc_Sheet(Art_Output& out);
void Generate_HUD_Pictures(Art_Output& out);
void Generate_Component_Pictures(Art_Output& out);
void Generate_Portraits(Art_Output& out);

// Creates the folder and every missing parent.
void Make_Folder(const std::string& path);

}  // namespace gen
