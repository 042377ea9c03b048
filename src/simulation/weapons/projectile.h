#pragma once
// TProjectile: what the flying shots of the ships' weapons share (torpedo, directed torpedo, bolt).
// A projectile takes its sprite, speed and size from a weapon bitmap effect; it flies in fixed
// steps, meets what it touches through the occupancy grid (its own shooter only after 40 % of the
// weapon's range), damages what it hit by the length of the path it flew, makes a shield flash on a
// shield contact, explodes where its flight ends and asks the list to remove it. Each class adds
// its movement, its record and its drawing.
//
// Shots that cannot fly are ended at once: one without an effect or speed is removed (and logged);
// one whose weapon component is gone explodes without damage.

#include <cstdint>
#include <string>

#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/space_object.h"

class TBitmap_Effect;
class TShip_Component;

class TProjectile : public TSpace_Object {
public:
    double Get_Speed() const override { return Speed; }
    void Update_World_Matrix() override {}
    bool Is_Depth_Sorted() const override { return true; }
    Object_ID Get_Target_ID() const override { return Target_ID; }
    // A sphere of Radius around the projectile, widened by both reaches.
    bool Hit_Test(const TD3DVector& point, TD3DVector& hit_point, double reach_a, double reach_b) override;
    // Torpedo classes lose hit points and are shot down at 0; the bolt goes at any damage.
    void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                     bool incidental, bool on_target) override;
    // The flying step.
    void Update(int32_t elapsed_ms) override;

    // Looks the weapon effect of this class's kind up by name, then applies it.
    void Set_Effect(const std::string& effect_name);
    // Speed and radius (and, for the steered classes, turn rate) from the effect.
    virtual void Apply_Effect();
    // Always True.
    virtual bool Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) = 0;
    void Explode();
    void Damage_Target(Object_ID hit_id);
    // The red flash on the shield of the object hit.
    void Spawn_Shield_Hit(Object_ID hit_id);

    uint16_t Effect_Index = 0;
    Object_ID Target_ID = 0;
    Object_ID Shooter_ID = 0;
    double Speed = 0.0;
    double Turn_Rate = 0.0;  // directed torpedo and bolt
    int32_t Frame = 1;
    int32_t Anim_Counter = 0;
    bool Target_Is_Projectile = false;
    double Hit_Points = 0.0;  // torpedo classes
    uint16_t Weapon_Component_ID = 0;
    double Distance_Travelled = 0.0;
    TSprite_Quad Vertices{};  // the quad last drawn

protected:
    // 1 torpedo, 2 directed torpedo, 4 bolt.
    virtual uint8_t Weapon_Kind() const = 0;
    // Torpedo classes end when their target is gone and have hit points.
    virtual bool Is_Torpedo_Class() const { return true; }
    // One step of flight from X, Y, Z; adds the step length to Distance_Travelled.
    virtual void Move(TSpace_Object* target, double& x, double& y, double& z) = 0;
    // A shot whose launch found nothing to fly at is removed on its first step.
    virtual bool Launch_Failed() const { return false; }

    // Stores the IDs, the projectile flag, the hit points and plays the launch sound.
    void Launch_Common(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id);
    const TBitmap_Effect* Effect() const;
    // The weapon component while it still exists as a weapon of this class's kind; nullptr otherwise.
    const TShip_Component* Weapon() const;
    static TSpace_Object* Find(Object_ID id);
    // Explodes (when asked) and queues the removal, once.
    void End_Flight(bool explode);

private:
    bool ended_ = false;  // exploded or removed: waits for the purge
};
