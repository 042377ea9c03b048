#pragma once
// TShield_Hit: the tinted flash drawn where a shot meets a ship's shield, on the ship's radius
// sphere on the side facing where the shot came from. A projectile's flash plays once; a beam's
// loops and follows until the beam stops it. A flash without an effect (its target is no ship, or
// the campaign has no shield-hit effect) is removed on its first step.

#include <cstdint>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TBitmap_Effect;

class TShield_Hit : public TSpace_Object {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Shield_Hit; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Shield_Hit; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }

    // Hit_Point is in the source's model space when Source_ID names an object, else a world point.
    void Setup(Object_ID source_id, Object_ID target_id, const TD3DVector& hit_point, TD3DColor colour, bool looping,
               bool following);
    void Set_Delay(int32_t ms) { Delay_Ms = ms; }
    void Stop_Looping() { Looping = false; }
    // Puts the flash on the target's sphere facing the source point; nothing when the target is gone.
    void Place();

    uint16_t Effect_Index = 0;
    Object_ID Source_ID = 0;
    Object_ID Target_ID = 0;
    TD3DVector Hit_Point;
    TD3DColor Colour = 0;
    int32_t Frame = 1;
    double Anim_Timer = 0.0;
    double Delay_Ms = 0.0;
    bool Looping = false;
    bool Following = false;
    TD3DVector Source_Point;   // not saved
    TD3DVector Surface_Point;  // not saved

private:
    bool placed_ = true;  // a loaded flash is placed once on its next step
    TSprite_Quad quad_{};
};
