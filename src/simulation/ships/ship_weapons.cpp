// A ship's weapons: which weapons may fire at a target (ready, in range, in the mount's arc), the
// launch of one projectile of the weapon's kind from its firing point, the banks the player fires,
// the AI's fire and the target search of automatic fire, and a beam's chance to hit.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/character_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/checked.h"
#include "simulation/weapons/bolt.h"
#include "simulation/weapons/directed_torpedo.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/objects/heading.h"
#include "simulation/objects/object_id_array.h"
#include "simulation/objects/object_type_flags.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/weapons/torpedo.h"

namespace {

// One full turn in radians; bearings and arc bounds are kept within it.
constexpr double Weapons_Two_Pi = 2.0 * std::numbers::pi;
// This is π/180. Arc bounds are stored in tenths of a degree, so they are divided by 10 before
// this factor is applied.
constexpr double Arc_Radians_Per_Degree = 0.017453292519943295;

// These are the codes of TShip_Component::Weapon_Type that Fire_Weapon dispatches on. A code of 0
// marks an item that is not a weapon, and any other unlisted code launches nothing.
constexpr uint8_t Torpedo_Weapon = 1;
constexpr uint8_t Directed_Torpedo_Weapon = 2;
constexpr uint8_t Beam_Weapon = 3;
constexpr uint8_t Bolt_Weapon = 4;

// Speech codes handed to Try_Speech together with the target's ID.
constexpr uint16_t Speech_In_Combat_With = 2;
constexpr uint16_t Speech_Firing_Beam = 7;
constexpr uint16_t Speech_Firing_Torpedo = 8;

// Percent chance per ready weapon per call of Fire_At_AI_Target. A roll of 1..100 above 20 skips
// that weapon for the call and leaves its timer at 0, so it may fire on a later call.
constexpr int32_t AI_Fire_Chance = 20;

// Effect types summed into the attack against fighters and satellites.
constexpr uint8_t Attack_Rating_Versus_Fighters = 32;
constexpr uint8_t Attack_Rating_Versus_Satellites = 42;

// Looks an object up by ID. ID 0 is the no-target value and, like a missing object list, yields
// null without any search.
TSpace_Object* Weapons_Find(Object_ID id) {
    return Space_Object_List != nullptr && id != 0 ? Space_Object_List->Find_By_ID(id) : nullptr;
}

// Downcasts by class ID, so only objects that report the ship class are treated as TShip. Null in
// gives null out.
const TShip* Weapons_As_Ship(const TSpace_Object* obj) {
    return obj != nullptr && obj->Get_Class_ID() == Space_Object_Class::Ship ? static_cast<const TShip*>(obj) : nullptr;
}

}  // namespace

// With a mesh, Transform_Point applies the ship's frame, so a firing point turns and moves with
// the hull.
void TShip::Firing_Point_To_World(const TD3DVector& model, TD3DVector& world) const {
    if (Root_Frame() != nullptr)
        Transform_Point(model, world);
    else
        world = Position + model;  // no mesh to place it: about the centre, unturned
}

// Maps an inventory item to the firing point of the slot it sits in. With no inventory the slot is
// 0, and any slot outside 1..Slot_Firing_Points.Count() falls back to firing point 1.
uint16_t TShip::Get_Item_Firing_Point(int32_t item) const {
    const int32_t slot = Inventory != nullptr ? Inventory->Get_Slot(item) : 0;
    if (slot >= 1 && slot <= Slot_Firing_Points.Count()) return Slot_Firing_Points[slot];
    return 1;
}

// Tests whether the bearing from the firing point (fx, fy) to the target (tx, ty) lies inside a
// mount arc given in tenths of a degree relative to the heading. Each bound is mirrored (a full
// turn minus the angle) and offset by the heading, so lo comes from arc_end and hi from arc_start.
// The atan2 bearing is put in 0..2π and turned back a quarter turn so it is measured on the same
// basis. Dividing both differences by 10 leaves atan2's angle unchanged.
bool TShip::Is_Bearing_In_Arc(double heading, double fx, double fy, uint16_t arc_start, uint16_t arc_end, double tx,
                              double ty) {
    const double a = arc_start / 10.0 * Arc_Radians_Per_Degree;
    const double b = arc_end / 10.0 * Arc_Radians_Per_Degree;
    const double lo = ::Wrap_Heading(Weapons_Two_Pi - b + heading);
    const double hi = ::Wrap_Heading(Weapons_Two_Pi - a + heading);
    double c = std::atan2((ty - fy) / 10.0, (tx - fx) / 10.0);
    if (c < 0.0) c += Weapons_Two_Pi;
    c = ::Wrap_Heading(c - std::numbers::pi / 2.0);
    // Example: heading 0 and an arc of 3300..300 give lo = 330° and hi = 30° (in radians). Since
    // hi < lo, the arc spans the zero bearing, and the second test accepts bearings from 330°
    // through 0 to 30°.
    if (hi >= lo) return lo <= c && c <= hi;
    return c >= lo || c <= hi;
}

bool TShip::Is_Target_In_Arc(const TSpace_Object& target, uint16_t firing_point) const {
    // Firing point 0 means an unrestricted mount. A number past the ship's firing points can never
    // bear.
    if (firing_point == 0) return true;
    if (firing_point > Get_Firing_Point_Count()) return false;
    TD3DVector model, world;
    uint16_t arc_start = 0, arc_end = 0;
    Get_Firing_Point(firing_point, model, arc_start, arc_end);
    // The arc is measured from the firing point's world position, not from the ship's centre.
    Firing_Point_To_World(model, world);
    return Is_Bearing_In_Arc(Heading, world.x, world.y, arc_start, arc_end, target.Position.x, target.Position.y);
}

// Checks run in this order: the target exists; the item is a weapon; its reload timer is exactly
// 0; the target's type is in 1..19 and the component may target it; a ship target is not dying;
// the weapon does damage at this distance (0 or less means out of range); and last, the target
// lies in the item's arc. Any failure returns false before the later tests.
bool TShip::Is_Weapon_Ready(const TShip_Component* component, int32_t item, Object_ID target_id) const {
    const TSpace_Object* target = Weapons_Find(target_id);
    if (target == nullptr) return false;
    if (component == nullptr || component->Weapon_Type == 0) return false;
    if (Inventory == nullptr || Inventory->Get_Timer(item) != 0.0) return false;
    const uint8_t type = target->Get_Space_Object_Type();
    if (type < 1 || type > 19 || !component->Can_Target_Type(type)) return false;
    if (const TShip* ship = Weapons_As_Ship(target); ship != nullptr && ship->Dying) return false;
    if (component->Damage_At_Distance(Distance_To_Object(target)) <= 0) return false;
    return Is_Target_In_Arc(*target, Get_Item_Firing_Point(item));
}

// Player fire. Every weapon in the given group that is ready against the player's target fires,
// and its timer is set to the component's reload time. Is_Weapon_Ready then refuses it until the
// timer is back at 0. Inventory items are numbered from 1.
void TShip::Fire_Weapon_Group(uint16_t group) {
    if (Dying || Player_Target_ID == 0 || Inventory == nullptr || Inventory->Count() == 0) return;
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        const TShip_Component* c = Inventory->Get_Component(i);
        if (Inventory->Get_Weapon_Group(i) != group || c == nullptr || c->Weapon_Type == 0) continue;
        if (!Is_Weapon_Ready(c, i, Player_Target_ID)) continue;
        Fire_Weapon(*c, Player_Target_ID, Get_Item_Firing_Point(i));
        Inventory->Set_Timer(i, c->Reload_Time());
    }
}

// Runs the same tests as Fire_Weapon_Group without firing, and stops at the first ready weapon.
bool TShip::Group_Has_Ready_Weapon(uint16_t group) const {
    if (Dying || Player_Target_ID == 0 || Inventory == nullptr || Inventory->Count() == 0) return false;
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        const TShip_Component* c = Inventory->Get_Component(i);
        if (Inventory->Get_Weapon_Group(i) == group && c != nullptr && c->Weapon_Type > 0 &&
            Is_Weapon_Ready(c, i, Player_Target_ID))
            return true;
    }
    return false;
}

// AI fire at AI_Target_ID. Items whose location is below 1 are skipped. Each ready weapon then
// rolls separately against AI_Fire_Chance, so several may fire in one call.
void TShip::Fire_At_AI_Target() {
    if (Inventory == nullptr || Inventory->Count() == 0 || AI_Target_ID == 0) return;
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        const TShip_Component* c = Inventory->Get_Component(i);
        if (c == nullptr || Inventory->Get_Location(i) < 1 || c->Weapon_Type == 0) continue;
        if (!Is_Weapon_Ready(c, i, AI_Target_ID)) continue;
        if (Random_Range(1, 100) > AI_Fire_Chance) continue;
        Fire_Weapon(*c, AI_Target_ID, Get_Item_Firing_Point(i));
        Inventory->Set_Timer(i, c->Reload_Time());
    }
}

// Returns the ID of the nearest acceptable object within range, or 0 when none qualifies.
// target_flags is indexed by object type from 1, with entry 0 unused. The list supplies candidate
// IDs in range of the wanted types, and each one is rechecked here.
Object_ID TShip::Find_Weapon_Target(const std::array<bool, 20>& target_flags, double range) const {
    if (Space_Object_List == nullptr) return 0;
    TObject_Type_Flags flags;
    for (int32_t type = 1; type <= TObject_Type_Flags::Last_Type; ++type) flags.Set(type, target_flags[type]);
    TObject_ID_Array<100> ids;
    int32_t found = 0;
    Space_Object_List->Get_IDs_In_Range_By_Type(*this, flags, range, ids, found);
    Object_ID best = 0;
    // Any real distance is smaller than this, so the first acceptable candidate becomes the best.
    double best_distance = 999999.0;
    for (int32_t k = 1; k <= found; ++k) {
        const TSpace_Object* obj = Weapons_Find(ids[k]);
        // The ship itself may be among the IDs in range, so it is skipped.
        if (obj == nullptr || obj == this) continue;
        const double d = Distance_To_Object(obj);
        if (!flags.Has(obj->Get_Space_Object_Type())) continue;
        switch (obj->Get_Class_ID()) {
            case Space_Object_Class::Ship: {
                const TShip* ship = Weapons_As_Ship(obj);
                // Only live ships hostile to this one are targets.
                if (ship->Dying || !Is_Hostile_To(*ship)) continue;
                break;
            }
            case Space_Object_Class::Torpedo:
            case Space_Object_Class::Directed_Torpedo:
                // Torpedoes are targets only when they are aimed at this ship.
                if (obj->Get_Target_ID() != ID) continue;
                break;
            default:
                break;
        }
        // Only a strictly nearer candidate wins, so on equal distances the earlier candidate
        // stays.
        if (d < best_distance) {
            best = obj->ID;
            best_distance = d;
        }
    }
    return best;
}

// Launches one shot of the component's weapon type at the target from the given firing point. A
// firing point outside the ship's range leaves model as constructed, and the shot is placed from
// that. Projectile types go through launch. Beams create no projectile here but roll hit or miss
// and pass the result to Fire_Beam. Every type, even an unknown one, ends with the in-combat
// speech.
void TShip::Fire_Weapon(const TShip_Component& component, Object_ID target_id, uint16_t firing_point) {
    if (Weapons_Find(target_id) == nullptr || Space_Object_List == nullptr) return;
    TD3DVector model, world;
    if (firing_point >= 1 && firing_point <= Get_Firing_Point_Count()) {
        uint16_t arc_start = 0, arc_end = 0;
        Get_Firing_Point(firing_point, model, arc_start, arc_end);
    }
    Firing_Point_To_World(model, world);

    // Each projectile is placed at the firing point and given the device, owner and display
    // effect. It is then launched with the shooter, target and component IDs, and only after that
    // handed to the object list, which takes ownership.
    auto launch = [&](std::unique_ptr<TProjectile> shot) {
        shot->Set_Position(world.x, world.y, world.z);
        shot->Set_DirectX(DirectX);
        shot->Set_Owner(Owner);
        shot->Set_Effect(component.Display_Effect_Name);
        shot->Launch(ID, target_id, component.ID);
        Space_Object_List->Add(std::move(shot));
    };
    switch (component.Weapon_Type) {
        case Torpedo_Weapon:
            launch(std::make_unique<TTorpedo>());
            Try_Speech(Speech_Firing_Torpedo, target_id);
            break;
        case Directed_Torpedo_Weapon:
            launch(std::make_unique<TDirected_Torpedo>());
            Try_Speech(Speech_Firing_Torpedo, target_id);
            break;
        case Beam_Weapon: {
            // A roll at or below the chance hits: a chance of 75 hits on rolls 1..75.
            const bool hit = Random_Range(1, 100) <= Hit_Chance(target_id);
            Fire_Beam(component, target_id, hit, world, model, firing_point);
            Try_Speech(Speech_Firing_Beam, target_id);
            break;
        }
        case Bolt_Weapon:
            launch(std::make_unique<TBolt>());
            break;
        default:
            break;
    }
    Try_Speech(Speech_In_Combat_With, target_id);
}

// Percent chance, held to 5..95, that this ship's beam hits the target; 0 when the target is gone.
// Attack is this ship's rating less the target's reduction, and defence is the target's rating
// less this ship's reduction. Campaign type offsets, bonuses against fighters and satellites, and
// the distance term are added before the ratio is taken.
int32_t TShip::Hit_Chance(Object_ID target_id) const {
    const TSpace_Object* object = Weapons_Find(target_id);
    if (object == nullptr) return 0;
    // A target that is not a ship (a torpedo a beam may aim at) has no ratings, no type offsets
    // and the shooter's level.
    const TShip* target = Weapons_As_Ship(object);
    const double d = Distance_To_Object(object);
    // A level of 0 counts as 1.
    const int32_t own_level = !AI_Controlled && Character != nullptr ? Character->Level : Level;
    const double ls = std::max<int32_t>(own_level, 1);
    const double lt = target != nullptr ? std::max<int32_t>(target->Level, 1) : ls;
    // Whole numbers as the game plays them, summed in 64 bits so that no rating, offset, level or
    // distance a save or a data file gives can overflow; the chance is held to 5..95 at the end.
    const auto whole = [](double v) { return int64_t{platform::Saturated_Trunc<int32_t>(v)}; };
    int64_t a = int64_t{Attack_Rating} - (target != nullptr ? target->Reduce_Target_Attack : 0);
    int64_t d_rating = int64_t{target != nullptr ? target->Defense_Rating : 0} - Reduce_Target_Defense;
    if (Campaign != nullptr) {
        if (target != nullptr) d_rating += Campaign->Get_Target_Type_Defense_Offset(target->Target_Type);
        a += Campaign->Get_Target_Type_Attack_Offset(Target_Type);
    }
    // Shooters that are fighters or satellites add three times the ship's own Level field, not the
    // character level.
    if (Target_Type == Space_Object_Type::Fighter || Target_Type == Space_Object_Type::Satellite)
        a += 3 * int64_t{Level};
    const uint8_t target_type = target != nullptr ? target->Target_Type : 0;
    if (target_type == Space_Object_Type::Fighter)
        a += whole(Get_Effect_Total(Attack_Rating_Versus_Fighters));
    else if (target_type == Space_Object_Type::Satellite)
        a += whole(Get_Effect_Total(Attack_Rating_Versus_Satellites));
    // Distance shifts defence. At 60 the term is 0; nearer lowers defence and farther raises it.
    // For example, d = 100 adds 50 - 30 = 20.
    d_rating += whole(d / 2.0) - 30;
    // A rating below 1 is set to 1 and its shortfall is added to the other side, so both stay at
    // least 1 and the ratio has no zero or negative parts. Example: attack 10 and defence 0 at
    // distance 20 give defence -20, so attack becomes 30 and defence becomes 1.
    if (d_rating < 1) {
        a -= d_rating;
        d_rating = 1;
    }
    if (a < 1) {
        d_rating -= a;
        a = 1;
    }
    // This is the attack share in percent times a level factor that is 1 at equal levels. Example:
    // attack 20, defence 30, levels 3 and 1 give 20/50·100 = 40, times 3/4·2 = 1.5, which is 60.
    // The 30-to-1 case above at equal levels gives about 96.8, truncated to 96 and held to 95.
    const double chance = (static_cast<double>(a) / (static_cast<double>(a) + static_cast<double>(d_rating)) * 100.0) *
                          (ls / (ls + lt) * 2.0);
    return std::clamp(platform::Saturated_Trunc<int32_t>(chance), 5, 95);
}
