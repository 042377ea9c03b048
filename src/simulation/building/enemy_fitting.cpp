/*
 * Builds AI enemy ships from their enemy class and fills their mounts. Setup_Enemy_Ship sets up
 * the hull from the purchase ship class, copies identity, race and AI settings, sets response
 * range and resistances, stows carried cargo, fits components either randomly through
 * Fit_Enemy_Components or from the class's fixed list, adds random carried components, then
 * recalculates and refills. Fit_Enemy_Components spends a tonnage budget in a fixed order:
 * must-have parts, engines, shields and armour per facing, weapons by preference, reactors, wanted
 * parts, reactors again. Every mount is filled through Install_Component_In_Slot, which registers
 * a component only once an empty matching slot takes it and charges the tonnage left and energy
 * consumption passed by reference down the whole chain. Mount searches read the ship's live
 * inventory through Mount_View_Of, so each search sees the mounts filled before it.
 */
#include "simulation/building/enemy_fitting.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/ship_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"
#include "simulation/building/fitting_rules.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/building/ship_fitting.h"

namespace {

// Energy Regeneration among the effect types.
constexpr uint8_t Effect_Energy_Regeneration = 8;
// A fixed fitting never runs out of tonnage.
constexpr int32_t Fixed_Fitting_Tonnage = 100000;

// Difficulty 1 to 4 from the game options; no options or any other value gives 2, so 0 and 5 both
// count as 2.
int32_t Game_Difficulty() {
    const int32_t d = Game_Options ? Game_Options->Difficulty : 2;
    return d >= 1 && d <= 4 ? d : 2;
}

bool Mount_Empty(const TShip& ship, int32_t slot) { return ship.Inventory->Component_In_Slot(slot) == nullptr; }

// The component registered under a new ID; 0 when there is no table.
uint16_t Register(const TShip_Component& component) {
    return Ship_Component_List ? Ship_Component_List->Add(component) : 0;
}

void Set_Resistances(TShip& ship, int32_t l) {
    if (!Enemy_Class_List) return;
    const TEnemy_Class_List& general = *Enemy_Class_List;
    const size_t slot = Difficulty_Slot(Game_Difficulty());
    // Bonus is base plus per-level times l plus the difficulty's per-level extra times l, capped
    // by the difficulty's maximum: with base 5, 2 per level, 1 extra and l 4 the bonus is 17, so a
    // resistance of 10 becomes 27.
    int64_t bonus = static_cast<int64_t>(general.Base_Resist) + static_cast<int64_t>(general.Resist_Per_Level) * l +
                    static_cast<int64_t>(general.Resist_Per_Level_By_Difficulty[slot]) * l;
    if (bonus > general.Resist_Maximum_By_Difficulty[slot]) bonus = general.Resist_Maximum_By_Difficulty[slot];
    if (bonus < -255) bonus = -255;  // any lower clamps every resistance to 0 alike
    // Each of the five resistances, numbered 1 to 5, is raised from Resistances into
    // Base_Resistances and kept within 0 to 95.
    for (int32_t k = 1; k <= 5; ++k)
        ship.Base_Resistances[k] = Clamp_Byte(ship.Resistances[k] + static_cast<int32_t>(bonus), 0, 95);
}

void Set_Response_Range(TShip& ship, const TEnemy_Class& enemy_class, const TCampaign_Services& campaign) {
    // Starts at 200; a listed name matching the class's Response_Range (any case) gives the
    // distance at that position times Weapon_Scaling_Factor, cut to a whole number, so 300 at a
    // factor of 1.5 gives 450; the last matching name wins.
    ship.Response_Range = 200.0;
    if (!Enemy_Class_List) return;
    const TEnemy_Class_List& general = *Enemy_Class_List;
    for (size_t i = 0; i < general.Response_Range_Names.size(); ++i) {
        if (!platform::Same_Text(general.Response_Range_Names[i], enemy_class.Response_Range)) continue;
        const int32_t k = static_cast<int32_t>(i) + 1;
        // A matching name without a distance ends the search, keeping any earlier value.
        if (k > general.Response_Range_Distances.Count()) break;
        ship.Response_Range =
            static_cast<double>(static_cast<int64_t>(general.Response_Range_Distances[k] * campaign.Weapon_Scaling_Factor));
    }
}

// A new component of the class into the first free cargo position; registered only when there is
// one, so a full hold leaves the table as it was. False when it was not stowed.
bool Stow_New_Cargo(TShip& ship, const TComp_Class& comp_class, uint16_t level_lo, uint16_t level_hi) {
    TShip_Component component;
    Init_Component_From_Class(component, comp_class, level_lo, level_hi);
    // Add_New_Cargo_Component gives 0 when the component was not stowed.
    return ship.Add_New_Cargo_Component(component) != 0;
}

// Target types 1 and 2 use the ship lists, 3 the fighter lists and 4 the satellite lists; any
// other type returns null and leaves Sections unset. Needs Enemy_Class_List loaded.
const std::vector<std::string>* Must_Have_Classes(uint8_t target_type, const std::vector<std::string>** sections) {
    const TEnemy_Class_List& g = *Enemy_Class_List;
    switch (target_type) {
        case 1:
        case 2:
            *sections = &g.Must_Have_Ship_Sections;
            return &g.Must_Have_Ship_Classes;
        case 3:
            *sections = &g.Must_Have_Fighter_Sections;
            return &g.Must_Have_Fighter_Classes;
        case 4:
            *sections = &g.Must_Have_Satellite_Sections;
            return &g.Must_Have_Satellite_Classes;
        default:
            return nullptr;
    }
}

// Exact, case-sensitive name match; the last match wins, null when none.
const TEnemy_Race_Settings* Find_Race_Settings(const std::string& name) {
    const TEnemy_Race_Settings* found = nullptr;
    for (const TEnemy_Race_Settings& race : Enemy_Class_List->Races)
        if (race.Name == name) found = &race;
    return found;
}

// Shields or armour: per side facing, the largest classes of the fragment that fit the facing's
// share of the budget.
void Fit_Facings(TShip& ship, const TComp_Config_Class& layout, const std::string& fragment, const char* group,
                 double share, const std::array<double, 4>& ratios, uint8_t vehicle_type, int32_t tonnage_budget,
                 uint16_t level_lo, uint16_t level_hi, int32_t& tonnage_left, double& energy) {
    for (uint8_t k = 1; k <= 4; ++k) {
        // Each facing 1 to 4 gets share percent of the hull budget times its ratio; a 20% share of
        // 1000 at ratio 0.25 gives 50 for that facing.
        double budget = share / 100.0 * tonnage_budget * ratios[k - 1];
        for (;;) {
            // Fits the largest class the facing's remaining budget allows, again and again, until
            // none fits, the facing has no free slot or installing fails.
            const TComp_Class* c = Largest_Comp_Class(*Comp_Class_List, fragment, vehicle_type, budget);
            if (!c) break;
            const std::string location = Find_Free_Slot_By_Group(ship, group, k);
            if (location.empty()) break;
            const int32_t tonnage = c->Tonnage;
            if (!Install_Component_In_Slot(ship, c->Class_Name, level_lo, level_hi, location, layout, vehicle_type,
                                           tonnage_left, energy))
                break;
            budget -= tonnage;
        }
    }
}

// Class-wanted (kind 1) or wanted (kind 2) parts.
void Fit_Wanted(TShip& ship, const TEnemy_Class& enemy_class, const TEnemy_Race_Settings& race,
                const TEnemy_Wanted_List& wanted, uint16_t kind, const TComp_Config_Class& layout,
                uint8_t vehicle_type, int32_t tonnage_budget, int32_t d, int32_t l, uint16_t level_lo,
                uint16_t level_hi, int32_t& tonnage_left, double& energy) {
    for (int32_t i = 1; i <= wanted.Count(); ++i) {
        // Class-wanted entries apply only to the enemy class they name; names and classes are
        // 0-based vectors, the numeric lists 1-based.
        if (kind == 1 && !platform::Same_Text(wanted.Ship_Names[static_cast<size_t>(i - 1)], enemy_class.Name))
            continue;
        const std::string& class_name = wanted.Classes[static_cast<size_t>(i - 1)];
        int64_t chance = static_cast<int64_t>(wanted.Chances[i]) + static_cast<int64_t>(wanted.Inc_Per_Difficulty[i]) * d +
                         static_cast<int64_t>(wanted.Inc_Per_Level[i]) * l;
        int32_t cargo_count = 0;
        // With tonnage override on, a cargo hold entry is certain unless the override percent is
        // 0, which rules it out; its count is that percent of the budget divided by 20, so 10% of
        // 2000 gives 10 holds.
        if (platform::Same_Text(class_name, "cargo hold") && enemy_class.Override_Tonnage_Usage) {
            if (enemy_class.Override_Cargo_Hold_Percent == 0) {
                chance = 0;
            } else {
                chance = 100;
                cargo_count = platform::Saturated_Trunc<int32_t>(enemy_class.Override_Cargo_Hold_Percent / 100.0 *
                                                                 tonnage_budget / 20.0);
            }
        }
        // The chance grows with difficulty step and level and is compared with a roll of 1 to 100:
        // a chance of 40 passes when the roll is 40 or less.
        if (chance < Random_Range(1, 100)) continue;
        const int32_t per_tonnage = wanted.One_Per_Hull_Tonnage[i];
        // One copy per One_Per_Hull_Tonnage of budget, at least one: 1000 at 300 gives 3; a cargo
        // hold count replaces it.
        int32_t copies = per_tonnage > 0 ? tonnage_budget / per_tonnage : 0;
        if (copies == 0) copies = 1;
        if (cargo_count > 0) copies = cargo_count;
        bool installed = false;
        for (int32_t c = 0; c < copies; ++c) {
            const std::string location = Find_Free_Slot_By_Group(ship, wanted.Sections[static_cast<size_t>(i - 1)], 0);
            // No free mount is left for the rest either (the copies of a large budget are many).
            if (location.empty()) break;
            if (Install_Component_In_Slot(ship, class_name, level_lo, level_hi, location, layout, vehicle_type,
                                          tonnage_left, energy))
                installed = true;
        }
        // Cargo follows only when the entry names some and at least one copy was installed.
        if (wanted.Num_Cargo_Comps[i] == 0 || !installed) continue;
        // Cargo entries attach by the wanted entry's number in the file.
        const uint16_t entry_number = wanted.Entry_Numbers[i];
        const TEnemy_Cargo_List& cargo = race.Cargo;
        for (int32_t c = 1; c <= cargo.Count(); ++c) {
            if (cargo.Kinds[c] != kind || cargo.Entry_Numbers[c] != entry_number) continue;
            // Each matching cargo entry adds a random count between its minimum and maximum; stow
            // failures are ignored.
            const int32_t n = Random_Range(cargo.Min_Amounts[c], cargo.Max_Amounts[c]);
            for (int32_t m = 0; m < n; ++m)
                Add_Cargo_Component(ship, cargo.Classes[static_cast<size_t>(c - 1)], level_lo, level_hi);
        }
    }
}

}  // namespace

// The view holds the ship by reference, so its emptiness test sees mounts filled after it was
// made; it must not outlive the ship.
TMount_View Mount_View_Of(const TShip& ship) {
    return TMount_View{ship.Slot_Group_Names, ship.Slot_Facings, ship.Slot_Firing_Points,
                       [&ship](int32_t s) { return Mount_Empty(ship, s); }};
}

std::string Find_Free_Slot_By_Group(const TShip& ship, const std::string& text, uint8_t facing) {
    return Find_Free_Slot_By_Group(Mount_View_Of(ship), text, facing);
}

std::string Find_Weapon_Slot(const TShip& ship, const std::string& placement) {
    return Find_Weapon_Slot(Mount_View_Of(ship), placement);
}

bool Install_Component_In_Slot(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi,
                               const std::string& location, const TComp_Config_Class& layout, uint8_t vehicle_type,
                               int32_t& tonnage_left, double& energy_consumption) {
    if (!Comp_Class_List) return false;
    const TComp_Class* c = Comp_Class_List->Find_Comp_Class(class_name);
    // Fails without a class table, for an unknown class, or for a class not allowed on this
    // vehicle type or heavier than the tonnage left.
    if (!c || !c->Allows_Vehicle_Type(vehicle_type) || c->Tonnage > tonnage_left) return false;
    TShip_Component component;
    Init_Component_From_Class(component, *c, level_lo, level_hi);
    // Registered only once a mount takes it, so that no component is left referred to by nothing.
    for (int32_t i = 1; i <= layout.Slot_Count(); ++i) {
        // Takes the first layout slot, counted from 1, whose group name equals Location exactly
        // and that is empty.
        if (layout.Group_Names[static_cast<size_t>(i - 1)] != location || !Mount_Empty(ship, i)) continue;
        const uint16_t id = Register(component);
        // Register gives 0 without a component table; nothing is added then.
        if (id == 0) return false;
        // Section kind and facing come from the layout where its lists reach slot i, otherwise 0.
        const uint8_t section = i <= layout.Section_Kinds.Count() ? layout.Section_Kinds[i] : 0;
        const uint8_t facing = i <= layout.Side_Facings.Count() ? layout.Side_Facings[i] : 0;
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(i), 0, 0, facing, section);
        // Tonnage and energy are charged only on success; every failure leaves both as they were.
        tonnage_left -= c->Tonnage;
        energy_consumption += component.Energy_Per_Second();
        return true;
    }
    return false;
}

bool Add_Cargo_Component(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi) {
    if (!Comp_Class_List) return false;
    const TComp_Class* c = Comp_Class_List->Find_Comp_Class(class_name);
    // False without a class table, for an unknown class or when the hold is full.
    return c && Stow_New_Cargo(ship, *c, level_lo, level_hi);
}

bool Place_Weapons(TShip& ship, const std::string& class_name, uint16_t level_lo, uint16_t level_hi,
                   const TComp_Config_Class& layout, int32_t number_to_place, uint8_t vehicle_type,
                   int32_t& weapons_left, double& weapon_budget, int32_t& tonnage_left, double& energy_consumption) {
    if (!Comp_Class_List) return false;
    const TComp_Class* c = Comp_Class_List->Find_Comp_Class(class_name);
    if (!c || weapons_left <= 0 || !c->Allows_Vehicle_Type(vehicle_type)) return false;
    const std::string placement = c->Placement_Locations;
    const int32_t tonnage = c->Tonnage;
    int32_t placed = 0;
    for (;;) {
        const std::string location = Find_Weapon_Slot(ship, placement);
        // Stops once the count is placed or weapons run out, or when the weapon's tonnage is not
        // strictly below both the weapon budget and the tonnage left: a 50-ton weapon is refused
        // with exactly 50 left.
        if (placed >= number_to_place || weapons_left <= 0 || !(tonnage < weapon_budget) || !(tonnage < tonnage_left))
            break;
        if (!Install_Component_In_Slot(ship, class_name, level_lo, level_hi, location, layout, vehicle_type,
                                       tonnage_left, energy_consumption))
            break;
        // Weapon budget and weapons left are shared by every category the caller places, so
        // earlier placements leave less for later ones.
        weapon_budget -= tonnage;
        ++placed;
        --weapons_left;
    }
    return placed > 0;
}

void Fit_Reactors(TShip& ship, const TEnemy_Race_Settings& race, uint16_t level_lo, uint16_t level_hi,
                  const TComp_Config_Class& layout, int32_t d, int32_t l, int32_t& tonnage_left,
                  double& energy_consumption, double& energy_production) {
    // Adds nothing once production covers consumption.
    if (energy_production >= energy_consumption || !Comp_Class_List) return;
    const std::string picked = Pick_Choice(race.Reactors, d, l);
    if (picked.empty()) return;
    const uint8_t vehicle_type = ship.Target_Type;
    const TComp_Class* reactor = Smallest_Comp_Class(*Comp_Class_List, picked, vehicle_type);
    // Output is the smallest reactor class's energy regeneration at the lower component level.
    const double output = reactor ? reactor->Effects.Total_Amount(Effect_Energy_Regeneration, level_lo, 0) : 0.0;
    // A reactor adding nothing could never close the gap, so none is fitted.
    if (output <= 0.0) return;
    const std::string class_name = reactor->Class_Name;
    // Reactors go into inner hull mounts, then outer hull ones, until production covers
    // consumption, which also grows by each reactor's own draw: needing 30 at 12 per reactor that
    // draws nothing, three are fitted, reaching 36.
    while (energy_production < energy_consumption) {
        std::string location = Find_Free_Slot_By_Group(ship, "Inner Hull", 0);
        if (location.empty()) location = Find_Free_Slot_By_Group(ship, "Outer Hull", 0);
        if (location.empty()) break;
        if (!Install_Component_In_Slot(ship, class_name, level_lo, level_hi, location, layout, vehicle_type,
                                       tonnage_left, energy_consumption))
            break;
        energy_production += output;
    }
}

void Fit_Enemy_Components(TCampaign_Services&, TShip& ship, const TEnemy_Class& enemy_class,
                          const TClass_Starting_Player_Ship& ship_class, uint16_t ship_level, uint16_t comp_level_lo,
                          uint16_t comp_level_hi) {
    if (!Enemy_Class_List || !Comp_Class_List) return;
    const size_t difficulty_slot = Difficulty_Slot(Game_Difficulty());
    // The budget comes from the difficulty's tonnage percent and the hull tonnage and is recorded
    // as Base_Hull_Tonnage; every later step spends from Tonnage_Left.
    const int32_t budget =
        Tonnage_Budget(Enemy_Class_List->Tonnage_Percent_By_Difficulty[difficulty_slot], ship_class.Hull_Tonnage);
    int32_t tonnage_left = budget;
    ship.Base_Hull_Tonnage = budget;
    double consumption = 0.0, production = 0.0;
    const TComp_Config_Class* layout = Find_Comp_Config(ship_class.Layout_Name);
    // Without the hull's slot layout nothing is fitted.
    if (!layout) return;
    const uint8_t vehicle_type = ship.Target_Type;

    // Must-have parts.
    const std::vector<std::string>* sections = nullptr;
    if (const std::vector<std::string>* classes = Must_Have_Classes(ship_class.Target_Type, &sections)) {
        // Class and section lists pair up to the shorter one; empty entries, missing mounts and
        // failed installs are skipped.
        const size_t n = std::min(classes->size(), sections->size());
        for (size_t k = 0; k < n; ++k) {
            if ((*classes)[k].empty() || (*sections)[k].empty()) continue;
            const std::string location = Find_Free_Slot_By_Group(ship, (*sections)[k], 0);
            if (!location.empty())
                Install_Component_In_Slot(ship, (*classes)[k], comp_level_lo, comp_level_hi, location, *layout,
                                          vehicle_type, tonnage_left, consumption);
        }
    }

    const TEnemy_Race_Settings* race = Find_Race_Settings(enemy_class.Race_Group);
    // Must-have parts are in before this, so a ship whose race has no settings keeps only them.
    if (!race) return;
    const int32_t d = Difficulty_Step(Game_Difficulty());
    // L counts levels above 1.
    const int32_t l = static_cast<int32_t>(ship_level) - 1;
    // With the override, the enemy class's own shield, armour and weapon percentages, weapon limit
    // and cargo hold percent replace the race's.
    const bool overridden = enemy_class.Override_Tonnage_Usage;

    // Engines: the picked engine into every empty engine mount while tonnage allows.
    const std::string engine = Pick_Choice(race->Engines, d, l);
    if (!engine.empty()) {
        for (;;) {
            // Fills engine mounts until none is free or an install fails, for example on tonnage.
            const std::string location = Find_Free_Slot_By_Group(ship, "Engine", 0);
            if (location.empty() || !Install_Component_In_Slot(ship, engine, comp_level_lo, comp_level_hi, location,
                                                               *layout, vehicle_type, tonnage_left, consumption))
                break;
        }
    }

    const std::string shield = platform::Lower_Case(Pick_Choice(race->Shield_Generators, d, l));
    if (!shield.empty())
        Fit_Facings(ship, *layout, shield, "Shield",
                    overridden ? enemy_class.Override_Shield_Percent : race->Shield_Tonnage_Percent,
                    race->Shield_Strength_Ratio, vehicle_type, budget, comp_level_lo, comp_level_hi, tonnage_left,
                    consumption);
    const std::string armour = platform::Lower_Case(Pick_Choice(race->Armor, d, l));
    if (!armour.empty())
        Fit_Facings(ship, *layout, armour, "Armor",
                    overridden ? enemy_class.Override_Armor_Percent : race->Armor_Tonnage_Percent,
                    race->Armor_Strength_Ratio, vehicle_type, budget, comp_level_lo, comp_level_hi, tonnage_left,
                    consumption);

    // Weapons: one pick per category, placed by the class's weapon preference.
    double weapon_budget =
        (overridden ? enemy_class.Override_Weapon_Percent : race->Weapon_Tonnage_Percent) / 100.0 * budget;
    // A 30% weapon share of a 1000 budget gives 300 for all weapons together; Picks holds one
    // class per weapon category, keyed by the lower-cased category name, and only when the race
    // has both categories and preferences.
    std::vector<std::pair<std::string, std::string>> picks;
    if (race->Category_Count() > 0 && race->Preference_Count() > 0)
        for (const TEnemy_Weapon_Category& category : race->Categories) {
            const std::string picked = Pick_Choice(category.Selections, d, l);
            if (!picked.empty()) picks.emplace_back(platform::Lower_Case(category.Name), picked);
        }
    // Without the override the weapon count is effectively unlimited.
    int32_t weapons_left = overridden ? enemy_class.Override_Max_Weapons : 99999;
    if (!picks.empty() && race->Preference_Count() > 0 && weapons_left > 0) {
        const TEnemy_Weapon_Preference* preference = nullptr;
        // The last preference matching the class's preference name (any case) wins; without one no
        // weapons are placed.
        for (const TEnemy_Weapon_Preference& p : race->Preferences)
            if (platform::Same_Text(p.Name, enemy_class.Weapon_Preference_Name)) preference = &p;
        if (preference) {
            const size_t n = std::min(preference->Categories.size(),
                                      static_cast<size_t>(preference->Numbers_To_Place.Count()));
            // Categories are placed in the preference's order, each up to its own number, and
            // categories without a pick are passed over.
            for (size_t j = 0; j < n && weapons_left > 0; ++j) {
                const std::string category = platform::Lower_Case(preference->Categories[j]);
                const std::string* class_name = nullptr;
                for (const auto& pick : picks)
                    if (pick.first == category) class_name = &pick.second;
                if (!class_name) continue;
                Place_Weapons(ship, *class_name, comp_level_lo, comp_level_hi, *layout,
                              preference->Numbers_To_Place[static_cast<int32_t>(j) + 1], vehicle_type, weapons_left,
                              weapon_budget, tonnage_left, consumption);
            }
        }
    }

    // Reactors run before the wanted parts and again after, so power drawn by wanted parts is met
    // where mounts remain; Production carries over between the two calls.
    Fit_Reactors(ship, *race, comp_level_lo, comp_level_hi, *layout, d, l, tonnage_left, consumption, production);
    Fit_Wanted(ship, enemy_class, *race, race->Class_Wanted, 1, *layout, vehicle_type, budget, d, l, comp_level_lo,
               comp_level_hi, tonnage_left, consumption);
    Fit_Wanted(ship, enemy_class, *race, race->Wanted, 2, *layout, vehicle_type, budget, d, l, comp_level_lo,
               comp_level_hi, tonnage_left, consumption);
    Fit_Reactors(ship, *race, comp_level_lo, comp_level_hi, *layout, d, l, tonnage_left, consumption, production);
}

void Setup_Enemy_Ship(TCampaign_Services& campaign, TShip& ship, const TEnemy_Class& enemy_class,
                      const TClass_Starting_Player_Ship& ship_class, uint16_t ship_level_lo, uint16_t ship_level_hi,
                      uint16_t comp_level_lo, uint16_t comp_level_hi, const std::string& race_group) {
    // A non-empty race group overrides the class's own.
    const std::string race = race_group.empty() ? enemy_class.Race_Group : race_group;
    Setup_Ship_From_Class(ship_class, ship, campaign, false, "", false, "", race, nullptr);
    ship.AI_Controlled = true;
    // The level is drawn between the two bounds; L counts levels above 1 and drives resistances
    // and random cargo chances.
    ship.Level = static_cast<uint16_t>(Random_Range(ship_level_lo, ship_level_hi));
    const int32_t l = static_cast<int32_t>(ship.Level) - 1;

    ship.Enemy_Class_Name = enemy_class.Name;
    ship.Set_Name(enemy_class.Name);
    ship.Set_Displayed_Name(enemy_class.Displayed_Name);
    ship.Event_ID = enemy_class.Event_ID;
    ship.Intelligence_Category = enemy_class.Intelligence_Category;
    ship.Race_Name = race;
    ship.Attacks_Player = enemy_class.Attacks_Player;
    ship.Set_Faction(campaign.Find_Race(race));
    ship.AI_Script_Outside = enemy_class.AI_Script_Outside_Range;
    ship.AI_Script_Within = enemy_class.AI_Script_Within_Range;
    ship.Talk_Group = enemy_class.Talk_Group;
    ship.Store_ID = enemy_class.Store_ID;

    Set_Response_Range(ship, enemy_class, campaign);
    Set_Resistances(ship, l);

    // The class's carried components are stowed before any fitting; unknown classes are skipped.
    if (Comp_Class_List)
        for (const TEnemy_Comps_Carried& carried : enemy_class.Carried)
            if (const TComp_Class* c = Comp_Class_List->Find_Comp_Class(carried.Class_Name))
                Stow_New_Cargo(ship, *c, comp_level_lo, comp_level_hi);

    // Random fitting builds from race settings; otherwise each fixed entry goes to its stated
    // location with a fresh 100000 allowance and discarded energy, so only class, vehicle type and
    // free mounts limit it.
    if (enemy_class.Random_Fitting) {
        Fit_Enemy_Components(campaign, ship, enemy_class, ship_class, ship.Level, comp_level_lo, comp_level_hi);
    } else if (const TComp_Config_Class* layout = Find_Comp_Config(ship_class.Layout_Name)) {
        for (const TEnemy_Comps_For_Use& use : enemy_class.For_Use) {
            int32_t tonnage = Fixed_Fitting_Tonnage;
            double energy = 0.0;
            Install_Component_In_Slot(ship, use.Class_Name, comp_level_lo, comp_level_hi, use.Location, *layout,
                                      ship.Target_Type, tonnage, energy);
        }
    }

    // Each section rolls its chance, which grows per level above 1, against 1 to 100 and on
    // success stows one of its classes picked at random.
    if (const TCampaign_Enemy_Rand_Comps_Carried* grouping = Find_Enemy_Random_Comps_Carried(enemy_class.Carried_Grouping)) {
        for (const TCampaign_Enemy_Rand_Comps_Section& section : grouping->Sections) {
            const int64_t chance = static_cast<int64_t>(section.Base_Chance) +
                                   static_cast<int64_t>(section.Chance_Per_Enemy_Level) * l;
            if (chance < Random_Range(1, 100) || section.Comp_Class_Names.empty()) continue;
            const int32_t k = Random_Range(1, static_cast<int32_t>(section.Comp_Class_Names.size()));
            if (Comp_Class_List)
                if (const TComp_Class* c = Comp_Class_List->Find_Comp_Class(section.Comp_Class_Names[static_cast<size_t>(k - 1)]))
                    Stow_New_Cargo(ship, *c, comp_level_lo, comp_level_hi);
        }
    }

    // Runs after every component is in place; the refills follow it.
    ship.Recalculate_Statistics();
    ship.Refill_Crew();
    ship.Refill_Shields();
    ship.Refill_Energy();
}
