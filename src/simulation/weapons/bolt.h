#pragma once
// TBolt: an unguided bolt. At launch it is aimed where its target will be when a bolt from the
// shooter could meet it, reckoned from the target's present velocity; afterwards it flies straight,
// keeps flying when its target is gone, and is destroyed by any damage. A bolt launched without a
// shooter or a target is removed on its first step.

#include "simulation/weapons/projectile.h"

class TBolt : public TProjectile {
public:
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Bolt; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Bolt; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Get_Velocity(TD3DVector& v) const override;
    void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                     bool incidental, bool on_target) override;
    void Apply_Effect() override;

    bool Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) override;
    // Of the target's positions after 0..100 steps of its velocity V, the one a bolt of step length
    // L leaving S toward it misses by the least (the earliest on ties).
    static TD3DVector Lead_Aim_Point(const TD3DVector& s, const TD3DVector& t, const TD3DVector& v, double l);
    void Move_Straight(double& x, double& y, double& z);

    TD3DVector Direction;
    int32_t Timer_Ms = 0;           // kept in the record only
    int32_t Timer_Limit_Ms = 2000;  // kept in the record only

protected:
    uint8_t Weapon_Kind() const override { return 4; }
    bool Is_Torpedo_Class() const override { return false; }
    void Move(TSpace_Object* target, double& x, double& y, double& z) override;
    bool Launch_Failed() const override { return Weapon_Component_ID == 0; }
};
