#pragma once
// The world of the ship damage and death tests: the effect world plus a component table, a
// captain, a campaign and mesh definitions, and ships built with armour plates and hull
// components at known places of the slot layout picture.

#include <memory>
#include <string>

#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "weapon_fixture.h"

namespace damage_test {

class Ship_Damage_World : public weapon_test::Weapon_Fixture {
protected:
    Ship_Damage_World() { Add_Effect(3, "Ship Explosion", "Boom", 0, 10, 10, 4, "Boom.wav"); }
    ~Ship_Damage_World() override { Player_Ship_ID = saved_player_; }

    uint16_t Add_Component(uint16_t structure, uint8_t weapon_type = 0) {
        TShip_Component c;
        c.Name = "Part";
        c.Structure = structure;
        c.Weapon_Type = weapon_type;
        return components.Add(c);
    }
    // A mount at (X, Y) of the layout picture holding a new component.
    uint16_t Mount(TShip& ship, uint16_t structure, uint8_t location, uint8_t facing, int32_t x, int32_t y,
                   uint8_t weapon_type = 0) {
        ship.Slot_X.Add(static_cast<uint16_t>(x));
        ship.Slot_Y.Add(static_cast<uint16_t>(y));
        const uint16_t id = Add_Component(structure, weapon_type);
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(ship.Slot_X.Count()), weapon_type > 0 ? 1 : 0, 0, facing,
                                 location);
        return id;
    }
    // An AI ship at (100, 100) facing +y: shields 50 on every facing, crew 10, a front armour plate
    // of 20, two hull components of 30 on row 50 and one on row 600 of the picture.
    TShip& Target(double x = 100, double y = 100) {
        auto made = std::make_unique<TShip>();
        TShip& ship = *made;
        ship.AI_Controlled = true;
        ship.Faction_ID = 3;
        ship.Level = 10;
        ship.Radius = 20;
        ship.Set_Position(x, y, 0);
        armour = Mount(ship, 20, Location_Kind::Armor, 1, 10, 10);
        top_a = Mount(ship, 30, Location_Kind::Hull, 1, 100, 50);
        top_b = Mount(ship, 30, Location_Kind::Hull, 1, 300, 50);
        bottom = Mount(ship, 30, Location_Kind::Hull, 3, 200, 600);
        ship.Base_Crew = 10;
        for (int32_t f = 1; f <= 4; ++f) ship.Set_Shield_Bonus(f, 50);
        ship.Recalculate_Statistics();
        ship.Refill_Crew();
        ship.Refill_Shields();
        return Add(std::move(made));
    }
    TShip& Player(double x, double y, uint16_t level = 5) {
        auto made = std::make_unique<TShip>();
        made->Level = level;
        made->Set_Position(x, y, 0);
        TShip& ship = Add(std::move(made));
        Player_Ship_ID = ship.ID;
        return ship;
    }
    double Damage_Of(uint16_t id) { return components.Get(id)->Damage; }

    TShip_Component_List components;
    Scoped_Singleton<TShip_Component_List> components_singleton{Ship_Component_List, &components};
    test_fakes::Fake_Character captain;
    Scoped_Singleton<TCharacter_Services> captain_singleton{Character, &captain};
    test_fakes::Fake_Campaign campaign;
    Scoped_Singleton<TCampaign_Services> campaign_singleton{Campaign, &campaign};
    uint16_t armour = 0, top_a = 0, top_b = 0, bottom = 0;

private:
    Object_ID saved_player_ = Player_Ship_ID;
};

}  // namespace damage_test
