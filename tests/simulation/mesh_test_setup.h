#pragma once
// What the tests of the mesh objects, stars, nebulae and warp points share: a recording mesh
// device reached through the device-component pointer the objects borrow, the fake display,
// game options, texture list and sound sink installed as the singletons, and a seeded random
// source.

#include <cmath>
#include <string>

#include "engine/device/fake_mesh_device.h"
#include "foundation/save_stream.h"
#include "foundation/game_singletons.h"
#include "platform/sys/random.h"
#include "simulation/objects/device_access.h"
#include "simulation/objects/space_object.h"
#include "support/fakes/fake_display.h"
#include "support/fakes/fake_game_options.h"
#include "support/fakes/fake_texture_list.h"
#include "support/fakes/recording_sound.h"
#include "support/temp_folder.h"

namespace mesh_test {

// The tests hand the objects the address of their fake device as the device component.
inline TMesh_Device* Resolve_Fake_Device(TWDirectX* directx) {
    return reinterpret_cast<test_support::Fake_Mesh_Device*>(directx);
}

class Mesh_Test_Setup {
public:
    explicit Mesh_Test_Setup(uint64_t seed = 1) : random_(seed) {
        device.path = test_support::Fixture_Path("meshobj").string() + "/";
    }

    TWDirectX* DirectX() { return reinterpret_cast<TWDirectX*>(&device); }

    // The world transform in force at each indexed draw, in order.
    std::vector<TD3DMatrix> World_At_Draws() const {
        std::vector<TD3DMatrix> result;
        TD3DMatrix world{};
        for (int i = 0; i < 4; ++i) world.m[i][i] = 1;
        for (const auto& call : device.d3d.calls) {
            using Kind = test_support::Recorded_D3D_Call::Kind;
            if (call.kind == Kind::SetTransform &&
                call.transform == platform::video::TD3DTransformState::D3DTRANSFORMSTATE_WORLD)
                world = call.matrix;
            if (call.kind == Kind::DrawIndexedPrimitive) result.push_back(world);
        }
        return result;
    }

    test_support::Fake_Mesh_Device device;
    test_fakes::Fake_Display display;
    test_fakes::Fake_Game_Options options;
    test_fakes::Fake_Texture_List textures;
    test_fakes::Recording_Sound sound;

private:
    Scoped_Mesh_Device_Resolver resolver_{&Resolve_Fake_Device};
    Scoped_Singleton<TDisplay_Services> display_guard_{Display_Object, &display};
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &options};
    Scoped_Singleton<TTexture_List_Services> textures_guard_{Texture_List, &textures};
    Scoped_Singleton<TSound_Services> sound_guard_{Sound_System, &sound};
    platform::Random_Source random_;
    platform::Scoped_Random random_guard_{random_};
};

// Writes Source's record and reads it into Target, as a saved game does.
inline void Save_And_Load(const TSpace_Object& source, TSpace_Object& target) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    source.Save_To_Stream(writer);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    target.Load_From_Stream(reader);
}

inline bool Near(const TD3DVector& a, const TD3DVector& b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// Steps the object Steps whole 20 ms steps.
inline void Step(TSpace_Object& object, int steps = 1) {
    for (int i = 0; i < steps; ++i) object.Update(TSpace_Object::Step_Ms);
}

}  // namespace mesh_test
