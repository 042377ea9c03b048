// The demo content through the game's own loaders: every data file of "Data\" and of both campaigns
// loads with no error line, and the loaded definitions use every value of the tables the loaders
// match against (weapon, effect, site section, trigger, result, job parameter, requirement and
// bitmap effect types).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_campaign.h"
#include "foundation/enum_tables.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/requirements.h"
#include "gamedata/site_class.h"

namespace {
using namespace content_test;

// A loader built with no folder reads the staged program folder, and Describe turns the returned
// faults into the failure message, so a failing run names each file and what its loader showed.
TEST(Demo_Content, the_program_folders_data_loads_without_errors) {
    Demo_Loader loader;
    const auto faults = loader.Load_Program_Data();
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// One loader serves both campaigns in turn, and each Load_Campaign replaces what the global tables
// hold, so the table checks at the end of the loop body see only the folder just loaded.
TEST(Demo_Content, every_campaign_file_loads_through_its_loader_without_errors) {
    Demo_Loader loader;
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(folder, loaded);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
        // Each loader found its records (an empty table would load "cleanly" from a wrong file).
        EXPECT_GE(loaded.campaign.Map_Count(), 2);
        // Maps keeps one element per map record, element I - 1 for record I, and other tests index
        // it by record number on the strength of these two sizes being equal.
        EXPECT_EQ(loaded.maps.size(), size_t(loaded.campaign.Map_Count()));
        for (const auto& map : loaded.maps) EXPECT_GT(map->Object_Count(), 0);
        EXPECT_GT(loaded.components.Count(), 0);
        EXPECT_GT(loaded.enemies.Count(), 0);
        EXPECT_GT(loaded.meshes.Count(), 0);
        EXPECT_GT(loaded.presets.Count(), 0);
        EXPECT_GT(loaded.speech.Count(), 0);
        EXPECT_FALSE(loaded.starting_ships.empty());
        EXPECT_FALSE(loaded.player_purchase_ships.empty());
        EXPECT_FALSE(loaded.enemy_purchase_ships.empty());
        EXPECT_FALSE(loaded.player_layouts.empty());
        EXPECT_FALSE(loaded.enemy_layouts.empty());
        // Sites, events, jobs and bitmap effects go into the global tables rather than into
        // Loaded, so they are checked inside the loop, before the next campaign's load replaces
        // them.
        EXPECT_GT(Site_Classes.Count(), 0);
        EXPECT_GT(Event_Classes.Count(), 0);
        EXPECT_GT(Job_Classes.Count(), 0);
        EXPECT_GT(Bitmap_Effect_Count, 0);
    }
}

// The values of one table the demo uses, gathered over both campaigns.
struct Used_Values {
    // Sets keep each value once however often the demo uses it, and int holds the values of all
    // eight tables in one set type.
    std::set<int> weapon, effect, section, trigger, result, job_param, requirement, bitmap_effect;
};

// Reads the component and enemy lists from Loaded but sites, events, jobs and bitmap effects from
// the global tables, so it must run while that campaign is the one last loaded, as
// For_Each_Demo_Campaign's check does. Each list is walked by ID from 1 through Count, and an ID
// with no entry is skipped.
void Collect(const Loaded_Campaign& loaded, Used_Values& used) {
    for (int32_t id = 1; id <= loaded.components.Count(); ++id) {
        const TComp_Class* c = loaded.components.Get(id);
        if (!c) continue;
        used.weapon.insert(c->Weapon_Type);
        for (int32_t i = 1; i <= c->Effects.Count(); ++i) used.effect.insert(c->Effects.Get_Type(i));
        for (int32_t i = 1; i <= c->Requirements.Count(); ++i) used.requirement.insert(c->Requirements.Get_Type(i));
    }
    for (uint16_t id = 1; id <= loaded.enemies.Count(); ++id)
        if (const TEnemy_Class* e = loaded.enemies.Get_By_ID(id))
            for (int32_t i = 1; i <= e->Effects.Count(); ++i) used.effect.insert(e->Effects.Get_Type(i));
    for (int32_t s = 1; s <= Site_Classes.Count(); ++s)
        if (const TSite_Class* site = Site_Classes.Get(s))
            for (int32_t i = 1; i <= site->Section_Types.Count(); ++i) used.section.insert(site->Section_Types.Get(i));
    for (int32_t e = 1; e <= Event_Classes.Count(); ++e)
        if (const TEvent_Class* event = Event_Classes.Get(e)) {
            for (const auto& t : event->Triggers) used.trigger.insert(t.Type);
            for (const auto& r : event->Results) used.result.insert(r.Type);
        }
    // Only parameter slots that hold a parameter add their kind, read from Parameter_Types at the
    // same index.
    for (int32_t j = 1; j <= Job_Classes.Count(); ++j)
        if (const TJob_Class* job = Job_Classes.Get(j))
            for (size_t p = 0; p < job->Parameter_Types.size(); ++p)
                if (job->Parameters[p]) used.job_param.insert(job->Parameter_Types[p]);
    for (uint16_t b = 1; b <= Bitmap_Effect_Count; ++b)
        if (const TBitmap_Effect* effect = Get_Bitmap_Effect(b)) used.bitmap_effect.insert(effect->Effect_Type);
}

// The texts of Low..High (those with a text; 0 is "None" where a table has it) that Used lacks.
template <typename To_Str>
std::string Unused(const std::set<int>& used, int low, int high, To_Str to_str) {
    // Starts at 1 even when Low is 0, so a table's 0 is never demanded, and skips values with no
    // text, so gaps in a table go unreported. Example: with Used {1, 2, 4, 5} and a range ending
    // at 5, only value 3 is appended, as a newline, four spaces and its quoted text; a fully used
    // range returns the empty string.
    std::string missing;
    for (int v = low < 1 ? 1 : low; v <= high; ++v) {
        std::string text;
        to_str(v, text);
        if (!text.empty() && !used.count(v)) missing += "\n    \"" + text + "\"";
    }
    return missing;
}

// Values from both campaigns gather into one Used_Values, so a type needs to appear in only one
// campaign; the loader's block closes before the checks, which read only the copied values.
TEST(Demo_Content, the_demo_uses_every_type_the_loaders_know) {
    Used_Values used;
    {
        Demo_Loader loader;
        For_Each_Demo_Campaign(loader, [&](Loaded_Campaign& loaded) { Collect(loaded, used); });
    }
    // Each lambda adapts a To_Str function that takes a narrower type to the int that Unused
    // passes.
    const auto weapon = [](int v, std::string& s) { Weapon_Type_To_Str(uint8_t(v), s); };
    const auto effect = [](int v, std::string& s) { Effect_Type_To_Str(uint8_t(v), s); };
    const auto section = [](int v, std::string& s) { Site_Section_Type_To_Str(uint8_t(v), s); };
    const auto trigger = [](int v, std::string& s) { Trigger_Type_To_Str(uint8_t(v), s); };
    const auto result = [](int v, std::string& s) { Result_Type_To_Str(uint8_t(v), s); };
    const auto job_param = [](int v, std::string& s) { Job_Param_Type_To_Str(uint8_t(v), s); };
    const auto requirement = [](int v, std::string& s) { Requirement_Type_To_Str(uint8_t(v), s); };
    const auto bitmap_effect = [](int v, std::string& s) { Bitmap_Effect_Type_To_Str(uint8_t(v), s); };
    // Comparing with the empty string makes a failure print the list of unused texts, with the
    // streamed label naming the table.
    EXPECT_EQ(Unused(used.weapon, Weapon_Type_Low, Weapon_Type_High, weapon), "") << "weapon types";
    EXPECT_EQ(Unused(used.effect, Effect_Type_Low, Effect_Type_High, effect), "") << "effect types";
    EXPECT_EQ(Unused(used.section, Site_Section_Type_Low, Site_Section_Type_High, section), "") << "site section types";
    EXPECT_EQ(Unused(used.trigger, Trigger_Type_Low, Trigger_Type_High, trigger), "") << "trigger types";
    EXPECT_EQ(Unused(used.result, Result_Type_Low, Result_Type_High, result), "") << "result types";
    EXPECT_EQ(Unused(used.job_param, Job_Param_Type_Low, Job_Param_Type_High, job_param), "") << "job parameter kinds";
    EXPECT_EQ(Unused(used.requirement, Requirement_Type_Low, Requirement_Type_High, requirement), "") << "requirement types";
    EXPECT_EQ(Unused(used.bitmap_effect, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_High, bitmap_effect), "")
        << "bitmap effect types";
}

// Checks Unused itself: a set holding 0 to 5 leaves nothing, and a set lacking 0 and 3 reports
// only 3, since 0 is never asked for. The expected text comes from Weapon_Type_To_Str rather than
// a literal, so the test follows the table.
TEST(Demo_Content, the_coverage_check_reports_what_is_unused) {
    const auto weapon = [](int v, std::string& s) { Weapon_Type_To_Str(uint8_t(v), s); };
    EXPECT_EQ(Unused({0, 1, 2, 3, 4, 5}, Weapon_Type_Low, Weapon_Type_High, weapon), "");
    std::string text;
    Weapon_Type_To_Str(3, text);
    EXPECT_EQ(Unused({1, 2, 4, 5}, Weapon_Type_Low, Weapon_Type_High, weapon), "\n    \"" + text + "\"");
}

}  // namespace
