#pragma once
// TSmoke: one puff of smoke trailing from a damaged ship. An animated sprite that drifts at a fixed
// velocity, shows each frame for five steps and removes itself after the last one.

#include <cstdint>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TSmoke : public TSpace_Object {
public:
    TSmoke();

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Smoke; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Smoke; }
    double Get_Speed() const override;
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update_World_Matrix() override {}
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }

    void Set_Effect(uint16_t index);
    void Set_Velocity(const TD3DVector& v) { Velocity = v; }
    void Set_Delay(int32_t ms) { Delay = ms; }
    void Update_Radius();

    uint16_t Effect_Index = 0;
    int32_t Frame = 1;
    int32_t Anim_Counter = 0;  // started steps since the last frame change
    TD3DVector Velocity;
    int32_t Delay = 0;  // ms before it starts

private:
    TSprite_Quad quad_{};
};
