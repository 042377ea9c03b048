// The demo shows every feature of the game at least once, read from the loaded definitions of both
// campaigns: connection types, position modes, object kinds, hidden systems, damage types, cargo
// and restrictions, carriers, ship yards, missions, enemy fitting and groups, and jobs whose
// requirements name parameters of the kinds job creation needs.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "demo_campaign.h"
#include "foundation/enum_tables.h"
#include "gamedata/ai_script.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/store_class.h"
#include "platform/sys/text.h"

namespace {
using namespace content_test;
using platform::Same_Text;

// Feature name -> seen somewhere in the demo.
class Features {
public:
    // Emplace leaves an existing entry unchanged, so expecting a feature twice, or after it was
    // seen, keeps its state.
    void Expect(const std::string& name) { seen_.emplace(name, false); }
    // Operator [] adds any name not expected yet, already marked seen, so a feature the demo shows
    // but no list expects can never be reported.
    void Saw(const std::string& name) { seen_[name] = true; }
    // Lists every expected name not seen, one per indented line in the map's sorted order; the
    // empty string means all were seen.
    std::string Missing() const {
        std::string lines;
        for (const auto& [name, seen] : seen_)
            if (!seen) lines += "\n    " + name;
        return lines;
    }

private:
    std::map<std::string, bool> seen_;
};

// Unlike Unused this starts at Low itself and instead skips values whose text is empty or "None",
// so a table's 0 is expected unless its text is one of those.
template <typename To_Str>
void Expect_All(Features& f, const std::string& kind, int low, int high, To_Str to_str) {
    for (int v = low; v <= high; ++v) {
        std::string text;
        to_str(v, text);
        if (!text.empty() && text != "None") f.Expect(kind + " " + text);
    }
}

// These must be lower case, because Collect records each object's trimmed Position_Mode
// lower-cased.
const char* const Position_Modes[] = {"absolute coordinates", "random", "object offset coordinates", "ring from coordinates",
                                      "ring from object"};

// The job requirement kinds and the parameter kinds their two parameters must be (0: none).
struct Requirement_Kind {
    const char* text;
    std::set<uint8_t> first, second;
};
// Each text is compared with a job's trimmed, lower-cased requirement type, so entries must be
// lower case. First and second hold Parameter_Types values; an empty second leaves Param 2
// unchecked, while first is always checked and never contains 0, so a Param 1 naming no parameter
// fails.
const Requirement_Kind Requirement_Kinds[] = {
    {"kill target ship 1", {4, 5}, {}},
    {"clear system 1 of enemies 2", {2}, {6}},
    {"scan planet 1 within distance 2", {3}, {7}},
    {"scan ship 1 within distance 2", {4, 5}, {7}},
    {"escort ship 1 against enemies 2", {4, 5}, {6}},
    {"enter system 1", {2}, {}},
    {"drop cargo 1 at planet 2", {1}, {3}},
    {"load cargo 1 at planet 2", {1}, {3}},
};

// Returns the Parameter_Types value of the last non-null slot whose name matches Name under
// Same_Text, or 0 when none matches.
uint8_t Parameter_Kind(const TJob_Class& job, const std::string& name) {
    uint8_t kind = 0;
    for (size_t p = 0; p < job.Parameters.size(); ++p)
        if (job.Parameters[p] && Same_Text(job.Parameters[p]->Name, name)) kind = job.Parameter_Types[p];
    return kind;
}

// Runs once per campaign with F and Faults carried over both, so a feature needs to appear in only
// one campaign while the data faults of either are kept. Besides Loaded it reads the global tables
// (quadrant map systems, stores, enemy groups, the AI script, missions and jobs) that hold the
// campaign just loaded.
void Collect(const Loaded_Campaign& loaded, Features& f, std::string& faults) {
    const TClass_Campaign& c = loaded.campaign;
    if (c.Map_Count() >= 6) f.Saw("a campaign of six or more systems");
    std::set<std::string> map_races;
    for (int32_t m = 1; m <= c.Map_Count(); ++m) {
        const TClass_Campaign_Map& record = c.Map(m);
        // Each listed connection type is trimmed and compared with every text of the connection
        // table; one matching none is a fault naming its map, not a feature.
        for (const std::string& type : record.Conn_Types) {
            bool known = false;
            for (int v = Connection_Type_Low; v <= Connection_Type_High; ++v) {
                std::string text;
                Connection_Type_To_Str(uint8_t(v), text);
                if (Same_Text(platform::Trim(type), text)) {
                    f.Saw("connection type " + text);
                    known = true;
                }
            }
            if (!known) faults += "\n    " + record.Map_Name + ": unknown connection type \"" + type + "\"";
        }
        if (record.Enemy_Appearance_Group.empty()) faults += "\n    " + record.Map_Name + " has no enemy appearance group";
        const TClass_Map& map = *loaded.maps[size_t(m - 1)];
        for (int32_t o = 1; o <= map.Object_Count(); ++o) {
            const TClass_Map_Object& entry = map.Object(o);
            const std::string type(platform::Trim(entry.Type));
            // Mode and type are recorded lower-cased, so the file's case does not matter; a mode
            // or type no list expects is just added as seen and fails nothing.
            f.Saw("position mode " + platform::Lower_Case(std::string(platform::Trim(entry.Position_Mode))));
            f.Saw("map object " + platform::Lower_Case(type));
            if (Same_Text(type, "Planet") && !entry.Landing_Site_Name.empty()) f.Saw("a planet with a landing site");
            if (!Same_Text(type, "Ship")) continue;
            if (entry.Invulnerable) f.Saw("an invulnerable ship");
            // A ship naming no known enemy class adds nothing more; otherwise its race and the
            // target type of each enemy purchase hull whose class name exactly equals its purchase
            // class are recorded.
            const TEnemy_Class* e = loaded.enemies.Find_Enemy_Class(entry.Enemy_Class_Name);
            if (!e) continue;
            map_races.insert(platform::Lower_Case(e->Race_Group));
            for (const auto& hull : loaded.enemy_purchase_ships)
                if (hull.Ship_Class_Name == e->Purchase_Ship_Class_Name) {
                    std::string target;
                    Space_Object_Type_To_Str(hull.Target_Type, target);
                    f.Saw("a map ship of target type " + target);
                }
        }
    }
    if (map_races.size() >= 2) f.Saw("ships of two or more races");
    for (int32_t s = 1; s <= Quadrant_Map_Systems.Count(); ++s)
        if (const auto* system = Quadrant_Map_Systems.Get(s); system && !system->Visible)
            f.Saw("a hidden system on the quadrant map");

    for (int32_t id = 1; id <= loaded.components.Count(); ++id) {
        const TComp_Class* comp = loaded.components.Get(id);
        if (!comp) continue;
        // Damage types count only on components whose Weapon_Type is not 0, so a damage type set
        // on a non-weapon shows nothing.
        if (comp->Weapon_Type != 0) {
            std::string damage;
            Damage_Type_To_Str(comp->Damage_Type, damage);
            f.Saw("damage type " + damage);
        }
        if (comp->Is_Commodity) f.Saw("a commodity");
        if (comp->Illegal_Cargo) f.Saw("an illegal good");
        if (comp->Restriction_Type == 1) f.Saw("a per-ship limit");
    }
    for (int32_t s = 1; s <= Store_Classes.Count(); ++s)
        if (const TStore_Class* store = Store_Classes.Get(s)) {
            if (store->Buys_Illegal_Cargo) f.Saw("a store that buys illegal cargo");
            if (store->Contains_Commodities_Section) f.Saw("a store with commodities");
        }
    // Ship classes are counted per seller ID, lower-cased so IDs differing only in case are one
    // yard; a yard needs at least 17 classes.
    std::map<std::string, int> classes_at_dealer;
    for (const auto& ship : loaded.player_purchase_ships)
        for (const std::string& seller : ship.Seller_IDs) ++classes_at_dealer[platform::Lower_Case(seller)];
    for (const auto& [seller, count] : classes_at_dealer)
        if (count > 16) f.Saw("a ship yard with more than 16 classes");

    constexpr uint8_t launches_fighters = 52, is_unit = 53;
    // True only when a component class of that name exists and has the effect; an unknown name
    // counts as lacking it.
    const auto has_effect = [&](const std::string& name, uint8_t effect) {
        const TComp_Class* comp = loaded.components.Find_Comp_Class(name);
        return comp && comp->Effects.Has_Effect(effect);
    };
    for (uint16_t id = 1; id <= loaded.enemies.Count(); ++id) {
        const TEnemy_Class* e = loaded.enemies.Get_By_ID(id);
        if (!e) continue;
        if (e->Random_Fitting) f.Saw("an enemy with random fitting");
        if (!e->Random_Fitting && !e->For_Use.empty()) f.Saw("an enemy with fixed fitting");
        if (!e->Carried_Grouping.empty()) f.Saw("an enemy with random carried components");
        bool bay = false, units = false;
        // A carrier is one enemy that both fits a component with the fighter launching effect and
        // carries one with the unit effect; either alone is not enough.
        for (const auto& use : e->For_Use) bay = bay || has_effect(use.Class_Name, launches_fighters);
        for (const auto& carried : e->Carried) units = units || has_effect(carried.Class_Name, is_unit);
        if (bay && units) f.Saw("a carrier with fighters aboard");
    }
    for (int32_t g = 1; g <= Enemy_Groups.Count(); ++g)
        if (const auto* group = Enemy_Groups.Get(g))
            for (const auto& member : group->Members)
                if (member.Is_Leader) f.Saw("an enemy group with a leader");

    // Every enemy's category is recorded, so each category of the table must be on at least one
    // enemy of either campaign.
    for (uint16_t id = 1; id <= loaded.enemies.Count(); ++id)
        if (const TEnemy_Class* e = loaded.enemies.Get_By_ID(id)) {
            std::string text;
            Intelligence_Category_To_Str(e->Intelligence_Category, text);
            f.Saw("intelligence category " + text);
        }
    for (const auto* classes : {&loaded.starting_ships, &loaded.player_purchase_ships, &loaded.enemy_purchase_ships})
        for (const auto& ship : *classes) {
            std::string text;
            Stationary_Platform_Type_To_Str(ship.Stationary_Platform_Type, text);
            f.Saw("stationary platform type " + text);
        }
    for (int32_t row = 1; row <= loaded.speech.Count(); ++row) {
        std::string text;
        Speech_Event_Type_To_Str(loaded.speech.Events.Get(row), text);
        f.Saw("speech event " + text);
        Friend_Type_To_Str(loaded.speech.Friend_Types.Get(row), text);
        f.Saw("speech friend type " + text);
    }
    // With no AI script loaded nothing is seen here and every expected behaviour is reported
    // missing. State names are recorded as they stand, not trimmed or lower-cased, so they must
    // match the behaviour table's text exactly.
    if (Current_AI_Script)
        for (const TAI_Record& ai : Current_AI_Script->AIs)
            for (const TAI_State& state : ai.States) f.Saw("AI behaviour " + state.Name);

    for (int32_t m = 1; m <= Mission_Classes.Count(); ++m)
        if (const TMission_Class* mission = Mission_Classes.Get(m)) {
            if (mission->Description_Steps.size() >= 2) f.Saw("a multi-step mission");
            if (!mission->Visible) f.Saw("a hidden mission");
        }
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
        const TJob_Class* job = Job_Classes.Get(j);
        if (!job) continue;
        // Requirement types are matched trimmed and lower-cased; an unknown one is a fault and its
        // parameters go unchecked, and a parameter list shorter than the requirements reads as an
        // empty name. Example: for "drop cargo 1 at planet 2", Param 1 must name a parameter of
        // kind 1 and Param 2 one of kind 3; a Param 2 naming no parameter gets kind 0 and a fault.
        for (size_t r = 0; r < job->Requirement_Types.size(); ++r) {
            const std::string kind = platform::Lower_Case(std::string(platform::Trim(job->Requirement_Types[r])));
            const Requirement_Kind* known = nullptr;
            for (const auto& k : Requirement_Kinds)
                if (kind == k.text) known = &k;
            const std::string at = "\n    job \"" + job->Job_Name + "\" requirement " + std::to_string(r + 1);
            if (!known) {
                faults += at + ": unknown kind \"" + kind + "\"";
                continue;
            }
            f.Saw(std::string("job requirement ") + known->text);
            const std::string p1 = r < job->Requirement_Params_1.size() ? job->Requirement_Params_1[r] : "";
            const std::string p2 = r < job->Requirement_Params_2.size() ? job->Requirement_Params_2[r] : "";
            if (!known->first.count(Parameter_Kind(*job, p1)))
                faults += at + ": Param 1 \"" + p1 + "\" is not of the kind it needs";
            if (!known->second.empty() && !known->second.count(Parameter_Kind(*job, p2)))
                faults += at + ": Param 2 \"" + p2 + "\" is not of the kind it needs";
        }
    }
}

// Builds the expected names from the enum tables and fixed lists, then lets Collect mark what the
// demo shows; only expected names can be reported missing.
TEST(Demo_Features, the_demo_shows_every_feature) {
    Features f;
    Expect_All(f, "connection type", Connection_Type_Low, Connection_Type_High,
               [](int v, std::string& s) { Connection_Type_To_Str(uint8_t(v), s); });
    Expect_All(f, "damage type", Damage_Type_Low, Damage_Type_High,
               [](int v, std::string& s) { Damage_Type_To_Str(uint8_t(v), s); });
    Expect_All(f, "intelligence category", Intelligence_Category_Low, Intelligence_Category_High,
               [](int v, std::string& s) { Intelligence_Category_To_Str(uint16_t(v), s); });
    Expect_All(f, "stationary platform type", Stationary_Platform_Type_Low, Stationary_Platform_Type_High,
               [](int v, std::string& s) { Stationary_Platform_Type_To_Str(uint8_t(v), s); });
    Expect_All(f, "speech event", Speech_Event_Type_Low, Speech_Event_Type_High,
               [](int v, std::string& s) { Speech_Event_Type_To_Str(uint16_t(v), s); });
    Expect_All(f, "speech friend type", Friend_Type_Low, Friend_Type_High,
               [](int v, std::string& s) { Friend_Type_To_Str(uint16_t(v), s); });
    Expect_All(f, "AI behaviour", AI_Behaviour_Low, AI_Behaviour_High, [](int v, std::string& s) { AI_Behaviour_To_Str(uint8_t(v), s); });
    for (const char* mode : Position_Modes) f.Expect(std::string("position mode ") + mode);
    for (const char* type : {"planet", "star", "ship", "asteroid field", "nebulae", "warp point"})
        f.Expect(std::string("map object ") + type);
    // These stay as Space_Object_Type_To_Str writes them, since Collect records target types
    // without changing their case.
    for (const char* target : {"Ship", "Base", "Satellite"}) f.Expect(std::string("a map ship of target type ") + target);
    for (const auto& kind : Requirement_Kinds) f.Expect(std::string("job requirement ") + kind.text);
    for (const char* feature :
         {"a campaign of six or more systems", "ships of two or more races", "a planet with a landing site",
          "an invulnerable ship", "a hidden system on the quadrant map", "a commodity", "an illegal good", "a per-ship limit",
          "a store that buys illegal cargo", "a store with commodities", "a ship yard with more than 16 classes",
          "an enemy with random fitting", "an enemy with fixed fitting", "an enemy with random carried components",
          "a carrier with fighters aboard", "an enemy group with a leader", "a multi-step mission", "a hidden mission"})
        f.Expect(feature);

    // The loader's block closes before the checks, so its destructor runs first; the results are
    // already held as strings in F and Faults.
    std::string faults;
    {
        Demo_Loader loader;
        For_Each_Demo_Campaign(loader, [&](Loaded_Campaign& loaded) { Collect(loaded, f, faults); });
    }
    EXPECT_EQ(f.Missing(), "") << "features no file of the demo shows";
    // Faults holds the data errors found on the way: unknown connection or requirement types, maps
    // with no enemy appearance group and job parameters of the wrong kind.
    EXPECT_EQ(faults, "");
}

}  // namespace
