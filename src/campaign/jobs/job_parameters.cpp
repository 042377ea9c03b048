// Resolving a template's parameters into a job's: each kind draws its variation and fills the
// job's parameter with its value, system and tokens.

#include <initializer_list>

#include "campaign/campaign.h"
#include "campaign/jobs/job_creation.h"
#include "campaign/jobs/job_places.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/game_singletons.h"
#include "foundation/name_files.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"

namespace {

// What resolving one parameter works with.
struct TParameter_Resolution {
    // Out is the job parameter being filled, and Offering is the object offering the job, which
    // may be null. Used_Places is held by reference, so places drawn in one call stay taken for
    // later calls that share the list.
    const TCampaign& campaign;
    TSpecific_Job& job;
    TJob_Parameter& out;
    const TSpace_Object* offering;
    std::vector<std::string>& used_places;

    // Logs the job and parameter names with the reason and returns false, so callers can write
    // return r.Fail(...).
    bool Fail(const std::string& why) const {
        Write_Job_Log("Job \"" + job.Job_Name + "\" parameter \"" + out.Name + "\": " + why);
        return false;
    }
    // Adds the token unless the template left its key empty.
    void Flag(const std::string& token, std::string value) const {
        // An empty token key drops the value, but an empty value is still added under a non-empty
        // key.
        if (!token.empty()) out.Add_Token(token, std::move(value));
    }
    // The value of the job parameter named Location (the last match), or Location itself.
    std::string System_Of(const std::string& location) const {
        if (location.empty()) return {};
        // Find_Param returns 0 when nothing matches. In that case, or when the found value is
        // empty, Location itself is taken as the system name: a parameter valued X gives X, and an
        // unmatched location gives itself.
        const int32_t i = job.Find_Param(location);
        const std::string value = i == 0 ? std::string() : job.Parameter(i).Value;
        return value.empty() ? location : value;
    }
    // A draw of 1..Count; 0 when there are no variations.
    static size_t Draw_Variation(size_t count) {
        // Variations count from 1, which leaves 0 free to mean none; Variation_Held rejects 0.
        return count == 0 ? 0 : static_cast<size_t>(Random_Range(1, static_cast<int32_t>(count)));
    }
};

// Every list holds variation V.
template <typename... Lists>
bool Variation_Held(size_t v, const Lists&... lists) {
    // A fold over all the lists: V 3 with lists of sizes 3 and 2 fails, and V 0 always fails.
    return v >= 1 && ((static_cast<size_t>(lists.size()) >= v) && ...);
}

std::string Trimmed_Line(const std::string& path) { return std::string(platform::Trim(Random_File_Line(path))); }

bool Resolve_Component(const TParameter_Resolution& r, const TJob_Class_Parameter_Component& t) {
    // Display_Names sets the variation count, so the class list and both count lists must be at
    // least as long.
    const size_t v = r.Draw_Variation(t.Display_Names.size());
    if (!Variation_Held(v, t.Display_Names, t.Class_Names) || static_cast<size_t>(t.Min_Counts.Count()) < v ||
        static_cast<size_t>(t.Max_Counts.Count()) < v)
        return r.Fail("no component variation " + platform::Int_To_Str(int64_t(v)));
    // The count lists are indexed by V as drawn, while the string vectors use V - 1.
    const int32_t count = Random_Range(t.Min_Counts[static_cast<int32_t>(v)], t.Max_Counts[static_cast<int32_t>(v)]);
    const std::string& display = t.Display_Names[v - 1];
    r.out.Value = t.Class_Names[v - 1];
    r.out.Number = count;
    r.out.Second_Value.clear();
    const TComp_Class* comp = Comp_Class_List ? Comp_Class_List->Find_Comp_Class(r.out.Value) : nullptr;
    // Tonnage is widened to 64 bits before multiplying, and an unknown class shows 0 kT. For
    // example, 4 of a class with tonnage 25 gives "4 x Name (100 kT total)".
    const int64_t tonnage = comp ? int64_t{comp->Tonnage} * count : 0;
    // Each component parameter overwrites the job's cargo text, so the last one resolved wins.
    r.job.Cargo_Text =
        platform::Int_To_Str(count) + " x " + display + " (" + platform::Int_To_Str(tonnage) + " kT total)";
    r.Flag(t.Cargo_Name_Flag, display);
    r.Flag(t.Num_Comps_Flag, platform::Int_To_Str(count));
    return true;
}

bool Resolve_System(const TParameter_Resolution& r, const TJob_Class_Parameter_System& t) {
    std::string system = t.Specific_System_Name;
    // "here" in any case names the current map, and an empty name draws a system by jump range
    // from the current map. Any other name is used without being checked.
    if (platform::Same_Text(system, "here")) {
        system = r.campaign.Current_Map_Name;
    } else if (system.empty() && !Find_Job_System(r.campaign, t.Min_System_Distance, t.Max_System_Distance,
                                                  t.Allowed_System_Types, r.campaign.Current_Map_Number, system)) {
        return r.Fail("no system of \"" + t.Allowed_System_Types + "\" in range");
    }
    r.out.Value = system;
    // Value and Second_Value both hold the system: later parameters find it through System_Of, and
    // Build_Job_Route reads Value of system-kind parameters.
    r.out.Second_Value = system;
    r.out.Number = 0;
    r.Flag(t.System_Name_Flag, system);
    return true;
}

bool Resolve_Planet(const TParameter_Resolution& r, const TJob_Class_Parameter_Planet& t) {
    std::string system = r.System_Of(t.System_Location);
    std::string object_name, displayed_name;
    // "here" takes the offering object's names and the current map, overriding the system from
    // System_Location. With no offering both names stay empty and the parameter still succeeds.
    if (platform::Same_Text(t.Specific_Map_Obj_Name, "here")) {
        if (r.offering) {
            object_name = r.offering->Name;
            displayed_name = r.offering->Displayed_Name;
        }
        system = r.campaign.Current_Map_Name;
    } else if (t.Specific_Map_Obj_Name.empty()) {
        // A drawn place skips the offering object and places already used, and is then added to
        // Used_Places; a named place is taken as given and is not recorded.
        if (!Find_Job_Place(r.campaign, system, t.Allowed_Site_Types, t.Must_Have_Site,
                            r.offering ? r.offering->Name : std::string(), object_name, displayed_name, r.used_places))
            return r.Fail("no free place in system \"" + system + "\"");
    } else {
        object_name = t.Specific_Map_Obj_Name;
        displayed_name = t.Specific_Display_Name;
    }
    r.out.Value = object_name;
    r.out.Number = 0;
    r.out.Second_Value = system;
    r.Flag(t.Planet_Name_Flag, displayed_name);
    return true;
}

// The class of the last leader of the last enemy group of that name; empty when none.
std::string Group_Leader_Class(const std::string& group_name) {
    const TCampaign_Enemy_Group* group = nullptr;
    // Enemy_Groups counts from 1 and null entries are skipped. A later group with the same name
    // replaces an earlier one, and a later leader replaces an earlier leader.
    for (int32_t i = 1; i <= Enemy_Groups.Count(); ++i)
        if (const TCampaign_Enemy_Group* g = Enemy_Groups.Get(i); g && platform::Same_Text(g->Name, group_name))
            group = g;
    std::string leader;
    if (group)
        for (const TCampaign_Enemy_Group_Enemy& member : group->Members)
            if (member.Is_Leader) leader = member.Enemy_Class_Name;
    return leader;
}

// The captain of a ship with captain: the name and the three pronouns.
struct TCaptain_Parts {
    std::string Name, His_Her, Him_Her, He_She;
};

// The people-name files; without path settings there are none.
std::string People_Name(bool last, bool male) {
    // Without path settings, the name part is empty instead of drawn.
    if (!Path_Settings) return {};
    return Trimmed_Line(last   ? Path_Settings->Get_PeopleNames_Last_File()
                        : male ? Path_Settings->Get_PeopleNames_First_Male_File()
                               : Path_Settings->Get_PeopleNames_First_Female_File());
}

TCaptain_Parts Draw_Captain(const TJob_Class_Parameter_Ship_With_Captain& t, size_t v) {
    TCaptain_Parts c;
    const std::string& sex = t.Specific_Captain_Sexes[v - 1];
    // An empty sex draws one with even odds, and any text other than "female" (in any case) means
    // male.
    const bool male = sex.empty() ? Random_Range(1, 2) == 1 : !platform::Same_Text(sex, "female");
    c.His_Her = male ? "his" : "her";
    c.Him_Her = male ? "him" : "her";
    c.He_She = male ? "he" : "she";
    c.Name = t.Specific_Captain_Names[v - 1];
    if (c.Name.empty()) {
        // The last name is drawn first, as its own statement, which fixes the order of the two
        // file draws; inside one expression that order would be unspecified.
        const std::string last = People_Name(true, male);
        c.Name = People_Name(false, male) + " " + last;
    }
    return c;
}

bool Resolve_Ship(const TParameter_Resolution& r, const std::string& system_location, const TJob_Ship_Variations& vars,
                  size_t variation_count, const TJob_Class_Parameter_Ship_With_Captain* with_captain,
                  const std::string& ship_name_flag, const std::string& ship_size_flag) {
    const std::string system = r.System_Of(system_location);
    // Plain ships count variations by ship names and captained ships by captain names. Each of the
    // seven ship lists, plus both captain lists when there is a captain, must hold V.
    const size_t v = r.Draw_Variation(variation_count);
    if (!Variation_Held(v, vars.Specific_Ship_Names, vars.Specific_Map_Obj_Names, vars.Specific_Enemy_Class_Names,
                        vars.Specific_Enemy_Groups, vars.Route_Patterns, vars.Locations, vars.Delay_Days) ||
        (with_captain &&
         !Variation_Held(v, with_captain->Specific_Captain_Names, with_captain->Specific_Captain_Sexes)))
        return r.Fail("no ship variation " + platform::Int_To_Str(int64_t(v)));
    TCaptain_Parts captain;
    // The captain is drawn even for a map-object ship, so the captain tokens are filled either
    // way.
    if (with_captain) captain = Draw_Captain(*with_captain, v);

    bool resolved = true;
    std::string enemy_class_name, ship_name, ship_size;
    const std::string& map_object = vars.Specific_Map_Obj_Names[v - 1];
    // A map object sets Number to 1 and leaves the enemy class, ship name and size empty; an enemy
    // class sets Number to 0.
    if (!map_object.empty()) {
        r.out.Value = map_object;
        r.out.Number = 1;
    } else {
        enemy_class_name = vars.Specific_Enemy_Class_Names[v - 1];
        // An empty class falls back to the leader of the named group. An unknown class logs a
        // failure, but the parameter and its tokens are still filled and the false is returned
        // only at the end.
        if (enemy_class_name.empty() && !vars.Specific_Enemy_Groups[v - 1].empty())
            enemy_class_name = Group_Leader_Class(vars.Specific_Enemy_Groups[v - 1]);
        const TEnemy_Class* enemy = Enemy_Class_List ? Enemy_Class_List->Find_Enemy_Class(enemy_class_name) : nullptr;
        std::string race;
        if (enemy) {
            race = enemy->Race_Group;
            // The ship size comes from the purchase hull found for the enemy class; if none is
            // found it stays empty.
            if (const TClass_Starting_Player_Ship* hull = Find_Enemy_Purchase_Ship_Class(*enemy))
                ship_size = hull->Displayed_Size_Name;
        } else {
            resolved = r.Fail("no enemy class \"" + enemy_class_name + "\"");
        }
        ship_name = vars.Specific_Ship_Names[v - 1];
        // An empty ship name is drawn from the race's ship-name file, when the class has a race
        // and the campaign names such a file.
        if (ship_name.empty() && !race.empty()) {
            const std::string file = r.campaign.Get_Race_Ship_Names_File(race);
            if (!file.empty()) ship_name = Trimmed_Line(Campaign_File_Path(file));
        }
        r.out.Value = enemy_class_name;
        r.out.Number = 0;
    }
    r.out.Second_Value = system;

    // Template flags are added only when the template names them, while the fixed job tokens below
    // are always added, even with empty values.
    r.Flag(ship_name_flag, ship_name);
    r.Flag(ship_size_flag, ship_size);
    if (with_captain) {
        r.Flag(with_captain->Captain_Name_Flag, captain.Name);
        r.Flag(with_captain->Captain_His_Her_Flag, captain.His_Her);
        r.Flag(with_captain->Captain_Him_Her_Flag, captain.Him_Her);
        r.Flag(with_captain->Captain_He_She_Flag, captain.He_She);
    }
    r.out.Add_Token(std::string(Job_Token::Enemy_Class_Name), enemy_class_name);
    r.out.Add_Token(std::string(Job_Token::Ship_Name), ship_name);
    if (with_captain) r.out.Add_Token(std::string(Job_Token::Captain_Name), captain.Name);
    r.out.Add_Token(std::string(Job_Token::Ship_Group_Name), vars.Specific_Enemy_Groups[v - 1]);
    r.out.Add_Token(std::string(Job_Token::Movement_Pattern), vars.Route_Patterns[v - 1]);
    r.out.Add_Token(std::string(Job_Token::Start_Location), vars.Locations[v - 1]);
    r.out.Add_Token(std::string(Job_Token::Start_Delay), vars.Delay_Days[v - 1]);
    r.out.Add_Token(std::string(Job_Token::Map_Obj_Name), map_object);
    return resolved;
}

bool Resolve_Ship_Groups(const TParameter_Resolution& r, const TJob_Class_Parameter_Ship_Groups& t) {
    // Chances count from 1 and index the group lists at G - 1. With no chances, nothing is checked
    // or rolled and the count token is 0.
    const size_t groups = static_cast<size_t>(t.Group_Chances.Count());
    if (groups > 0 && !Variation_Held(groups, t.Group_Specific_Enemy_Groups, t.Group_Route_Patterns, t.Group_Locations,
                                      t.Group_Delay_Days))
        return r.Fail("the group lists are shorter than the chances");
    const size_t pick = r.Draw_Variation(t.Specific_Group_Names.size());
    // With no group names the pick is 0 and the chosen name is empty.
    const std::string chosen = pick == 0 ? std::string() : t.Specific_Group_Names[pick - 1];
    const std::string system = r.System_Of(t.System_Location);
    int32_t n = 0;
    for (size_t g = 1; g <= groups; ++g) {
        // A group is kept when a roll of 1..100 is at most its chance. A chance of 30 keeps it
        // about 30 times in 100; 100 always keeps it and 0 never does.
        if (Random_Range(1, 100) > t.Group_Chances[static_cast<int32_t>(g)]) continue;
        ++n;
        // Kept groups are renumbered from 1 without gaps, so keeping groups 1 and 3 writes tokens
        // 1 and 2 and a count of 2.
        r.out.Add_Token(Job_Token::Numbered(Job_Token::Group_Name_Stem, n), t.Group_Specific_Enemy_Groups[g - 1]);
        r.out.Add_Token(Job_Token::Numbered(Job_Token::Group_Movement_Stem, n), t.Group_Route_Patterns[g - 1]);
        r.out.Add_Token(Job_Token::Numbered(Job_Token::Group_Location_Stem, n), t.Group_Locations[g - 1]);
        r.out.Add_Token(Job_Token::Numbered(Job_Token::Group_Delay_Stem, n), t.Group_Delay_Days[g - 1]);
    }
    r.out.Add_Token(std::string(Job_Token::Ship_Group_Count), platform::Int_To_Str(n));
    r.Flag(t.Specific_Group_Name_Flag, chosen);
    r.out.Value = chosen;
    r.out.Number = 0;
    r.out.Second_Value = system;
    return true;
}

bool Resolve_Distance(const TParameter_Resolution& r, const TJob_Class_Parameter_Distance& t) {
    // Only Number carries the distance; both text values are cleared.
    const int32_t amount = Random_Range(t.Min_Amount, t.Max_Amount);
    r.out.Value.clear();
    r.out.Second_Value.clear();
    r.out.Number = amount;
    r.Flag(t.Distance_Amount_Flag, platform::Int_To_Str(amount));
    return true;
}

}  // namespace

bool Resolve_Job_Parameter(const TCampaign& campaign, TSpecific_Job& job, const TJob_Class& job_class,
                           const TSpace_Object* offering, int32_t index, std::vector<std::string>& used_places) {
    // Index counts from 1. An index past the template's lists gives kind 0 and no template.
    const auto i = static_cast<size_t>(index - 1);
    const uint8_t kind = i < job_class.Parameter_Types.size() ? job_class.Parameter_Types[i] : 0;
    const TJob_Class_Parameter* t = i < job_class.Parameters.size() ? job_class.Parameters[i].get() : nullptr;
    TJob_Parameter& out = job.Parameter(index);
    // The kind is written before the template check, so a parameter without a template still gets
    // its kind and resolves true.
    out.Kind = kind;
    if (!t) return true;
    out.Name = t->Name;
    const TParameter_Resolution r{campaign, job, out, offering, used_places};
    // The types are tried in this order and the first match resolves. A template of none of these
    // types leaves only the kind and name set and returns true.
    if (const auto* c = dynamic_cast<const TJob_Class_Parameter_Component*>(t)) return Resolve_Component(r, *c);
    if (const auto* s = dynamic_cast<const TJob_Class_Parameter_System*>(t)) return Resolve_System(r, *s);
    if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Planet*>(t)) return Resolve_Planet(r, *p);
    if (const auto* s = dynamic_cast<const TJob_Class_Parameter_Ship*>(t))
        return Resolve_Ship(r, s->System_Location, s->Variations, s->Variations.Specific_Ship_Names.size(), nullptr,
                            s->Ship_Name_Flag, s->Ship_Size_Flag);
    if (const auto* s = dynamic_cast<const TJob_Class_Parameter_Ship_With_Captain*>(t))
        return Resolve_Ship(r, s->System_Location, s->Variations, s->Specific_Captain_Names.size(), s,
                            s->Ship_Name_Flag, s->Ship_Size_Flag);
    if (const auto* g = dynamic_cast<const TJob_Class_Parameter_Ship_Groups*>(t)) return Resolve_Ship_Groups(r, *g);
    if (const auto* d = dynamic_cast<const TJob_Class_Parameter_Distance*>(t)) return Resolve_Distance(r, *d);
    return true;
}
