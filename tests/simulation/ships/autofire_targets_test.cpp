// Automatic fire shoots only what it may: the target search takes the nearest object of the
// weapon's target kinds within its range that is a live enemy ship or a torpedo coming for the
// ship, and the shot is made only within the mount's arc and the weapon's reach.

#include <gtest/gtest.h>

#include <string>

#include "ship_fixture.h"

namespace {

using weapon_test::Recording_Ship;

constexpr uint16_t Own_Race = 1, Other_Race = 2;
constexpr double X0 = 500, Y0 = 500;  // where the gunner stands

class Autofire_Targets_Test : public weapon_test::Ship_Fixture {
protected:
    // An AI ship of its race at (X0, Y0), heading +y, with one mount holding an automatic bolt
    // gun of range 300 that may target ships and torpedoes.
    Recording_Ship& Gunner() {
        Recording_Ship& ship = Make_Ship(X0, Y0, true, 1);
        ship.Set_Faction(Own_Race);
        gun = Arm(ship, 4, 1, 1, 300, true);
        ship.Energy = 100;
        return ship;
    }
    Recording_Ship& Other(double x, double y, uint16_t race) {
        Recording_Ship& ship = Make_Ship(x, y);
        ship.Set_Faction(race);
        return ship;
    }
    Object_ID Search(const TShip& ship) {
        const TShip_Component& c = *components.Get(gun);
        return ship.Find_Weapon_Target(c.Target_Flags, c.Max_Range);
    }
    // One automatic-fire step of the gunner; the target of the bolt it fired, 0 for none.
    Object_ID Autofire_Step(TShip& ship) {
        ship.Autofire_Timer = 100;
        ship.Update_World_Matrix();
        Step();
        const auto* bolt = dynamic_cast<const TBolt*>(First_Of(Space_Object_Class::Bolt));
        return bolt ? bolt->Target_ID : 0;
    }
    uint16_t gun = 0;
};

TEST_F(Autofire_Targets_Test, TheSearchTakesTheNearestObjectTheWeaponMayShoot) {
    struct Case {
        const char* name;
        // Two candidates: (distance ahead, race, dying, type) each; race 0 is a torpedo, aimed at
        // the gunner when "dying" is set.
        double near_distance;
        uint16_t near_race;
        bool near_flag;
        uint8_t near_type;
        double far_distance;
        const char* expected;  // "near", "far" or "none"
    } cases[] = {
        {"a friend before an enemy", 50, Own_Race, false, Space_Object_Type::Ship, 200, "far"},
        {"an enemy before an enemy", 50, Other_Race, false, Space_Object_Type::Ship, 200, "near"},
        {"a dying enemy before an enemy", 50, Other_Race, true, Space_Object_Type::Ship, 200, "far"},
        {"a base, not in its flags", 50, Other_Race, false, Space_Object_Type::Base, 200, "far"},
        {"a torpedo for another ship", 50, 0, false, 0, 200, "far"},
        {"a torpedo for the gunner", 50, 0, true, 0, 200, "near"},
        {"the enemy behind at the range", 50, Own_Race, false, Space_Object_Type::Ship, 300, "far"},
        {"the enemy behind beyond it", 50, Own_Race, false, Space_Object_Type::Ship, 300.5, "none"},
        {"two enemies equally far", 200, Other_Race, false, Space_Object_Type::Ship, 200, "near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        Recording_Ship& gunner = Gunner();
        Object_ID near = 0;
        if (c.near_race == 0) {
            Recording_Ship& victim = Other(400, 400, Own_Race);
            near = Launch<TTorpedo>(TD3DVector{float(X0), float(Y0 + c.near_distance), 0}, victim.ID,
                                    c.near_flag ? gunner.ID : victim.ID, Add_Weapon(1, 900, 50))
                       .ID;
        } else {
            Recording_Ship& ship = Other(X0, Y0 + c.near_distance, c.near_race);
            ship.Dying = c.near_flag;
            ship.Target_Type = c.near_type;
            near = ship.ID;
        }
        const Object_ID far = c.far_distance == c.near_distance
                                  ? Other(X0 + c.far_distance, Y0, Other_Race).ID  // to the side
                                  : Other(X0, Y0 - c.far_distance, Other_Race).ID;
        const std::string expected = c.expected;
        EXPECT_EQ(Search(gunner), expected == "near" ? near : expected == "far" ? far : 0);
    }
}

TEST_F(Autofire_Targets_Test, TheShotIsMadeOnlyWithinTheMountsArcAndTheWeaponsReach) {
    struct Case {
        const char* name;
        double ex, ey;        // the enemy, from the gunner
        double point_blank;   // the gun's damage at no distance, 1 less for every 10 units
        bool fires;
    } cases[] = {
        {"ahead", 0, 150, 100, true},
        {"abeam, outside the bow's arc", 150, 0, 100, false},
        {"29 degrees to starboard", 72.72, 131.19, 100, true},
        {"31 degrees to starboard", 77.26, 128.57, 100, false},
        {"ahead, where the gun still does 1", 0, 150, 16, true},
        {"ahead, where the gun does nothing", 0, 150, 15.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        Recording_Ship& gunner = Gunner();
        gunner.Add_Firing_Point(TD3DVector{0, 0, 0}, 3300, 300);  // the 60 degrees around the bow
        gunner.Slot_Firing_Points = TWordList();
        gunner.Slot_Firing_Points.Add(1);
        components.Get(gun)->Damage_Point_Blank = c.point_blank;
        const Recording_Ship& enemy = Other(X0 + c.ex, Y0 + c.ey, Other_Race);
        EXPECT_EQ(Autofire_Step(gunner), c.fires ? enemy.ID : 0);
        EXPECT_EQ(gunner.Inventory->Get_Timer(1) > 0, c.fires);
    }
}

TEST_F(Autofire_Targets_Test, TheNearestTargetDecidesEvenWhenItLiesOutsideTheArc) {
    Recording_Ship& gunner = Gunner();
    gunner.Add_Firing_Point(TD3DVector{0, 0, 0}, 3300, 300);
    gunner.Slot_Firing_Points = TWordList();
    gunner.Slot_Firing_Points.Add(1);
    Other(X0 + 80, Y0, Other_Race);   // abeam, 80 away
    Other(X0, Y0 + 150, Other_Race);  // ahead, 150 away
    EXPECT_EQ(Autofire_Step(gunner), 0u);
    // Weapons that do not fire by themselves never do.
    list.Clear();
    Recording_Ship& other = Gunner();
    components.Get(gun)->Autofires = false;
    Other(X0, Y0 + 100, Other_Race);
    EXPECT_EQ(Autofire_Step(other), 0u);
}

}  // namespace
