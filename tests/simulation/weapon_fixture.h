#pragma once
// The world of the weapon and effect tests: a real object list with its grid in a 1,000 x 1,000
// system, fake options, display, textures and sound, a recording 3D device, a
// seeded random source and a bitmap-effect table the test fills.
// (The weapon tests add the component table: projectile_fixture.h.)

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "engine/device/fake_mesh_device.h"
#include "gamedata/bitmap_effects.h"
#include "platform/sys/random.h"
#include "simulation/objects/device_access.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/fake_display.h"
#include "support/fakes/fake_game_options.h"
#include "support/fakes/fake_texture_list.h"
#include "support/fakes/recording_d3d_device.h"
#include "support/fakes/recording_sound.h"
#include "support/seeded_runs.h"
#include "test_objects.h"

namespace weapon_test {

// The objects are handed the address of this device as their device component.
struct Fake_DirectX {
    test_support::Fake_Mesh_Device Mesh;
    test_support::Recording_D3D_Device& Device = Mesh.d3d;
    TWDirectX* Component() { return reinterpret_cast<TWDirectX*>(this); }
    static TMesh_Device* Resolve(TWDirectX* directx) { return &reinterpret_cast<Fake_DirectX*>(directx)->Mesh; }
};

// A ship that records the damage it takes and reports a velocity of its own.
class Target_Ship : public test_objects::Test_Ship {
public:
    struct Damage {
        Object_ID Attacker = 0;
        uint8_t Type = 0;
        double Amount = 0;
        TD3DVector Point;
        bool Incidental = false;
        bool On_Target = false;
    };
    std::vector<Damage> Damages;
    TD3DVector Velocity;

    void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                     bool incidental, bool on_target) override {
        Damages.push_back({attacker_id, damage_type, amount, hit_point, incidental, on_target});
    }
    void Get_Velocity(TD3DVector& v) const override { v = Velocity; }
};

class Weapon_Fixture : public ::testing::Test {
protected:
    Weapon_Fixture() { list.Init_Grid(nullptr, 1000, 1000); }
    ~Weapon_Fixture() override { Free_Bitmap_Effects(); }

    // Appends an effect to the table; frames are 1..Frames with distinct rectangles.
    uint16_t Add_Effect(uint8_t type, const std::string& specific, const std::string& name, double speed, double width,
                        double height, uint16_t frames, const std::string& sound = "", double turn_rate = 0.0) {
        return test_support::Add_Bitmap_Effect(type, specific, name, speed, width, height, frames, sound, turn_rate);
    }

    template <typename T>
    T& Add(std::unique_ptr<T> obj) {
        T& ref = *obj;
        obj->Set_DirectX(directx.Component());
        list.Add(std::move(obj));
        return ref;
    }
    Target_Ship& Ship_At(double x, double y, double radius = 5.0) {
        auto ship = std::make_unique<Target_Ship>();
        ship->Set_Position(x, y, 0);
        ship->Radius = radius;
        return Add(std::move(ship));
    }

    // One frame of 20 ms: grid rebuild, update walk, purge, world matrices.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            list.Build_Occupancy_Grid();
            list.Update_All(20);
            list.Purge_Removed();
            list.Update_All_World_Matrices();
        }
    }
    // The objects of one class in the list.
    int Count_Of(uint8_t class_id) const {
        int n = 0;
        for (int32_t i = 1; i <= list.Count(); ++i) n += list.Get_By_Index(i)->Get_Class_ID() == class_id;
        return n;
    }
    TSpace_Object* First_Of(uint8_t class_id) const {
        for (int32_t i = 1; i <= list.Count(); ++i)
            if (list.Get_By_Index(i)->Get_Class_ID() == class_id) return list.Get_By_Index(i);
        return nullptr;
    }

    // Obj written and read back into a new object, the file read as of Version (which may leave
    // fields of later versions unread).
    template <typename T>
    std::unique_ptr<T> Round_Trip(const T& obj, const std::string& version = "1.15", bool read_all = true) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        obj.Save_To_Stream(writer);
        TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
        Cipher_Begin_Read(reader);
        const std::string previous = Save_File_Version;
        Save_File_Version = version;
        auto copy = std::make_unique<T>();
        copy->Load_From_Stream(reader);
        Save_File_Version = previous;
        EXPECT_EQ(reader.At_End(), read_all);
        return copy;
    }

    platform::Random_Source source{7};
    platform::Scoped_Random scoped_random{source};
    TSpace_Object_List list;
    Scoped_Singleton<TSpace_Object_List> list_singleton{Space_Object_List, &list};
    test_fakes::Fake_Game_Options options;
    Scoped_Singleton<TGame_Options_Services> options_singleton{Game_Options, &options};
    test_fakes::Fake_Display display;
    Scoped_Singleton<TDisplay_Services> display_singleton{Display_Object, &display};
    test_fakes::Fake_Texture_List textures;
    Scoped_Singleton<TTexture_List_Services> textures_singleton{Texture_List, &textures};
    test_fakes::Recording_Sound sound;
    Scoped_Singleton<TSound_Services> sound_singleton{Sound_System, &sound};
    Fake_DirectX directx;
    Scoped_Mesh_Device_Resolver resolver{&Fake_DirectX::Resolve};
};

}  // namespace weapon_test
