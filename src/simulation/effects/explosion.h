#pragma once
// TExplosion: a short animated sprite in space. It waits out its delay, plays its sound once, runs
// through the frames of an explosion effect while drifting by a fixed displacement per step, and
// removes itself after the last frame. An explosion without a usable effect finishes on its first
// step without sound or picture.

#include <cstdint>
#include <string>
#include <string_view>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TBitmap_Effect;

class TExplosion : public TSpace_Object {
public:
    TExplosion();

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Explosion; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Explosion; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update_World_Matrix() override {}
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }

    // A random explosion effect of that specific type (a new pick on every call).
    void Set_Effect(std::string_view specific_type);
    void Set_Velocity(const TD3DVector& v) { Velocity = v; }
    void Set_Delay(int32_t ms) { Delay = ms; }
    void Update_Radius();

    uint16_t Effect_Index = 0;
    int32_t Frame = 1;
    double Anim_Timer = 0.0;
    TD3DVector Velocity;
    double Delay = 0.0;  // ms before it starts
    bool Started = false;

private:
    const TBitmap_Effect* Effect() const;
    TSprite_Quad quad_{};
};
