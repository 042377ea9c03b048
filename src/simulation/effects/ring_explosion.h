#pragma once
// TRing_Explosion: the shock ring of a destroyed ship. A flat ring in the plane of play grows from
// its start radius to its maximum and dims to black as it grows; a camera-facing flash in the
// ship's explosion colour sits at its centre, full for the first quarter of the growth, then fading.

#include <cstdint>
#include <string>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TRing_Explosion : public TSpace_Object {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Ring_Explosion; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Ring_Explosion; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update_World_Matrix() override {}
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }

    void Setup(const std::string& effect_name, TD3DColor colour, double size, double start);
    void Set_Delay(int32_t ms) { Delay = ms; }

    // The ring's grey at its current radius (0..200).
    int32_t Ring_Grey() const;
    // The centre flash's strength at the current radius (0..1).
    double Centre_Strength() const;

    uint16_t Effect_Index = 0;
    uint16_t Centre_Effect_Index = 0;
    TD3DColor Centre_Colour = 0;
    double Max_Radius = 0.0;
    double Start_Radius = 0.0;
    double Delay = 0.0;  // ms before it starts
    bool Started = false;

private:
    TSprite_Quad ring_quad_{};
    TSprite_Quad centre_quad_{};
};
