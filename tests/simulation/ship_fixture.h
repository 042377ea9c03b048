#pragma once
// The ship tests' world: the weapon world plus a campaign and a captain, and ships with mounts,
// weapons in banks and a record of the damage they take.

#include <memory>
#include <vector>

#include "projectile_fixture.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"

namespace weapon_test {

class Recording_Ship : public TShip {
public:
    struct Damage {
        Object_ID Attacker = 0;
        uint8_t Type = 0;
        double Amount = 0;
        bool Incidental = false;
        bool On_Target = false;
    };
    std::vector<Damage> Damages;
    int Thoughts = 0;

    void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector&, bool incidental,
                     bool on_target) override {
        Damages.push_back({attacker_id, damage_type, amount, incidental, on_target});
    }
};

class Ship_Fixture : public Projectile_Fixture {
protected:
    // A ship of radius 5 with Mounts mounts without firing points, at time rate x1.
    Recording_Ship& Make_Ship(double x, double y, bool ai = true, int mounts = 2) {
        auto ship = std::make_unique<Recording_Ship>();
        ship->AI_Controlled = ai;
        ship->Set_Position(x, y, 0);
        ship->Radius = 5;
        for (int m = 0; m < mounts; ++m) {
            ship->Slot_X.Add(0);
            ship->Slot_Firing_Points.Add(0);
        }
        ship->Level = 1;
        return Add(std::move(ship));
    }
    // A weapon of that kind able to target ships and torpedoes, in mount Slot and bank Group.
    uint16_t Arm(TShip& ship, uint8_t kind, int slot, uint16_t group = 1, double range = 300, bool autofires = false) {
        const uint16_t id = Add_Weapon(kind, range);
        TShip_Component& c = *components.Get(id);
        c.Target_Flags[Space_Object_Type::Ship] = true;
        c.Target_Flags[Space_Object_Type::Torpedo] = true;
        c.Autofires = autofires;
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(slot), group, 0, 1, Location_Kind::Armor);
        return id;
    }

    test_fakes::Fake_Campaign campaign;
    Scoped_Singleton<TCampaign_Services> campaign_singleton{Campaign, &campaign};
    test_fakes::Fake_Character captain;
    Scoped_Singleton<TCharacter_Services> captain_singleton{Character, &captain};
};

}  // namespace weapon_test
