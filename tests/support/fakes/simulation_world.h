#pragma once
// The singletons that building, fitting and stepping a system reach, pointed at objects of a test
// for its lifetime: the object list, the component table, the definition lists, and fakes of the
// campaign, game options and character. Header only: link the simulation with it.

#include "foundation/game_singletons.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/xfile_class.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "support/fakes/fake_game_options.h"

namespace test_fakes {

class Simulation_World {
public:
    Simulation_World() = default;
    Simulation_World(const Simulation_World&) = delete;
    Simulation_World& operator=(const Simulation_World&) = delete;

    TSpace_Object_List list;
    TShip_Component_List components;
    TComp_Class_List comp_classes;
    TEnemy_Class_List enemy_classes;
    TClass_XFile_List xfiles;
    Fake_Campaign campaign;
    Fake_Game_Options options;
    Fake_Character character;

private:
    Scoped_Singleton<TSpace_Object_List> list_guard_{Space_Object_List, &list};
    Scoped_Singleton<TShip_Component_List> components_guard_{Ship_Component_List, &components};
    Scoped_Singleton<TComp_Class_List> comp_classes_guard_{Comp_Class_List, &comp_classes};
    Scoped_Singleton<TEnemy_Class_List> enemy_classes_guard_{Enemy_Class_List, &enemy_classes};
    Scoped_Singleton<TClass_XFile_List> xfiles_guard_{Class_XFile_List, &xfiles};
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &campaign};
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &options};
    Scoped_Singleton<TCharacter_Services> character_guard_{Character, &character};
};

}  // namespace test_fakes
