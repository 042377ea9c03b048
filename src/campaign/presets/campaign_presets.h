#pragma once
// The campaign's preset meshes: the meshes the simulation needs without a map object of their
// own (cargo pods, mines, objects dropped into space). Per preset a copy of its mesh definition,
// the loaded mesh, the mesh file name and the mesh's bounding radius. Campaign creation adds them,
// the campaign file carries them, the display's texture pass gives them their textures.
//
// Presets are 1-based.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/campaign_services.h"

class TWDirectX;
class TClass_XFile;
class TWDirect3DxFile;
class TSave_Writer;
class TSave_Reader;

class TCampaign_Presets : public TCampaign_Presets_Services {
public:
    // Device: the device component each mesh starts on (none: meshes stay unloaded, radius 0).
    explicit TCampaign_Presets(TWDirectX* device = nullptr);
    ~TCampaign_Presets() override;
    TCampaign_Presets(const TCampaign_Presets&) = delete;
    TCampaign_Presets& operator=(const TCampaign_Presets&) = delete;

    int32_t Count() const { return static_cast<int32_t>(presets_.size()); }
    // Appends a copy of the definition and loads its mesh. A list of 65535 presets is full (False).
    bool Add(const TClass_XFile& definition);
    void Clear();

    int32_t Find_By_Name(std::string_view name) const override;
    TClass_XFile* Get_Class(int32_t index) override;
    TWDirect3DxFile* Get_Mesh(int32_t index) override;
    // Index 1..Count; platform::ERange_Error outside.
    const std::string& Get_File_Name(int32_t index) const;
    double Get_Radius(int32_t index) const;

    void Collect_Texture_Names(std::vector<std::string>& names, TWordList& flags) override;
    // A mesh using exactly one texture name that was loaded also takes it as its override texture.
    void Assign_Textures(const std::vector<std::string>& names, const TLongintList& handles) override;

    // The count as a word, then per preset its definition and its mesh file name.
    bool Save_To_Stream(TSave_Writer& writer) const;
    // Reads every preset first; a record that does not read raises and leaves the presets as
    // they were. Each mesh is loaded again.
    bool Load_From_Stream(TSave_Reader& reader);

private:
    struct TPreset;
    void Load_Mesh(TPreset& preset, const std::string& file_name) const;
    TPreset& At(int32_t index) const;

    TWDirectX* device_;
    std::vector<std::unique_ptr<TPreset>> presets_;
};
