#include "campaign/creation/made_ship_check.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "foundation/data_file_loader.h"
#include "foundation/path_settings.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/ship_class.h"
#include "platform/sys/paths.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/ship.h"

namespace {

constexpr const char* Layouts_Key = "Component Configuration Slots Player Filename";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Shown_File(const std::string& name) {
    return Quoted(platform::Shown_Path(Campaign_File_Path(name)));
}

// Its key Key, written Value, in the class's record.
std::string Its(const TClass_Starting_Player_Ship& c, const std::string& key, const std::string& value) {
    return "its " + Quoted(key) + " " + Quoted(value) + " in record " + Quoted(c.Ship_Class_Name);
}

// Why the ship has no mount: its layouts are not there, or hold no slot for it. The fitting read
// the file already; asked again, it gives that read's outcome.
std::string No_Mount_Cause(const TClass_Starting_Player_Ship& c, const TCampaign& campaign) {
    const std::string& name = campaign.Comp_Config_Slots_Player_Filename;
    if (Names_No_File(name)) return "the campaign has no file for " + Quoted(Layouts_Key);
    if (!Load_Comp_Configs(Campaign_File_Path(name)))
        return "the slot layouts " + Shown_File(name) + " of " + Quoted(Layouts_Key) + " could not be read";
    if (!Find_Comp_Config(c.Layout_Name))
        return Its(c, "Component Configuration Slots Name", c.Layout_Name) + " is no layout of " + Shown_File(name);
    return "its layout " + Quoted(c.Layout_Name) + " of " + Shown_File(name) + " has no slot";
}

// Why the ship fitted with its starting components has no speed: it has none, one of them is no
// component of the campaign, or one that drives it has no slot group of its layout to go in; else
// none drives it.
std::string No_Speed_Cause(const TShip& ship, const TClass_Starting_Player_Ship& c, const TCampaign& campaign) {
    const std::vector<std::string>& names = c.Starting_Component_Names;
    if (names.empty())
        return "its \"Num Starting Configuration Slots\" in record " + Quoted(c.Ship_Class_Name) + " is 0";
    const auto class_of = [&](size_t k) {
        return Comp_Class_List ? Comp_Class_List->Find_Comp_Class(names[k]) : nullptr;
    };
    const auto key = [](size_t k, const char* field) { return "Config Slot " + std::to_string(k + 1) + " " + field; };
    for (size_t k = 0; k < names.size(); ++k)
        if (!class_of(k))
            return Its(c, key(k, "Component Class Name"), names[k]) + " is no component of " +
                   Shown_File(campaign.Components_Filename);
    const std::vector<std::string>& groups = ship.Slot_Group_Names;
    for (size_t k = 0; k < names.size() && k < c.Starting_Component_Locations.size(); ++k) {
        const TComp_Class* comp = class_of(k);
        const std::string& location = c.Starting_Component_Locations[k];
        const bool drives = comp->Effects.Has_Effect(Effect::Propulsion_Base) ||
                            comp->Effects.Has_Effect(Effect::Propulsion_Bonus);
        if (drives && std::find(groups.begin(), groups.end(), location) == groups.end())
            return Its(c, key(k, "Location"), location) + " is no slot group of its layout " +
                   Quoted(c.Layout_Name) + " of " + Shown_File(campaign.Comp_Config_Slots_Player_Filename);
    }
    return "none of the components it is fitted with from " + Shown_File(campaign.Components_Filename) +
           " gives it speed";
}

}  // namespace

std::string Made_Ship_Fault(const TShip& ship, const TClass_Starting_Player_Ship& ship_class,
                            const TCampaign& campaign, bool moves_as_fitted) {
    if (ship.Mount_Count() == 0)
        return No_Mount_Cause(ship_class, campaign) + ", so the ship would have no mount and could carry no component.";
    if (moves_as_fitted && !(ship.Max_Speed > 0))
        return No_Speed_Cause(ship, ship_class, campaign) + ", so the ship as fitted could never move.";
    return {};
}
