// The textures of a star system: loaded when it becomes current, released when it is left.
#include <string>
#include <vector>

#include "engine/render/display_object.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture_list.h"
#include "foundation/path_settings.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/main_window_services.h"
#include "foundation/typed_lists.h"
#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "platform/sys/paths.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/xfile_object.h"

namespace {

// Group numbers passed to Load_Texture and Free_Group; Remove_All_Loaded_Graphics frees all three,
// so a texture loaded here outside them would outlive a change of system.
constexpr uint8_t Effects_Group = 1, Mesh_Group = 2, Skybox_Texture_Group = 6;

// Planets, asteroid fields, ships and stars: the objects with meshes of their own.
TXFile_Object* Mesh_Object(TSpace_Object* object) {
    if (!object) return nullptr;
    // Only these four class IDs are tried; the dynamic_cast still gives null for such an object
    // that is not a TXFile_Object.
    switch (object->Get_Class_ID()) {
        case 1: case 2: case 4: case 14: return dynamic_cast<TXFile_Object*>(object);
        default: return nullptr;
    }
}

template <class Visit>
void For_Mesh_Objects(Visit&& visit) {
    // No list means no visits; the list is numbered 1..Count inclusive, and null or non-mesh
    // entries are skipped by Mesh_Object.
    if (!Space_Object_List) return;
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i)
        if (TXFile_Object* object = Mesh_Object(Space_Object_List->Get_By_Index(i))) visit(*object);
}

// The campaign's copy of an image first, then the program's; empty when neither exists.
std::string Find_Mesh_Texture(const std::string& name) {
    // Without path settings the name is tried as given, relative to the working paths.
    if (!Path_Settings) return platform::File_Exists(name) ? name : std::string();
    // The campaign folder is tried first, so a campaign image overrides the program's image of the
    // same name.
    for (const std::string& folder : {Path_Settings->Get_Campaign_Images_Path(), Path_Settings->Get_Images_Path()})
        if (platform::File_Exists(folder + name)) return folder + name;
    return {};
}

}  // namespace

void TDisplay_Object::Remove_All_Loaded_Graphics() {
    // Slots are reset before the groups are freed, so no quad or effect keeps a slot into a freed
    // group; only positive slots are touched.
    for (int32_t i = 1; i <= Skybox_Quad_Count; ++i)
        if (Skybox_Quads[i].Texture_Slot > 0) Skybox_Quads[i].Texture_Slot = 0;
    for (int32_t i = 1; i <= Bitmap_Effect_Count; ++i)
        if (TBitmap_Effect* effect = Get_Bitmap_Effect(i)) effect->Texture_Slot = 0;
    Textures.Free_Group(Skybox_Texture_Group);
    Textures.Free_Group(Effects_Group);
    Textures.Free_Group(Mesh_Group);
}

void TDisplay_Object::Load_Campaign_Map_Graphics() {
    TCampaign_Map* map = nullptr;
    // Current_Map_Number is 1-based; a number outside 1..Map_Count leaves map null, so the skybox
    // loads with empty names and the light colours stay as they were.
    if (Campaign && Campaign->Current_Map_Number >= 1 && Campaign->Current_Map_Number <= Campaign->Map_Count())
        map = &Campaign->Map(Campaign->Current_Map_Number);
    const std::array<std::string, 6> none{};
    const std::array<std::string, 6>& sky = map ? map->Skybox_Bitmaps : none;  // left, right, top, bottom, front, back
    // The stored order is left, right, top, bottom, front, back; Load_Skybox takes left, right,
    // front, back, top, bottom, hence indices 0, 1, 4, 5, 2, 3.
    Load_Skybox(sky[0], sky[1], sky[4], sky[5], sky[2], sky[3]);
    Build_Dust_Field();
    Build_Star_Sprites();
    Load_Waypoint_Texture();
    if (map && Frm_Main) Frm_Main->Set_Light_Colors(map->Star_Ambient_Color, map->Star_Diffuse_Color,
                                                    map->Star_Specular_Color);
    // The script is loaded only when the campaign names one, resolved in the campaign's folder and
    // scaled like the map.
    if (Campaign && !Campaign->AI_Script.empty())
        Load_AI_Script(Campaign_File_Path(Campaign->AI_Script), Campaign->Map_Scaling_Factor);
}

void TDisplay_Object::Load_XFile_Texture_Graphics() { Load_Texture_Graphics(nullptr); }

void TDisplay_Object::Load_XFile_Object_Graphics(TXFile_Object& object) { Load_Texture_Graphics(&object); }

// One object alone (no presets), or every mesh object of the system and the campaign's presets.
void TDisplay_Object::Load_Texture_Graphics(TXFile_Object* only) {
    // Names and flags are filled side by side by Collect_Texture_Names; flags is numbered from 1.
    std::vector<std::string> names;
    TWordList flags;
    if (only) {
        only->Collect_Texture_Names(names, flags);
    } else {
        For_Mesh_Objects([&](TXFile_Object& object) { object.Collect_Texture_Names(names, flags); });
        if (Campaign) Campaign->Presets().Collect_Texture_Names(names, flags);
    }
    // Handles are signed 32-bit: they grow all run; a failed load gives 0 (untextured).
    TLongintList handles;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string path = Find_Mesh_Texture(names[i]);
        // The flag of name i is flags[i + 1]: the third name (i = 2) takes flags[3], and a name
        // past the end of flags gets 0.
        const int32_t flag = int32_t(i) + 1 <= flags.Count() ? flags[int32_t(i) + 1] : 0;
        // A missing file gives handle 0 without a load; a handle is still added, so handles[i]
        // always pairs with names[i].
        const int32_t handle = path.empty() ? 0 : Textures.Get_Texture_Handle(Textures.Load_Texture(path, Mesh_Group, flag));
        handles.Add(handle);
    }
    if (only) {
        // With one object the presets are left untouched, and an object with no textures is not
        // called.
        if (!names.empty()) only->Apply_Textures(names, handles);
        return;
    }
    // Every mesh object and the presets receive the same combined lists, gathered from all of
    // them.
    For_Mesh_Objects([&](TXFile_Object& object) { object.Apply_Textures(names, handles); });
    if (Campaign) Campaign->Presets().Assign_Textures(names, handles);
}

void TDisplay_Object::Load_Bitmap_Effect_Graphics() {
    // Each effect's image goes into the effects group with flag 1; the returned slot is stored and
    // cleared again by Remove_All_Loaded_Graphics.
    for (int32_t i = 1; i <= Bitmap_Effect_Count; ++i)
        if (TBitmap_Effect* effect = Get_Bitmap_Effect(i))
            effect->Texture_Slot = Textures.Load_Texture(render::Effects_Image_File(effect->Bitmap_Filename), Effects_Group, 1);
}
