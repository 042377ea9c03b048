#pragma once
// The mesh-file component: finds an X mesh file, loads its frames and meshes into a tree of
// TCD3DFileObject frames and draws that tree in two passes, opaque frames first, then the
// transparent ones with alpha blending. It also answers what the space objects ask of a mesh: a
// named frame, the bounding radius, the texture names its materials use.
//
// A file that is missing or cannot be parsed is logged and leaves the component inactive with no
// tree: it draws nothing and its radius is 0. It never stops the device.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/d3d_file_object.h"

class TMesh_Device;

// The real path of the mesh file Name, searched as game paths: AltPath + Name (the campaign's
// mesh folder), Path + Name (the common one), Name itself, then the program folder + Path + Name;
// only inside the folder a name is joined to (engine::device::Find_Media_File). Nothing when none
// exists.
std::optional<std::string> Find_Mesh_File(const std::string& name, const std::string& path, const std::string& alt_path);

class TWDirect3DxFile {
public:
    // True stops the walk.
    using TFrame_Callback = std::function<bool(TCD3DFileObject& frame, const TD3DMatrix& matrix)>;

    TWDirect3DxFile();
    ~TWDirect3DxFile();
    TWDirect3DxFile(const TWDirect3DxFile&) = delete;
    TWDirect3DxFile& operator=(const TWDirect3DxFile&) = delete;

    bool Active() const { return active_; }
    const std::string& XFile() const { return xfile_; }
    // Stores the name; an active component is stopped and started again with the same device.
    void SetXFile(const std::string& name);

    bool AutoLoadResources = true;
    std::function<void(TWDirect3DxFile& sender)> OnFileLoaded;
    std::function<void(TWDirect3DxFile& sender, const std::string& file_name)> OnTextureFilename;

    // Finds the file in the device's mesh folders and loads it. False (logged, not active) when
    // it is missing or cannot be parsed. An active component stays as it is.
    bool Start(TMesh_Device& device);
    void Stop();
    // Loads the file at that path into a new tree; false (and no tree) when it cannot be parsed.
    bool LoadXFile(const std::string& path);

    // Both passes; the caller sets the world transform first.
    void Render();

    TCD3DFileObject* Root() const { return root_.get(); }
    // The first frame of that exact name, depth first; the root for an empty name.
    TCD3DFileObject* FindFrame(std::string_view name);
    // The largest distance from the origin of any vertex under the frames' matrices.
    float GetRadius();

    // On the frame, every frame after it in its sibling chain and all their descendants.
    void SetOverrideTexture(TCD3DFileObject* frame, int32_t texture_index);
    // Counts the texture names of the material slots that differ from the one before.
    void CountTextureNames(TCD3DFileObject* frame, std::string& last_name, int32_t& count);
    // Frames with a material using that texture (without regard to case) become transparent.
    void MarkTransparentFrames(TCD3DFileObject* frame, const std::string& texture_name);
    void SetTransparentTexture(int32_t texture_index) { transparent_texture_ = texture_index; }
    int32_t TransparentTexture() const { return transparent_texture_; }

    // Calls back every frame (then its children, then its next siblings) with the product of
    // the matrices of the frames above it; a callback returning true stops the walk.
    bool EnumFrames(TCD3DFileObject* frame, const TFrame_Callback& callback, const TD3DMatrix& matrix);

private:
    void Log(const std::string& text, bool detail) const;

    std::unique_ptr<TCD3DFileObject> root_;
    TMesh_Device* device_ = nullptr;
    bool active_ = false;
    std::string xfile_;
    int32_t transparent_texture_ = 0;
};
