#pragma once
// The singletons building and running a demo system reach, pointed at objects of a test: the
// object list, the component table, the definition lists, and a campaign, game options and
// character standing in with the demo campaign's races, maps and file names.

#include "demo_campaign.h"
#include "foundation/game_singletons.h"
#include "simulation/ship_component_list.h"
#include "simulation/space_object_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "support/fakes/fake_game_options.h"

namespace content_test {

class Demo_World {
public:
    explicit Demo_World(const TClass_Campaign& c);
    ~Demo_World();
    Demo_World(const Demo_World&) = delete;
    Demo_World& operator=(const Demo_World&) = delete;

    // The definitions ship creation, fitting and generation read, through the game's own loaders.
    bool Load_Definitions(const Demo_Loader& loader, const TClass_Campaign& c);

    TSpace_Object_List list;
    TShip_Component_List components;
    TComp_Class_List comp_classes;
    TEnemy_Class_List enemy_classes;
    TClass_XFile_List xfiles;
    test_fakes::Fake_Campaign campaign;
    test_fakes::Fake_Game_Options options;
    test_fakes::Fake_Character character;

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

}  // namespace content_test
