/*
 * Fits a bare ship to a ship class. The class's names, base statistics and presentation data are
 * copied, and the computer-control fields are reset to neutral values. The class's slot layout is
 * then copied into the ship's mount lists, and the class's starting components are placed into
 * matching empty mounts. The layout has to be in place before the components, because placement
 * searches the mount group names. Statistics are recomputed and crew, shields and energy refilled
 * at the end, whatever the file loads returned.
 */
#include "simulation/building/ship_fitting.h"

#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/ship_class.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Level is reset to 1, and the computer-control fields are cleared. The ship is not
// computer-controlled, does not attack the player, has intelligence category 0 and an empty event
// ID and scripts, and gets a response range of 200.
void Copy_Class_Data(const TClass_Starting_Player_Ship& c, TShip& ship, TCampaign_Services& campaign,
                     const std::string& race) {
    ship.AI_Controlled = false;
    ship.Set_Name(c.Ship_Class_Name);
    ship.Short_Description = c.Short_Description;
    ship.Descriptive_Class_Name = c.Descriptive_Class_Name;
    ship.Size_Name = c.Displayed_Size_Name;
    ship.Level = 1;
    ship.Class_XFile_Name = c.XFile_Name;
    ship.Max_Speed_Cap = c.Maximum_Speed;
    ship.Base_Acceleration = c.Acceleration;
    ship.Base_Turn_Rate = c.Turn_Rate;
    ship.Buy_Value = c.Buy_Value;
    ship.Sell_Value = c.Sell_Value;
    ship.Base_Hull_Tonnage = c.Hull_Tonnage;
    ship.Base_Cargo_Hold_Tonnage = c.Cargo_Hold_Tonnage;
    ship.Event_ID.clear();
    ship.Intelligence_Category = 0;
    ship.Race_Name = race;
    ship.Attacks_Player = false;
    // The faction comes from the campaign's race look-up by the given race name.
    ship.Set_Faction(campaign.Find_Race(race));
    ship.Response_Range = 200.0;
    ship.AI_Script_Outside.clear();
    ship.AI_Script_Within.clear();
    ship.Base_Crew = c.Crew_Complement;
    ship.Base_Hull = c.Hull;
    ship.Base_Energy = c.Energy;
    // Shield facings are numbered 1..4, while the class's array is 0-based: facing 1 takes
    // Shields[0].
    for (int32_t f = 1; f <= 4; ++f) ship.Set_Shield_Bonus(f, c.Shields[static_cast<size_t>(f - 1)]);
    ship.Base_Hull_Regeneration = c.Hull_Regeneration;
    ship.Base_Armor_Regeneration = c.Armor_Regeneration;
    ship.Base_Shield_Regeneration = c.Shields_Regeneration;
    ship.Base_Energy_Regeneration = c.Energy_Regeneration;
    ship.Base_Crew_Regeneration = c.Crew_Regeneration;
    ship.Base_Crew_Death_Rate = c.Crew_Death_Rate;
    ship.Base_Radar_Range = c.Radar_Map_Range;
    ship.Base_Attack = c.Attack_Ability;
    ship.Base_Defense = c.Defense_Ability;
    ship.Engine_Sound = c.Engine_Sound;
    // View distances use indexes 1..5 and resistances below use 1..6, so index 0 is not written by
    // this copy.
    ship.View_Distances[1] = c.Viewing_Distance_Rotating_Portrait;
    ship.View_Distances[2] = c.Viewing_Distance_Side;
    ship.View_Distances[3] = c.Viewing_Distance_Overhead;
    ship.View_Distances[4] = c.Viewing_Distance_Above_Behind_XY;
    ship.View_Distances[5] = c.Viewing_Distance_Above_Behind_Z;
    ship.Base_Resistances[1] = c.Resist_Shield_Piercing;
    ship.Base_Resistances[2] = c.Resist_Armor_Piercing;
    ship.Base_Resistances[3] = c.Resist_Crew_Toxins;
    ship.Base_Resistances[4] = c.Resist_Energy_Absorption;
    ship.Base_Resistances[5] = c.Resist_Psychic;
    ship.Base_Resistances[6] = c.Resist_Speed_Reduction;
    ship.Portrait_Bitmap = c.Portrait_Bitmap;
    ship.Shield_Layout_Bitmap = c.Shield_Layout_Bitmap;
    ship.Side_View_Portrait = c.Side_View_Portrait;
    ship.Platform_Type = c.Stationary_Platform_Type;
    ship.Target_Type = c.Target_Type;
}

// Does nothing unless both the class list and the component table exist. Starting component names
// the class list does not know are skipped.
void Install_Starting_Components(const TClass_Starting_Player_Ship& c, TShip& ship) {
    if (!Comp_Class_List || !Ship_Component_List) return;
    const size_t n = c.Starting_Component_Names.size();
    for (size_t k = 0; k < n; ++k) {
        const TComp_Class* comp_class = Comp_Class_List->Find_Comp_Class(c.Starting_Component_Names[k]);
        if (!comp_class) continue;
        TShip_Component component;
        Init_Component_From_Class(component, *comp_class, 1, 1);
        // Weapon components go into weapon group 1 and all other components into group 0.
        const uint16_t weapon_group = component.Weapon_Type != 0 ? 1 : 0;
        // Locations pair with names by index. A name with no location gets an empty text, and only
        // a mount with an empty group name matches it.
        const std::string location =
            k < c.Starting_Component_Locations.size() ? c.Starting_Component_Locations[k] : std::string();
        // Mounts are numbered from 1, as the inventory slots are. Each component takes the first
        // empty mount whose group name equals its location exactly. For example, two starting
        // components both located at "Front", with two "Front" mounts, fill one mount each,
        // because the second search sees the first mount occupied.
        const int32_t slots = static_cast<int32_t>(ship.Slot_Group_Names.size());
        for (int32_t s = 1; s <= slots; ++s) {
            if (ship.Slot_Group_Names[static_cast<size_t>(s - 1)] != location) continue;
            if (ship.Inventory->Component_In_Slot(s) != nullptr) continue;
            // Registered only once a mount takes it: a full group leaves the table as it was.
            const uint16_t id = Ship_Component_List->Add(component);
            // When the facing or section list is shorter than the group names, the mount gets 0.
            const uint8_t facing = s <= ship.Slot_Facings.Count() ? ship.Slot_Facings[s] : 0;
            const uint8_t section = s <= ship.Slot_Sections.Count() ? ship.Slot_Sections[s] : 0;
            ship.Inventory->Add_Item(id, static_cast<uint16_t>(s), weapon_group, 0, facing, section);
            // A component takes at most one mount.
            break;
        }
    }
}

}  // namespace

// Mount S in every list refers to the same physical mount, so all nine lists are copied together
// from one layout.
void Copy_Slot_Layout(TShip& ship, const TComp_Config_Class& layout) {
    Io_Copy_Word_List(ship.Slot_X, layout.X_Positions);
    Io_Copy_Word_List(ship.Slot_Y, layout.Y_Positions);
    Io_Copy_String_List(ship.Slot_Group_Names, layout.Group_Names);
    Io_Copy_String_List(ship.Slot_Allowed_Types, layout.Comp_Types_Allowed);
    Io_Copy_String_List(ship.Slot_Abbreviations, layout.Comp_Type_Abbreviations);
    Io_Copy_Byte_List(ship.Slot_Box_Colors, layout.Box_Color_Indexes);
    Io_Copy_Byte_List(ship.Slot_Sections, layout.Section_Kinds);
    Io_Copy_Byte_List(ship.Slot_Facings, layout.Side_Facings);
    Io_Copy_Word_List(ship.Slot_Firing_Points, layout.Weapon_Firing_Points);
}

// The race names the ship's faction.
void Setup_Ship_From_Class(const TClass_Starting_Player_Ship& ship_class, TShip& ship, TCampaign_Services& campaign,
                           bool load_component_classes, const std::string& component_file, bool load_layouts,
                           const std::string& layout_file, const std::string& race,
                           std::vector<std::string>* errors) {
    Copy_Class_Data(ship_class, ship, campaign, race);
    // When a requested file fails to load, the layout and the components are both skipped, but the
    // recomputation and refills below still run.
    bool ok = !load_layouts || Load_Comp_Configs(Campaign_File_Path(layout_file));
    if (ok) {
        // A layout name with no loaded layout leaves the ship's mount lists as they were, and
        // components are still tried against them.
        if (const TComp_Config_Class* layout = Find_Comp_Config(ship_class.Layout_Name)) Copy_Slot_Layout(ship, *layout);
        ok = !load_component_classes ||
             Ensure_Comp_Classes(Campaign_File_Path(component_file), errors, campaign.Weapon_Scaling_Factor);
        if (ok) Install_Starting_Components(ship_class, ship);
    }
    // Recomputed after the components are installed, so their contributions are included before
    // crew, shields and energy are refilled.
    ship.Recalculate_Statistics();
    ship.Refill_Crew();
    ship.Refill_Shields();
    ship.Refill_Energy();
}
