#pragma once
// TNebulae: a nebula, a swarm of camera-facing textured clouds that circle slowly about its
// centre and pulse in brightness, with an ambient sound every five to ten seconds. It has no
// mesh: each cloud is one depth-sorted part and one radar point.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/d3d_types.h"
#include "simulation/objects/space_object.h"

class TNebulae : public TSpace_Object {
public:
    struct TNebula_Cloud {
        int32_t Frame = 1;  // quarter of the cloud sheet, 1..4
        TD3DVector Position;
        int32_t Direction = 1;  // 1..3 turn one way about z, 4..6 the other
        double Size = 0.0;      // half-width of its square
        double Brightness = 0.0;
        double Brightness_Step = 0.0;
        friend bool operator==(const TNebula_Cloud&, const TNebula_Cloud&) = default;
    };

    TNebulae();

    void Set_Cloud_Filename(const std::string& name, bool load);
    void Set_Type_Name(const std::string& text) { Type_Name = text; }
    void Set_Sound_Names(const std::vector<std::string>& list);
    void Set_Cloud_Size(double size) { Cloud_Size = size; }
    void Set_Cloud_Parameters(double orbit_radius, double orbit_max_height, double orbit_speed, double fade_rate);
    void Build_Clouds(uint16_t count);

    uint8_t Get_Class_ID() const override;
    uint8_t Get_Space_Object_Type() const override;
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Set_Position(double x, double y, double z) override;
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }
    bool Has_Sorted_Parts() const override { return true; }
    int32_t Get_Sorted_Part_Count() const override { return Cloud_Count; }
    double Get_Sorted_Part_Distance(int32_t i) const override;
    void Render_Sorted_Part(int32_t i) override;
    uint32_t Get_Map_Colour() const override;
    int32_t Get_Radar_Point_Count() const override { return Cloud_Count; }
    void Get_Radar_Point(int32_t i, TD3DVector& pos, double& size, uint32_t& colour) const override;

    // Draws one cloud at its place, facing the camera, dimmed by its brightness.
    void Render_Cloud(const TNebula_Cloud& cloud);

    std::string Cloud_Filename;
    std::string Type_Name = "Normal";
    double Cloud_Size = 0.0;
    double Orbit_Radius = 0.0;
    double Orbit_Max_Height = 0.0;
    double Orbit_Speed = 0.2;  // degrees per step
    double Fade_Rate = 0.002;  // brightness per step
    std::vector<std::string> Sound_Names;
    int32_t Cloud_Texture = 0;  // texture-list slot (not saved)
    int32_t Cloud_Count = 0;
    std::vector<TNebula_Cloud> Clouds{1};  // 1-based: entry 0 is never used
    int32_t Sound_Timer = 0;               // ms to the next ambient sound (not saved)
    std::array<TD3DLVertex, 4> Cloud_Vertices{};

private:
    const TNebula_Cloud* Cloud(int32_t i) const;
};
