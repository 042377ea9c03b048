#pragma once
// TBeam: the ray of a beam weapon from a firing point of its shooter to its target. Whether it
// hits is decided by the shooter before it exists. A hitting beam grows to the target, holds while
// it deals a share of the weapon's damage every step, and retracts toward the target; it ends on
// the target's shield (with a looping flash) when that facing's shield is up, else on its centre
// where it burns. A missing beam lasts a quarter as long and passes above or below the target.
// It follows its shooter's firing point and its target, retracts when the target leaves the arc or
// disappears, and stops when anything that can be hit lies across it.
//
// A beam whose effect has no speed cannot grow: it is refused when fired and, when loaded, ends
// on its first step.

#include <cstdint>
#include <string>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TShip_Component;

class TBeam : public TSpace_Object {
public:
    ~TBeam() override;

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Beam; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Beam; }
    double Get_Speed() const override { return Speed; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    double Distance_To_Camera() const override;
    void Render() override;
    void Update_World_Matrix() override {}
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }
    bool Is_Visible() const override;
    Object_ID Get_Target_ID() const override { return Target_ID; }

    // The "Beam" weapon effect of that name.
    void Set_Effect(const std::string& effect_name);
    void Apply_Effect();
    // False (logged) when the beam has no speed to grow with; True otherwise.
    bool Fire(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id, bool hits);
    void Set_Firing_Point(const TD3DVector& point, uint16_t index) {
        Local_Firing_Point = point;
        Firing_Point_Index = index;
    }
    // Steps to grow (and to retract): 1 / Speed x Duration / 10, at most Duration - 1.
    double Ramp() const;
    void Get_End_Point(TD3DVector& e) const;
    void Apply_Damage();
    void Spawn_Burn_Spark();
    void Spawn_Shield_Hit();
    bool Path_Blocked();
    bool Touches_Object(TSpace_Object& other, const TD3DVector& p) const;
    void Render_Firing_Flare(const TD3DVector& p);

    uint16_t Effect_Index = 0;
    TD3DVector Local_Firing_Point;
    uint16_t Firing_Point_Index = 0;
    Object_ID Shooter_ID = 0;
    Object_ID Target_ID = 0;
    double Target_Radius = 0.0;
    double Speed = 0.0;
    int32_t Frame = 1;
    double Anim_Timer = 0.0;
    double Duration = 50.0;  // steps
    double Age = 0.0;        // steps
    double Damage_Fraction = 0.0;
    bool Finished = false;
    TSprite_Quad Vertices{};  // the quad last drawn
    uint16_t Weapon_Component_ID = 0;
    bool Hits = true;
    TD3DVector Miss_Offset;
    double Miss_Reach = 0.0;
    double Fire_Distance = 0.0;
    uint16_t Flare_Effect_Index = 0;
    double Flare_Radius = 0.0;
    uint16_t Flare_Frame = 0;
    TD3DColor Colour = 0xC8C800;
    bool Shield_Stop = false;
    bool Hitting = false;
    Object_ID Shield_Hit_ID = 0;
    TD3DVector Start_Point;
    TD3DVector End_Point;
    TD3DVector Mid_Point;
    bool Flare_Visible = false;
    bool Drawn = false;
    int32_t Sound_Handle = 0;

private:
    const TShip_Component* Weapon() const;
    void Stop_Beam_Sound();
    void Finish();
    TSprite_Quad flare_quad_{};
};
