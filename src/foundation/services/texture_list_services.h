#pragma once
// What the simulation uses of the texture list. The texture list derives from
// TTexture_List_Services; tests use a fake.

#include <cstdint>
#include <string>

// The device's name of a loaded texture; 0 means none.
using TTexture_Key = uint32_t;

class TTexture_List_Services {
public:
    virtual ~TTexture_List_Services() = default;

    // The slot of the picture, reusing the slot of a file of the same name already loaded.
    // Groups: 1 bitmap effects, 2 meshes, 3 nebula clouds, 4 warp-point clouds, 5 warp-point centres.
    virtual uint16_t Load_Texture(const std::string& file_name, uint8_t group, int32_t flag) = 0;
    // The texture in that slot; 0 when the slot is out of range or not loaded.
    virtual void Get_Texture_Key(uint16_t slot, TTexture_Key& key) = 0;
};
