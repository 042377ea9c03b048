/*
 * Walks every frame of a loaded mesh from its root and visits each material slot that names a
 * texture. Collect_Mesh_Texture_Names gathers those names, repeats included, so the display can
 * load them into a handle list parallel to the names. Assign_Mesh_Textures must run after that
 * load: it matches each slot's texture name back to its 1-based position, regardless of case, and
 * sets the handle found there.
 */
#include "simulation/stellar/mesh_textures.h"

#include <functional>

#include "engine/device/d3d_xfile.h"
#include "foundation/typed_lists.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/text.h"

namespace {

// Calls Visit for every material slot of the mesh's frames that names a texture.
void For_Each_Textured_Slot(TWDirect3DxFile& mesh,
                            const std::function<void(TCD3DFileObject& frame, uint32_t slot,
                                                     const TD3DMaterial7& material, const std::string& texture)>& visit) {
    TCD3DFileObject* root = mesh.Root();
    if (root == nullptr) return;
    mesh.EnumFrames(
        root,
        [&](TCD3DFileObject& frame, const TD3DMatrix&) {
            for (uint32_t slot = 0; slot < frame.MaterialCount(); ++slot) {
                TD3DMaterial7 material;
                int32_t texture_index = 0;
                uint32_t index_count = 0, first_index = 0;
                std::string texture;
                // Slots whose material cannot be read, or that name no texture, are skipped.
                if (frame.GetMaterial(slot, material, texture_index, index_count, first_index, texture) &&
                    !texture.empty())
                    visit(frame, slot, material, texture);
            }
            return false;
        },
        Identity_Matrix());
}

}  // namespace

int32_t Texture_Name_Index(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (platform::Same_Text(names[i], name)) return static_cast<int32_t>(i + 1);
    return 0;
}

int32_t Texture_Handle_At(const TLongintList& handles, int32_t i) {
    if (i < 1 || i > handles.Count()) return 0;
    return handles[i] > 0 ? handles[i] : 0;
}

void Collect_Mesh_Texture_Names(TWDirect3DxFile& mesh, std::vector<std::string>& names, TWordList& kinds) {
    For_Each_Textured_Slot(mesh, [&](TCD3DFileObject&, uint32_t, const TD3DMaterial7&, const std::string& texture) {
        // Repeats are kept, and kinds grows along with names so the two lists stay parallel.
        names.push_back(texture);
        kinds.Add(0);
    });
}

void Assign_Mesh_Textures(TWDirect3DxFile& mesh, const std::vector<std::string>& names, const TLongintList& handles) {
    TCD3DFileObject* root = mesh.Root();
    if (root == nullptr) return;
    For_Each_Textured_Slot(mesh, [&](TCD3DFileObject& frame, uint32_t slot, const TD3DMaterial7& material,
                                     const std::string& texture) {
        if (const int32_t i = Texture_Name_Index(names, texture); i > 0)
            frame.SetMaterial(slot, material, Texture_Handle_At(handles, i), texture);
    });
    std::string last_name;
    int32_t distinct = 0;
    // CountTextureNames reports how many distinct texture names the mesh uses and fills last_name.
    // Only when there is exactly one does that name's handle become the override for the whole
    // mesh.
    mesh.CountTextureNames(root, last_name, distinct);
    if (distinct == 1)
        if (const int32_t i = Texture_Name_Index(names, last_name); i > 0)
            mesh.SetOverrideTexture(root, Texture_Handle_At(handles, i));
}
