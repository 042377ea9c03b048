// A hit on a ship: the facing it strikes, its spread over shields, armour plates and the hull's
// components, the special damage kinds, race hostility, experience, and the start of the death.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/services/character_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {

namespace Hit_Damage_Kind {
// Values of a weapon's Damage_Type; Take_Damage decides from them which of shields, armour and
// hull a hit meets.
constexpr uint8_t Normal = 1;
constexpr uint8_t Normal_Shield_Piercing = 2;
constexpr uint8_t Shields_Only = 3;
constexpr uint8_t Shield_Piercing = 4;
constexpr uint8_t Armor_Piercing = 5;
constexpr uint8_t Shield_And_Armor_Piercing = 6;
constexpr uint8_t Speed_Slowing = 7;
constexpr uint8_t Psychic = 8;
constexpr uint8_t Energy_Absorbing = 9;
constexpr uint8_t Crew_Toxins = 10;
constexpr uint8_t Disrupt_Reload_Time = 11;
}  // namespace Hit_Damage_Kind

// Resistances, 1-based.
namespace Hit_Resist {
constexpr int Shield_Piercing = 1;
constexpr int Armor_Piercing = 2;
constexpr int Crew_Toxins = 3;
constexpr int Energy_Absorption = 4;
constexpr int Psychic = 5;
constexpr int Speed_Reduction = 6;
}  // namespace Hit_Resist

constexpr uint16_t Hit_Speech_In_Combat_With = 2;
constexpr uint16_t Hit_Speech_Shield_Armor = 3;
constexpr uint16_t Hit_Speech_Internal = 4;

// The slot layout picture the hull sweep crosses.
constexpr int32_t Hit_Layout_Width = 548;
constexpr int32_t Hit_Layout_Height = 700;

// Percent resistance: 25 leaves three quarters of the amount, and 0 or below leaves it unchanged.
void Hit_Resist_By(double& amount, int32_t r) {
    if (r > 0) amount *= (100.0 - r) / 100.0;
}

// A Player_Ship_ID of 0 means there is no player ship, so no object matches then.
bool Hit_Is_Player_Ship(const TSpace_Object& obj) { return Player_Ship_ID != 0 && obj.ID == Player_Ship_ID; }

TShip* Hit_As_Ship(TSpace_Object* obj) {
    // The class ID is checked first so only ships reach the cast.
    return obj != nullptr && obj->Get_Class_ID() == Space_Object_Class::Ship ? dynamic_cast<TShip*>(obj) : nullptr;
}

// A fighter launched by the player's ship.
bool Hit_Is_Player_Fighter(const TShip& ship) {
    return ship.Is_Fighter && Player_Ship_ID != 0 && ship.Carrier_ID == Player_Ship_ID;
}

}  // namespace

// Only armour on the hit facing takes part, in inventory order, each plate taking what its
// remaining structure allows and passing the rest on: plates with 20 and 50 left take a hit of 60
// as 20 and 40, leaving 10 in the second and returning 0.
double TShip::Armor_Absorb_Damage(uint8_t facing, double amount) {
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        if (Inventory->Get_Facing(i) != facing || Inventory->Get_Location(i) != Location_Kind::Armor) continue;
        if (TShip_Component* c = Inventory->Get_Component(i)) amount = c->Absorb_Damage(amount);
    }
    return amount;
}

double TShip::Hull_Absorb_Damage(uint8_t facing, double amount) {
    struct Candidate {
        TShip_Component* Component;
        int32_t X, Y;
    };
    std::vector<Candidate> candidates;
    for (int32_t i = 1; i <= Inventory->Count(); ++i) {
        if (Inventory->Get_Location(i) != Location_Kind::Hull) continue;
        TShip_Component* c = Inventory->Get_Component(i);
        if (c == nullptr) continue;
        const int32_t slot = Inventory->Get_Slot(i);
        // A slot without a position gets -1, which no line of the sweep ever reaches.
        const int32_t x = slot >= 1 && slot <= Slot_X.Count() ? Slot_X[slot] : -1;
        const int32_t y = slot >= 1 && slot <= Slot_Y.Count() ? Slot_Y[slot] : -1;
        candidates.push_back({c, x, y});
    }
    const bool across_rows = facing == 1 || facing == 3;  // the line is a row for front and rear hits
    const int32_t wrap = across_rows ? Hit_Layout_Height : Hit_Layout_Width;
    int32_t line = facing == 1 ? 0 : facing == 2 ? Hit_Layout_Width : facing == 3 ? Hit_Layout_Height : 0;
    const int32_t step = facing == 1 || facing == 4 ? 1 : -1;
    // The line moves on until the damage is spent or every candidate was met; one full cycle of
    // the line that meets none ends the sweep (boxes off the picture are never reached).
    int32_t lines_without_match = 0;
    std::vector<TShip_Component*> gathered;
    while (amount > 0.0 && !candidates.empty() && lines_without_match < wrap) {
        line += step;
        if (step > 0 && line == wrap) line = 0;
        if (step < 0 && line == 0) line = wrap;
        gathered.clear();
        for (auto it = candidates.begin(); it != candidates.end();) {
            if ((across_rows ? it->Y : it->X) == line) {
                gathered.push_back(it->Component);
                it = candidates.erase(it);
            } else {
                ++it;
            }
        }
        lines_without_match = gathered.empty() ? lines_without_match + 1 : 0;
        while (!gathered.empty() && amount > 0.0) {
            // Components on the same line take the damage in random order, each passing its
            // remainder to the next.
            const auto pick = static_cast<size_t>(Random_Range(1, static_cast<int32_t>(gathered.size())) - 1);
            amount = gathered[pick]->Absorb_Damage(amount);
            gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    // What no component could take is returned; Take_Damage does not use it.
    return amount;
}

int32_t TShip::Kill_Experience(const TShip* attacker) const {
    if (attacker == nullptr) return 0;
    // A level of 0 counts as 1.
    const double victim_level = std::max<uint16_t>(Level, 1);
    const double attacker_level = std::max<uint16_t>(attacker->Level, 1);
    // Example: victim level 3, attacker level 2 and Hull_Max 200 give base 350 and 525 experience.
    const double base = victim_level * 50.0 + Hull_Max;
    // Held to 0..the most 32 bits hold, whatever level and hull maximum a save gave the victim.
    const int32_t xp = static_cast<int32_t>(
        std::clamp(victim_level / attacker_level * base, 0.0, double(std::numeric_limits<int32_t>::max())));
    // The player killing a ship that was not attacking the player earns nothing.
    if (Hit_Is_Player_Ship(*attacker) && !Attacks_Player) return 0;
    return xp;
}

void TShip::Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                        bool incidental, bool on_target) {
    const uint8_t f = Get_Hit_Facing(hit_point);
    // A ship already dying takes no further hits.
    if (Dying) return;
    TSpace_Object* attacker = Space_Object_List != nullptr && attacker_id != 0 ? Space_Object_List->Find_By_ID(attacker_id)
                                                                               : nullptr;
    TShip* attacker_ship = Hit_As_Ship(attacker);

    const bool player_protected = !AI_Controlled && Game_Options != nullptr && Game_Options->Player_Invulnerable;
    const bool invulnerable = player_protected || Invulnerable;
    // The hit goes on with nothing left: the stages that need a positive amount are skipped, while
    // Recalculate_Statistics and the closing speech still run.
    if (invulnerable) amount = 0.0;

    // Race hostility, for aimed shots of the player's side only; a shot that heals adds none (and
    // takes none away: a timer below 0 is no state a save can hold).
    if (!incidental && on_target && amount > 0.0 && attacker_ship != nullptr && Character != nullptr &&
        Faction_ID >= 1 && Faction_ID <= 20) {
        if (Hit_Is_Player_Ship(*attacker_ship)) {
            // A hit from the player's own ship adds hostility unless the target is one of the
            // player's fighters; a hit from a player fighter counts only against an AI-controlled
            // target.
            if (!Hit_Is_Player_Fighter(*this)) Character->Add_Race_Hostility(Faction_ID, amount);
        } else if (Hit_Is_Player_Fighter(*attacker_ship)) {
            if (AI_Controlled && !Hit_Is_Player_Fighter(*this)) Character->Add_Race_Hostility(Faction_ID, amount);
        }
    }

    if (amount > 0.0) {
        switch (damage_type) {
            case Hit_Damage_Kind::Shield_And_Armor_Piercing:
                // Resistance is applied before shields and armour, and the stronger of the two
                // piercing resistances applies.
                Hit_Resist_By(amount, std::max(Resistances[Hit_Resist::Shield_Piercing], Resistances[Hit_Resist::Armor_Piercing]));
                break;
            case Hit_Damage_Kind::Armor_Piercing: Hit_Resist_By(amount, Resistances[Hit_Resist::Armor_Piercing]); break;
            case Hit_Damage_Kind::Normal_Shield_Piercing:
            case Hit_Damage_Kind::Shield_Piercing: Hit_Resist_By(amount, Resistances[Hit_Resist::Shield_Piercing]); break;
            default: break;
        }
    }

    const bool meets_shields = damage_type == Hit_Damage_Kind::Normal || damage_type == Hit_Damage_Kind::Shields_Only ||
                               damage_type == Hit_Damage_Kind::Armor_Piercing ||
                               (damage_type == Hit_Damage_Kind::Normal_Shield_Piercing && Get_Shield_Kind() == 2);
    if (amount > 0.0 && meets_shields && Shields[f] > 0.0) {
        // Example: shields of 30 on that facing and 50 damage leave shields at 0 and 20 going on.
        if (Shields[f] > amount) {
            Shields[f] -= amount;
            amount = 0.0;
        } else {
            amount -= Shields[f];
            Shields[f] = 0.0;
        }
        Try_Speech(Hit_Speech_Shield_Armor, attacker_id);
    }

    if (Shields_From_Damage > 0.0)
        for (int32_t facing = 1; facing <= 4; ++facing)
            Shields[facing] = std::min<double>(Shields[facing] + amount * Shields_From_Damage / 4.0, Shields_Max[facing]);
    if (Energy_From_Damage > 0.0) Energy = std::min<double>(Energy + amount * Energy_From_Damage, Energy_Max);

    const bool meets_armor = damage_type == Hit_Damage_Kind::Normal || damage_type == Hit_Damage_Kind::Normal_Shield_Piercing ||
                             damage_type == Hit_Damage_Kind::Shield_Piercing;
    if (amount > 0.0 && meets_armor) {
        // Armour on the same facing as the shields takes the remainder.
        amount = Armor_Absorb_Damage(f, amount);
        Try_Speech(Hit_Speech_Shield_Armor, attacker_id);
    }

    if (amount > 0.0) {
        switch (damage_type) {
            case Hit_Damage_Kind::Speed_Slowing:
                Hit_Resist_By(amount, Resistances[Hit_Resist::Speed_Reduction]);
                // Example: 100 with a speed resistance of 20 becomes 80 and adds 16 to
                // Speed_Reduction, which stops at 100.
                Speed_Reduction += amount / 5.0;
                if (Speed_Reduction > 100.0) Speed_Reduction = 100.0;
                amount = 0.0;
                break;
            case Hit_Damage_Kind::Psychic:
            case Hit_Damage_Kind::Crew_Toxins:
                Hit_Resist_By(amount, Resistances[damage_type == Hit_Damage_Kind::Psychic ? Hit_Resist::Psychic : Hit_Resist::Crew_Toxins]);
                // Crew stops at 0, and a crew of 0 starts the death below.
                Crew = std::max(0.0, Crew - amount);
                amount = 0.0;
                break;
            case Hit_Damage_Kind::Energy_Absorbing:
                Hit_Resist_By(amount, Resistances[Hit_Resist::Energy_Absorption]);
                Energy = std::max(0.0, Energy - amount);
                amount = 0.0;
                break;
            case Hit_Damage_Kind::Disrupt_Reload_Time: {
                // Clamped before it becomes a 32-bit number of milliseconds.
                const double ms = std::clamp(std::trunc(amount * 100.0), 0.0,
                                             static_cast<double>(std::numeric_limits<int32_t>::max()));
                Inventory->Delay_Random_Weapon(static_cast<int32_t>(ms));
                amount = 0.0;
                break;
            }
            default: break;
        }
    }

    const bool reaches_hull = damage_type == Hit_Damage_Kind::Normal || damage_type == Hit_Damage_Kind::Normal_Shield_Piercing ||
                              damage_type == Hit_Damage_Kind::Shield_Piercing ||
                              damage_type == Hit_Damage_Kind::Armor_Piercing ||
                              damage_type == Hit_Damage_Kind::Shield_And_Armor_Piercing;
    if (amount > 0.0 && reaches_hull) {
        // Damage_Resistance applies on top of any piercing resistance taken earlier.
        Hit_Resist_By(amount, Damage_Resistance);
        Hull_Absorb_Damage(f, amount);
        Try_Speech(Hit_Speech_Internal, attacker_id);
    }

    // The death test below runs after this recalculation.
    Recalculate_Statistics();

    // A hit that invulnerability cancelled never starts the death.
    if (!invulnerable && (Hull <= 0.0 || Crew <= 0.0)) {
        if (Hit_Is_Player_Ship(*this) && Game_Options != nullptr && Character != nullptr)
            Game_Options->Record_Player_Status(*Character, ID);
        Spawn_Death_Explosions();
        Play_Sound_At_Position("Code Omega", 0, Position.x, Position.y, Position.z);
        if (attacker_ship != nullptr && Character != nullptr &&
            (Hit_Is_Player_Ship(*attacker_ship) || Hit_Is_Player_Fighter(*attacker_ship)))
            Character->Add_Experience(Kill_Experience(attacker_ship));
        Leave_Carrier();
        Dying = true;
        // The wreck lasts a random 2000 ms up to Longest_Death_Countdown_Ms.
        Death_Countdown = Random_Range(2000, Longest_Death_Countdown_Ms);
        Death_Blast_Timer = 0;
        Death_Heading = Heading;
        for (double* spin : {&Spin_Z, &Spin_Y, &Spin_X})
            *spin = number_kinds::Spin.Hold((Random_Range(0, 20) - 10) / 10.0 * Time_Scale(Turn_Rate));
    }
    // Runs on every hit that reaches this point, cancelled and fatal ones included.
    Try_Speech(Hit_Speech_In_Combat_With, attacker_id);
}
