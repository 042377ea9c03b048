// One fixed step of a ship, in its fixed order, and the step's own pieces: the engine sound, the
// player's proximity events, the AI ships' random speech, automatic fire, collisions and the
// countdown of a dying ship.
//
// The reload tick, the proximity timer, the launch protection and the AI think run on frame time:
// they advance by every millisecond gathered since the previous step, so they keep pace with the
// game at any frame rate.

#include <cmath>
#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/typed_lists.h"
#include "foundation/utilities.h"
#include "simulation/effects/explosion.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {

// The proximity report fires once per 5000 scaled milliseconds, for objects in a box of half-size
// 100 around the player's ship.
constexpr int32_t Proximity_Interval_Ms = 5000;
constexpr double Proximity_Half_Size = 100.0;
// Autofire looks for targets at most every 100 scaled milliseconds, choosing among at most the
// first five ready autofiring weapons.
constexpr int32_t Autofire_Interval_Ms = 100;
constexpr int32_t Autofire_Candidates = 5;
// A fighter with order 1 within this distance of its carrier asks to dock. Within twice its own
// radius it docks at once.
constexpr double Docking_Request_Distance = 25.0;
// The damage this ship takes from striking an object that is not a ship.
constexpr double Hard_Object_Damage = 1000.0;

constexpr uint16_t Speech_Nearby = 1;
constexpr uint16_t Speech_Almost_Dead = 5;
constexpr uint16_t Speech_Death_Spin = 6;

// An ID of 0, or a missing object list, yields null, so callers can treat 0 as "no object".
TSpace_Object* Step_Find(Object_ID id) {
    return Space_Object_List != nullptr && id != 0 ? Space_Object_List->Find_By_ID(id) : nullptr;
}

// Only objects whose class ID says Ship are cast, so the static_cast never meets another class.
TShip* Step_Find_Ship(Object_ID id) {
    TSpace_Object* obj = Step_Find(id);
    return obj != nullptr && obj->Get_Class_ID() == Space_Object_Class::Ship ? static_cast<TShip*>(obj) : nullptr;
}

// Adds the four facings, indices 1 to 4, so it gives the ship's total shield strength.
double Step_Shield_Sum(const TShip& ship) {
    double sum = 0.0;
    for (int32_t facing = 1; facing <= 4; ++facing) sum += ship.Shields[facing];
    return sum;
}

}  // namespace

// gathered is copied before Reset_Step_Accumulator so that every frame-time piece sees the same
// total since the last step. Autofire, speech and the death countdown advance by the fixed Step_Ms
// instead.
void TShip::Update(int32_t elapsed_ms) {
    TXFile_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    const int32_t gathered = Step_Accumulator;

    TShip* carrier = nullptr;
    // The carrier is looked up once. Its position is copied before the AI step, and the same
    // pointer is used for the docking check at the end.
    if (Is_Fighter && Fighter_Order == 1) {
        carrier = Step_Find_Ship(Carrier_ID);
        if (carrier != nullptr) Carrier_Position = carrier->Position;
    }
    if (Inventory != nullptr) Inventory->Update_Weapon_Timers(gathered, Energy);
    Regenerate();
    Update_Damage_Smoke();
    Update_Warp_Flash();
    Check_Player_Proximity(gathered);
    // Speed_Reduction decays by the time-scaled 0.02 each step and is floored at zero rather than
    // going negative.
    const double decay = Time_Scale(0.02);
    Speed_Reduction = decay < Speed_Reduction ? Speed_Reduction - decay : 0.0;
    if (Is_Fighter) {
        const int32_t t = Time_Scale_Int(gathered);
        // Launch protection counts down by the scaled gathered milliseconds and stops at zero.
        Launch_Protection = t < Launch_Protection ? Launch_Protection - t : 0;
    }
    // Without Game_Options both halts are off. The AI halt stops both thinking and movement, the
    // movement halt stops only movement, and the player's ship always moves.
    const bool ai_halt = Game_Options != nullptr && Game_Options->AI_Halt;
    const bool movement_halt = Game_Options != nullptr && Game_Options->AI_Movement_Halt;
    if (AI_Controlled && !ai_halt) AI_Step(gathered);
    if (!Dying) Autofire(Step_Ms);
    Wrap_Heading();
    if (!(AI_Controlled && (ai_halt || movement_halt))) {
        Steer();
        // Only platform type 0 controls its speed and banks into turns. Other types only steer and
        // move.
        if (Platform_Type == 0) {
            Control_Speed();
            Bank_Into_Turn();
        }
        Move();
    }
    Update_Engine_Sound();
    if (AI_Controlled) Speech_Tick(Step_Ms);
    Reset_Step_Accumulator();
    Check_Collision_Damage();
    Dying_Tick();
    // The distances are measured after Move. For example, with radius 5, a distance of 10 or less
    // docks and 25 or less requests docking. If 2 × Radius exceeds 25, the docking case wins.
    if (carrier != nullptr && Is_Fighter && Fighter_Order == 1) {
        const double d = Distance_To_Object(carrier);
        if (d <= 2.0 * Radius)
            carrier->Dock_Fighter(ID);
        else if (d <= Docking_Request_Distance)
            carrier->Add_Docking_Fighter(ID);
    }
}

void TShip::Update_Engine_Sound() {
    // A ship with no engine sound name never starts a loop.
    if (Engine_Sound.empty()) return;
    // A handle of 0 means no loop is playing yet, so the loop starts on the first step. Afterwards
    // its position is updated only when the ship has moved.
    if (Engine_Sound_Handle == 0) {
        Engine_Sound_Handle =
            Play_Looping_Sound_At_Position(Engine_Sound, AI_Controlled ? 0 : 1, Position.x, Position.y, Position.z);
        Engine_Sound_Position = Position;
    } else if (Position != Engine_Sound_Position) {
        Engine_Sound_Position = Position;
        Update_Looping_Sound_Position(Engine_Sound_Handle, Position.x, Position.y, Position.z);
    }
}

void TShip::Check_Player_Proximity(int32_t elapsed) {
    if (AI_Controlled || Dying) return;
    // The timer is reset to 0 rather than reduced, so overshoot is dropped. For example, 4900 +
    // 150 reaches 5050, fires, and restarts from 0.
    Proximity_Timer += Time_Scale_Int(elapsed);
    if (Proximity_Timer < Proximity_Interval_Ms) return;
    Proximity_Timer = 0;
    // The timer is already reset, so a missing list or campaign skips this interval's report
    // instead of retrying it on the next step.
    if (Space_Object_List == nullptr || Campaign == nullptr) return;
    TWordList ids;
    Space_Object_List->Collect_IDs_In_Box(*this, ids, Proximity_Half_Size);
    for (int32_t i = 1; i <= ids.Count(); ++i) {
        const TSpace_Object* obj = Step_Find(ids[i]);
        if (obj == nullptr) continue;
        // One event is raised per object found in the box, carrying the map name, the object's
        // name and the distance truncated to whole units.
        Campaign->Events().Event_Player_Within_Range_Of_Space_Obj(
            Campaign->Current_Map_Name, obj->Name, static_cast<int32_t>(std::trunc(Distance_To_Object(obj))));
    }
}

// Several speeches can be tried in one tick, in this order: almost dead, death spin, target
// nearby, secondary target nearby. A successful one resets Speech_Timer, so the later tries stop
// at the interval check in Try_Speech.
void TShip::Speech_Tick(int32_t ms) {
    if (Campaign == nullptr) return;
    Speech_Timer += ms;
    if (Speech_Timer <= Campaign->Random_Speech_Check_Interval) return;
    const TSpace_Object* target = Step_Find(AI_Target_ID);
    const TSpace_Object* secondary = Step_Find(AI_Secondary_Target_ID);
    // Almost-dead speech is for a living ship at or below a quarter of its maximum hull. For
    // example, 250 of 1000 qualifies.
    if (!Dying && Hull <= 0.25 * Hull_Max) Try_Speech(Speech_Almost_Dead, AI_Target_ID);
    if (Dying) Try_Speech(Speech_Death_Spin, AI_Target_ID);
    if (target != nullptr && Distance_To_Object(target) <= Response_Range) Try_Speech(Speech_Nearby, AI_Target_ID);
    if (secondary != nullptr && Distance_To_Object(secondary) <= Response_Range)
        Try_Speech(Speech_Nearby, AI_Secondary_Target_ID);
}

// Speaks only when this is an AI ship, the target exists, the interval has passed, and the
// player's ship exists within Response_Range.
void TShip::Try_Speech(uint16_t event, Object_ID target_id) {
    if (!AI_Controlled || Campaign == nullptr) return;
    const TSpace_Object* target = Step_Find(target_id);
    if (target == nullptr || Speech_Timer <= Campaign->Random_Speech_Check_Interval) return;
    const TSpace_Object* player = Step_Find(Player_Ship_ID);
    if (player == nullptr || Distance_To_Object(player) > Response_Range) return;
    std::string speech_file;
    uint32_t colour = 0xFFFFFF;
    Campaign->Get_Race_Speech(Race_Name, speech_file, colour);
    // A target that is not a ship resets the timer without speaking, so the next attempt waits a
    // full interval again.
    if (target->Get_Class_ID() != Space_Object_Class::Ship) {
        Speech_Timer = 0;
        return;
    }
    const auto& ship = static_cast<const TShip&>(*target);
    // The timer is reset only when Pick_Speech reports success. The flag passed tells it whether
    // this ship is not hostile to the target.
    if (Pick_Speech(event, ship, !Is_Hostile_To(ship), colour)) Speech_Timer = 0;
}

void TShip::Autofire(int32_t ms) {
    Autofire_Timer += Time_Scale_Int(ms);
    if (Autofire_Timer < Autofire_Interval_Ms) return;
    Autofire_Timer = 0;
    if (Inventory == nullptr) return;
    int32_t candidates[Autofire_Candidates] = {};
    int32_t count = 0;
    // The scan stops at five candidates. Items that are not in a valid mount, are not autofiring
    // weapons, or are still reloading (timer not 0) are skipped.
    for (int32_t i = 1; i <= Inventory->Count() && count < Autofire_Candidates; ++i) {
        const int32_t slot = Inventory->Get_Slot(i);
        const TShip_Component* c = Inventory->Get_Component(i);
        if (slot >= 1 && slot <= Mount_Count() && c != nullptr && c->Weapon_Type > 0 && c->Autofires &&
            Inventory->Get_Timer(i) == 0.0)
            candidates[count++] = i;
    }
    if (count == 0) return;
    // The -1 turns the 1-based random pick into an index into the candidates array.
    const int32_t item = candidates[Random_Range(1, count) - 1];
    const TShip_Component* c = Inventory->Get_Component(item);
    const Object_ID target_id = Find_Weapon_Target(c->Target_Flags, c->Max_Range);
    const TSpace_Object* target = Step_Find(target_id);
    // Nothing fires without a target, with a weapon that would deal less than 1 damage at the
    // target's distance, or with a weapon Is_Weapon_Ready refuses.
    if (target == nullptr || c->Damage_At_Distance(Distance_To_Object(target)) < 1 ||
        !Is_Weapon_Ready(c, item, target_id))
        return;
    Fire_Weapon(*c, target_id, Get_Item_Firing_Point(item));
    // The reload time put on the timer keeps this weapon out of the candidates until the timer
    // counts back to 0.
    Inventory->Set_Timer(item, c->Reload_Time());
}

void TShip::Check_Collision_Damage() {
    if (Dying || !Can_Be_Hit() || Space_Object_List == nullptr) return;
    // A fighter with order 1 ignores collisions with its own carrier.
    const Object_ID ignore = Is_Fighter && Fighter_Order == 1 ? Carrier_ID : 0;
    Object_ID hit_id = 0;
    TD3DVector hit_point;
    bool shield = false;
    if (!Find_Collision(hit_id, hit_point, shield, false, ignore)) return;
    TSpace_Object* other = Step_Find(hit_id);
    if (other == nullptr) return;

    auto explosion = std::make_unique<TExplosion>();
    explosion->Set_Effect("Ship Explosion");
    explosion->Set_Position(hit_point.x, hit_point.y, hit_point.z);
    explosion->Set_DirectX(DirectX);
    explosion->Set_Owner(Owner);
    explosion->Set_Delay(0);
    Space_Object_List->Add(std::move(explosion));

    // Without a campaign, both hull and shields count on both sides, at a factor of 1.
    const bool target_hull = Campaign == nullptr || Campaign->Collision_Target_Include_Hull;
    const bool target_shields = Campaign == nullptr || Campaign->Collision_Target_Include_Shields;
    const bool source_hull = Campaign == nullptr || Campaign->Collision_Source_Include_Hull;
    const bool source_shields = Campaign == nullptr || Campaign->Collision_Source_Include_Shields;
    const double target_factor = Campaign != nullptr ? Campaign->Collision_Target_Amount_Factor : 1.0;
    const double source_factor = Campaign != nullptr ? Campaign->Collision_Source_Amount_Factor : 1.0;

    TShip* other_ship = other->Get_Class_ID() == Space_Object_Class::Ship ? static_cast<TShip*>(other) : nullptr;
    double to_this = Hard_Object_Damage;
    // A ship hits back with its current hull plus all four shields. For example, hull 200 and
    // shields of 4 × 25 give 300, which a target factor of 0.5 makes 150.
    if (other_ship != nullptr)
        to_this = (target_hull ? other_ship->Hull : 0.0) + (target_shields ? Step_Shield_Sum(*other_ship) : 0.0);
    to_this *= target_factor;
    // The damage dealt to the other object is computed before this ship takes its own damage, so
    // its losses do not weaken its blow.
    const double to_other = ((source_hull ? Hull : 0.0) + (source_shields ? Step_Shield_Sum(*this) : 0.0)) * source_factor;
    // The other object's position is copied before Take_Damage, which may remove or change that
    // object.
    const TD3DVector other_position = other->Position;
    Take_Damage(hit_id, 1, to_this, other_position, true, true);
    // The other ship is struck back only if the same object is still in the list after this ship
    // took its damage.
    if (other_ship != nullptr && Step_Find(hit_id) == other)
        other_ship->Take_Damage(ID, 1, to_other, Position, true, true);
}

void TShip::Dying_Tick() {
    if (!Dying) return;
    // The ship tumbles by its three spin rates, scaled by time.
    Heading += Time_Scale(Spin_Z);
    Bank += Time_Scale(Spin_Y);
    Pitch += Time_Scale(Spin_X);
    Death_Blast_Timer += Time_Scale_Int(Step_Ms);
    // Each time the blast timer passes the interval, a burst of explosions is spawned and the
    // timer restarts from 0.
    if (Death_Blast_Timer > Death_Blast_Interval_Ms) {
        Spawn_Death_Explosions();
        Death_Blast_Timer = 0;
    }
    Death_Countdown -= Time_Scale_Int(Step_Ms);
    // Once the countdown reaches zero, the ship spawns its ring explosion, scatters its cargo,
    // raises the kill event and removes itself, with removal last.
    if (Death_Countdown > 0) return;
    Spawn_Ring_Explosion();
    Scatter_Cargo();
    if (Campaign != nullptr) Campaign->Events().Event_Ship_Killed(Event_ID);
    if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
}
