#pragma once
// TWarp_Point: the marker of a warp point of a star system. An animated centre sprite ringed by
// twenty cloud sprites that wheel about it, all drawn additively and facing the camera, with the
// looping sound "Warp Point" at its position. It has no mesh and moves no ships itself.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/d3d_types.h"
#include "simulation/objects/space_object.h"

class TWarp_Point : public TSpace_Object {
public:
    struct TWarp_Cloud {
        int32_t Frame = 1;  // quarter of the cloud sheet, 1..4, for good
        TD3DVector Position;
        int32_t Axis = 1;  // 1 y+, 2 y-, 3 z+, 4 z-, 5 x-, 6 x+; any other turns nothing
        double Speed = 0.5;  // degrees per step
        friend bool operator==(const TWarp_Cloud&, const TWarp_Cloud&) = default;
    };
    using TQuad = std::array<TD3DLVertex, 4>;

    static constexpr float Sprite_Half_Width = 5.0f;

    TWarp_Point();
    ~TWarp_Point() override;

    void Set_Cloud_Filename(const std::string& name, bool load);
    void Set_Center_Filename(const std::string& name, bool load);

    uint8_t Get_Class_ID() const override;
    uint8_t Get_Space_Object_Type() const override;
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Set_Position(double x, double y, double z) override;
    void Render() override;
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }
    bool Has_Sorted_Parts() const override { return true; }
    int32_t Get_Sorted_Part_Count() const override { return Cloud_Count; }
    double Get_Sorted_Part_Distance(int32_t i) const override;
    void Render_Sorted_Part(int32_t i) override;

    void Render_Center();
    void Render_Cloud(const TWarp_Cloud& cloud);

    std::string Cloud_Filename;
    std::string Center_Filename;
    int32_t Center_Frame = 1;  // 1..4
    int32_t Reserved = 0;
    int32_t Cloud_Texture = 0;   // texture-list slots (not saved)
    int32_t Center_Texture = 0;
    uint16_t Cloud_Count = 20;
    std::vector<TWarp_Cloud> Clouds{1};  // 1-based: entry 0 is never used
    std::array<TQuad, 4> Cloud_Quads{};   // one per frame
    std::array<TQuad, 4> Center_Quads{};
    int32_t Sound_Handle = 0;  // the running looping sound; 0 = not started

private:
    // Turns the cloud about the centre by Angle radians with the routine of its axis.
    void Turn_Cloud(TWarp_Cloud& cloud, double angle) const;
    void Draw_Sprite(int32_t texture, const TQuad& quad, const TD3DVector& p);
    const TWarp_Cloud* Cloud(int32_t i) const;
};
