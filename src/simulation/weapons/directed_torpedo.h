#pragma once
// TDirected_Torpedo: a torpedo with a heading. It turns toward its target by at most its turn rate
// per step and flies on the x/y plane at its launch height; its sprite is stretched along the
// heading. Heading 0 points along +y, pi / 2 along -x.

#include "simulation/weapons/projectile.h"

class TDirected_Torpedo : public TProjectile {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Directed_Torpedo; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Torpedo; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Get_Velocity(TD3DVector& v) const override;
    void Apply_Effect() override;

    // Without the shooter or the target nothing is stored, so the first step ends the torpedo.
    bool Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) override;
    // Turns toward the target (the short way, snapping onto the bearing within a turn step), keeps
    // the heading in [0, 2 pi) and moves along it; Z is not changed.
    void Steer_Toward_Target(const TSpace_Object& target, double& x, double& y, double& z);

    double Heading = 0.0;

protected:
    uint8_t Weapon_Kind() const override { return 2; }
    void Move(TSpace_Object* target, double& x, double& y, double& z) override;
};
