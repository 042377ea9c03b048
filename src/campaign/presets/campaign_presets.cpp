/*
 * Keeps the presets as owned records, each holding a copied definition, its mesh, the mesh file
 * name and the radius taken from the mesh. Add and Load_From_Stream both build meshes through
 * Load_Mesh. Loading reads and checks every preset before any mesh is touched, and only then swaps
 * in the new list. Look-ups are 1-based through At, but Get_Class and Get_Mesh answer nullptr for
 * index 0, which is what Find_By_Name returns when no name matches.
 */
#include "campaign/presets/campaign_presets.h"

#include <utility>

#include "engine/device/d3d_xfile.h"
#include "foundation/load_refusal.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "gamedata/xfile_class.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"
#include "simulation/objects/device_access.h"
#include "simulation/stellar/mesh_textures.h"

struct TCampaign_Presets::TPreset {
    std::unique_ptr<TClass_XFile> Definition;
    std::unique_ptr<TWDirect3DxFile> Mesh;
    // Load_From_Stream reloads the mesh from this stored name, not from the definition's XFile.
    std::string File_Name;  // the definition's "XFile"
    double Radius = 0;
};

namespace {

constexpr size_t Max_Presets = 65535;  // counted by a word in the campaign file

}  // namespace

TCampaign_Presets::TCampaign_Presets(TWDirectX* device) : device_(device) {}
TCampaign_Presets::~TCampaign_Presets() = default;

void TCampaign_Presets::Load_Mesh(TPreset& preset, const std::string& file_name) const {
    preset.File_Name = file_name;
    preset.Mesh = std::make_unique<TWDirect3DxFile>();
    preset.Mesh->SetXFile(preset.File_Name);
    // Without a mesh device, the mesh object is created but never started.
    if (TMesh_Device* device = Mesh_Device_Of(device_)) preset.Mesh->Start(*device);  // logs its own failures
    if (TCD3DFileObject* root = preset.Mesh->Root()) {
        const TXFile_Triple& scale = preset.Definition->Starting_Scale;
        // A starting scale of all zeros means no scaling; the matrix is applied only when some
        // axis is positive.
        if (scale.X > 0 || scale.Y > 0 || scale.Z > 0) {
            TD3DMatrix& frame = root->GetMatrix();
            const TD3DMatrix s =
                Make_Scale_Matrix(static_cast<float>(scale.X), static_cast<float>(scale.Y), static_cast<float>(scale.Z));
            Matrix_Multiply(frame, s, frame);  // the scale applies first
        }
    }
    // The radius is taken after any scaling has been applied to the root frame.
    preset.Radius = preset.Mesh->GetRadius();
}

bool TCampaign_Presets::Add(const TClass_XFile& definition) {
    // The limit matches the word-sized count in Save_To_Stream, whose range check would otherwise
    // throw.
    if (presets_.size() >= Max_Presets) return false;
    auto preset = std::make_unique<TPreset>();
    preset->Definition = std::make_unique<TClass_XFile>();
    preset->Definition->Assign(definition);
    Load_Mesh(*preset, definition.XFile);
    presets_.push_back(std::move(preset));
    return true;
}

void TCampaign_Presets::Clear() { presets_.clear(); }

TCampaign_Presets::TPreset& TCampaign_Presets::At(int32_t index) const {
    // Index 0 is out of range here too; only Get_Class and Get_Mesh treat it as "none".
    platform::Check_Index_1(index, presets_.size());
    return *presets_[static_cast<size_t>(index - 1)];
}

// Scans every preset and keeps the last match in any case, or 0 when none. For example, presets
// named "Mine" at 2 and 5 give 5.
int32_t TCampaign_Presets::Find_By_Name(std::string_view name) const {
    int32_t found = 0;
    for (size_t i = 0; i < presets_.size(); ++i)
        if (platform::Same_Text(presets_[i]->Definition->Name, name)) found = static_cast<int32_t>(i + 1);
    return found;
}

TClass_XFile* TCampaign_Presets::Get_Class(int32_t index) {
    return index == 0 ? nullptr : At(index).Definition.get();
}

TWDirect3DxFile* TCampaign_Presets::Get_Mesh(int32_t index) { return index == 0 ? nullptr : At(index).Mesh.get(); }

const std::string& TCampaign_Presets::Get_File_Name(int32_t index) const { return At(index).File_Name; }

double TCampaign_Presets::Get_Radius(int32_t index) const { return At(index).Radius; }

void TCampaign_Presets::Collect_Texture_Names(std::vector<std::string>& names, TWordList& flags) {
    // Presets are visited in list order, so the collected names follow the preset order.
    for (const auto& preset : presets_) Collect_Mesh_Texture_Names(*preset->Mesh, names, flags);
}

void TCampaign_Presets::Assign_Textures(const std::vector<std::string>& names, const TLongintList& handles) {
    for (const auto& preset : presets_) Assign_Mesh_Textures(*preset->Mesh, names, handles);
}

bool TCampaign_Presets::Save_To_Stream(TSave_Writer& writer) const {
    // Range_Checked raises rather than truncating a count above 65535.
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(presets_.size()));
    for (const auto& preset : presets_) {
        preset->Definition->Save(writer);
        Io_Write_String(writer, preset->File_Name);
    }
    return true;
}

bool TCampaign_Presets::Load_From_Stream(TSave_Reader& reader) {
    std::vector<std::unique_ptr<TPreset>> read;
    for (uint16_t n = Io_Read_Count(reader); n > 0; --n) {
        auto preset = std::make_unique<TPreset>();
        preset->Definition = std::make_unique<TClass_XFile>();
        preset->Definition->Load(reader);
        preset->File_Name = Io_Read_String(reader);
        // Its files are looked up only inside their folders: refused before any mesh is loaded.
        const TClass_XFile& d = *preset->Definition;
        // The stored file name and the definition's own mesh and texture names are all checked,
        // since the definition is kept and either mesh name may be used later.
        const std::pair<const std::string*, const char*> names[] = {
            {&preset->File_Name, "mesh"},
            {&d.XFile, "mesh"},
            {&d.Override_Texture, "texture"},
            {&d.Transparent_Texture, "transparent texture"}};
        // The refusal names the preset by its 1-based position and its name; for example, the
        // third preset read is "preset 3".
        for (const auto& [name, what] : names)
            if (Leads_Out_Of_Folder(*name))
                throw ELoad_Refused(Leading_Out_Refusal(*name, std::string("for the ") + what + " of preset " +
                                                                   std::to_string(read.size() + 1) + " \"" + d.Name +
                                                                   "\""));
        read.push_back(std::move(preset));
    }
    // Meshes only once the whole record has been read.
    for (auto& preset : read) Load_Mesh(*preset, std::string(preset->File_Name));
    // The old presets and their meshes are released only here, after every new mesh has been
    // built.
    presets_ = std::move(read);
    return true;
}
