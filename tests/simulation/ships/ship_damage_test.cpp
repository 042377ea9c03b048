// A hit on a ship: facings, the layers each damage type reaches, the hull sweep, invulnerability,
// hostility, experience and the start of the death.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ship_damage_world.h"
#include "simulation/effects/effect_types.h"
#include "simulation/effects/explosion.h"

namespace {

using damage_test::Ship_Damage_World;

// Front and Rear are hit points 10 units ahead of and behind the target at 100,100, whose heading
// 0 faces +y.
class Ship_Damage_Test : public Ship_Damage_World {
protected:
    const TD3DVector Front{100, 110, 0};
    const TD3DVector Rear{100, 90, 0};
};

// The points sit 10 units out on each axis and each diagonal around the target.
TEST_F(Ship_Damage_Test, FacingsAtFortyFiveDegreesAndAbeam) {
    TShip& ship = Target();
    struct Case {
        TD3DVector point;
        uint8_t facing;
    };
    // On a boundary: front over the sides, right over rear, rear over left.
    for (const Case c : {Case{{100, 110, 0}, 1}, Case{{110, 110, 0}, 1}, Case{{90, 110, 0}, 1}, Case{{110, 100, 0}, 2},
                         Case{{100, 90, 0}, 3}, Case{{110, 90, 0}, 2}, Case{{90, 90, 0}, 3}, Case{{90, 100, 0}, 4}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(ship.Get_Hit_Facing(c.point), c.facing);
    }
    // Turned by pi/2 the ship faces -x, so the point on its old left becomes its front.
    ship.Heading = std::numbers::pi / 2;  // facing -x
    EXPECT_EQ(ship.Get_Hit_Facing(TD3DVector{90, 100, 0}), 1);
}

// Type 1 is stopped by shields 50 and armour 20, leaving 30 for the hull. Types 2 and 4 skip the
// shields, leaving 80; type 5 skips the armour. Type 6 hits the hull alone and loses 10 past its
// 90. Types 7 to 11 touch none of the three layers.
TEST_F(Ship_Damage_Test, EachDamageTypeReachesItsLayers) {
    struct Case {
        uint8_t type;
        double shield_lost, armour_lost, hull_lost;
    };
    // 100 from the front: shields 50, armour 20, hull 90 (60 on the top row, 30 below).
    for (const Case c : {Case{1, 50, 20, 30}, Case{2, 0, 20, 80}, Case{3, 50, 0, 0}, Case{4, 0, 20, 80},
                         Case{5, 50, 0, 50}, Case{6, 0, 0, 90}, Case{7, 0, 0, 0}, Case{8, 0, 0, 0}, Case{9, 0, 0, 0},
                         Case{10, 0, 0, 0}, Case{11, 0, 0, 0}}) {
        SCOPED_TRACE(int(c.type));
        TShip& ship = Target();
        ship.Take_Damage(0, c.type, 100, Front, false, true);
        EXPECT_EQ(50 - ship.Get_Shield(1), c.shield_lost);
        EXPECT_EQ(Damage_Of(armour), c.armour_lost);
        EXPECT_EQ(Damage_Of(top_a) + Damage_Of(top_b) + Damage_Of(bottom), c.hull_lost);
        EXPECT_EQ(ship.Get_Shield(3), 50.0) << "other facings untouched";
        // The list and table are emptied between cases so no case sees the previous ship or its
        // damage.
        list.Clear();
        components.Clear();
    }
}

TEST_F(Ship_Damage_Test, NormalShieldPiercingIsStoppedOnlyByPhasedShields) {
    TShip& ship = Target();
    TShip_Component phased;
    phased.Structure = 5;
    phased.Effects.Add({Effect::Phased_Shields_Maximum, 10.0, 0.0});
    // The new slot's number is the slot count after the two Adds, and that number is what Add_Item
    // is given. Recalculating first brings the phased maximum into the shields, and the refill
    // fills them to it.
    ship.Slot_X.Add(1);
    ship.Slot_Y.Add(1);
    ship.Inventory->Add_Item(components.Add(phased), static_cast<uint16_t>(ship.Slot_X.Count()), 0, 0, 1,
                             Location_Kind::Armor);
    ship.Recalculate_Statistics();
    ship.Refill_Shields();
    const double before = ship.Get_Shield(1);
    // Type 2 passes ordinary shields in the table above, but here all 30 stay in the shield and
    // the armour is untouched.
    ship.Take_Damage(0, 2, 30, Front, false, true);
    EXPECT_EQ(ship.Get_Shield(1), before - 30);
    EXPECT_EQ(Damage_Of(armour), 0.0);
}

TEST_F(Ship_Damage_Test, SpecialKindsWithTheirResistances) {
    TShip& ship = Target();
    // At resistance 50, 100 becomes a Speed_Reduction of 10, and 10000 caps it at 100. Resistance
    // 20 cuts a type 8 hit of 5 to 4, taking the crew from 10 to 6. Type 10 empties the crew, and
    // that alone starts the death.
    ship.Resistances[6] = 50;
    ship.Take_Damage(0, 7, 100, Front, false, true);
    EXPECT_EQ(ship.Speed_Reduction, 10.0) << "halved, then a fifth";
    ship.Take_Damage(0, 7, 10000, Front, false, true);
    EXPECT_EQ(ship.Speed_Reduction, 100.0);
    ship.Take_Damage(0, 9, 1000, Front, false, true);
    EXPECT_EQ(ship.Energy, 0.0);
    ship.Resistances[5] = 20;
    ship.Take_Damage(0, 8, 5, Front, false, true);
    EXPECT_EQ(ship.Crew, 6.0);
    EXPECT_FALSE(ship.Dying);
    ship.Take_Damage(0, 10, 100, Front, false, true);
    EXPECT_EQ(ship.Crew, 0.0);
    EXPECT_TRUE(ship.Dying) << "no crew left";
}

TEST_F(Ship_Damage_Test, DisruptReloadTimeDelaysAWeaponClampedToThirtyTwoBits) {
    TShip& ship = Target();
    // The weapon is the last inventory item, so Count() right after the mount is its index. A type
    // 11 hit of 2.5 puts 250 on its timer, 1e300 stops at INT32_MAX, and the shields stay as they
    // were.
    Mount(ship, 10, Location_Kind::Hull, 1, 400, 400, 4);
    const int32_t weapon_item = ship.Inventory->Count();
    ship.Take_Damage(0, 11, 2.5, Front, false, true);
    EXPECT_EQ(ship.Inventory->Get_Timer(weapon_item), 250.0);
    ship.Inventory->Set_Timer(weapon_item, 0);
    ship.Take_Damage(0, 11, 1e300, Front, false, true);
    EXPECT_EQ(ship.Inventory->Get_Timer(weapon_item), static_cast<double>(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(ship.Get_Shield(1), 50.0);
}

// top_a and top_b share the top row, each holding 30 as the wreck test shows, and bottom lies
// beneath them. A rear hit fills the bottom's 30 and sends the other 10 to the top row. A right
// hit starts from the column nearest that side.
TEST_F(Ship_Damage_Test, TheHullSweepStartsFromTheSideThatWasHit) {
    TShip& front_hit = Target();
    front_hit.Take_Damage(0, 6, 40, Front, false, true);
    EXPECT_EQ(Damage_Of(top_a) + Damage_Of(top_b), 40.0) << "the top row shares a front hit";
    EXPECT_EQ(Damage_Of(bottom), 0.0);
    EXPECT_TRUE(Damage_Of(top_a) == 30.0 || Damage_Of(top_b) == 30.0) << "one takes all it can, the other the rest";

    TShip& rear_hit = Target();
    rear_hit.Take_Damage(0, 6, 40, Rear, false, true);
    EXPECT_EQ(Damage_Of(bottom), 30.0) << "the bottom row first";
    EXPECT_EQ(Damage_Of(top_a) + Damage_Of(top_b), 10.0);

    // Right: the column of 300 before that of 200 and of 100.
    TShip& right_hit = Target();
    right_hit.Take_Damage(0, 6, 50, TD3DVector{110, 100, 0}, false, true);
    EXPECT_EQ(Damage_Of(top_b), 30.0);
    EXPECT_EQ(Damage_Of(bottom), 20.0);
    EXPECT_EQ(Damage_Of(top_a), 0.0);
}

TEST_F(Ship_Damage_Test, ASweepThatCannotReachItsComponentsEnds) {
    // This ship comes from Add rather than Target, with one hull mount that the sweeps from
    // facings 1 and 3 never reach. All 25 come back unabsorbed, and the component takes no damage.
    auto made = std::make_unique<TShip>();
    TShip& ship = Add(std::move(made));
    const uint16_t off_picture = Mount(ship, 30, Location_Kind::Hull, 1, 100, 800);
    EXPECT_EQ(ship.Hull_Absorb_Damage(1, 25.0), 25.0);
    EXPECT_EQ(Damage_Of(off_picture), 0.0);
    EXPECT_EQ(ship.Hull_Absorb_Damage(3, 25.0), 25.0);
}

// A Dying ship takes nothing on any layer and spawns no explosion.
TEST_F(Ship_Damage_Test, ADyingShipIgnoresHits) {
    TShip& ship = Target();
    ship.Dying = true;
    ship.Take_Damage(0, 1, 100, Front, false, true);
    EXPECT_EQ(ship.Get_Shield(1), 50.0);
    EXPECT_EQ(Damage_Of(armour), 0.0);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 0);
}

TEST_F(Ship_Damage_Test, AnInvulnerableShipIsUnchangedAndNeverStartsDying) {
    // Invulnerability comes either from the ship's own flag or, for a ship not AI controlled, from
    // the player option, which is reset at the end of each pass. Every hull component is destroyed
    // first, so Hull reads 0. Even so, 500 damage changes no layer, starts no death and plays no
    // sound.
    for (const bool own_flag : {true, false}) {
        SCOPED_TRACE(own_flag);
        TShip& ship = Target();
        if (own_flag) {
            ship.Set_Invulnerable(true);
        } else {
            ship.AI_Controlled = false;
            options.Player_Invulnerable = true;
        }
        // A wreck of a hull: every hull component destroyed beforehand.
        for (uint16_t id : {top_a, top_b, bottom}) components.Get(id)->Damage = 30;
        ship.Take_Damage(0, 1, 500, Front, false, true);
        EXPECT_EQ(ship.Get_Shield(1), 50.0);
        EXPECT_EQ(Damage_Of(armour), 0.0);
        EXPECT_EQ(ship.Hull, 0.0);
        EXPECT_FALSE(ship.Dying);
        EXPECT_TRUE(sound.Of_Kind("Play").empty());
        options.Player_Invulnerable = false;
    }
}

// The countdown, the explosion count and the positions and delays of the explosions are random, so
// only their ranges are checked.
TEST_F(Ship_Damage_Test, TheKillStartsTheDeath) {
    TShip& player = Player(0, 0, 5);
    TShip& ship = Target();
    ship.Attacks_Player = true;
    ship.Take_Damage(player.ID, 6, 1000, Front, false, true);
    ASSERT_TRUE(ship.Dying);
    EXPECT_GE(ship.Death_Countdown, 2000);
    EXPECT_LE(ship.Death_Countdown, 4000);
    EXPECT_EQ(ship.Death_Heading, ship.Heading);
    const int explosions = Count_Of(Space_Object_Class::Explosion);
    EXPECT_GE(explosions, 5);
    EXPECT_LE(explosions, 10);
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const TSpace_Object* obj = list.Get_By_Index(i);
        if (obj->Get_Class_ID() != Space_Object_Class::Explosion) continue;
        EXPECT_LE(std::fabs(obj->Position.x - 100), 10.0f);
        EXPECT_LE(std::fabs(obj->Position.z), 10.0f);
        const double delay = static_cast<const TExplosion*>(obj)->Delay;
        EXPECT_GE(delay, 1.0);
        EXPECT_LE(delay, 500.0);
    }
    ASSERT_EQ(sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Code Omega");
    // Level 10, Hull_Max 90, killed at level 5: 10 / 5 x (500 + 90).
    EXPECT_EQ(captain.Experience_Added, (std::vector<int32_t>{1180}));
    EXPECT_TRUE(options.Status_Calls.empty()) << "only the player's own death records its status";
}

// With victim level 10 and killer level 5, Hull_Max 300 gives 10 / 5 x (500 + 300) = 1600. A
// fighter whose Carrier_ID is the player's is credited at its own level 5, even when the player is
// level 0 and the victim left the player alone. Level 0 counts as 1, so the player gets 10 x 800 =
// 8000.
TEST_F(Ship_Damage_Test, KillExperience) {
    TShip& player = Player(0, 0, 5);
    TShip& victim = Target();
    victim.Hull_Max = 300;
    victim.Attacks_Player = true;
    EXPECT_EQ(victim.Kill_Experience(&player), 1600);
    EXPECT_EQ(victim.Kill_Experience(nullptr), 0);
    victim.Attacks_Player = false;
    EXPECT_EQ(victim.Kill_Experience(&player), 0) << "the player gets nothing for a victim that left it alone";
    auto fighter = std::make_unique<TShip>();
    fighter->Is_Fighter = true;
    fighter->Carrier_ID = player.ID;
    fighter->Level = 5;
    TShip& f = Add(std::move(fighter));
    EXPECT_EQ(victim.Kill_Experience(&f), 1600) << "the player's fighter gets the full amount";
    player.Level = 0;
    EXPECT_EQ(victim.Kill_Experience(&f), 1600);
    victim.Attacks_Player = true;
    EXPECT_EQ(victim.Kill_Experience(&player), 8000) << "level 0 counts as 1";
    // A saved level and hull maximum at their ends give 0 up to the most 32 bits hold, not a range error.
    victim.Level = 65535;
    for (int32_t hull : {0, std::numeric_limits<int32_t>::max()}) {
        victim.Hull_Max = hull;
        EXPECT_EQ(victim.Kill_Experience(&player), std::numeric_limits<int32_t>::max()) << hull;
    }
    victim.Level = 1;
    // At level 1, 500 plus the lowest Hull_Max is negative, and a negative result gives 0.
    victim.Hull_Max = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(victim.Kill_Experience(&player), 0);
}

// Attacks_Player is left false, so the kill still reports to the captain, with 0 points.
TEST_F(Ship_Damage_Test, ANonHostileKillByThePlayerCreditsZero) {
    TShip& player = Player(0, 0, 5);
    TShip& ship = Target();
    ship.Take_Damage(player.ID, 6, 1000, Front, false, true);
    ASSERT_TRUE(ship.Dying);
    EXPECT_EQ(captain.Experience_Added, (std::vector<int32_t>{0}));
}

// An aimed player hit of 10 adds 5 to the hostility of the target's faction. Setting the fifth
// argument true, the sixth false, or the attacker to 0 adds nothing.
TEST_F(Ship_Damage_Test, RaceHostilityFromThePlayersAimedShots) {
    TShip& player = Player(0, 0, 5);
    TShip& ship = Target();
    ship.Take_Damage(player.ID, 3, 10, Front, false, true);
    EXPECT_EQ(captain.Hostility[3], 5.0);
    ship.Take_Damage(player.ID, 3, 10, Front, true, true);
    ship.Take_Damage(player.ID, 3, 10, Front, false, false);
    ship.Take_Damage(0, 3, 10, Front, false, true);
    EXPECT_EQ(captain.Hostility[3], 5.0) << "incidental, off-target or unknown attackers add none";
    ship.Faction_ID = 25;
    ship.Take_Damage(player.ID, 3, 10, Front, false, true);
    double total = 0;
    for (double h : captain.Hostility) total += h;
    EXPECT_EQ(total, 5.0) << "a faction outside 1..20 adds none";
    // A weapon of negative damage (it heals) neither lowers the hostility below none nor adds to it.
    ship.Faction_ID = 4;
    // A hit of -30 on faction 4, which has none, leaves 0, and -4 on faction 3 leaves its 5.
    ship.Take_Damage(player.ID, 3, -30, Front, false, true);
    EXPECT_EQ(captain.Hostility[4], 0.0);
    ship.Faction_ID = 3;
    ship.Take_Damage(player.ID, 3, -4, Front, false, true);
    EXPECT_EQ(captain.Hostility[3], 5.0);
}

// Only a ship that is Player_Ship_ID and not AI controlled records its status on death, once, with
// its own ID.
TEST_F(Ship_Damage_Test, ThePlayersOwnDeathRecordsItsStatus) {
    TShip& ship = Target();
    Player_Ship_ID = ship.ID;
    ship.AI_Controlled = false;
    ship.Take_Damage(0, 6, 1000, Front, false, true);
    ASSERT_TRUE(ship.Dying);
    ASSERT_EQ(options.Status_Calls.size(), 1u);
    EXPECT_EQ(options.Status_Calls[0].Ship_ID, ship.ID);
}

}  // namespace
