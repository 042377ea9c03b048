/*
 * Test doubles for code that draws meshes. Fake_Mesh_Device owns a recording 3D device and a
 * Fake_State_Cache that writes to that device only when a cached value changes. The device keeps a
 * log in memory that tests search with Logged, and a list of surface file names. Name lookups,
 * index lookups and CreateNewSurface all read and grow that one list.
 */
#pragma once
// A mesh device for tests: a recording 3D device, a render-state cache that reaches the device
// only on a change, a log kept in memory, and a surface list of named textures.

#include <map>
#include <string>
#include <vector>

#include "engine/device/mesh_device.h"
#include "support/fakes/recording_d3d_device.h"

namespace test_support {

// Remembers each alpha and blend value and sends SetRenderState only when a setter gets a value
// different from the cached one.
class Fake_State_Cache : public TRender_State_Cache {
public:
    // Both references are kept, not copied, so a later change to the owner's can_alpha_test flag
    // affects later Set_Alpha_Test calls.
    Fake_State_Cache(Recording_D3D_Device& device, const bool& can_alpha_test)
        : device_(device), can_alpha_test_(can_alpha_test) {}

    bool alpha_test = false, alpha_blend = false;
    // A setter given the same value as these starting values reaches the device with no call at
    // all.
    uint32_t src_blend = 1, dest_blend = 1, alpha_ref = 0, alpha_func = 1;

    bool Get_Alpha_Test() const override { return alpha_test; }
    bool Get_Alpha_Blend() const override { return alpha_blend; }
    uint32_t Get_Src_Blend() const override { return src_blend; }
    uint32_t Get_Dest_Blend() const override { return dest_blend; }
    uint32_t Get_Alpha_Ref() const override { return alpha_ref; }
    uint32_t Get_Alpha_Func() const override { return alpha_func; }

    void Set_Alpha_Test(bool on) override {
        // When alpha testing is off on the device, a request for true is stored as false; if false
        // is already cached, the device gets no call.
        Set(alpha_test, on && can_alpha_test_, TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE);
    }
    void Set_Alpha_Blend(bool on) override { Set(alpha_blend, on, TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE); }
    void Set_Src_Blend(uint32_t v) override { Set(src_blend, v, TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND); }
    void Set_Dest_Blend(uint32_t v) override { Set(dest_blend, v, TD3DRenderStateType::D3DRENDERSTATE_DESTBLEND); }
    void Set_Alpha_Ref(uint32_t v) override { Set(alpha_ref, v, TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF); }
    void Set_Alpha_Func(uint32_t v) override { Set(alpha_func, v, TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC); }

private:
    template <class T>
    void Set(T& cached, T value, TD3DRenderStateType state) {
        // This early return is what lets tests count render-state calls as changes only.
        if (cached == value) return;
        cached = value;
        device_.SetRenderState(state, static_cast<uint32_t>(value));
    }

    Recording_D3D_Device& device_;
    const bool& can_alpha_test_;
};

class Fake_Mesh_Device : public TMesh_Device {
public:
    Recording_D3D_Device d3d;
    bool can_alpha_test = true;
    // Declared after d3d and can_alpha_test because the cache keeps references to both members.
    Fake_State_Cache cache{d3d, can_alpha_test};
    TDXLogType log_type = TDXLogType::dxlogErrors;
    std::vector<std::string> log;
    std::vector<std::string> surfaces;  // surface i + 1 is loaded from surfaces[i]
    std::string path, alt_path, alt_image_path;

    platform::video::TD3DDevice& D3DDevice() override { return d3d; }
    TRender_State_Cache& Render_States() override { return cache; }
    TDXLogType LogType() const override { return log_type; }
    void Log(const std::string& text) override { log.push_back(text); }
    bool CanAlphaTest() const override { return can_alpha_test; }
    TTexture_Handle GetSurfaceInterface(int32_t index) override {
        // Indices are 1-based here: index 1 gives handle 101, while 0, negatives and anything past
        // the list give an empty handle.
        if (index < 1 || static_cast<size_t>(index) > surfaces.size()) return {};
        return TTexture_Handle{static_cast<uint32_t>(100 + index)};
    }
    TTexture_Handle GetSurfaceInterfaceByName(const std::string& name) override {
        // The first match at 0-based i gives 101 + i, the same handle GetSurfaceInterface(i + 1)
        // returns, so a duplicate name resolves to its first entry.
        for (size_t i = 0; i < surfaces.size(); ++i)
            if (surfaces[i] == name) return TTexture_Handle{static_cast<uint32_t>(101 + i)};
        return {};
    }
    // The index in Surfaces (0-based), as the device's surface list gives it.
    int32_t CreateNewSurface(const std::string& file_name) override {
        // A name already in the list returns its existing index and adds nothing.
        for (size_t i = 0; i < surfaces.size(); ++i)
            if (surfaces[i] == file_name) return static_cast<int32_t>(i);
        surfaces.push_back(file_name);
        return static_cast<int32_t>(surfaces.size() - 1);
    }
    std::string Path3DxFiles() const override { return path; }
    std::string AltPath3DxFiles() const override { return alt_path; }
    void Set_Alt_Paths(const std::string& images, const std::string& meshes) override {
        alt_image_path = images;
        // Only the mesh path comes back through AltPath3DxFiles; the image path is just stored for
        // tests to read.
        alt_path = meshes;
    }

    bool Logged(const std::string& part) const {
        // Substring match over every line; an empty log gives false, and an empty part matches any
        // line.
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace test_support
