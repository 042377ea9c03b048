#include "save_world.h"

#include "../campaign_fixture.h"
#include "campaign/saves/map_file.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"

namespace save_test {

Save_World::Save_World() {
    paths.Set_Campaign_Directory("Outer");
    Make_Campaign_Folder("Outer");
    campaign_test::Fill_Fixture_Campaign(live);
    captain.Name = "Ada Kell";
    captain.Credits = 1234;
    captain.Level = 3;
    game_options.Difficulty = 3;
    game_options.Game_Time = 243812;
    game_options.Map_Time = 243812;  // the current system's file was read just now
    display.Camera_Mode = 4;
    display.Waypoint = {10, 20, 0};

    // The other system's map, as campaign creation wrote it: every system has its file, holding the
    // planets the campaign recorded for it.
    const TCampaign_Map_Planet& terra = live.Map(1).Planets.at(0);
    std::unique_ptr<TSpace_Object> recorded = std::make_unique<TPlanet>();
    recorded->Set_Name(terra.Name);
    recorded->Set_Displayed_Name(terra.Displayed_Name);
    recorded->Set_Position(terra.Position.x, terra.Position.y, terra.Position.z);
    list.Attach_By_ID(recorded, terra.ID);
    Write_Map_File(Game_Path("CurrGame\\1.map"), true);
    list.Remove_By_ID(terra.ID);
    list.Purge_Removed();

    // The system in play: a planet, recorded too, and the player's ship.
    auto planet = std::make_unique<TPlanet>();
    planet->Set_Position(500, 300, 0);
    const TPlanet& p = *planet;
    live.Add_Map_Planet(2, list.Add(std::move(planet)), p.Get_Class_ID(), p.Displayed_Name, p.Name, p.Position,
                        p.Get_Radius());
    TShip& ship = Add_Player_Ship(2);
    ship.Ship_Name = "Wayfarer";
    ship.Captain_Name = "Ada Kell";
    ship.Set_Name("Corvette");
    ship.Set_Position(120, 80, 0);
    for (const char* name : {"Ore", "Spice", "Relic"}) {
        TShip_Component cargo;
        cargo.Class_Name = name;
        cargo.Name = name;
        ship.Add_Cargo_Item(components.Add(cargo));
    }
    game_options.Record_Player_Status(captain, Player_Ship_ID);
    display.Camera_Target_ID = Player_Ship_ID;
}

}  // namespace save_test
