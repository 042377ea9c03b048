// The AI of the ships the player does not fly: every 300 ms of game time the ship picks its
// targets, orders its fighters and chooses where to fly; every step it fires, lays mines and
// launches fighters.

#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/checked.h"
#include "platform/sys/errors.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/fighter_orders.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_lookup.h"

namespace {

// The think period is measured in game time, which is elapsed time scaled by the time rate. The
// mine and launch timers use unscaled elapsed time.
constexpr int32_t Think_Period_Step_Ms = 300;
constexpr double Fighter_Attack_Range = 120.0;
constexpr double Mine_Range_Near = 20.0;
constexpr double Mine_Range_Far = 100.0;
constexpr int32_t Mine_And_Launch_Period_Ms = 2000;

// ID 0 means no object.
TSpace_Object* Find_AI_Object(Object_ID id) {
    return id != 0 && Space_Object_List != nullptr ? Space_Object_List->Find_By_ID(id) : nullptr;
}

bool Is_Fighter_On_Attack(const TShip& ship) {
    return ship.Is_Carried_Fighter() && ship.Fighter_Order == Fighter_Orders::Attack;
}

}  // namespace

// A negative elapsed time throws, and a dying ship does nothing. When the timer reaches 300 it is
// reset to 0 and any excess is lost: 280 + 50 = 330 thinks and leaves 0, not 30. Targets are
// chosen before AI_Think, so the ship steers toward the fresh target. Fighters are ordered to
// attack when the target is within 120, and otherwise to escort.
void TShip::AI_Step(int32_t elapsed_ms) {
    if (elapsed_ms < 0) throw platform::ERange_Error();
    if (Dying) return;
    const int32_t scaled = Game_Options != nullptr ? Game_Options->Scale_Int_By_Time_Rate(elapsed_ms) : elapsed_ms;
    Think_Timer = platform::Checked_Add(Think_Timer, scaled);
    if (Think_Timer >= Think_Period_Step_Ms) {
        Think_Timer = 0;
        Choose_AI_Targets();
        AI_Think();
        if (Launched_Fighter_Count() > 0) {
            const TSpace_Object* target = Find_AI_Object(AI_Target_ID);
            if (target != nullptr && Distance_To_Object(target) <= Fighter_Attack_Range)
                Order_Fighters(Fighter_Orders::Attack);
            else
                Order_Fighters(Fighter_Orders::Escort);
        }
    }
    // Firing, mines and launches run on every step, not only on thinking steps.
    Fire_At_AI_Target();
    if (Lays_Mines) Lay_Mine_At_Target(elapsed_ms);
    if (Launched_Fighter_Count() < Fighter_Capacity) Launch_Fighter_At_Target(elapsed_ms);
}

void TShip::Choose_AI_Targets() {
    Find_AI_Targets(AI_Target_ID, AI_Secondary_Target_ID);
    // The all-target-player option is ignored when the player's ship is this ship's carrier.
    if (Game_Options != nullptr && Game_Options->All_Target_Player && Player_Ship_ID != Carrier_ID)
        AI_Target_ID = Player_Ship_ID;
    // An attacking carried fighter always takes its ordered target, overriding both choices above.
    if (Is_Fighter_On_Attack(*this)) AI_Target_ID = Fighter_Order_Target;
}

void TShip::Find_AI_Targets(Object_ID& enemy, Object_ID& friend_id) const {
    // Enemy may be AI_Target_ID itself: the target kept for a group chase is read first.
    const Object_ID current_target = AI_Target_ID;
    enemy = 0;
    friend_id = 0;
    if (Space_Object_List == nullptr) return;
    TObject_ID_Array<100> candidates;
    int32_t found = 0;
    // The candidate arrays are 1-based. At most 10 hostile and 10 friendly ships are kept, and the
    // scan stops once both lists are full. IDs that are not ships are skipped.
    Space_Object_List->Get_IDs_Near(*this, candidates, Response_Range, found);
    TObject_ID_Array<10> hostile;
    TObject_ID_Array<10> friendly;
    int32_t hostile_count = 0;
    int32_t friendly_count = 0;
    for (int32_t i = 1; i <= found && (hostile_count < 10 || friendly_count < 10); ++i) {
        const TShip* other = Find_Ship(candidates[i]);
        if (other == nullptr) continue;
        if (Is_Hostile_To(*other)) {
            if (hostile_count < 10) hostile[++hostile_count] = other->ID;
        } else if (friendly_count < 10) {
            friendly[++friendly_count] = other->ID;
        }
    }
    if (hostile_count > 0) {
        enemy = hostile[Random_Range(1, hostile_count)];
    } else if (Appearance_Value > 0) {
        const TShip* kept = Find_Ship(current_target);
        if (kept != nullptr && kept->Group_Number == Appearance_Value) {
            enemy = kept->ID;
        } else if (const TSpace_Object* first = Space_Object_List->Find_Ship_By_Group(Appearance_Value)) {
            enemy = first->ID;
        }
    }
    if (friendly_count > 0) friend_id = friendly[Random_Range(1, friendly_count)];
}

void TShip::Lay_Mine_At_Target(int32_t elapsed_ms) {
    Mine_Timer = platform::Checked_Add(Mine_Timer, elapsed_ms);
    // Until the conditions below hold, the timer keeps growing past 2000, so a mine is tried on
    // every step until one is laid. The target must also be at a distance from 20 to 100 and have
    // a hit facing of 3.
    if (Mine_Timer <= Mine_And_Launch_Period_Ms) return;
    const TSpace_Object* target = Find_AI_Object(AI_Target_ID);
    if (target == nullptr) return;
    const double d = Distance_To_Object(target);
    if (Get_Hit_Facing(target->Position) != 3 || d < Mine_Range_Near || d > Mine_Range_Far) return;
    Mine_Timer = 0;
    // Only the first mine in the 1-based inventory is tried, and the loop ends after one attempt
    // whether or not the mine was laid.
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        const TShip_Component* c = Inventory->Get_Component(i);
        if (c == nullptr || c->Weapon_Type != Weapon_Kind::Mine) continue;
        // A mine that cannot be laid stays in the hold.
        if (Lay_Mine(*c)) Inventory->Delete_Index(i);
        return;
    }
}

void TShip::Launch_Fighter_At_Target(int32_t elapsed_ms) {
    Attack_Timer = platform::Checked_Add(Attack_Timer, elapsed_ms);
    // Works like mine laying: past 2000 ms it tries every step while the target is within 120, and
    // launches only the first component that carries the unit effect.
    if (Attack_Timer <= Mine_And_Launch_Period_Ms) return;
    const TSpace_Object* target = Find_AI_Object(AI_Target_ID);
    if (target == nullptr || Distance_To_Object(target) > Fighter_Attack_Range) return;
    Attack_Timer = 0;
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        const TShip_Component* c = Inventory->Get_Component(i);
        if (c == nullptr || !c->Has_Effect(Effect::Is_Unit, false)) continue;
        // A fighter that cannot be spawned stays in the hold.
        if (Launch_Fighter(*c)) Inventory->Delete_Index(i);
        return;
    }
}
