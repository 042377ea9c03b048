// The death effects of a ship, its regeneration and its damage smoke.

#include <gtest/gtest.h>

#include <cmath>

#include "ship_damage_world.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/smoke.h"

namespace {

using damage_test::Ship_Damage_World;

class Ship_Death_Test : public Ship_Damage_World {};

// Each of the three cargo items becomes a pod, and mounts add pods only sometimes, so the count
// lies between 3 and 3 plus the mounts. Pods land within about 2.5 of the wreck at 300,400, on z
// 0.
TEST_F(Ship_Death_Test, CargoScattersAsPodsNearTheWreckAndMountsOnlySometimes) {
    TShip& ship = Target(300, 400);
    const int32_t mounts = ship.Mount_Count();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ship.Add_Cargo_Item(Add_Component(5)));
    ship.Scatter_Cargo();
    const int pods = Count_Of(Space_Object_Class::Cargo);
    EXPECT_GE(pods, 3);
    EXPECT_LE(pods, 3 + mounts);
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const auto* pod = dynamic_cast<const TCargo*>(list.Get_By_Index(i));
        if (pod == nullptr) continue;
        EXPECT_GE(pod->Position.x, 300 - 2.45f);
        EXPECT_LE(pod->Position.x, 300 + 2.5f);
        EXPECT_GE(pod->Position.y, 400 - 2.45f);
        EXPECT_LE(pod->Position.y, 400 + 2.5f);
        EXPECT_EQ(pod->Position.z, 0.0f);
        EXPECT_EQ(pod->Light_Colour, 1) << "red for an AI ship's items";
    }
    EXPECT_EQ(ship.Inventory->Count(), mounts + 3) << "the items stay in the wreck";
}

// Two hundred mounts at one in ten give about 20 pods; the bounds of 5 to 45 leave room for the
// random draw. A ship not AI controlled lights its pods 2, where an AI ship's are 1.
TEST_F(Ship_Death_Test, MountedItemsHaveOneChanceInTen) {
    TShip& ship = Target();
    for (int i = 0; i < 200; ++i) Mount(ship, 5, Location_Kind::Hull, 1, 10, 10);
    ship.AI_Controlled = false;
    ship.Scatter_Cargo();
    const int pods = Count_Of(Space_Object_Class::Cargo);
    EXPECT_GT(pods, 5);
    EXPECT_LT(pods, 45);
    EXPECT_EQ(static_cast<TCargo*>(First_Of(Space_Object_Class::Cargo))->Light_Colour, 2) << "blue for the player's";
}

// A radius of 30 gives a ring from 10 out to 55, placed at the ship and given its centre colour.
// With an empty effect name or a radius of 0 no ring is added, so the count stays at 1.
TEST_F(Ship_Death_Test, TheRingNeedsAnExplosionEffectAndRadius) {
    TShip& ship = Target(50, 60);
    ship.Explosion_Effect = "Big Ring";
    ship.Explosion_Centre_Colour = 0x123456;
    ship.Explosion_Radius = 30;
    ship.Spawn_Ring_Explosion();
    ASSERT_EQ(Count_Of(Space_Object_Class::Ring_Explosion), 1);
    const auto* ring = static_cast<TRing_Explosion*>(First_Of(Space_Object_Class::Ring_Explosion));
    EXPECT_EQ(ring->Start_Radius, 10.0);
    EXPECT_EQ(ring->Max_Radius, 55.0);
    EXPECT_EQ(ring->Centre_Colour, 0x123456u);
    EXPECT_EQ(ring->Position.x, 50.0f);
    for (const auto& [effect, radius] : {std::pair{std::string(), 30.0}, std::pair{std::string("Big Ring"), 0.0}}) {
        ship.Explosion_Effect = effect;
        ship.Explosion_Radius = radius;
        ship.Spawn_Ring_Explosion();
    }
    EXPECT_EQ(Count_Of(Space_Object_Class::Ring_Explosion), 1);
}

// With Hull_Max 1000, losing 25 % or less shows no smoke, 30 % one source and 70 % three. Losing
// the whole hull or more shows the five that a tonnage of 600 allows. A Hull_Max of 0 shows none,
// and a dying ship turns the points off.
TEST_F(Ship_Death_Test, SmokeSourcesFollowTheHullLost) {
    Add_Effect(6, "Smoke Standard", "Puff", 0, 4, 4, 4);
    TShip& ship = Target();
    ship.Hull_Tonnage = 600;  // five sources at most
    ship.Hull_Max = 1000;
    struct Case {
        double hull;
        uint16_t count;
    };
    for (const Case c : {Case{800, 0}, Case{750, 0}, Case{700, 1}, Case{300, 3}, Case{0, 5}, Case{-500, 5}}) {
        SCOPED_TRACE(c.hull);
        ship.Hull = c.hull;
        ship.Update_Damage_Smoke();
        EXPECT_EQ(ship.Damage_Effect_Points.Count, c.count);
        EXPECT_EQ(ship.Damage_Effect_Points.Active, c.count > 0);
    }
    ship.Hull_Max = 0;
    ship.Hull = -5;
    ship.Update_Damage_Smoke();
    EXPECT_EQ(ship.Damage_Effect_Points.Count, 0) << "no hull maximum, no smoke";
    ship.Hull_Max = 1000;
    ship.Dying = true;
    ship.Update_Damage_Smoke();
    EXPECT_FALSE(ship.Damage_Effect_Points.Active);
}

// Hull_Tonnage 0 still allows a point here. A puff starts at the ship's translation plus the
// point's offset, 100 + 3 = 103 on y, and drifts 0.05 along y. The 40 further updates add 20 to 40
// puffs.
TEST_F(Ship_Death_Test, ADamagedShipPuffsSmokeDriftingAwayEverySecondStepOrSo) {
    Add_Effect(6, "Smoke Standard", "Puff", 0, 4, 4, 4);
    TShip& ship = Target();
    ship.Hull_Tonnage = 0;
    ship.Hull_Max = 1000;
    ship.Hull = 100;
    ship.Update_Damage_Smoke();
    EXPECT_EQ(ship.Damage_Effect_Points.Effects[0], 2) << "a smoke effect per point";
    ship.Damage_Effect_Points.Positions[0] = TD3DVector{0, 3, 0};
    ship.World_Matrix.m[3][0] = 100;  // placed at its position
    ship.World_Matrix.m[3][1] = 100;
    ship.Emit_Damage_Smoke();
    ASSERT_EQ(Count_Of(Space_Object_Class::Smoke), 1);
    const auto* puff = static_cast<TSmoke*>(First_Of(Space_Object_Class::Smoke));
    EXPECT_EQ(puff->Position.y, 103.0f);
    EXPECT_NEAR(puff->Velocity.y, 0.05f, 1e-6);
    EXPECT_EQ(puff->Effect_Index, 2);
    for (int s = 0; s < 40; ++s) ship.Update_Damage_Smoke();
    const int puffs = Count_Of(Space_Object_Class::Smoke) - 1;
    EXPECT_GE(puffs, 20);
    EXPECT_LE(puffs, 40);
}

// Ten Regenerate calls make one 200 ms step, so each rate per second arrives in fifths. Shields at
// 5 a second gain 1 and crew at 10 a second gains 2, and the first nine calls change nothing.
TEST_F(Ship_Death_Test, RegenerationEveryTwoHundredMilliseconds) {
    TShip& ship = Target();
    ship.Shields[1] = 10;
    ship.Shield_Regeneration = 5;  // per second
    ship.Crew = 5;
    ship.Crew_Regeneration = 10;
    for (int s = 0; s < 9; ++s) ship.Regenerate();
    EXPECT_EQ(ship.Get_Shield(1), 10.0);
    ship.Regenerate();
    EXPECT_EQ(ship.Get_Shield(1), 11.0);
    EXPECT_EQ(ship.Crew, 7.0);
    ship.Shields[1] = 49.5;
    for (int s = 0; s < 10; ++s) ship.Regenerate();
    EXPECT_EQ(ship.Get_Shield(1), 50.0) << "capped at the maximum";
    ship.Dying = true;
    ship.Shields[1] = 0;
    for (int s = 0; s < 20; ++s) ship.Regenerate();
    EXPECT_EQ(ship.Get_Shield(1), 0.0) << "the dying regenerate nothing";
}

// Both rates arrive in fifths per step, so the bottom loses 1 of its 10 damage and the armour 1 of
// its 4.
TEST_F(Ship_Death_Test, RegenerationRepairsHullAndArmourComponents) {
    TShip& ship = Target();
    components.Get(bottom)->Damage = 10;
    components.Get(armour)->Damage = 4;
    ship.Base_Hull_Regeneration = 5;   // one point per regeneration
    ship.Base_Armor_Regeneration = 5;  // one point for every facing short of armour
    ship.Recalculate_Statistics();
    for (int s = 0; s < 10; ++s) ship.Regenerate();
    EXPECT_EQ(Damage_Of(bottom), 9.0);
    EXPECT_EQ(Damage_Of(armour), 3.0) << "only the front lacks armour";
}

// A crew death rate of 50 removes 10 a step, emptying the 10 crew in one step and starting the
// death. The player ship under the invulnerable option keeps all 10 crew through three steps.
TEST_F(Ship_Death_Test, CrewLossKillsButNotThePlayerWhileInvulnerable) {
    TShip& ship = Target();
    ship.Crew_Death_Rate = 50;  // 10 per regeneration
    for (int s = 0; s < 10; ++s) ship.Regenerate();
    EXPECT_EQ(ship.Crew, 0.0);
    EXPECT_TRUE(ship.Dying);

    TShip& player = Target();
    player.AI_Controlled = false;
    Player_Ship_ID = player.ID;
    options.Player_Invulnerable = true;
    player.Crew_Death_Rate = 50;
    for (int s = 0; s < 30; ++s) player.Regenerate();
    EXPECT_EQ(player.Crew, 10.0);
    EXPECT_FALSE(player.Dying);
}

// One step of the player's regeneration takes 0.2 off faction 4's hostility, 1.0 to 0.8.
TEST_F(Ship_Death_Test, ThePlayersRegenerationCountsDownRaceHostility) {
    TShip& ship = Target();
    Player_Ship_ID = ship.ID;
    captain.Hostility[4] = 1.0;
    for (int s = 0; s < 10; ++s) ship.Regenerate();
    EXPECT_NEAR(captain.Hostility[4], 0.8, 1e-12);
}

}  // namespace
