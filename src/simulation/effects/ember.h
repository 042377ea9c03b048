#pragma once
// TEmber: a small glowing particle that drifts at a constant velocity and fades from its colour to
// black as its life runs down, then removes itself. Only saved systems hold embers.

#include <cstdint>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TEmber : public TSpace_Object {
public:
    TEmber() { Apply_Effect(); }

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Ember; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Ember; }
    double Get_Speed() const override;
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update_World_Matrix() override {}
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }

    void Apply_Effect();
    // The colour drawn at the current life.
    TD3DColor Tint() const;

    uint16_t Effect_Index = 0;
    double Life = 100.0;  // 100 = full brightness
    double Fade_Rate = 4.0;  // life lost per step at time rate x1
    TD3DVector Velocity;
    TD3DColor Colour = 0;
    int32_t Delay_Ms = 0;  // before it moves, fades and is drawn

private:
    TSprite_Quad quad_{};
};
