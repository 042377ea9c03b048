#pragma once
// What the foundation and the simulation use of the display object: the current view, the shared
// quad index list, the visibility test, the cached render states and the loading of graphics.
// The display object derives from TDisplay_Services; tests use a fake.

#include <array>
#include <cstdint>

#include "platform/math/d3d_types.h"

class TXFile_Object;
class TSave_Writer;
class TSave_Reader;

class TDisplay_Services {
public:
    virtual ~TDisplay_Services() = default;

    TD3DVector Camera_Position;
    TD3DVector Camera_Up;
    // Rows 1..3 are the camera's left, up and back (toward the eye) unit axes; translation zero;
    // [3][3] = 1.
    TD3DMatrix Billboard_Matrix;
    // A four-vertex quad drawn from both sides as four triangles.
    std::array<uint16_t, 12> Quad_Index_List{0, 1, 3, 1, 2, 3, 3, 1, 0, 3, 2, 1};
    bool System_Map_Open = false;

    // The heading from point 1 to point 2 in the ships' convention (heading A points along
    // (-sin A, cos A)), in [0, 2 pi]: straight along +y gives 2 pi, equal points 3 pi / 2.
    static double Angle_Between(double x1, double y1, double x2, double y2);
    static double Distance_2D(double x1, double y1, double x2, double y2);

    // The device's sphere test under its current transforms; False when the test fails.
    virtual bool Is_Sphere_Visible(const TD3DVector& centre, float radius) = 0;
    // The pixel value of that colour in the back surface's format.
    virtual uint32_t Surface_Color(uint8_t red, uint8_t green, uint8_t blue) = 0;
    // Flags: Picture_In_Box draws the inventory box whose number is the low byte under the picture.
    static constexpr uint32_t Picture_In_Box = 0x100;
    virtual void Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) = 0;

    // Cached render states: each sends the device state only when it differs from the cache.
    virtual void Set_Lighting(bool on) = 0;
    virtual void Set_ZWrite(bool on) = 0;
    virtual void Set_Texture_Perspective(bool on) = 0;
    virtual void Set_Alpha_Blend(bool on) = 0;
    virtual void Set_Alpha_Test(bool on) = 0;
    virtual void Set_Src_Blend(uint32_t blend) = 0;
    virtual void Set_Dest_Blend(uint32_t blend) = 0;
    virtual void Set_Alpha_Ref(uint32_t ref) = 0;
    virtual void Set_Alpha_Func(uint32_t func) = 0;
    virtual void Set_Ambient_Color(uint32_t colour) = 0;
    // Lighting, depth writes and perspective-correct texturing on; alpha test and blending off.
    virtual void Restore_Default_States() = 0;
    // The ambient grey of the live campaign's ambient light level, brightness-adjusted.
    virtual void Update_Ambient_Light() = 0;

    virtual void Load_Bitmap_Effect_Graphics() = 0;
    virtual void Remove_All_Loaded_Graphics() = 0;
    // Loads the textures of one mesh object that appears during play.
    virtual void Load_XFile_Object_Graphics(TXFile_Object& object) = 0;

    // The campaign's own copies of the interface sheets, when it has them.
    virtual void Reload_Bitmaps_For_Campaign() = 0;
    // Sky box, dust, stars, waypoint and scene light of the current system map.
    virtual void Load_Campaign_Map_Graphics() = 0;
    // The textures of every mesh of the system and of the campaign's presets.
    virtual void Load_XFile_Texture_Graphics() = 0;

    // The camera record of a saved game; a record that does not read changes nothing.
    virtual bool Save_To_Stream(TSave_Writer& writer) const = 0;
    virtual bool Load_From_Stream(TSave_Reader& reader) = 0;
    virtual void Set_Camera_Target(int32_t id) = 0;
    virtual void Set_Camera_Follow(bool follow) = 0;
};
