#pragma once
// TXFile_Object: the space object drawn from an X mesh file. Planets, asteroid fields, stars and
// ships derive from it. It owns the mesh component, keeps the presentation data a mesh definition
// gives it (starting rotation, scale and offset, a continual spin, colours, explosion data) and
// three lists of model-space points (firing points with arcs, engine glow points, light points).
//
// The starting scale and offset are folded into the mesh's root frame matrix when the mesh loads;
// the world matrix is rebuilt on top of it every frame. Bounds, hit test and random mesh points
// walk the frames with the same matrices drawing uses, so what is hit is what is drawn.
//
// A missing or unreadable mesh leaves the object without a root frame: it draws nothing and is
// never hit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/d3d_types.h"
#include "simulation/objects/space_object.h"

class TWDirect3DxFile;
class TCD3DFileObject;
class TWordList;
class TLongintList;

class TXFile_Object : public TSpace_Object {
public:
    // Starting rotations are in units of pi / 50 radians.
    static constexpr double Pi = 3.14159265358979324;
    static constexpr double Starting_Rotate_Unit = Pi / 50.0;

    TXFile_Object();
    ~TXFile_Object() override;

    std::string Get_XFile_Name() const override { return XFile_Name; }
    std::string Get_Texture_Name() const override { return Texture_Name; }
    std::string Get_Transparent_Texture_Name() const override { return Transparent_Texture_Name; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                   const std::string& transparent_texture_name, bool create) override;
    void Render() override;
    void Update_World_Matrix() override;
    // World = (x, y, z, 1) x World_Matrix.
    void Transform_Point(const TD3DVector& point, TD3DVector& out) const override;
    void Get_Bounds(TD3DVector& min, TD3DVector& max) const override;
    // Base_Model_Radius x the largest starting scale (placement); Radius is the mesh's own.
    double Get_Radius() const override;
    // The first mesh vertex, under the drawn matrices, within Reach_A + Reach_B of Point.
    bool Hit_Test(const TD3DVector& point, TD3DVector& hit_point, double reach_a, double reach_b) override;

    // Points are 1-based; adding beyond 65,535 of a kind raises platform::EInt_Overflow.
    void Add_Firing_Point(const TD3DVector& position, uint16_t arc_start, uint16_t arc_end);
    // Axis 1 x, 2 y, 3 z; nothing for an index outside 1..count or another axis.
    void Set_Firing_Point_Axis(uint16_t index, uint16_t axis, double value);
    uint16_t Get_Firing_Point_Count() const { return Firing_Point_Count; }
    // Position (0, 0, 0) first; outside 1..count the arcs are left as they were.
    void Get_Firing_Point(uint16_t index, TD3DVector& position, uint16_t& arc_start, uint16_t& arc_end) const;
    void Add_Engine_Point(const TD3DVector& position, const TD3DVector& glow_offset, TD3DColor glow_colour,
                          double glow_radius);
    uint16_t Get_Engine_Point_Count() const { return Engine_Point_Count; }
    void Get_Engine_Point(uint16_t index, TD3DVector& position, TD3DVector& glow_offset, TD3DColor& glow_colour,
                          double& glow_radius) const;
    void Add_Light_Point(const TD3DVector& position);
    uint16_t Get_Light_Point_Count() const { return Light_Point_Count; }

    // Position, or a random vertex of the mesh in model space (World_Matrix takes it to the world).
    void Get_Random_Mesh_Point(TD3DVector& p) const;
    // The texture files the mesh needs, with a parallel kind each (0 normal, 1 transparent).
    void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const;
    // Texture_Indices (1-based, parallel to Names) holds the texture handle loaded per name (the
    // texture list's Get_Texture_Handle: its place in the device's surface list, from 1); 0 or a
    // negative handle leaves that texture out.
    void Apply_Textures(const std::vector<std::string>& names, const TLongintList& texture_indices);

    // The root frame of the loaded mesh, or nullptr.
    TCD3DFileObject* Root_Frame() const;
    TWDirect3DxFile* Get_Mesh() const { return Mesh.get(); }

    std::string XFile_Name;
    std::string Texture_Name;
    std::string Transparent_Texture_Name;
    std::unique_ptr<TWDirect3DxFile> Mesh;
    double Base_Model_Radius = 0.0;
    TD3DVector Bounds_Min;
    TD3DVector Bounds_Max;
    bool Drawn = false;
    TD3DMatrix World_Matrix;
    std::string Mesh_Class_Name;
    double Placed_Position_X = 0.0, Placed_Position_Y = 0.0, Placed_Position_Z = 0.0;
    double Starting_Rotate_X = 0.0, Starting_Rotate_Y = 0.0, Starting_Rotate_Z = 0.0;
    double Starting_Scale_X = 0.0, Starting_Scale_Y = 0.0, Starting_Scale_Z = 0.0;
    double Starting_Offset_X = 0.0, Starting_Offset_Y = 0.0, Starting_Offset_Z = 0.0;
    double Rotation_Axis_X = 0.0, Rotation_Axis_Y = 0.0, Rotation_Axis_Z = 0.0;
    double Rotation_Speed = 0.0;  // radians per step at time rate x1; 0 or less: no spin
    double Rotation_Angle = 0.0;
    TD3DColor Star_Glow_Colour = 0;
    TD3DColor Firing_Flash_Colour = 0;
    std::string Explosion_Effect;
    TD3DColor Explosion_Centre_Colour = 0;
    double Explosion_Radius = 0.0;

    // Each point array holds Count + 1 entries; entry 0 is never used.
    uint16_t Firing_Point_Count = 0;
    std::vector<TD3DVector> Firing_Points{1};
    std::vector<uint16_t> Firing_Arc_Starts{0};  // tenths of a degree
    std::vector<uint16_t> Firing_Arc_Ends{0};
    uint16_t Engine_Point_Count = 0;
    std::vector<TD3DVector> Engine_Points{1};
    std::vector<TD3DVector> Engine_Glow_Offsets{1};
    std::vector<TD3DColor> Engine_Glow_Colours{0};
    std::vector<double> Engine_Glow_Radii{0.0};
    uint16_t Light_Point_Count = 0;
    std::vector<TD3DVector> Light_Points{1};

private:
    void Render_Debug_Marker();
};
