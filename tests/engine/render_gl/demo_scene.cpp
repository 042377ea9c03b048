/*
 * Stands up one system of a demo campaign on a real video system so its frames can be drawn and
 * read back. The constructor swaps the machine-options and main-window globals for its own, starts
 * the device component on the staged program folder, and then runs Build. Build loads the
 * campaign, creates the world, texture list, display object and mesh device, and installs them as
 * globals. It then builds and chooses a map, loads the per-system graphics and lights the scene.
 * Failures go into error_ instead of being thrown, so callers check Error() before Look or
 * Render_Frame. The destructor tears everything down and restores the four saved globals.
 */
#include "demo_scene.h"
#include "content_files.h"

#include <cmath>
#include <exception>

#include "foundation/game_singletons.h"
#include "foundation/save_cipher.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "gamedata/bitmap_effects.h"
#include "platform/sys/random.h"
#include "simulation/building/system_building.h"
#include "simulation/objects/device_access.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"

namespace render_gl {

namespace {

// The simulation names the device component by an opaque pointer; this scene's is its own.
engine::device::TWDirectX_Mesh_Device* Scene_Mesh_Device = nullptr;

// Any non-null handle resolves to this scene's mesh device, and null resolves to null.
TMesh_Device* Resolve_Scene_Device(TWDirectX* handle) { return handle ? Scene_Mesh_Device : nullptr; }

}  // namespace

// The saved_ members read the globals in the initializer list, before the body replaces them.
Demo_Scene::Demo_Scene(platform::video::TVideo_System& video, const std::string& campaign_folder, std::string map_file)
    : map_file_(std::move(map_file)),
      saved_machine_(Machine_Options),
      saved_window_(Frm_Main),
      saved_display_(Display_Object),
      saved_textures_(Texture_List) {
    Machine_Options = &machine_;
    Frm_Main = &main_window_;
    Register_Space_Object_Classes();
    loader_ = std::make_unique<content_test::Demo_Loader>();
    dx_ = std::make_unique<engine::device::TWDirectX>(&owner_, video);
    dx_->Program_Folder = content_test::Game_Dir().string() + "/";
    dx_->PathImages = dx_->AltImagePath = "Images\\";
    dx_->Path3DxFiles = dx_->AltPath3DxFiles = content_test::Game_Dir().string() + "/xfiles/";
    dx_->DisableDirect3D = false;
    dx_->UseZBuffer = true;
    dx_->OnAcceptVideoMode = [](const engine::device::TWDirectX::TVideo_Mode_Info& m, bool& accept) {
        // Modes with fewer than 9 bits, or smaller than 1024 x 768, are rejected; for every other
        // mode, accept is left as it came.
        if (m.bits < 9 || m.width < 1024 || m.height < 768) accept = false;
    };
    light_ = std::make_unique<engine::device::TWDirect3DLight>(&owner_);
    try {
        dx_->Loaded();
        dx_->StartAll();
        // On failure Build has already filled error_, so returning early just leaves the scene
        // unusable.
        if (!Build(campaign_folder)) return;
    } catch (const std::exception& e) {
        error_ = std::string("exception: ") + e.what();
    }
}

// The resolver and its pointer are cleared first. The world's objects are emptied before the
// display, texture list and mesh device are destroyed. The device component goes last, and then
// the four globals are put back.
Demo_Scene::~Demo_Scene() {
    Set_Mesh_Device_Resolver(nullptr);
    Scene_Mesh_Device = nullptr;
    if (world_) world_->list.Clear();
    world_.reset();
    display_.reset();
    textures_.reset();
    mesh_device_.reset();
    Free_Bitmap_Effects();
    loaded_.reset();
    loader_.reset();
    light_.reset();
    dx_.reset();
    Machine_Options = saved_machine_;
    Frm_Main = saved_window_;
    Display_Object = saved_display_;
    Texture_List = saved_textures_;
}

bool Demo_Scene::Build(const std::string& campaign_folder) {
    // The comma expression sets error_ and then returns false; the same pattern is used below.
    if (!dx_->Active()) return error_ = "the device did not start: " + dx_->LastError(), false;
    loaded_ = std::make_unique<content_test::Loaded_Campaign>();
    const auto faults = loader_->Load_Campaign(campaign_folder, *loaded_);
    if (!faults.empty()) return error_ = content_test::Describe(faults), false;
    const TClass_Campaign& c = loaded_->campaign;
    world_ = std::make_unique<content_test::Demo_World>(c);
    if (!world_->Load_Definitions(*loader_, c)) return error_ = "the definitions did not load", false;
    world_->campaign.AI_Script = c.AI_Script;
    world_->campaign.Map_Square_Size = c.Map_Square_Size;
    // max(1, ...) avoids dividing by zero when the square size is 0; for example, a width of 10000
    // with squares of 1000 gives 10 squares across.
    world_->campaign.Squares_Across = c.Map_Size_Width / std::max(1, c.Map_Square_Size);
    world_->campaign.Squares_Down = c.Map_Size_Height / std::max(1, c.Map_Square_Size);

    textures_ = std::make_unique<TTexture_List>(*dx_, &owner_);
    display_ = std::make_unique<TDisplay_Object>(*dx_, *textures_, &owner_);
    Display_Object = display_.get();
    Texture_List = textures_.get();
    mesh_device_ = std::make_unique<engine::device::TWDirectX_Mesh_Device>(*dx_, display_.get());
    Scene_Mesh_Device = mesh_device_.get();
    // From here on, simulation calls that pass the device handle reach this mesh device.
    Set_Mesh_Device_Resolver(&Resolve_Scene_Device);

    // The named system, or the one with the most objects.
    int32_t chosen = 0, most = -1;
    for (int32_t m = 1; m <= c.Map_Count(); ++m) {
        if (!map_file_.empty() && c.Map(m).Map_File_Name != map_file_) continue;
        std::vector<std::string> errors;
        // The message is the map file plus the first error, or nothing after the colon when the
        // list is empty.
        if (!Build_Map(m, errors)) return error_ = c.Map(m).Map_File_Name + ": " + (errors.empty() ? "" : errors[0]), false;
        if (world_->list.Count() > most) most = world_->list.Count(), chosen = m;
    }
    if (chosen == 0) return error_ = "no system " + map_file_, false;
    std::vector<std::string> errors;
    // The chosen map is built once more so the world ends up holding that system.
    if (!Build_Map(chosen, errors)) return error_ = "the system did not build", false;
    map_file_ = c.Map(chosen).Map_File_Name;
    world_->campaign.Current_Map_Number = chosen;

    // States are reset and any earlier graphics dropped before the map, mesh-texture and effect
    // graphics are loaded; world matrices come last.
    display_->Reset_All_States();
    display_->Remove_All_Loaded_Graphics();
    display_->Load_Campaign_Map_Graphics();
    display_->Load_XFile_Texture_Graphics();
    display_->Load_Bitmap_Effect_Graphics();
    world_->list.Update_All_World_Matrices();

    // One white light from the map's star side, as the main window keeps it.
    light_->Record().type = TD3DLightType::D3DLIGHT_DIRECTIONAL;
    light_->Record().direction = {0.4f, 0.6f, 0.7f};
    light_->SetDiffuseColor(0xFFFFFF);
    light_->SetAmbientColor(0x202020);
    light_->SetLightOn(true);
    light_->Apply();
    return true;
}

bool Demo_Scene::Build_Map(int32_t m, std::vector<std::string>& errors) {
    TClass_Map map;
    const TClass_Campaign& c = loaded_->campaign;
    if (!map.Load(loader_->Campaign_File(c.Map(m).Map_File_Name), c.Map_Scaling_Factor)) return false;
    // The seed is 4100 plus the map number, so a given map builds the same way on every run;
    // Scoped_Random keeps that source in force for this scope.
    platform::Random_Source random(4100 + uint64_t(m));
    platform::Scoped_Random seeded(random);
    int32_t entrance_count = 0;
    TMap_Entrance_Table entrances{};
    // The simulation's handle of the device component.
    auto* handle = reinterpret_cast<TWDirectX*>(dx_.get());
    if (!Build_System(map, errors, handle, nullptr, world_->campaign, world_->campaign.Map(m), 5, entrance_count,
                      entrances))
        return false;
    // A built system is written to its map file and read back, which makes the meshes.
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer);
    Io_Write_String(writer, Save_Version_Current);
    world_->list.Save_To_Stream(writer);
    world_->components.Write(writer);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    const std::string version = Save_File_Version;
    // Save_File_Version holds the version just read while loading, and is restored before
    // returning whether or not the read succeeded.
    Save_File_Version = Io_Read_String(reader);
    // && stops early, so the components are not read if the list fails to load.
    const bool read = world_->list.Load_From_Stream(reader, "CurrGame\\", handle, nullptr) && world_->components.Read(reader);
    Save_File_Version = version;
    return read;
}

// 0 when Build stopped before the world was created.
int32_t Demo_Scene::Object_Count() const { return world_ ? world_->list.Count() : 0; }

void Demo_Scene::Look(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up) {
    dx_->SetViewTransform(eye, at, up);
    dx_->SetProjectionTransform(float(M_PI / 3), 1.0f, float(machine_.Back_Clipping_Plane));
    display_->Set_View(eye, at, up);
}

void Demo_Scene::Render_Frame() {
    // The viewport is cleared before BeginScene, and the backdrop is drawn before the scene pass
    // so objects land on top of it.
    dx_->ClearRecViewPort(0);
    platform::video::TD3DDevice& device = *dx_->Direct3DDevice();
    device.BeginScene();
    display_->Render_Scene_Backdrop();
    display_->Scene_Pass.Master_Render();
    device.EndScene();
}

bool Demo_Scene::Read_Pixels(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height) {
    // Reads the back buffer the frame was drawn into.
    return dx_->Video().Read_Back_Buffer(pixels, width, height);
}

}  // namespace render_gl
