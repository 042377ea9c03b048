#pragma once
// The singletons building and running a demo system reach, pointed at objects of a test: the
// object list, the component table, the definition lists, and a campaign, game options and
// character standing in with the demo campaign's races, maps and file names.

#include "demo_campaign.h"
#include "foundation/game_singletons.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/simulation_world.h"

namespace content_test {

class Demo_World : public test_fakes::Simulation_World {
public:
    explicit Demo_World(const TClass_Campaign& c);
    ~Demo_World();
    Demo_World(const Demo_World&) = delete;
    Demo_World& operator=(const Demo_World&) = delete;

    // The definitions ship creation, fitting and generation read, through the game's own loaders.
    bool Load_Definitions(const Demo_Loader& loader, const TClass_Campaign& c);
};

}  // namespace content_test
