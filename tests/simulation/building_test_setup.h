#pragma once
// What the tests of system building, fitting, generation and spawning share: an object list in a
// 1,000 x 1,000 system, a component table, the definition lists, a fake campaign whose file
// names point into tests/fixtures/building, fake options and captain, a recording dialog service
// and a seeded random source. Load_All reads every definition file the way generation does.

#include <memory>
#include <string>
#include <vector>

#include "foundation/game_singletons.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/ship_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/simulation_world.h"
#include "support/temp_folder.h"

namespace building_test {

inline std::string Fixture(const std::string& name) {
    return (test_support::Fixture_Path("building") / name).string();
}

class Building_Setup : public test_fakes::Simulation_World {
public:
    explicit Building_Setup(uint64_t seed = 7) : random_(seed) {
        list.Init_Grid(nullptr, 1000, 1000);
        campaign.Master_Enemies_Filename = Fixture("Enemies.txt");
        campaign.Master_Enemy_Groups_Filename = Fixture("Groups.txt");
        campaign.Master_Enemy_Appearance_Filename = Fixture("Appearance.txt");
        campaign.Master_Enemy_Random_Comps_Carried_Filename = Fixture("RandComps.txt");
        campaign.Purchase_Ships_Enemy_Filename = Fixture("Ships.txt");
        campaign.Comp_Config_Slots_Enemy_Filename = Fixture("Slots.txt");
        campaign.Components_Filename = Fixture("Components.txt");
        campaign.Master_Space_Objects_XFile_Filename = Fixture("XFiles.txt");
        campaign.Races.push_back({"Krell", "", "", 0xFFFFFF, {}});
        campaign.Races.push_back({"Vossk", "", "", 0xFFFFFF, {}});
        character.Level = 1;
    }
    ~Building_Setup() {
        Free_Comp_Configs();
        Free_Starting_Player_Ships();
        Free_Enemy_Groups();
        Free_Enemy_Appearance_Groups();
        Free_Enemy_Random_Comps_Carried();
        Free_Stellar_Asteroid_Types();
        Free_Stellar_Nebulae_Types();
        Free_Comp_Classes();
        Free_Enemy_Classes();
        Free_XFile_Classes();
    }

    // Every line the dialogs were asked to show, for failure messages.
    std::string Shown() const {
        std::string text;
        for (const auto& s : dialogs.shown) {
            text += s.caption + ": " + s.text + "\n";
            for (const auto& line : s.lines) text += "  " + line + "\n";
        }
        return text;
    }

    // The definitions every ship needs; each load must succeed.
    bool Load_Ship_Definitions() {
        std::vector<std::string> errors;
        return Ensure_Enemy_Classes(campaign.Master_Enemies_Filename) &&
               Load_Starting_Player_Ships(campaign.Purchase_Ships_Enemy_Filename) &&
               Load_Comp_Configs(campaign.Comp_Config_Slots_Enemy_Filename) &&
               Ensure_Comp_Classes(campaign.Components_Filename, &errors, 1.0) &&
               Ensure_XFile_Classes(campaign.Master_Space_Objects_XFile_Filename) &&
               Load_Enemy_Random_Comps_Carried(campaign.Master_Enemy_Random_Comps_Carried_Filename) &&
               Load_Enemy_Groups(campaign.Master_Enemy_Groups_Filename) &&
               Load_Enemy_Appearance_Groups(campaign.Master_Enemy_Appearance_Filename);
    }
    bool Load_Stellar_Types() {
        return Load_Stellar_Asteroid_Types(Fixture("Asteroids.txt")) && Load_Stellar_Nebulae_Types(Fixture("Nebulae.txt"));
    }

    TShip* Ship(Object_ID id) const { return dynamic_cast<TShip*>(list.Find_By_ID(id)); }
    std::vector<TShip*> Ships() const {
        std::vector<TShip*> result;
        for (int32_t i = 1; i <= list.Count(); ++i)
            if (auto* s = dynamic_cast<TShip*>(list.Get_By_Index(i))) result.push_back(s);
        return result;
    }
    // The class names of the components in the ship's mounts, by mount (empty: none).
    std::vector<std::string> Mounted(const TShip& ship) const {
        std::vector<std::string> names(ship.Slot_Group_Names.size());
        for (size_t s = 1; s <= names.size(); ++s)
            if (const TShip_Component* c = ship.Inventory->Component_In_Slot(static_cast<int32_t>(s)))
                names[s - 1] = c->Class_Name;
        return names;
    }
    // The class names of the ship's cargo, in inventory order.
    std::vector<std::string> Cargo(const TShip& ship) const {
        std::vector<std::string> names;
        for (int32_t i = 1; i <= ship.Inventory->Count(); ++i)
            if (ship.Inventory->Get_Slot(i) > ship.Slot_Group_Names.size())
                if (const TShip_Component* c = components.Get(ship.Inventory->Get_Component_ID(i)))
                    names.push_back(c->Class_Name);
        return names;
    }

    // Components in the table that none of these ships, nor any ship of the list, holds.
    int32_t Unheld_Components(std::vector<const TShip*> ships = {}) const {
        for (const TShip* s : Ships()) ships.push_back(s);
        std::vector<bool> held(static_cast<size_t>(components.Count()) + 1, false);
        for (const TShip* s : ships)
            for (int32_t i = 1; i <= s->Inventory->Count(); ++i)
                if (const uint16_t id = s->Inventory->Get_Component_ID(i); id <= components.Count()) held[id] = true;
        int32_t unheld = 0;
        for (int32_t id = 1; id <= components.Count(); ++id) unheld += components.Get(id) && !held[size_t(id)];
        return unheld;
    }
    // Components in the table (empty slots not counted).
    int32_t Live_Components() const {
        int32_t n = 0;
        for (int32_t id = 1; id <= components.Count(); ++id) n += components.Get(id) != nullptr;
        return n;
    }

    platform::TRecording_Dialog_Service dialogs;

private:
    platform::Random_Source random_;
    platform::Scoped_Random random_guard_{random_};
    platform::Scoped_Dialog_Service dialog_guard_{dialogs};
};

}  // namespace building_test
