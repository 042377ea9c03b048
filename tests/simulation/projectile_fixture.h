#pragma once
// The weapon tests' world: the effect world plus a component table with weapons, and the three
// flying projectiles made the way a firing ship makes them.

#include <memory>
#include <string>

#include "simulation/weapons/bolt.h"
#include "simulation/weapons/directed_torpedo.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/weapons/torpedo.h"
#include "weapon_fixture.h"

namespace weapon_test {

inline constexpr uint8_t Weapon_Effect = 4;
inline constexpr uint8_t Explosion_Effect = 3;

class Projectile_Fixture : public Weapon_Fixture {
protected:
    Projectile_Fixture() {
        Add_Effect(Weapon_Effect, "Torpedo", "Red Torpedo", 10, 4, 2, 4, "Torp.wav");
        Add_Effect(Weapon_Effect, "Directed Torpedo", "Red Torpedo", 10, 4, 2, 4, "Dir.wav", 0.1);
        Add_Effect(Weapon_Effect, "Bolt", "Red Bolt", 10, 4, 2, 4, "Bolt.wav");
        Add_Effect(Explosion_Effect, "Weapon Explosion", "Pop", 0, 6, 6, 3, "Pop.wav");
        Add_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    }

    // A weapon component of that kind in the table: damage 100 at point blank, minus 1 per 10 units.
    uint16_t Add_Weapon(uint8_t kind, double range, uint16_t structure = 0, const std::string& sound = "") {
        TShip_Component c;
        c.Weapon_Type = kind;
        c.Max_Range = range;
        c.Damage_Point_Blank = 100;
        c.Damage_Dec_Per_10 = 1;
        c.Damage_Type = 3;
        c.Weapon_Structure = structure;
        c.Sound_Filename = sound;
        c.Reload_Ms = 1000;
        c.Structure = 10;
        c.Display_Effect_Name = kind == 4 ? "Red Bolt" : "Red Torpedo";
        return components.Add(c);
    }

    // Created, placed, given its effect, launched and added, in the firing ship's order.
    template <typename T>
    T& Launch(const TD3DVector& from, Object_ID shooter, Object_ID target, uint16_t weapon,
              const std::string& effect = "") {
        auto shot = std::make_unique<T>();
        shot->Set_Position(from.x, from.y, from.z);
        shot->Set_DirectX(directx.Component());
        const TShip_Component* c = components.Get(weapon);
        shot->Set_Effect(!effect.empty() ? effect : c != nullptr ? c->Display_Effect_Name : std::string("Red Torpedo"));
        shot->Launch(shooter, target, weapon);
        return Add(std::move(shot));
    }

    TShip_Component_List components;
    Scoped_Singleton<TShip_Component_List> components_singleton{Ship_Component_List, &components};
};

}  // namespace weapon_test
