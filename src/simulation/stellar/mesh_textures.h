#pragma once
// The texture pass over one loaded mesh, shared by the mesh objects and the campaign's presets:
// the display collects the texture names the mesh's materials use, loads them, and hands back one
// texture handle per name (parallel to the names, 1-based).

#include <cstdint>
#include <string>
#include <vector>

class TWDirect3DxFile;
class TWordList;
class TLongintList;

// The 1-based position of Name in Names (without regard to case), 0 when absent.
int32_t Texture_Name_Index(const std::vector<std::string>& names, const std::string& name);
// The texture handle loaded for entry I of the names; 0 when the list does not hold it or the
// handle is negative (a failed load).
int32_t Texture_Handle_At(const TLongintList& handles, int32_t i);

// Appends the texture name of every material slot of the mesh's frames that names one, each with
// kind 0.
void Collect_Mesh_Texture_Names(TWDirect3DxFile& mesh, std::vector<std::string>& names, TWordList& kinds);
// Gives every material slot whose texture is among Names the handle loaded for it; then, when the
// mesh uses exactly one texture name and it is among Names, that texture overrides the whole mesh.
void Assign_Mesh_Textures(TWDirect3DxFile& mesh, const std::vector<std::string>& names, const TLongintList& handles);
