/*
 * Loads a campaign folder through the game's own global table loaders and records what goes wrong.
 * While a Demo_Loader exists, Exe_Directory and Path_Settings point at its program folder and its
 * own path settings, dialogs go to a recording service, and the global tables are freed at both
 * ends of its life. Each file load runs through Check, which turns a false result, an exception or
 * any shown dialog into a Load_Fault. Load_Campaign reads CampaignData.txt first, because every
 * later file name comes from it, then copies the tables shared by several files into the
 * Loaded_Campaign after each file.
 */
#include "demo_campaign.h"

#include <exception>

#include "content_files.h"
#include "foundation/debug_settings.h"
#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/program_strings.h"
#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/display_text_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/store_class.h"

namespace content_test {

namespace {

// Frees every global table this file loads, so that each campaign load starts empty and no table
// is left behind for the next test.
void Free_Tables() {
    Free_Debug_Settings();
    Free_HUD_Settings();
    Free_AI_Script();
    Free_Bitmap_Effects();
    Free_Character_Class();
    Free_Comp_Configs();
    Free_Display_Text_Classes();
    Free_Enemy_Groups();
    Free_Enemy_Appearance_Groups();
    Free_Enemy_Random_Comps_Carried();
    Free_Event_Classes();
    Free_Job_Classes();
    Free_Mission_Classes();
    Free_Quadrant_Map_Class();
    Free_Starting_Player_Ships();
    Free_Site_Classes();
    Free_Stellar_Asteroid_Types();
    Free_Stellar_Nebulae_Types();
    Free_Store_Classes();
}

std::vector<TClass_Starting_Player_Ship> Ship_Classes() {
    // The global table is indexed from 1 to Count and null entries are skipped; the classes are
    // copied so the table can be freed and refilled from the next ship file.
    std::vector<TClass_Starting_Player_Ship> classes;
    for (int32_t i = 1; i <= Starting_Player_Ship_Classes.Count(); ++i)
        if (const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Get(i)) classes.push_back(*c);
    return classes;
}

std::vector<TComp_Config_Class> Layouts() {
    std::vector<TComp_Config_Class> layouts;
    for (int32_t i = 1; i <= Comp_Config_Classes.Count(); ++i)
        if (const TComp_Config_Class* c = Comp_Config_Classes.Get(i)) layouts.push_back(*c);
    return layouts;
}

}  // namespace

// Formats each fault as its file name followed by its lines, each indented four spaces; no faults
// gives an empty string.
std::string Describe(const std::vector<Load_Fault>& faults) {
    std::string text;
    for (const Load_Fault& fault : faults) {
        text += fault.file + ":\n";
        for (const std::string& line : fault.lines) text += "    " + line + "\n";
    }
    return text;
}

Demo_Loader::Demo_Loader(const std::string& program_folder) : saved_exe_(Exe_Directory), saved_paths_(Path_Settings) {
    // An empty folder means the staged program folder; the trailing "/" lets file names be
    // appended to Exe_Directory directly.
    Exe_Directory = (program_folder.empty() ? Game_Dir().string() : program_folder) + "/";
    Path_Settings = &paths_;
    // The dialog service is installed after the globals are redirected, and the destructor removes
    // it before restoring them, in reverse order.
    installed_ = std::make_unique<platform::Scoped_Dialog_Service>(dialogs_);
    Free_Tables();
}

Demo_Loader::~Demo_Loader() {
    Free_Tables();
    installed_.reset();
    Path_Settings = saved_paths_;
    Exe_Directory = saved_exe_;
}

void Demo_Loader::Check(const std::string& file, const std::function<bool()>& load) {
    // Dialogs left over from earlier loads are cleared, so a fault lists only what this load
    // showed.
    dialogs_.shown.clear();
    bool ok = false;
    Load_Fault fault{file, {}};
    try {
        ok = load();
    } catch (const std::exception& e) {
        fault.lines.push_back(std::string("exception: ") + e.what());
    }
    for (const auto& shown : dialogs_.shown) {
        fault.lines.push_back(shown.text);
        for (const std::string& line : shown.lines) fault.lines.push_back("  " + line);
    }
    // A loader that returns true but shows a dialog still gives a fault; one that returns false
    // and shows nothing gets this line, so no fault is ever empty.
    if (!ok && fault.lines.empty()) fault.lines.push_back("the loader gave false and showed nothing");
    if (!ok || !fault.lines.empty()) faults_.push_back(std::move(fault));
}

std::vector<Load_Fault> Demo_Loader::Take_Shown(const std::string& what) {
    Load_Fault fault{what, {}};
    for (const auto& shown : dialogs_.shown) {
        // Unlike Check, each dialog's caption is included; one fault is returned, or none if
        // nothing was shown.
        fault.lines.push_back(shown.caption + ": " + shown.text);
        for (const std::string& line : shown.lines) fault.lines.push_back("  " + line);
    }
    dialogs_.shown.clear();
    if (fault.lines.empty()) return {};
    return {fault};
}

std::vector<Load_Fault> Demo_Loader::Load_Program_Data() {
    faults_.clear();
    // An empty campaign directory makes the path settings give the program's Data files.
    paths_.Set_Campaign_Directory("");
    Check("Data/DebugSettings.txt", [&] { return Load_Debug_Settings(paths_.Get_Debug_Settings_File()); });
    Check("Data/HUDSettings.txt", [&] { return Load_HUD_Settings(paths_.Get_HUD_Settings_File()); });
    return std::move(faults_);
}

std::vector<Load_Fault> Demo_Loader::Load_Campaign(const std::string& folder, Loaded_Campaign& into) {
    faults_.clear();
    // Tables from an earlier campaign are freed before loading; c refers to into.campaign, so it
    // is filled by the first Check.
    Free_Tables();
    paths_.Set_Campaign_Directory(folder);
    const TClass_Campaign& c = into.campaign;
    const auto file = [&](const std::string& name) { return paths_.Get_Campaign_File(name); };
    const auto label = [&](const std::string& name) { return folder + "/" + name; };

    Check(label("CampaignData.txt"), [&] { return into.campaign.Load(paths_.Get_Campaign_Data_File()); });

    for (int32_t m = 1; m <= c.Map_Count(); ++m) {
        const std::string& name = c.Map(m).Map_File_Name;
        auto map = std::make_unique<TClass_Map>();
        // Each map gets its own TClass_Map and is kept even if its load fails, so into.maps holds
        // one entry for each of the indices 1 to Map_Count.
        Check(label(name), [&] { return map->Load(file(name), c.Map_Scaling_Factor); });
        into.maps.push_back(std::move(map));
    }
    Check(label(c.Quadrant_Map_Filename), [&] { return Load_Quadrant_Map_Class(file(c.Quadrant_Map_Filename)); });
    // Low and high detail go into the same tables; the game reads one of each by its detail setting.
    for (const std::string* name : {&c.Stellar_Asteroids_Low_Detail_Filename, &c.Stellar_Asteroids_High_Detail_Filename})
        Check(label(*name), [&] { return Load_Stellar_Asteroid_Types(file(*name)); });
    for (const std::string* name : {&c.Stellar_Nebulae_Low_Detail_Filename, &c.Stellar_Nebulae_High_Detail_Filename})
        Check(label(*name), [&] { return Load_Stellar_Nebulae_Types(file(*name)); });
    Check(label(c.Sites_Filename), [&] { return Load_Site_Classes(file(c.Sites_Filename)); });
    Check(label(c.Stores_Filename), [&] { return Load_Store_Classes(file(c.Stores_Filename)); });
    Check(label(c.Display_Text_Filename), [&] { return Load_Display_Text_Classes(file(c.Display_Text_Filename)); });
    Check(label(c.Master_Space_Objects_XFile_Filename),
          [&] { return into.meshes.Load_From_File(file(c.Master_Space_Objects_XFile_Filename)); });
    Check(label(c.Preset_XFiles_Filename), [&] { return into.presets.Load_From_File(file(c.Preset_XFiles_Filename)); });
    // The bitmap effects loader makes the campaign path itself.
    Check(label(c.Bitmap_Effects_Filename), [&] { return Load_Bitmap_Effects(c.Bitmap_Effects_Filename); });
    Check(label(c.Components_Filename), [&] {
        std::vector<std::string> errors;
        const bool ok = into.components.Load(file(c.Components_Filename), &errors, c.Weapon_Scaling_Factor);
        // This loader returns its errors in a list, so they are shown through the recording
        // service, where Check picks them up as fault lines.
        if (!errors.empty()) dialogs_.Show_Error_List("Item Class Data File Errors: ", errors);
        return ok;
    });
    Check(label(c.AI_Script), [&] { return Load_AI_Script(file(c.AI_Script), c.Map_Scaling_Factor); });
    // Names and files are paired by index, and the loop stops at the shorter list, so unpaired
    // entries are not loaded.
    for (size_t r = 0; r < c.Race_Names.size() && r < c.Race_Random_Speech_Files.size(); ++r) {
        const std::string& name = c.Race_Random_Speech_Files[r];
        Check(label(name), [&] { return into.speech.Load_File(c.Race_Names[r], file(name)); });
    }
    for (size_t s = 0; s < c.Specific_Speech_Files.size() && s < c.Specific_Speech_Identifiers.size(); ++s) {
        const std::string& name = c.Specific_Speech_Files[s];
        Check(label(name), [&] { return into.speech.Load_File(c.Specific_Speech_Identifiers[s], file(name)); });
    }
    const std::pair<const std::string*, std::vector<TComp_Config_Class>*> layout_files[] = {
        {&c.Comp_Config_Slots_Player_Filename, &into.player_layouts}, {&c.Comp_Config_Slots_Enemy_Filename, &into.enemy_layouts}};
    for (const auto& [name, layouts] : layout_files) {
        // Both layout files fill the same global table, so it is freed before each one and copied
        // out after it; the copy is made even when the load failed.
        Free_Comp_Configs();
        Check(label(*name), [&] { return Load_Comp_Configs(file(*name)); });
        *layouts = Layouts();
    }
    const std::pair<const std::string*, std::vector<TClass_Starting_Player_Ship>*> ship_files[] = {
        {&c.Starting_Player_Ships_Filename, &into.starting_ships},
        {&c.Purchase_Ships_Player_Filename, &into.player_purchase_ships},
        {&c.Purchase_Ships_Enemy_Filename, &into.enemy_purchase_ships}};
    for (const auto& [name, classes] : ship_files) {
        // The three ship files share one global table in the same way, each copied into its own
        // list.
        Free_Starting_Player_Ships();
        Check(label(*name), [&] { return Load_Starting_Player_Ships(file(*name)); });
        *classes = Ship_Classes();
    }
    Check(label(c.Master_Enemies_Filename), [&] {
        std::vector<std::string> errors;
        const bool ok = into.enemies.Load(file(c.Master_Enemies_Filename), &errors);
        // As with the components, this loader's error list is shown as a dialog so that Check
        // records it.
        if (!errors.empty()) dialogs_.Show_Error_List("Enemy Class Data File Errors: ", errors);
        return ok;
    });
    Check(label(c.Master_Enemy_Groups_Filename), [&] { return Load_Enemy_Groups(file(c.Master_Enemy_Groups_Filename)); });
    Check(label(c.Master_Enemy_Appearance_Filename),
          [&] { return Load_Enemy_Appearance_Groups(file(c.Master_Enemy_Appearance_Filename)); });
    Check(label(c.Master_Enemy_Random_Comps_Carried_Filename),
          [&] { return Load_Enemy_Random_Comps_Carried(file(c.Master_Enemy_Random_Comps_Carried_Filename)); });
    Check(label(c.Jobs_Filename), [&] { return Load_Job_Classes(file(c.Jobs_Filename)); });
    Check(label(c.Events_Filename), [&] { return Load_Event_Classes(file(c.Events_Filename)); });
    Check(label(c.Missions_Filename), [&] { return Load_Mission_Classes(file(c.Missions_Filename)); });
    Check(label(c.Character_Stats_Filename), [&] { return Load_Character_Class(file(c.Character_Stats_Filename)); });
    return std::move(faults_);
}

}  // namespace content_test
