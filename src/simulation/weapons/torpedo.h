#pragma once
// TTorpedo: the homing torpedo. Every step it flies straight at where its target is now, in all
// three axes, with no turn limit; it ends when its target is gone, and it can be shot down.

#include "simulation/weapons/projectile.h"

class TTorpedo : public TProjectile {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Torpedo; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Torpedo; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Get_Velocity(TD3DVector& v) const override;

    bool Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) override;
    void Move_Toward_Target(const TSpace_Object& target, double& x, double& y, double& z);

protected:
    uint8_t Weapon_Kind() const override { return 1; }
    void Move(TSpace_Object* target, double& x, double& y, double& z) override;
};
