// The names one demo file gives to the definitions of another resolve the way the game looks them
// up: map entries to meshes, stellar types, enemy classes, sites and their offset objects; warp
// connections to maps and entrances; ship classes to meshes, layouts, mount groups, components and
// firing points, and the player's ships to an engine and a weapon fitted at the start; enemy
// classes to hulls, mount groups, components, AI records and race settings; groups, appearance
// groups, random cargo and stores to what they list; events to missions, events, jobs, systems,
// objects, texts, sites and the mission text centres their site texts show at; site sections to
// dealers, stores and jobs; job parameters to components, systems, enemy classes and groups, a
// ship's system location to an earlier system parameter or a system, and a scanned ship to a ship
// on the map of each system its job can send the player to; and
// every sprite the simulation asks for by name to a bitmap effect. Job board rows are tall enough
// for the portraits they show.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content_files.h"
#include "campaign_checks.h"
#include "demo_campaign.h"
#include "foundation/enum_tables.h"
#include "foundation/program_strings.h"
#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/display_text_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/site_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/store_class.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "simulation/effects/effect_types.h"
#include "support/art_manifest.h"

namespace {
using namespace content_test;
using platform::Same_Text;

// Collects the names that resolve to nothing, one line each.
class Unresolved {
public:
    // Adds a line only when found is false. Each line starts with a newline and four spaces, so
    // the joined text prints as an indented list after the test's failure message. The text stays
    // empty when every check passes.
    void Check(bool found, const std::string& where, const std::string& what) {
        if (!found) lines_ += "\n    " + where + ": " + what;
    }
    // The empty string means every check passed. Callers compare it with "", so a failure prints
    // every miss at once instead of stopping at the first one.
    const std::string& Lines() const { return lines_; }

private:
    // Grows in the order the checks run and is never cleared, so one Unresolved gathers the
    // results of every Check_ function it is passed to.
    std::string lines_;
};

// Some definition of the table has that name (without regard to case).
template <typename T>
bool Has_Named(const TContent_Table<T>& table, std::string T::*field, const std::string& name) {
    // Table slots run from 1 to Count(), and a slot where Get gives null is skipped. The loop
    // returns at the first match, so duplicate names do no harm. Example: the name "dock" matches
    // an entry "Dock", because Same_Text ignores case.
    for (int32_t i = 1; i <= table.Count(); ++i)
        if (const T* entry = table.Get(i); entry && Same_Text(entry->*field, name)) return true;
    return false;
}

// Site names are matched ignoring case, the same rule that Has_Named applies to every table looked
// up below.
bool Has_Site(const std::string& name) { return Has_Named(Site_Classes, &TSite_Class::Site_Name, name); }

// A "Mission Text" section of some site has that centre ID: where a site text queued for it shows.
bool Has_Mission_Text_Centre(const std::string& name) {
    // Walks each site's sections from 1 up to the shorter of Section_Types and Section_Center_IDs,
    // so a missing centre ID is never read past the vector. Section type 4 is the mission-text
    // kind. Both sides are trimmed and compared ignoring case, so " Bar " matches "bar".
    for (int32_t s = 1; s <= Site_Classes.Count(); ++s)
        if (const TSite_Class* site = Site_Classes.Get(s))
            for (int32_t k = 1; k <= site->Section_Types.Count() && size_t(k) <= site->Section_Center_IDs.size(); ++k)
                if (site->Section_Types.Get(k) == 4 && Same_Text(platform::Trim(site->Section_Center_IDs[size_t(k - 1)]),
                                                                  platform::Trim(name)))
                    return true;
    // Also false when no site has a type-4 section at all; any result that queues a site text then
    // fails its centre check.
    return false;
}

// Matches Object_Name exactly, case included, unlike the table lookups. Object indices run from 1
// to Object_Count().
bool Has_Map_Object(const TClass_Map& map, const std::string& name) {
    for (int32_t o = 1; o <= map.Object_Count(); ++o)
        if (map.Object(o).Object_Name == name) return true;
    return false;
}

// These three wrappers look up enemy groups, appearance groups and random-cargo groupings by name
// in the global tables, ignoring case.
bool Has_Enemy_Group(const std::string& name) { return Has_Named(Enemy_Groups, &TCampaign_Enemy_Group::Name, name); }
bool Has_Appearance_Group(const std::string& name) {
    return Has_Named(Enemy_Appearance_Groups, &TCampaign_Enemy_Appearance_Group::Name, name);
}
bool Has_Random_Carried(const std::string& name) {
    return Has_Named(Enemy_Rand_Comps_Carried, &TCampaign_Enemy_Rand_Comps_Carried::Name, name);
}
// A linear search with exact, case-sensitive names. The loop does not stop at a match, so when two
// classes share a name the later one is returned. Returns null when none match, which callers
// report as a missing hull or use to skip later checks.
const TClass_Starting_Player_Ship* Find_Ship(const std::vector<TClass_Starting_Player_Ship>& classes, const std::string& name) {
    const TClass_Starting_Player_Ship* found = nullptr;
    for (const auto& c : classes)
        if (c.Ship_Class_Name == name) found = &c;
    return found;
}

// Follows the same rule as Find_Ship, for layouts: exact name, the last match wins, and null when
// absent. Callers that get null skip the mount-group checks that need the layout.
const TComp_Config_Class* Find_Layout(const std::vector<TComp_Config_Class>& layouts, const std::string& name) {
    const TComp_Config_Class* found = nullptr;
    for (const auto& l : layouts)
        if (l.Layout_Name == name) found = &l;
    return found;
}

// Presets are found by name without regard to case.
bool Find_Preset(const TClass_XFile_List& presets, const std::string& name) {
    // Reports only whether some preset matches, not which one. A mine component needs nothing more
    // than its XFile_Name being a preset name.
    for (int32_t i = 1; i <= presets.Count(); ++i)
        if (Same_Text(presets.Get(i)->Name, name)) return true;
    return false;
}

// "none" and the empty text name nothing.
bool Names_Something(const std::string& name) {
    // Trims first, so "  None " and "   " both count as naming nothing. Any other text, even a
    // misspelt name, counts as a name and is then looked up and reported if it fails.
    const std::string_view trimmed = platform::Trim(name);
    return !trimmed.empty() && !Same_Text(trimmed, "none");
}

// Display texts, missions, events, jobs and galaxy-map systems are each found by their own name
// field, ignoring case, in the global tables that the campaign load fills.
bool Has_Display_Text(const std::string& name) { return Has_Named(Display_Text_Classes, &TDisplay_Text_Class::Text_Name, name); }
bool Has_Mission(const std::string& name) { return Has_Named(Mission_Classes, &TMission_Class::Name, name); }
bool Has_Event(const std::string& name) { return Has_Named(Event_Classes, &TEvent_Class::Name, name); }
bool Has_Job(const std::string& name) { return Has_Named(Job_Classes, &TJob_Class::Job_Name, name); }
bool Has_Quadrant_System(const std::string& name) {
    return Has_Named(Quadrant_Map_Systems, &TClass_Quadrant_Map_System::System_Name, name);
}
// The system map of the campaign map named so (by its map name or its system name); nullptr when none.
const TClass_Map* Find_System(const Loaded_Campaign& loaded, const std::string& name) {
    // Campaign map m pairs with loaded.maps[m-1], so maps must hold one loaded system map per
    // campaign map, in the same order. The first map whose file record name or system name matches
    // wins. Example: "Sol" finds the map whose campaign record is "Sol" or whose system map calls
    // itself "Sol".
    for (int32_t m = 1; m <= loaded.campaign.Map_Count(); ++m)
        if (Same_Text(loaded.campaign.Map(m).Map_Name, name) || Same_Text(loaded.maps[size_t(m - 1)]->System_Name, name))
            return loaded.maps[size_t(m - 1)].get();
    return nullptr;
}

// Some enemy class carries that event ID, so the ships built from it fire "Ship Killed" with it.
bool Has_Enemy_Event_ID(const Loaded_Campaign& loaded, const std::string& id) {
    // Enemy classes are looked up by ID from 1 to Count(). Each class's event ID is compared with
    // the trigger's parameter using ==, without trimming or ignoring case.
    for (uint16_t i = 1; i <= loaded.enemies.Count(); ++i)
        if (const TEnemy_Class* e = loaded.enemies.Get_By_ID(i); e && e->Event_ID == id) return true;
    return false;
}

// The whole number the text is, if it is one.
std::optional<int64_t> Whole_Number(std::string_view text) {
    // Trims first, so " 42 " reads as 42.
    text = platform::Trim(text);
    int64_t value = 0;
    // from_chars accepts an optional minus sign and decimal digits only, with no plus sign or base
    // prefix. It sets error when there are no digits or when the value does not fit in int64.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text and any trailing characters. Example: "12x" stops at 'x', so end falls
    // short of the text's end and the result is nullopt, not 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The event IDs a component in the player's ship can carry: those of the component classes (0
// for most, so 0 finds any component) and those cargo-adding results give.
std::set<int64_t> Component_Event_IDs(const Loaded_Campaign& loaded) {
    // A set, so an ID carried by several components or results is stored once and can be looked up
    // by value.
    std::set<int64_t> ids;
    // ID 0 is left out because, as noted above, it matches every component.
    for (int32_t id = 1; id <= loaded.components.Count(); ++id)
        if (const TComp_Class* c = loaded.components.Get(id); c && c->Event_ID != 0) ids.insert(c->Event_ID);
    // Result type 23 adds cargo. Its third parameter (Params[2]) is read as the event ID the added
    // item carries; text that is not a whole number, or is 0, adds nothing.
    for (int32_t e = 1; e <= Event_Classes.Count(); ++e)
        if (const TEvent_Class* event = Event_Classes.Get(e))
            for (const auto& r : event->Results)
                if (const auto id = Whole_Number(r.Params[2]); r.Type == 23 && id && *id != 0) ids.insert(*id);
    return ids;
}

// What the events name: missions, events, jobs, galaxy-map systems, systems and their objects,
// the event IDs of enemy classes and components, component classes, races and appearance
// groups; their times lie after the start of a game; some event fills every mission text centre.
void Check_Events(const Loaded_Campaign& loaded, Unresolved& out) {
    // Built once, before the loops, because component_id below checks many triggers and results
    // against it.
    const std::set<int64_t> component_ids = Component_Event_IDs(loaded);
    constexpr int64_t start_time = 243700;  // a new game's time, stardate x 100
    // Can report two separate misses. The first is text that is not a nonzero whole number. The
    // second, checked only when the text is such a number, is an ID that no component or
    // cargo-adding result carries. Example: "0" gives only the first line, and "77" gives only the
    // second when nothing carries 77.
    const auto component_id = [&](const std::string& at, const std::string& what, const std::string& text) {
        const auto id = Whole_Number(text);
        out.Check(id && *id != 0, at, what + " " + text + " (0 is every component's)");
        if (id && *id != 0) out.Check(component_ids.count(*id) > 0, at, what + " " + text + ", which no component carries");
    };
    // Race names are matched ignoring case against the campaign's own race list.
    const auto race = [&](const std::string& name) {
        for (const std::string& r : loaded.campaign.Race_Names)
            if (Same_Text(r, name)) return true;
        return false;
    };
    // A missing system is reported once, and its object is then not checked. An empty object name
    // checks only the system.
    const auto system_object = [&](const std::string& at, const std::string& system, const std::string& object) {
        const TClass_Map* map = Find_System(loaded, system);
        out.Check(map != nullptr, at, "system " + system);
        if (map && !object.empty()) out.Check(Has_Map_Object(*map, object), at, "object " + object + " in " + system);
    };
    // Events that can run: enabled at the start, or enabled by another event.
    const auto can_run = [&](const TEvent_Class& event) {
        // Type-6 results are the ones checked below as naming an event, and a second parameter of
        // "yes" (any case) enables it. Example: an event that starts disabled counts as runnable
        // if some result reads (6, its name, "Yes"); with "No" it does not.
        if (event.Enabled) return true;
        for (int32_t e = 1; e <= Event_Classes.Count(); ++e)
            if (const TEvent_Class* other = Event_Classes.Get(e))
                for (const auto& r : other->Results)
                    if (r.Type == 6 && Same_Text(r.Params[0], event.Name) && Same_Text(r.Params[1], "yes")) return true;
        return false;
    };
    // First pass: each event's own rules, and the names its triggers and results give.
    for (int32_t e = 1; e <= Event_Classes.Count(); ++e) {
        const TEvent_Class* event = Event_Classes.Get(e);
        if (!event) continue;
        const std::string at = "event \"" + event->Name + "\"";
        // Computed once per event. Only the job triggers below use it, so a job trigger on an
        // event that can never run is not reported.
        const bool runs = can_run(*event);
        // A lasting event that pays on a credit change pays again on its own payment.
        const auto has_trigger = [&](uint8_t type) {
            for (const auto& t : event->Triggers)
                if (t.Type == type) return true;
            return false;
        };
        // A new game starts in its start system without entering it: an event waiting from the start
        // for nothing but entering that system waits for a return to it.
        const int32_t start = loaded.campaign.Starting_Map_Number;
        // Skipped when the event starts disabled, has no triggers, or the start map number is out
        // of range. That guard keeps Map(start) from being read with a bad index; Check_Maps
        // reports the bad number itself.
        if (event->Enabled && !event->Triggers.empty() && start >= 1 && start <= loaded.campaign.Map_Count()) {
            bool only_start = true;
            for (const auto& t : event->Triggers)
                only_start = only_start && t.Type == 27 && Same_Text(t.Params[0], loaded.campaign.Map(start).Map_Name);
            out.Check(!only_start, at, "waits for entering the start system, which a new game does not do");
        }
        bool pays = false;
        // pays is set when any result is type 19. The check below fails only when the event is
        // permanent, pays and also has a type-14 trigger.
        for (const auto& r : event->Results) pays |= r.Type == 19;
        out.Check(!(event->Permanent && pays && has_trigger(14)), at, "pays on every credit change");
        for (const auto& t : event->Triggers) {
            const std::string& p1 = t.Params[0];
            if (p1.empty()) continue;  // an empty parameter matches anything
            // Each case names the table its first parameter must be in. Trigger types not listed
            // here are not checked.
            switch (t.Type) {
                case 3:
                case 4:
                    // Job triggers are excused on events that never run, so an unused event may
                    // name a job the demo does not have.
                    out.Check(!runs || Has_Job(p1), at, "trigger job " + p1);
                    break;
                case 7:
                case 8:
                case 19:
                case 20:
                case 21:
                    out.Check(Has_Mission(p1), at, "trigger mission " + p1);
                    break;
                case 11:
                case 12:
                    // Types 11 and 12 give a system, plus an object on that system's map in the
                    // second parameter.
                    system_object(at, p1, t.Params[1]);
                    break;
                case 27:
                    out.Check(Find_System(loaded, p1) != nullptr, at, "trigger system " + p1);
                    break;
                case 15:
                case 24:
                    out.Check(Has_Enemy_Event_ID(loaded, p1), at, "trigger enemy event ID " + p1);
                    break;
                case 22:
                    component_id(at, "trigger component event ID", p1);
                    break;
                case 18:
                case 30:
                    // Time text that is not a whole number is skipped, not reported. A number must
                    // be strictly greater than the start, so 243700 itself fails.
                    if (const auto time = Whole_Number(p1))
                        out.Check(*time > start_time, at, "trigger time " + p1 + ", not after a game's start " +
                                                              std::to_string(start_time) + " (stardate x 100)");
                    break;
                default:
                    break;
            }
        }
        // Results are checked whether or not the event can run, unlike the job triggers above.
        for (const auto& r : event->Results) {
            const std::string& p1 = r.Params[0];
            const std::string& p2 = r.Params[1];
            switch (r.Type) {
                case 1:
                case 10:
                case 11:
                case 12:
                    out.Check(Has_Mission(p1), at, "result mission " + p1);
                    break;
                case 3:
                    out.Check(Has_Display_Text(p1), at, "result display text " + p1);
                    // A type-3 result gives a display text, and in its second parameter the
                    // mission text centre it is queued for; both must exist.
                    out.Check(Has_Mission_Text_Centre(p2), at, "result site text centre " + p2);
                    break;
                case 6:
                    out.Check(Has_Event(p1), at, "result event " + p1);
                    break;
                case 9:
                    out.Check(Has_Job(p1), at, "result job " + p1);
                    break;
                case 18:
                case 27:
                case 28:
                    out.Check(Has_Quadrant_System(p1), at, "result galaxy-map system " + p1);
                    break;
                case 23:
                    // Type 23 names the component class in its first parameter. Its third
                    // parameter, an event ID, was already gathered into component_ids.
                    out.Check(loaded.components.Find_Comp_Class(p1) != nullptr, at, "result component " + p1);
                    break;
                case 24:
                    out.Check(race(p1), at, "result race " + p1);
                    break;
                case 25:
                    out.Check(Find_System(loaded, p1) != nullptr, at, "result system " + p1);
                    // Type 25 needs both a system and an appearance group; type 26 needs only the
                    // system.
                    out.Check(Has_Appearance_Group(p2), at, "result appearance group " + p2);
                    break;
                case 26:
                    out.Check(Find_System(loaded, p1) != nullptr, at, "result system " + p1);
                    break;
                case 20:
                    component_id(at, "result component event ID", p1);
                    break;
                default:
                    break;
            }
        }
    }
    // A trigger waiting for a mission to complete or fail waits for ever when no event that can run
    // completes or fails it.
    const auto ends_mission = [&](uint8_t result_type, const std::string& mission) {
        for (int32_t e = 1; e <= Event_Classes.Count(); ++e)
            if (const TEvent_Class* event = Event_Classes.Get(e); event && can_run(*event))
                for (const auto& r : event->Results)
                    if (r.Type == result_type && Same_Text(r.Params[0], mission)) return true;
        return false;
    };
    // Second pass, over runnable events only. A completion or failure trigger with no reachable
    // result that ends its mission never fires.
    for (int32_t e = 1; e <= Event_Classes.Count(); ++e) {
        const TEvent_Class* event = Event_Classes.Get(e);
        if (!event || !can_run(*event)) continue;
        for (const auto& t : event->Triggers) {
            const bool completed = t.Type == 7 || t.Type == 19, failed = t.Type == 8 || t.Type == 20;
            // An empty mission name matches any mission, so it is not checked.
            if ((!completed && !failed) || t.Params[0].empty()) continue;
            out.Check(ends_mission(completed ? 10 : 11, t.Params[0]), "event \"" + event->Name + "\"",
                      "trigger mission " + t.Params[0] + (completed ? " completed" : " failed") +
                          ", which no event that runs " + (completed ? "completes" : "fails"));
        }
    }
    // A mission text centre of a site some system lands at shows only the site texts queued for
    // it: without any it stays empty.
    const auto landed_at = [&](const std::string& site_name) {
        for (const auto& map : loaded.maps)
            for (int32_t o = 1; o <= map->Object_Count(); ++o)
                if (Same_Text(map->Object(o).Landing_Site_Name, site_name)) return true;
        return false;
    };
    // Third pass: in each reachable site, every type-4 section must be the target centre of some
    // type-3 result from a runnable event. Centres are compared trimmed and ignoring case.
    for (int32_t s = 1; s <= Site_Classes.Count(); ++s) {
        const TSite_Class* site = Site_Classes.Get(s);
        if (!site || !landed_at(site->Site_Name)) continue;
        for (int32_t k = 1; k <= site->Section_Types.Count() && size_t(k) <= site->Section_Center_IDs.size(); ++k) {
            if (site->Section_Types.Get(k) != 4) continue;
            const std::string_view centre = platform::Trim(site->Section_Center_IDs[size_t(k - 1)]);
            bool filled = false;
            // The event loop stops once filled is set. Inside an event, the || skips the remaining
            // comparisons after the first match.
            for (int32_t e = 1; e <= Event_Classes.Count() && !filled; ++e)
                if (const TEvent_Class* event = Event_Classes.Get(e); event && can_run(*event))
                    for (const auto& r : event->Results)
                        filled = filled || (r.Type == 3 && Same_Text(platform::Trim(r.Params[1]), centre));
            out.Check(filled, "site \"" + site->Site_Name + "\"", "mission text centre " + std::string(centre) + " no event fills");
        }
    }
}

// What a site section's centre ID must find for the section to show anything: a dealer among the
// player purchase ships' sellers, a store of that exact name, a job offered there (a substring of
// a job's centre list, in lower case), or a storage fee in whole credits.
void Check_Sites(const Loaded_Campaign& loaded, Unresolved& out) {
    // Sections are paired by index with their centre IDs; sections beyond the shorter of the two
    // lists are not checked.
    for (int32_t s = 1; s <= Site_Classes.Count(); ++s) {
        const TSite_Class* site = Site_Classes.Get(s);
        if (!site) continue;
        const std::string at = "site \"" + site->Site_Name + "\"";
        for (int32_t k = 1; k <= site->Section_Types.Count() && size_t(k) <= site->Section_Center_IDs.size(); ++k) {
            const std::string& centre = site->Section_Center_IDs[size_t(k - 1)];
            bool found = false;
            switch (site->Section_Types.Get(k)) {
                case 1:
                    // Type 1: some purchasable player ship must list the centre among its seller
                    // IDs, ignoring case. A dealer that no ship names would show an empty list.
                    for (const auto& ship : loaded.player_purchase_ships)
                        for (const std::string& seller : ship.Seller_IDs) found = found || Same_Text(seller, centre);
                    out.Check(found, at, "ship dealer " + centre + " sells nothing");
                    break;
                case 2:
                    // Type 2 compares store names exactly, case included, unlike most lookups in
                    // this file.
                    for (int32_t t = 1; t <= Store_Classes.Count(); ++t)
                        found = found || (Store_Classes.Get(t) && Store_Classes.Get(t)->Store_Name == centre);
                    out.Check(found, at, "spacedock store " + centre);
                    break;
                case 3:
                    // Type 3 lower-cases both sides and looks for the centre anywhere inside a
                    // job's Site_Center_IDs text. Example: the centre "Bar" matches a job whose
                    // list reads "port bar, dock".
                    for (int32_t j = 1; j <= Job_Classes.Count(); ++j)
                        if (const auto* job = Job_Classes.Get(j))
                            found = found || platform::Lower_Case(job->Site_Center_IDs).find(platform::Lower_Case(centre)) !=
                                                 std::string::npos;
                    out.Check(found, at, "job centre " + centre + " offers no job");
                    break;
                case 5:
                    // Type 5 must be empty or digits only. A sign, space or decimal point fails,
                    // so "150" passes while "1.5" and " 150" do not.
                    out.Check(centre.empty() ||
                                  std::all_of(centre.begin(), centre.end(), [](char ch) { return ch >= '0' && ch <= '9'; }),
                              at, "storage fee " + centre);
                    break;
                default:
                    break;
            }
        }
    }
    const TClass_Campaign& c = loaded.campaign;
    // The intro and conclusion text names must both be found among the display texts, ignoring
    // case.
    for (const std::string* text : {&c.Intro_Text_Name, &c.Conclusion_Text_Name})
        out.Check(Has_Display_Text(*text), "CampaignData", "display text " + *text);
}

// A warp point is entered only through a connection of type 1 to 3 leaving from it or arriving at
// it: "One Way Only" (4) is never entered from either end, and an unknown text reads as 0.
void Check_Warp_Points_Enterable(const Loaded_Campaign& loaded, Unresolved& out) {
    const TClass_Campaign& c = loaded.campaign;
    // Turns each type 1 to 3 into its text with Connection_Type_To_Str and compares it with the
    // trimmed record text, ignoring case. It therefore accepts exactly the texts those three types
    // print as.
    const auto enterable = [](const std::string& type_text) {
        for (uint8_t type = 1; type <= 3; ++type) {
            std::string text;
            Connection_Type_To_Str(type, text);
            if (Same_Text(platform::Trim(type_text), text)) return true;
        }
        return false;
    };
    // Conn_Types may be shorter than the connection arrays. A missing entry reads as empty text,
    // which matches no enterable type.
    const auto connection_type = [&](const TClass_Campaign_Map& record, int32_t k) {
        return size_t(k) <= record.Conn_Types.size() ? record.Conn_Types[size_t(k - 1)] : std::string();
    };
    // A warp point is the pair (map, entrance). A connection touches it when it leaves from that
    // entrance on that map, or arrives at that entrance on that map, and only an enterable type
    // counts. Example: map 2 entrance 1, reached only by "One Way Only" connections, is not
    // enterable.
    const auto point_enterable = [&](int32_t map, uint16_t entrance) {
        for (int32_t m = 1; m <= c.Map_Count(); ++m) {
            const TClass_Campaign_Map& record = c.Map(m);
            for (int32_t k = 1; k <= record.Conn_Entrance_IDs.Count(); ++k) {
                const bool leaves = m == map && record.Conn_Entrance_IDs.Get(k) == entrance;
                const bool arrives = record.Conn_Destination_Maps.Get(k) == map &&
                                     record.Conn_Destination_Entrance_IDs.Get(k) == entrance;
                if ((leaves || arrives) && enterable(connection_type(record, k))) return true;
            }
        }
        return false;
    };
    // Every connection's departure entrance must be enterable through some connection, which may
    // be the same connection. A connection whose point fails this is reported with its index and
    // type text.
    for (int32_t m = 1; m <= c.Map_Count(); ++m) {
        const TClass_Campaign_Map& record = c.Map(m);
        for (int32_t k = 1; k <= record.Conn_Entrance_IDs.Count(); ++k)
            out.Check(point_enterable(m, record.Conn_Entrance_IDs.Get(k)), record.Map_File_Name,
                      "connection " + std::to_string(k) + " (" + connection_type(record, k) +
                          ") leaves from a warp point no connection enters");
    }
}

void Check_Maps(const Loaded_Campaign& loaded, Unresolved& out) {
    const TClass_Campaign& c = loaded.campaign;
    // Only reported here. Later checks that use the start map number, such as the start-system
    // trigger check, guard their own reads.
    out.Check(c.Starting_Map_Number >= 1 && c.Starting_Map_Number <= c.Map_Count(), "CampaignData", "starting map number");
    for (int32_t m = 1; m <= c.Map_Count(); ++m) {
        const TClass_Campaign_Map& record = c.Map(m);
        // Relies on loaded.maps holding one entry per campaign map, in the same order.
        const TClass_Map& map = *loaded.maps[size_t(m - 1)];
        const std::string where = record.Map_File_Name;
        // An empty or "none" appearance group means the system has none, so it is not looked up.
        if (Names_Something(record.Enemy_Appearance_Group))
            out.Check(Has_Appearance_Group(record.Enemy_Appearance_Group), where,
                      "appearance group " + record.Enemy_Appearance_Group);
        for (int32_t k = 1; k <= record.Conn_Entrance_IDs.Count(); ++k) {
            const uint16_t entrance = record.Conn_Entrance_IDs.Get(k);
            // Entrances are numbered from 1 to the map's Entrance_Count.
            out.Check(entrance >= 1 && entrance <= map.Entrance_Count, where, "connection " + std::to_string(k) + " entrance");
            const uint16_t destination = record.Conn_Destination_Maps.Get(k);
            // A destination map's entrance count is read only when the map index is valid, so a
            // bad map number gives one miss line and no out-of-range read.
            const bool known = destination >= 1 && destination <= c.Map_Count();
            out.Check(known, where, "connection " + std::to_string(k) + " destination map");
            if (known) {
                const uint16_t arrival = record.Conn_Destination_Entrance_IDs.Get(k);
                out.Check(arrival >= 1 && arrival <= loaded.maps[size_t(destination - 1)]->Entrance_Count, where,
                          "connection " + std::to_string(k) + " destination entrance");
            }
        }
        // Also capped at Max_Entrances, so a count above the entrance table's size is never read
        // past. Each entrance must name an object of the same map, case included.
        for (int32_t e = 1; e <= map.Entrance_Count && e <= TClass_Map::Max_Entrances; ++e)
            out.Check(Has_Map_Object(map, map.Entrance(e).Object_Name), where, "entrance object " + map.Entrance(e).Object_Name);
        for (int32_t o = 1; o <= map.Object_Count(); ++o) {
            const TClass_Map_Object& entry = map.Object(o);
            const std::string at = where + " \"" + entry.Object_Name + "\"";
            // The type is trimmed but keeps its case, because every comparison of it uses
            // Same_Text. The position mode is trimmed and lower-cased so that plain == works on
            // it.
            const std::string type(platform::Trim(entry.Type));
            const std::string mode = platform::Lower_Case(std::string(platform::Trim(entry.Position_Mode)));
            out.Check(mode == "absolute coordinates" || mode == "random" || mode == "object offset coordinates" ||
                          mode == "ring from coordinates" || mode == "ring from object",
                      at, "position mode " + entry.Position_Mode);
            // Only the two modes placed relative to an object need an offset object, and it must
            // be on the same map.
            if (mode == "object offset coordinates" || mode == "ring from object")
                out.Check(Has_Map_Object(map, entry.Offset_Object_Name), at, "offset object " + entry.Offset_Object_Name);
            // Each object type checks its own name field against its own table. An unrecognised
            // type falls to the last branch, which accepts only "Warp Point", so a misspelt type
            // is reported.
            if (Same_Text(type, "Planet") || Same_Text(type, "Star")) {
                out.Check(loaded.meshes.Find_By_Name(entry.Mesh_Definition_Name) != nullptr, at,
                          "mesh " + entry.Mesh_Definition_Name);
            } else if (Same_Text(type, "Ship")) {
                out.Check(loaded.enemies.Find_Enemy_Class(entry.Enemy_Class_Name) != nullptr, at,
                          "enemy class " + entry.Enemy_Class_Name);
            } else if (Same_Text(type, "Asteroid Field")) {
                // The stellar lookups give 0 when no type of that name is in the table currently
                // loaded.
                out.Check(Find_Stellar_Asteroid_Type(entry.Stellar_Object_Type) != 0, at,
                          "asteroid type " + entry.Stellar_Object_Type);
            } else if (Same_Text(type, "Nebulae")) {
                out.Check(Find_Stellar_Nebulae_Type(entry.Stellar_Object_Type) != 0, at,
                          "nebula type " + entry.Stellar_Object_Type);
            } else {
                out.Check(Same_Text(type, "Warp Point"), at, "object type " + entry.Type);
            }
            // Only planets and ships can be landed at; an empty or "none" name means there is no
            // landing site.
            if ((Same_Text(type, "Planet") || Same_Text(type, "Ship")) && Names_Something(entry.Landing_Site_Name))
                out.Check(Has_Site(entry.Landing_Site_Name), at, "landing site " + entry.Landing_Site_Name);
        }
    }
}

void Check_Stellar_Types(const Demo_Loader& loader, const Loaded_Campaign& loaded, Unresolved& out) {
    const TClass_Campaign& c = loaded.campaign;
    // Both detail levels in turn, each as the game would load it; the high-detail tables stay.
    for (const std::string* file : {&c.Stellar_Asteroids_Low_Detail_Filename, &c.Stellar_Asteroids_High_Detail_Filename}) {
        // A failed load records the failure, and ASSERT_TRUE returns from this function, skipping
        // the remaining stellar checks.
        ASSERT_TRUE(Load_Stellar_Asteroid_Types(loader.Campaign_File(*file)));
        // Stellar_Asteroid_Types is indexed from 1 and holds the file just loaded. Each detail
        // level's meshes are therefore checked in turn against the same mesh list.
        for (int32_t t = 1; t <= Stellar_Asteroid_Types.Count(); ++t)
            for (const std::string& mesh : Stellar_Asteroid_Types[t].Mesh_Definition_Names)
                out.Check(loaded.meshes.Find_By_Name(mesh) != nullptr, *file + " " + Stellar_Asteroid_Types[t].Name,
                          "mesh " + mesh);
    }
    for (const std::string* file : {&c.Stellar_Nebulae_Low_Detail_Filename, &c.Stellar_Nebulae_High_Detail_Filename}) {
        // Unlike asteroids, nebula types are checked from the maps' side: every map nebula must
        // resolve in the table of each detail level.
        ASSERT_TRUE(Load_Stellar_Nebulae_Types(loader.Campaign_File(*file)));
        // Every map's nebulae must be found at either detail level.
        for (const auto& map : loaded.maps)
            for (int32_t o = 1; o <= map->Object_Count(); ++o)
                if (Same_Text(platform::Trim(map->Object(o).Type), "Nebulae"))
                    out.Check(Find_Stellar_Nebulae_Type(map->Object(o).Stellar_Object_Type) != 0, *file,
                              "nebula type " + map->Object(o).Stellar_Object_Type);
    }
}

void Check_Meshes(const Loaded_Campaign& loaded, Unresolved& out) {
    // Both the mesh list and the preset list are checked. Each entry's XFile must exist in the
    // xfiles folder beside the executable, joined with a backslash.
    for (const TClass_XFile_List* list : {&loaded.meshes, &loaded.presets})
        for (int32_t i = 1; i <= list->Count(); ++i) {
            const TClass_XFile& mesh = *list->Get(i);
            out.Check(platform::File_Exists(Exe_Directory + "xfiles\\" + mesh.XFile), "mesh " + mesh.Name, "file " + mesh.XFile);
        }
}

void Check_Ship_Classes(const Loaded_Campaign& loaded, Unresolved& out) {
    // Player ships use the player layouts and enemy hulls use the enemy layouts. The file label
    // only names the source in the report.
    const auto check = [&](const std::vector<TClass_Starting_Player_Ship>& classes,
                           const std::vector<TComp_Config_Class>& layouts, const char* file) {
        for (const auto& ship : classes) {
            const std::string at = std::string(file) + " \"" + ship.Ship_Class_Name + "\"";
            out.Check(loaded.meshes.Find_By_Name(ship.XFile_Name) != nullptr, at, "mesh " + ship.XFile_Name);
            const TComp_Config_Class* layout = Find_Layout(layouts, ship.Layout_Name);
            out.Check(layout != nullptr, at, "layout " + ship.Layout_Name);
            // Each starting component must exist. When the layout was found and a location is
            // present at the same index, that location must be one of the layout's group names,
            // compared exactly.
            for (size_t k = 0; k < ship.Starting_Component_Names.size(); ++k) {
                const std::string& comp = ship.Starting_Component_Names[k];
                out.Check(loaded.components.Find_Comp_Class(comp) != nullptr, at, "component " + comp);
                if (layout && k < ship.Starting_Component_Locations.size()) {
                    const std::string& group = ship.Starting_Component_Locations[k];
                    out.Check(
                        std::find(layout->Group_Names.begin(), layout->Group_Names.end(), group) != layout->Group_Names.end(), at,
                        "mount group " + group);
                }
            }
        }
    };
    check(loaded.starting_ships, loaded.player_layouts, "starting ships");
    check(loaded.player_purchase_ships, loaded.player_layouts, "player purchase ships");
    check(loaded.enemy_purchase_ships, loaded.enemy_layouts, "enemy purchase ships");
}

// A ship the player can start with or buy leaves the dealer able to fly and fight: its starting
// fit puts a component that propels into an engine mount and a weapon into a weapon mount.
void Check_Player_Ships_Fitted(const Loaded_Campaign& loaded, Unresolved& out) {
    const auto check = [&](const std::vector<TClass_Starting_Player_Ship>& classes, const char* file) {
        for (const auto& ship : classes) {
            // Only player layouts are searched. A missing layout makes mount_takes false for every
            // group, so both checks below fail.
            const TComp_Config_Class* layout = Find_Layout(loaded.player_layouts, ship.Layout_Name);
            const auto mount_takes = [&](const std::string& group, const char* type) {
                // Slot s pairs Group_Names[s-1] with Comp_Types_Allowed[s-1]. A group matches by
                // exact name, and the allowed-types text must contain the type word. Example: a
                // slot in group "Aft" allowing "Engine, Reactor" takes an engine placed in "Aft".
                for (int32_t s = 1; layout && s <= layout->Slot_Count(); ++s)
                    if (layout->Group_Names[size_t(s - 1)] == group &&
                        platform::Contains_Text(layout->Comp_Types_Allowed[size_t(s - 1)], type))
                        return true;
                return false;
            };
            bool engine = false, weapon = false;
            // Only indices present in both lists are read, so an extra name without a location is
            // ignored.
            for (size_t k = 0; k < ship.Starting_Component_Names.size() && k < ship.Starting_Component_Locations.size(); ++k) {
                const TComp_Class* c = loaded.components.Find_Comp_Class(ship.Starting_Component_Names[k]);
                const std::string& group = ship.Starting_Component_Locations[k];
                // An engine is any component with the Propulsion_Base effect, and a weapon is any
                // component with a nonzero Weapon_Type. Each must sit in a group with a slot that
                // takes it; one of each across the whole fit is enough.
                engine |= c && c->Effects.Has_Effect(Effect::Propulsion_Base) && mount_takes(group, "Engine");
                weapon |= c && c->Weapon_Type != 0 && mount_takes(group, "Weapon");
            }
            const std::string at = std::string(file) + " \"" + ship.Ship_Class_Name + "\"";
            out.Check(engine, at, "an engine fitted at the start");
            out.Check(weapon, at, "a weapon fitted at the start");
        }
    };
    check(loaded.starting_ships, "starting ships");
    check(loaded.player_purchase_ships, "player purchase ships");
}

void Check_Enemies(const Loaded_Campaign& loaded, Unresolved& out) {
    for (uint16_t id = 1; id <= loaded.enemies.Count(); ++id) {
        const TEnemy_Class* e = loaded.enemies.Get_By_ID(id);
        if (!e) continue;
        const std::string at = "enemy \"" + e->Name + "\"";
        // The hull is found by exact name among the enemy purchase ships. Without a hull the
        // layout is null, and the mount groups below are not checked.
        const TClass_Starting_Player_Ship* hull = Find_Ship(loaded.enemy_purchase_ships, e->Purchase_Ship_Class_Name);
        out.Check(hull != nullptr, at, "hull " + e->Purchase_Ship_Class_Name);
        const TComp_Config_Class* layout = hull ? Find_Layout(loaded.enemy_layouts, hull->Layout_Name) : nullptr;
        // Each fitted component must exist, and its location must be a group of the hull's layout
        // whenever that layout was found.
        for (const auto& use : e->For_Use) {
            out.Check(loaded.components.Find_Comp_Class(use.Class_Name) != nullptr, at, "component " + use.Class_Name);
            if (layout)
                out.Check(
                    std::find(layout->Group_Names.begin(), layout->Group_Names.end(), use.Location) != layout->Group_Names.end(),
                    at, "mount group " + use.Location);
        }
        for (const auto& carried : e->Carried)
            out.Check(loaded.components.Find_Comp_Class(carried.Class_Name) != nullptr, at, "carried " + carried.Class_Name);
        if (Names_Something(e->Carried_Grouping))
            out.Check(Has_Random_Carried(e->Carried_Grouping), at, "carried grouping " + e->Carried_Grouping);
        // Both AI records, outside and within range, must be found in the current AI script;
        // Find_AI gives 0 for none. A null script fails every record.
        for (const std::string* ai : {&e->AI_Script_Outside_Range, &e->AI_Script_Within_Range})
            out.Check(Current_AI_Script && Current_AI_Script->Find_AI(*ai) != 0, at, "AI record " + *ai);
    }
    // Enemy groups list their members by enemy class name, and every member must resolve.
    for (int32_t g = 1; g <= Enemy_Groups.Count(); ++g)
        if (const auto* group = Enemy_Groups.Get(g))
            for (const auto& member : group->Members)
                out.Check(loaded.enemies.Find_Enemy_Class(member.Enemy_Class_Name) != nullptr, "group \"" + group->Name + "\"",
                          "enemy class " + member.Enemy_Class_Name);
    // Appearance groups list enemy classes directly and enemy groups by name; both kinds are
    // checked.
    for (int32_t g = 1; g <= Enemy_Appearance_Groups.Count(); ++g)
        if (const auto* group = Enemy_Appearance_Groups.Get(g)) {
            const std::string at = "appearance group \"" + group->Name + "\"";
            for (const auto& ship : group->Ships)
                out.Check(loaded.enemies.Find_Enemy_Class(ship.Name) != nullptr, at, "enemy class " + ship.Name);
            for (const auto& member : group->Groups) out.Check(Has_Enemy_Group(member.Name), at, "group " + member.Name);
        }
    // A random-cargo grouping holds sections, each listing component class names, and every name
    // must exist.
    for (int32_t g = 1; g <= Enemy_Rand_Comps_Carried.Count(); ++g)
        if (const auto* grouping = Enemy_Rand_Comps_Carried.Get(g))
            for (const auto& section : grouping->Sections)
                for (const std::string& comp : section.Comp_Class_Names)
                    out.Check(loaded.components.Find_Comp_Class(comp) != nullptr, "random cargo \"" + grouping->Name + "\"",
                              "component " + comp);
}

void Check_Stores_And_Components(const Loaded_Campaign& loaded, Unresolved& out) {
    // Every class a store stocks must be a known component.
    for (int32_t s = 1; s <= Store_Classes.Count(); ++s)
        if (const TStore_Class* store = Store_Classes.Get(s))
            for (const std::string& comp : store->Stock_Class_Names)
                out.Check(loaded.components.Find_Comp_Class(comp) != nullptr, "store \"" + store->Store_Name + "\"",
                          "component " + comp);
    for (int32_t id = 1; id <= loaded.components.Count(); ++id) {
        const TComp_Class* c = loaded.components.Get(id);
        if (!c) continue;
        const std::string at = "component \"" + c->Class_Name + "\"";
        // What the item becomes in space: a laid mine is a preset mesh, a launched fighter an enemy class.
        constexpr uint8_t mine = 5, is_unit = 53;
        // For a mine, XFile_Name is looked up among the presets, ignoring case, not among the
        // meshes.
        if (c->Weapon_Type == mine) out.Check(Find_Preset(loaded.presets, c->XFile_Name), at, "mine preset " + c->XFile_Name);
        // For a unit, the same XFile_Name field holds an enemy class name instead.
        if (c->Effects.Has_Effect(is_unit))
            out.Check(loaded.enemies.Find_Enemy_Class(c->XFile_Name) != nullptr, at, "fighter enemy class " + c->XFile_Name);
    }
}

// A layout slot's firing point must be one of the hull mesh's firing points.
void Check_Firing_Points(const Loaded_Campaign& loaded, Unresolved& out) {
    const auto check = [&](const std::vector<TClass_Starting_Player_Ship>& classes,
                           const std::vector<TComp_Config_Class>& layouts) {
        for (const auto& ship : classes) {
            const TClass_XFile* mesh = loaded.meshes.Find_By_Name(ship.XFile_Name);
            const TComp_Config_Class* layout = Find_Layout(layouts, ship.Layout_Name);
            // Ships whose mesh or layout is missing are skipped here, because Check_Ship_Classes
            // already reports them.
            if (!mesh || !layout) continue;
            for (int32_t slot = 1; slot <= layout->Weapon_Firing_Points.Count(); ++slot) {
                const uint16_t point = layout->Weapon_Firing_Points.Get(slot);
                // The point is compared with the mesh's point count. Example: for a mesh with 4
                // points, a slot firing from 5 is reported, and the line shows both numbers.
                out.Check(point <= mesh->Firing_Point_Count(), "ship class \"" + ship.Ship_Class_Name + "\"",
                          "layout " + layout->Layout_Name + " slot " + std::to_string(slot) + " fires from point " +
                              std::to_string(point) + " of mesh " + mesh->Name + " (" +
                              std::to_string(mesh->Firing_Point_Count()) + " points)");
            }
        }
    };
    check(loaded.starting_ships, loaded.player_layouts);
    check(loaded.player_purchase_ships, loaded.player_layouts);
    check(loaded.enemy_purchase_ships, loaded.enemy_layouts);
}

// AI states are behaviours, the patterns they use exist and have a centre the game knows.
void Check_AI_Script(Unresolved& out) {
    // When no script is loaded, this records the failure and returns from this function.
    // Check_Enemies has then already reported every AI record as missing.
    ASSERT_NE(Current_AI_Script, nullptr);
    const TAI_Script& script = *Current_AI_Script;
    // A pattern's centre is compared exactly with the two texts, case included.
    for (const TAI_Pattern& pattern : script.Patterns)
        out.Check(pattern.Center == "Target Position" || pattern.Center == "Source Position", "AI pattern " + pattern.Name,
                  "centre " + pattern.Center);
    for (const TAI_Record& ai : script.AIs)
        for (const TAI_State& state : ai.States) {
            bool behaviour = false;
            // Each behaviour value from AI_Behaviour_Low to AI_Behaviour_High is turned into text
            // and compared exactly with the state's name. The int counter cannot wrap at the high
            // bound, as a uint8_t would at 255.
            for (int b = AI_Behaviour_Low; b <= AI_Behaviour_High; ++b) {
                std::string text;
                AI_Behaviour_To_Str(uint8_t(b), text);
                behaviour = behaviour || text == state.Name;
            }
            out.Check(behaviour, "AI \"" + ai.Name + "\"", "behaviour " + state.Name);
            // Each pattern a state uses must be defined in the same script, by exact name.
            for (const TAI_Used_Pattern& used : state.Used_Patterns) {
                bool found = false;
                for (const TAI_Pattern& pattern : script.Patterns) found = found || pattern.Name == used.Name;
                out.Check(found, "AI \"" + ai.Name + "\" state " + state.Name, "pattern " + used.Name);
            }
        }
}

// Races: the campaign's own lists, the enemy classes' races and the random-fitting settings.
void Check_Races(const Loaded_Campaign& loaded, Unresolved& out) {
    const TClass_Campaign& c = loaded.campaign;
    const auto race = [&](std::string_view name) {
        for (const std::string& r : c.Race_Names)
            if (Same_Text(r, name)) return true;
        return false;
    };
    out.Check(race(c.Starting_Player_Race), "CampaignData", "starting race " + c.Starting_Player_Race);
    for (const std::string& allies : c.Race_Allies_Lists) {
        // Splits each allies text on commas. find gives npos past the last comma, which is clamped
        // to size, and from = comma + 1 then passes size and ends the loop. Example: "Terran,
        // ,Vok" checks "Terran" and "Vok", and the blank piece is skipped.
        size_t from = 0;
        while (from <= allies.size()) {
            const size_t comma = std::min(allies.find(',', from), allies.size());
            const std::string_view ally = platform::Trim(std::string_view(allies).substr(from, comma - from));
            if (!ally.empty()) out.Check(race(ally), "CampaignData", "ally " + std::string(ally));
            from = comma + 1;
        }
    }
    // A speech target race may be "any" instead of a race name.
    for (const std::string& target : loaded.speech.Target_Races)
        out.Check(Same_Text(target, "any") || race(target), "speech", "target race " + target);
    const TEnemy_Class_List& enemies = loaded.enemies;
    const auto comp = [&](const std::string& name, const std::string& at) {
        out.Check(loaded.components.Find_Comp_Class(name) != nullptr, at, "component " + name);
    };
    // Each race's random-fitting settings are checked: the settings' own name must be a race, and
    // every component class in their categories, choice lists, wanted lists and cargo must exist.
    for (const TEnemy_Race_Settings& settings : enemies.Races) {
        const std::string at = "enemy race settings " + settings.Name;
        out.Check(race(settings.Name), at, "race " + settings.Name);
        for (const auto& category : settings.Categories)
            for (const std::string& name : category.Selections.Classes) comp(name, at + " category " + category.Name);
        for (const TEnemy_Choice_List* list :
             {&settings.Engines, &settings.Shield_Generators, &settings.Armor, &settings.Reactors})
            for (const std::string& name : list->Classes) comp(name, at);
        for (const TEnemy_Wanted_List* list : {&settings.Class_Wanted, &settings.Wanted})
            for (const std::string& name : list->Classes) comp(name, at);
        for (const std::string& name : settings.Cargo.Classes) comp(name, at + " cargo");
        // Each category a weapon preference lists must be one of the same settings' categories,
        // ignoring case.
        for (const auto& preference : settings.Preferences)
            for (const std::string& category : preference.Categories) {
                bool found = false;
                for (const auto& known : settings.Categories) found = found || Same_Text(known.Name, category);
                out.Check(found, at + " preference " + preference.Name, "category " + category);
            }
    }
    for (uint16_t id = 1; id <= enemies.Count(); ++id) {
        const TEnemy_Class* e = enemies.Get_By_ID(id);
        if (!e) continue;
        const std::string at = "enemy \"" + e->Name + "\"";
        out.Check(race(e->Race_Group), at, "race " + e->Race_Group);
        const TEnemy_Race_Settings* settings = nullptr;
        // When two settings share a race name, the last one is used.
        for (const auto& r : enemies.Races)
            if (Same_Text(r.Name, e->Race_Group)) settings = &r;
        // Settings are required only for classes that fit themselves at random.
        if (e->Random_Fitting) out.Check(settings != nullptr, at, "random fitting settings for race " + e->Race_Group);
        // A named weapon preference must be found in the settings of the class's own race; with no
        // settings it is reported as missing.
        if (Names_Something(e->Weapon_Preference_Name)) {
            bool found = false;
            if (settings)
                for (const auto& preference : settings->Preferences)
                    found = found || Same_Text(preference.Name, e->Weapon_Preference_Name);
            out.Check(found, at, "weapon preference " + e->Weapon_Preference_Name);
        }
        // A named response range must be one of the enemy list's range names, ignoring case.
        if (Names_Something(e->Response_Range)) {
            bool found = false;
            for (const std::string& range : enemies.Response_Range_Names) found = found || Same_Text(range, e->Response_Range);
            out.Check(found, at, "response range " + e->Response_Range);
        }
    }
}

// Galaxy-map links join systems of the map; every campaign system is on it; restricted centres exist.
void Check_Quadrant_Map(const Loaded_Campaign& loaded, Unresolved& out) {
    // IDs are gathered first, so a link can point to a system defined later in the table.
    std::set<uint16_t> ids;
    for (int32_t s = 1; s <= Quadrant_Map_Systems.Count(); ++s)
        if (const auto* system = Quadrant_Map_Systems.Get(s)) ids.insert(system->System_ID);
    for (int32_t s = 1; s <= Quadrant_Map_Systems.Count(); ++s)
        if (const auto* system = Quadrant_Map_Systems.Get(s))
            for (int32_t k = 1; k <= system->Link_System_IDs.Count(); ++k)
                out.Check(ids.count(system->Link_System_IDs.Get(k)) > 0, "galaxy-map system " + system->System_Name,
                          "link to system ID " + std::to_string(system->Link_System_IDs.Get(k)));
    // Each campaign map must appear on the galaxy map under its Map_Name, ignoring case.
    for (int32_t m = 1; m <= loaded.campaign.Map_Count(); ++m)
        out.Check(Has_Quadrant_System(loaded.campaign.Map(m).Map_Name), "galaxy map",
                  "system " + loaded.campaign.Map(m).Map_Name);
    // A restricted centre may match the centre ID of any section of any site, whatever the section
    // type, ignoring case but without trimming.
    for (const std::string& centre : loaded.campaign.Restricted_Site_Center_IDs) {
        bool found = false;
        for (int32_t s = 1; s <= Site_Classes.Count(); ++s)
            if (const TSite_Class* site = Site_Classes.Get(s))
                for (const std::string& id : site->Section_Center_IDs) found = found || Same_Text(id, centre);
        out.Check(found, "CampaignData", "restricted site centre " + centre);
    }
}

// What job parameters name: component classes, systems, enemy classes and enemy groups.
void Check_Job_Parameters(const Loaded_Campaign& loaded, Unresolved& out) {
    // Ship-kind parameters can name specific enemy classes and groups; empty and "none" entries
    // are skipped.
    const auto classes_and_groups = [&](const TJob_Ship_Variations& v, const std::string& at) {
        for (const std::string& name : v.Specific_Enemy_Class_Names)
            if (Names_Something(name)) out.Check(loaded.enemies.Find_Enemy_Class(name) != nullptr, at, "enemy class " + name);
        for (const std::string& name : v.Specific_Enemy_Groups)
            if (Names_Something(name)) out.Check(Has_Enemy_Group(name), at, "enemy group " + name);
    };
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
        const TJob_Class* job = Job_Classes.Get(j);
        if (!job) continue;
        for (const auto& parameter : job->Parameters) {
            // An empty parameter slot is skipped.
            if (!parameter) continue;
            const std::string at = "job \"" + job->Job_Name + "\" parameter " + parameter->Name;
            // Each dynamic_cast picks out one parameter kind; a parameter of another kind gives
            // null, and that check is skipped.
            if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Component*>(parameter.get()))
                for (const std::string& name : p->Class_Names)
                    out.Check(loaded.components.Find_Comp_Class(name) != nullptr, at, "component " + name);
            // "here" is the system the job is offered in.
            if (const auto* p = dynamic_cast<const TJob_Class_Parameter_System*>(parameter.get());
                p && Names_Something(p->Specific_System_Name) && !Same_Text(p->Specific_System_Name, "here"))
                out.Check(Find_System(loaded, p->Specific_System_Name) != nullptr, at, "system " + p->Specific_System_Name);
            if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship*>(parameter.get()))
                classes_and_groups(p->Variations, at);
            if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship_With_Captain*>(parameter.get()))
                classes_and_groups(p->Variations, at);
            if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship_Groups*>(parameter.get()))
                for (const std::string& name : p->Group_Specific_Enemy_Groups)
                    if (Names_Something(name)) out.Check(Has_Enemy_Group(name), at, "enemy group " + name);
        }
    }
}

// Where a job puts its ships: "System Location" names a system parameter resolved before it (whose
// value is a system) or else is taken as a system's name; "here" is neither.
void Check_Ship_Locations(const Loaded_Campaign& loaded, Unresolved& out) {
    // Only the three ship-bearing parameter kinds carry a System_Location; any other kind gives
    // null and is skipped.
    const auto location_of = [](const TJob_Class_Parameter& parameter) -> const std::string* {
        if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship*>(&parameter)) return &p->System_Location;
        if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship_With_Captain*>(&parameter)) return &p->System_Location;
        if (const auto* p = dynamic_cast<const TJob_Class_Parameter_Ship_Groups*>(&parameter)) return &p->System_Location;
        return nullptr;
    };
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
        const TJob_Class* job = Job_Classes.Get(j);
        if (!job) continue;
        for (size_t i = 0; i < job->Parameters.size(); ++i) {
            const std::string* location = job->Parameters[i] ? location_of(*job->Parameters[i]) : nullptr;
            if (!location || !Names_Something(*location)) continue;
            bool earlier_system = false;
            // Only parameters before index i count, so a system parameter listed after the ship
            // does not satisfy it. Example: the parameters [Ship at "Target", System "Target"]
            // fail unless some map is itself named "Target".
            for (size_t e = 0; e < i; ++e)
                earlier_system |= job->Parameters[e] && Same_Text(job->Parameters[e]->Name, *location) &&
                                  dynamic_cast<const TJob_Class_Parameter_System*>(job->Parameters[e].get()) != nullptr;
            out.Check(earlier_system || Find_System(loaded, *location) != nullptr,
                      "job \"" + job->Job_Name + "\" parameter " + job->Parameters[i]->Name,
                      "system location " + *location + " (neither an earlier system parameter nor a system)");
        }
    }
}

// The systems whose landing sites have a job board offering the job.
std::vector<std::string> Offering_Systems(const Loaded_Campaign& loaded, const TJob_Class& job) {
    std::vector<std::string> systems;
    // For each map object with a landing site, finds the sites of that name and their job sections
    // (type 3) whose centre text appears in the job's centre list. A system is added once per
    // matching object and section, so it may appear more than once; callers only loop over the
    // list.
    for (const auto& map : loaded.maps)
        for (int32_t o = 1; o <= map->Object_Count(); ++o) {
            const std::string& landing = map->Object(o).Landing_Site_Name;
            // The check !landing.empty() ends the site loop at once for objects with no landing
            // site.
            for (int32_t s = 1; s <= Site_Classes.Count() && !landing.empty(); ++s) {
                const TSite_Class* site = Site_Classes.Get(s);
                if (!site || !Same_Text(site->Site_Name, landing)) continue;
                for (int32_t k = 1; k <= site->Section_Types.Count() && size_t(k) <= site->Section_Center_IDs.size(); ++k) {
                    const std::string& centre = site->Section_Center_IDs[size_t(k - 1)];
                    if (site->Section_Types.Get(k) == 3 && !centre.empty() && platform::Contains_Text(job.Site_Center_IDs, centre))
                        systems.push_back(map->System_Name);
                }
            }
        }
    return systems;
}

// The systems a parameter's "System Location" can give: a system parameter's own system ("here"
// is wherever the job is offered; none when the system is searched for), or the text itself.
std::vector<std::string> Location_Systems(const Loaded_Campaign& loaded, const TJob_Class& job, const std::string& location) {
    const TJob_Class_Parameter_System* system = nullptr;
    bool named = false;
    // When several parameters share the name, the last one decides.
    for (const auto& parameter : job.Parameters)
        if (parameter && Same_Text(parameter->Name, location)) {
            named = true;
            system = dynamic_cast<const TJob_Class_Parameter_System*>(parameter.get());
        }
    // A location that names no parameter is taken as a system name itself.
    if (!named) return {location};
    // A parameter of another kind, or a system parameter with no specific system (one the job
    // searches for), gives no systems, so nothing is checked against a map.
    if (!system || !Names_Something(system->Specific_System_Name)) return {};
    // "here" becomes every system that offers the job; a job offered nowhere gives an empty list.
    if (Same_Text(system->Specific_System_Name, "here")) return Offering_Systems(loaded, job);
    return {system->Specific_System_Name};
}

// A ship is scanned by the range to its map object: the ship of a "scan ship" requirement names
// one in every variation (an enemy class alone gives none), and that ship lies in every system
// the job can send the player to.
void Check_Scanned_Ships(const Loaded_Campaign& loaded, Unresolved& out) {
    // The object must match by exact name, and its trimmed type must read "ship", ignoring case.
    const auto has_ship = [](const TClass_Map& map, const std::string& name) {
        for (int32_t o = 1; o <= map.Object_Count(); ++o)
            if (map.Object(o).Object_Name == name && Same_Text(platform::Trim(map.Object(o).Type), "ship")) return true;
        return false;
    };
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
        const TJob_Class* job = Job_Classes.Get(j);
        if (!job) continue;
        // Only requirements present in both the types list and the first-parameter list are read.
        for (size_t r = 0; r < job->Requirement_Types.size() && r < job->Requirement_Params_1.size(); ++r) {
            if (!Same_Text(platform::Trim(job->Requirement_Types[r]), "scan ship 1 within distance 2")) continue;
            const std::string at = "job \"" + job->Job_Name + "\" requirement " + std::to_string(r + 1);
            const TJob_Class_Parameter_Ship* ship = nullptr;
            // The requirement's first parameter names one of the job's parameters, which must be
            // of the plain ship kind. If several parameters share the name, the last one decides.
            for (const auto& parameter : job->Parameters)
                if (parameter && Same_Text(parameter->Name, job->Requirement_Params_1[r]))
                    ship = dynamic_cast<const TJob_Class_Parameter_Ship*>(parameter.get());
            out.Check(ship != nullptr, at, "ship parameter " + job->Requirement_Params_1[r]);
            if (!ship) continue;
            // The systems the ship may be placed in. With an empty list, each variation is still
            // checked for a name but not against any map.
            const std::vector<std::string> systems = Location_Systems(loaded, *job, ship->System_Location);
            const auto& objects = ship->Variations.Specific_Map_Obj_Names;
            out.Check(!objects.empty(), at, "ship " + ship->Name + " without variations");
            // Each variation must name a map object, and that object must be a ship on the map of
            // every candidate system. Example: two offering systems and one variation give two
            // checks.
            for (const std::string& object : objects) {
                out.Check(Names_Something(object), at, "ship " + ship->Name + " without a map object to measure the range to");
                if (!Names_Something(object)) continue;
                for (const std::string& system : systems) {
                    const TClass_Map* map = Find_System(loaded, system);
                    // map is null when the system does not resolve, and the && keeps has_ship from
                    // reading it.
                    out.Check(map && has_ship(*map, object), at, "ship object " + object + " in system " + system);
                }
            }
        }
    }
}

// The sprites the simulation looks up: fixed ones by type, specific type and name (or a random one
// of a type and specific type), a weapon's shot by its weapon type, a mine's blast, and the ring
// explosion of a mesh that has one.
void Check_Bitmap_Effects(const Loaded_Campaign& loaded, Unresolved& out) {
    constexpr uint8_t blinking_light = 1, firing_flare = 2, explosion = 3, weapon = 4, engine_glow = 5, smoke = 6, warp_flash = 7,
                      star_glow = 8, shield_hit = 10;
    // named needs an effect of that type with that specific type and exact name. any_of needs only
    // some effect of the type and specific type, for sprites picked at random. Both treat 0 as not
    // found.
    const auto named = [&](uint8_t type, const std::string& specific, const std::string& name, const std::string& at) {
        out.Check(Find_Bitmap_Effect(type, specific, name) != 0, at, "bitmap effect " + specific + " / " + name);
    };
    const auto any_of = [&](uint8_t type, const std::string& specific, const std::string& at) {
        out.Check(Find_Random_Bitmap_Effect(type, specific) != 0, at, "bitmap effect of specific type " + specific);
    };
    named(star_glow, "Star Glow Standard", "Main Star Glow", "stars");
    named(engine_glow, "Engine Glow Standard", "Engine Glow Standard", "ships");
    for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
        named(blinking_light, "Blinking Light Standard", std::string(colour) + " Blinking Light", "lights");
    named(warp_flash, "Warp Flash Standard", "Flash 1", "warp flash");
    named(firing_flare, "Firing Flare Standard", "Main Firing Flare", "beams");
    named(shield_hit, "Shield Hit Standard", "Shield Hit 1", "shield hits");
    named(explosion, "Ring Explosion Center", "Ring Explosion Center", "ring explosions");
    any_of(smoke, "Smoke Standard", "smoke");
    any_of(explosion, "Ship Explosion", "explosions");
    any_of(explosion, "Weapon Explosion", "explosions");
    // Every component with a weapon type needs a sprite. A mine needs some explosion of its own
    // specific type, defaulting to "Mine Explosion"; any other weapon needs its
    // Display_Effect_Name under the specific type its weapon type prints as.
    for (int32_t id = 1; id <= loaded.components.Count(); ++id) {
        const TComp_Class* c = loaded.components.Get(id);
        if (!c || c->Weapon_Type == 0) continue;
        const std::string at = "component \"" + c->Class_Name + "\"";
        constexpr uint8_t mine = 5;
        if (c->Weapon_Type == mine) {
            any_of(explosion, c->Explosion_Effect_Name.empty() ? std::string("Mine Explosion") : c->Explosion_Effect_Name, at);
        } else {
            std::string kind;
            Weapon_Type_To_Str(c->Weapon_Type, kind);
            named(weapon, kind, c->Display_Effect_Name, at);
        }
    }
    // The default mine blast is checked even when every mine names its own explosion.
    any_of(explosion, "Mine Explosion", "mines without their weapon");
    for (const TClass_XFile_List* list : {&loaded.meshes, &loaded.presets})
        for (int32_t i = 1; i <= list->Count(); ++i) {
            const TClass_XFile& mesh = *list->Get(i);
            // Only meshes with both an explosion effect name and a positive radius ask for a ring
            // explosion; all other meshes are skipped.
            if (!mesh.Explosion_Effect.empty() && mesh.Explosion_Radius > 0)
                named(explosion, "Ring Explosion", mesh.Explosion_Effect, "mesh " + mesh.Name);
        }
}

// The job board's text below a picture: 16 down to the body, one body line, 18 to the employer, 16
// to the payment, 12 to the time limit and that line's height; a ship's caption takes 20 more.
constexpr int32_t Picture_Margins = 10, Text_Below_Picture = 16 + 12 + 18 + 16 + 12 + 12, Caption_Height = 20;

int32_t Portrait_Height(const test_support::Art_Manifest& manifest, const std::string& file) {
    // Looks the file up under Portraits/ in the art manifest. A file the manifest lacks counts as
    // height 0, so it never raises the tallest picture.
    const test_support::Art_File* art = manifest.File("Portraits/" + file);
    return art ? art->height : 0;
}

// Jobs whose board row is lower than the ship or system portrait it shows and the text below it
// (the board gives all its rows the tallest height of its jobs and draws nothing outside them).
std::string Short_Job_Rows(const Loaded_Campaign& loaded, const test_support::Art_Manifest& manifest) {
    // Only system, ship and ship-with-captain parameters give a portrait height; any other kind
    // leaves needed at 0, which every row passes.
    constexpr uint8_t System_Parameter = 2, Ship_Parameter = 4, Ship_With_Captain_Parameter = 5;
    // Uses the tallest system portrait over all maps and the tallest side view over all purchase
    // ships, so a row fits whichever system or ship the job ends up showing.
    int32_t system_picture = 0, ship_picture = 0;
    for (const auto& map : loaded.maps)
        system_picture = std::max(system_picture, Portrait_Height(manifest, map->Job_System_Portrait_File));
    for (const auto* ships : {&loaded.player_purchase_ships, &loaded.enemy_purchase_ships})
        for (const auto& ship : *ships) ship_picture = std::max(ship_picture, Portrait_Height(manifest, ship.Side_View_Portrait));
    std::string lines;
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
        const TJob_Class& job = *Job_Classes.Get(j);
        // Only jobs whose portrait comes from a parameter are measured.
        if (!Same_Text(job.Portrait_Type, "parameter")) continue;
        int32_t needed = 0;
        // Parameter_Types[p] is read alongside Parameters[p]. If several parameters carry the
        // portrait name, the last one sets needed.
        for (size_t p = 0; p < job.Parameters.size(); ++p) {
            if (!job.Parameters[p] || !Same_Text(job.Parameters[p]->Name, job.Portrait_Param)) continue;
            const uint8_t kind = job.Parameter_Types[p];
            // Text_Below_Picture is 16+12+18+16+12+12 = 86. Example: a tallest system portrait of
            // 100 needs 10 + 100 + 86 = 196, and a tallest ship of 100 needs 10 + 100 + 20 + 86 =
            // 216.
            if (kind == System_Parameter) needed = Picture_Margins + system_picture + Text_Below_Picture;
            if (kind == Ship_Parameter || kind == Ship_With_Captain_Parameter)
                needed = Picture_Margins + ship_picture + Caption_Height + Text_Below_Picture;
        }
        // A row at least as tall as needed passes; a miss line gives both heights.
        if (job.List_Display_Height < needed)
            lines += "\n    job \"" + job.Job_Name + "\": row " + std::to_string(job.List_Display_Height) + ", needs " +
                     std::to_string(needed);
    }
    return lines;
}

TEST(Demo_References, every_name_one_file_gives_another_resolves) {
    // The manifest is read once from the game's Images folder and shared by every campaign. A read
    // error stops the test before any campaign is loaded.
    const auto manifest = test_support::Art_Manifest::Read(Game_Dir() / "Images" / "manifest.txt");
    ASSERT_EQ(manifest.error, "");
    Demo_Loader loader;
    // The callback runs once per demo campaign. Both checks return joined miss lines, so comparing
    // with "" prints every miss of that campaign at once.
    For_Each_Demo_Campaign(loader, [&](Loaded_Campaign& loaded) {
        EXPECT_EQ(Unresolved_References(loader, loaded), "");
        EXPECT_EQ(Short_Job_Rows(loaded, manifest), "");
    });
}

}  // namespace

namespace content_test {

// One Unresolved gathers the misses of every check, in this order. An ASSERT inside
// Check_AI_Script or Check_Stellar_Types ends only that function. Check_Stellar_Types runs last
// because it reloads the stellar tables that Check_Maps searches, leaving the high-detail tables
// loaded.
std::string Unresolved_References(const Demo_Loader& loader, const Loaded_Campaign& loaded) {
    Unresolved out;
    Check_Maps(loaded, out);
    Check_Warp_Points_Enterable(loaded, out);
    Check_Meshes(loaded, out);
    Check_Ship_Classes(loaded, out);
    Check_Player_Ships_Fitted(loaded, out);
    Check_Enemies(loaded, out);
    Check_Stores_And_Components(loaded, out);
    Check_Events(loaded, out);
    Check_Sites(loaded, out);
    Check_Firing_Points(loaded, out);
    Check_Bitmap_Effects(loaded, out);
    Check_AI_Script(out);
    Check_Races(loaded, out);
    Check_Quadrant_Map(loaded, out);
    Check_Job_Parameters(loaded, out);
    Check_Ship_Locations(loaded, out);
    Check_Scanned_Ships(loaded, out);
    Check_Stellar_Types(loader, loaded, out);
    return out.Lines();
}

}  // namespace content_test
