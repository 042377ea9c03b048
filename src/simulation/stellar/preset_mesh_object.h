#pragma once
// What the mine and the cargo pod share: a space object that draws a campaign preset mesh with its
// own world matrix (position, slow spin on three axes, the mesh definition's starting orientation)
// and shows blinking light sprites at the definition's light points as sorted parts.

#include <cstdint>
#include <vector>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TClass_XFile;
class TWDirect3DxFile;

class TPreset_Mesh_Object : public TSpace_Object {
public:
    TPreset_Mesh_Object();
    ~TPreset_Mesh_Object() override;

    double Get_Rotation_Z() const override { return Angle_Z; }
    double Get_Rotation_Y() const override { return Angle_Y; }
    double Get_Rotation_X() const override { return Angle_X; }
    void Render() override;
    void Update_World_Matrix() override;
    bool Is_Depth_Sorted() const override { return Light_Shown(); }
    void Transform_Point(const TD3DVector& point, TD3DVector& out) const override;
    bool Has_Sorted_Parts() const override { return Light_Shown() && Light_Count > 0; }
    int32_t Get_Sorted_Part_Count() const override { return Light_Shown() ? Light_Count : 0; }
    double Get_Sorted_Part_Distance(int32_t i) const override;
    void Render_Sorted_Part(int32_t i) override;

    // Light_Count += 1 (above 65535 a range error); the point is stored at that index.
    void Add_Light_Point(double x, double y, double z);
    // The starting orientation and scale and the light points of a mesh definition (nothing
    // without one).
    void Copy_Preset_Definition(const TClass_XFile* definition);
    // Light effect and size of the colour (1 red, 2 blue, 3 green, 4 yellow, else none).
    void Choose_Light(int32_t colour);
    // The shared mesh of Preset_Index, when it is loaded.
    TWDirect3DxFile* Preset_Mesh() const;
    bool Light_Shown() const { return Drawn && Light_On; }

    int32_t Light_Colour = 1;
    double Angle_Z = 0.0, Angle_Y = 0.0, Angle_X = 0.0;
    double Spin_Z = 0.0, Spin_Y = 0.0, Spin_X = 0.0;  // radians per step at time rate x1
    double Start_Rotate_X = 0.0, Start_Rotate_Y = 0.0, Start_Rotate_Z = 0.0;  // fiftieths of a half turn
    double Start_Scale_X = 0.0, Start_Scale_Y = 0.0, Start_Scale_Z = 0.0;
    bool Drawn = false;
    TD3DMatrix World_Matrix;
    uint16_t Light_Count = 0;
    // 1-based: element 0 unused (empty while there is no point).
    std::vector<double> Light_X, Light_Y, Light_Z;
    int32_t Light_Frame = 1;
    double Light_Size = 0.0;
    int32_t Light_Effect_Index = 0;
    int32_t Blink_Timer = 0;  // ms in the current light phase
    static constexpr int32_t Longest_Blink_Phase_Ms = 1500;  // of any object that blinks
    bool Light_On = false;
    int32_t Preset_Index = 0;

protected:
    // Angles += the time-scaled spin rates.
    void Spin();
    // Blink_Timer += the time-scaled step; switches the light off after Off_After ms on and on
    // after On_After ms off. True when the light came on.
    bool Blink(int32_t off_after, int32_t on_after);
    // The preset's Find_By_Name on the live campaign and the mesh's radius when it is loaded.
    void Use_Preset(const std::string& name);
    // The angles, spins, world matrix, starting values, light points, blink timer and light.
    void Save_Body(TSave_Writer& stream) const;
    void Load_Body(TSave_Reader& stream);
    // A loaded object back on the plane.
    void Drop_To_Plane();

private:
    TD3DVector Light_Point(int32_t i) const;
    TSprite_Quad quad_{};
};
