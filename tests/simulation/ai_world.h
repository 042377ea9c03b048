#pragma once
// A small star system for the AI, item and fighter tests: the ship singletons of ship_test plus a
// campaign with races, an object list with its grid, a sound sink and a seeded random source.

#include <memory>

#include "platform/sys/random.h"
#include "ship_test_support.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/recording_sound.h"

namespace ai_test {

class System {
public:
    explicit System(uint64_t seed = 7) : source(seed) {
        Campaign_Fake.System_Width = 1000;
        Campaign_Fake.System_Height = 1000;
        // Races 1 and 2 are allies, 3 is everyone's enemy.
        Campaign_Fake.Races = {{"Terran", "", "", 0, {2}}, {"Vell", "", "", 0, {1}}, {"Krell", "", "", 0, {}}};
        List.Init_Grid(nullptr, 1000, 1000);
    }

    // An AI ship of race Faction at (X, Y), added to the list.
    TShip& Add_Ship(double x, double y, uint16_t faction, double response_range = 200.0) {
        auto ship = std::make_unique<TShip>();
        ship->AI_Controlled = true;
        ship->Faction_ID = faction;
        ship->Response_Range = response_range;
        ship->Radius = 5.0;
        ship->Set_Position(x, y, 0);
        TShip& ref = *ship;
        List.Add(std::move(ship));
        return ref;
    }
    // The player's ship, not under AI control.
    TShip& Add_Player(double x, double y, uint16_t faction) {
        TShip& p = Add_Ship(x, y, faction);
        p.AI_Controlled = false;
        Player_Ship_ID = p.ID;
        return p;
    }
    void Rebuild_Grid() { List.Build_Occupancy_Grid(); }

    ship_test::World World;
    test_fakes::Fake_Campaign Campaign_Fake;
    test_fakes::Recording_Sound Sound;
    TSpace_Object_List List;
    platform::Random_Source source;

private:
    Object_ID saved_player_ = Player_Ship_ID;
    platform::Scoped_Random random_{source};
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &Campaign_Fake};
    Scoped_Singleton<TSound_Services> sound_guard_{Sound_System, &Sound};
    Scoped_Singleton<TSpace_Object_List> list_guard_{Space_Object_List, &List};

public:
    ~System() { Player_Ship_ID = saved_player_; }
};

}  // namespace ai_test
