/*
 * Holds the flight logic shared by every projectile class. Launch_Common records who fired, at
 * what and with which weapon, then plays the launch sound. Each due step of Update decides whether
 * the flight is over, looks for a collision, applies damage and calls the class's own Move.
 * End_Flight sees that the explosion and the removal happen only once, guarded by ended_. The
 * weapon component is looked up again by ID on every use, so a component that disappears or
 * changes type ends the shot.
 */
#include "simulation/weapons/projectile.h"

#include <algorithm>
#include <memory>

#include "foundation/enum_tables.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/text.h"
#include "simulation/effects/explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"

namespace {

// The bitmap-effect category searched for weapon sprites.
constexpr uint8_t Weapon_Effect_Type = 4;
// The log category used for the message about a shot with no weapon effect.
constexpr uint8_t Projectile_Log_Category = 6;

// Used to set Target_Is_Projectile, which enables the second contact test in Update.
bool Is_Projectile_Class(uint8_t class_id) {
    return class_id == Space_Object_Class::Torpedo || class_id == Space_Object_Class::Directed_Torpedo ||
           class_id == Space_Object_Class::Bolt;
}

}  // namespace

TSpace_Object* TProjectile::Find(Object_ID id) {
    // An ID of 0, or a missing list, gives nullptr.
    return Space_Object_List != nullptr && id != 0 ? Space_Object_List->Find_By_ID(id) : nullptr;
}

const TBitmap_Effect* TProjectile::Effect() const { return Get_Bitmap_Effect(Effect_Index); }

const TShip_Component* TProjectile::Weapon() const {
    if (Ship_Component_List == nullptr || Weapon_Component_ID == 0) return nullptr;
    const TShip_Component* component = Ship_Component_List->Get(Weapon_Component_ID);
    // If the ID now names a weapon of another kind, this gives nullptr, so the shot ends without
    // damage.
    if (component == nullptr || component->Weapon_Type != Weapon_Kind()) return nullptr;
    return component;
}

void TProjectile::Set_Effect(const std::string& effect_name) {
    std::string specific;
    // The kind name is passed as the specific key next to the effect name.
    Weapon_Type_To_Str(Weapon_Kind(), specific);
    Effect_Index = Find_Bitmap_Effect(Weapon_Effect_Type, specific, effect_name);
    Apply_Effect();
}

void TProjectile::Apply_Effect() {
    const TBitmap_Effect* effect = Effect();
    if (effect == nullptr) return;
    Speed = effect->Speed;
    // Radius is half the larger side: a 16 by 24 sprite gives 12.
    Radius = std::max(effect->Width, effect->Height) / 2.0;
}

void TProjectile::Launch_Common(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) {
    Shooter_ID = shooter_id;
    Target_ID = target_id;
    Weapon_Component_ID = weapon_component_id;
    // Set only when the target is found; otherwise the flag keeps its previous value.
    if (const TSpace_Object* target = Find(Target_ID)) Target_Is_Projectile = Is_Projectile_Class(target->Get_Class_ID());
    const TShip_Component* weapon = Weapon();
    // Torpedo classes take the weapon's structure as hit points, or 0 if the weapon is gone; other
    // classes keep their current value.
    if (Is_Torpedo_Class()) Hit_Points = weapon != nullptr ? weapon->Weapon_Structure : 0.0;
    if (const TBitmap_Effect* effect = Effect()) {
        // The weapon's own sound wins, the effect's sound is used when it is empty, and no sound
        // plays without an effect.
        const bool own = weapon != nullptr && !weapon->Sound_Filename.empty();
        Play_Sound_At_Position(own ? weapon->Sound_Filename : effect->Sound_Filename, 0, Position.x, Position.y,
                               Position.z);
    }
}

bool TProjectile::Hit_Test(const TD3DVector& point, TD3DVector&, double reach_a, double reach_b) {
    // The reach values widen the sphere: reaches 2 and 5 with radius 3 accept points up to 10
    // away.
    return reach_a + reach_b + Radius >= Distance_To_Point(point);
}

void TProjectile::Take_Damage(Object_ID, uint8_t, double amount, const TD3DVector&, bool, bool) {
    if (ended_) return;
    // The result is clamped at 0. A shot with 0 hit points ends on any call, even one with 0
    // damage.
    Hit_Points = amount > Hit_Points ? 0.0 : Hit_Points - amount;
    if (Hit_Points <= 0.0) End_Flight(true);
}

void TProjectile::End_Flight(bool explode) {
    // Both Take_Damage and Update can end a shot in the same step; this guard makes the explosion
    // and the removal happen once.
    if (ended_) return;
    ended_ = true;
    if (explode) Explode();
    if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
}

void TProjectile::Explode() {
    auto explosion = std::make_unique<TExplosion>();
    // Every projectile class uses this same effect name.
    explosion->Set_Effect("Weapon Explosion");
    explosion->Set_Position(Position.x, Position.y, Position.z);
    explosion->Set_DirectX(DirectX);
    explosion->Set_Owner(Owner);
    explosion->Set_Delay(0);
    if (Space_Object_List != nullptr) Space_Object_List->Add(std::move(explosion));
}

void TProjectile::Spawn_Shield_Hit(Object_ID hit_id) {
    auto flash = std::make_unique<TShield_Hit>();
    flash->Setup(0, hit_id, Position, D3D_RGB(1.0, 0.0, 0.0), false, false);
    flash->Set_DirectX(DirectX);
    flash->Set_Owner(Owner);
    flash->Set_Delay(0);
    if (Space_Object_List != nullptr) Space_Object_List->Add(std::move(flash));
}

void TProjectile::Damage_Target(Object_ID hit_id) {
    TSpace_Object* hit = Find(hit_id);
    if (hit == nullptr) return;
    const TShip_Component* weapon = Weapon();
    if (weapon == nullptr) return;
    // Damage falls off with the length of path flown, not with the straight distance from the
    // shooter.
    const double amount = weapon->Damage_At_Distance(Distance_Travelled);
    // The last flag is true only when the object hit is the shot's own target.
    hit->Take_Damage(Shooter_ID, weapon->Damage_Type, amount, Position, false, hit_id == Target_ID);
}

void TProjectile::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // The accumulator is reset before the ended_ check, so an ended shot does not build up step
    // time.
    Reset_Step_Accumulator();
    if (ended_) return;
    if (Launch_Failed()) {
        End_Flight(false);
        return;
    }
    const TBitmap_Effect* effect = Effect();
    if (effect == nullptr || Speed <= 0.0) {
        Write_Log(Projectile_Log_Category, "Projectile " + platform::Int_To_Str(ID) + " has no weapon effect; removed");
        End_Flight(false);
        return;
    }
    double x = Position.x, y = Position.y, z = Position.z;
    const TShip_Component* weapon = Weapon();
    TSpace_Object* target = Find(Target_ID);
    // An end without a hit still explodes, through End_Flight(true), but deals no damage.
    bool done = weapon == nullptr;
    if (!done && Is_Torpedo_Class()) done = target == nullptr;
    // The check is strict: with range 1000, a shot at 1000.5 travelled ends.
    if (!done) done = weapon->Max_Range < Distance_Travelled;
    bool hit = false;
    Object_ID hit_id = 0;
    if (!done) {
        // With range 1000 the shooter is excluded from collisions until the shot has flown more
        // than 400.
        const Object_ID exclude = 0.4 * weapon->Max_Range < Distance_Travelled ? 0 : Shooter_ID;
        TD3DVector hit_point;
        bool shield = false;
        hit = Find_Collision(hit_id, hit_point, shield, true, exclude);
        // Target projectiles get their own test, using this shot's radius and speed as reaches, so
        // two shots that would pass each other within one step still meet.
        if (!hit && Target_Is_Projectile && target != nullptr &&
            target->Hit_Test(Position, hit_point, Radius, Speed)) {
            hit = true;
            hit_id = Target_ID;
            shield = false;
        }
        if (hit) {
            if (shield) Spawn_Shield_Hit(hit_id);
            done = true;
            Damage_Target(hit_id);
        }
    }
    // There is no move on the ending step, so the explosion appears where the shot already is.
    if (!hit && !done) Move(target, x, y, z);
    // The frame advances every sixth step and wraps back to 1 after Number_Of_Frames.
    if (++Anim_Counter > 5) {
        Anim_Counter = 0;
        if (++Frame > effect->Number_Of_Frames) Frame = 1;
    }
    Set_Position(x, y, z);
    // The shot ends after Set_Position, so the explosion takes its final position.
    if (done) End_Flight(true);
}
