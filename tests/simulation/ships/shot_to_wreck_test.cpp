// The whole road of a shot: the player's ship fires, the bolt hits, the target's rear shield and
// armour go down, its hull components take the rest, it dies, and its wreck explodes, spills its
// cargo and fires the campaign's trigger once.

#include <gtest/gtest.h>

#include <cmath>

#include "ship_fixture.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/ring_explosion.h"

namespace {

// The fixture registers two effects, one of them the "Big Ring" that the target names as its
// explosion. It puts Player_Ship_ID back afterwards, because the test makes its own ship the
// player's.
class Shot_To_Wreck_Test : public weapon_test::Ship_Fixture {
protected:
    Shot_To_Wreck_Test() {
        Add_Effect(3, "Ship Explosion", "Wreck Boom", 0, 12, 12, 4);
        Add_Effect(3, "Ring Explosion", "Big Ring", 0, 64, 64, 1);
    }
    // Player_Ship_ID is global. saved_player_ captures it before the test body runs, and it is
    // restored here.
    ~Shot_To_Wreck_Test() override { Player_Ship_ID = saved_player_; }

    // A mount at (X, Y) of the layout picture with a new plain component.
    uint16_t Mount(TShip& ship, uint16_t structure, uint8_t location, uint8_t facing, int x, int y) {
        TShip_Component c;
        c.Name = "Part";
        c.Structure = structure;
        const uint16_t id = components.Add(c);
        ship.Slot_X.Add(static_cast<uint16_t>(x));
        ship.Slot_Y.Add(static_cast<uint16_t>(y));
        ship.Slot_Firing_Points.Add(0);
        // Each Mount appends one slot, so the new slot's number is Slot_X.Count(). Slots are
        // counted from 1, and the item goes into the slot just added, with the given facing and
        // location kind.
        ship.Inventory->Add_Item(id, static_cast<uint16_t>(ship.Slot_X.Count()), 0, 0, facing, location);
        return id;
    }

private:
    Object_ID saved_player_ = Player_Ship_ID;
};

TEST_F(Shot_To_Wreck_Test, APlayersBoltKillsAHostileShipAndItsWreckExplodes) {
    options.AI_Halt = true;  // the target holds still

    auto player_made = std::make_unique<TShip>();
    player_made->Set_Position(100, 100, 0);
    player_made->Radius = 5;
    player_made->Level = 5;
    TShip& player = Add(std::move(player_made));
    player.Slot_X.Add(0);
    player.Slot_Y.Add(0);
    player.Slot_Firing_Points.Add(0);
    Player_Ship_ID = player.ID;
    components.Get(Arm(player, 4, 1, 1, 300))->Damage_Type = 1;  // normal

    auto target_made = std::make_unique<TShip>();
    TShip& target = *target_made;
    target.AI_Controlled = true;
    // At heading 0 the bow faces +y, so the player at (100, 100) is astern of the target.
    target.Set_Position(100, 160, 0);  // heading 0: the player is behind it
    target.Radius = 5;
    target.Level = 10;
    target.Faction_ID = 3;
    target.Attacks_Player = true;
    target.Event_ID = "Pirate 1";
    target.Explosion_Effect = "Big Ring";
    target.Explosion_Radius = 30;
    const uint16_t plate = Mount(target, 10, Location_Kind::Armor, 3, 10, 10);
    const uint16_t engine = Mount(target, 20, Location_Kind::Hull, 3, 200, 600);
    target.Base_Crew = 10;
    for (int32_t f = 1; f <= 4; ++f) target.Set_Shield_Bonus(f, 20);
    // Shields and crew are refilled after Recalculate_Statistics. The hull of 20 asserted below
    // equals the structure of the one mount placed in the hull.
    target.Recalculate_Statistics();
    target.Refill_Crew();
    target.Refill_Shields();
    TShip_Component cargo;
    cargo.Name = "Crate";
    cargo.Structure = 1;
    ASSERT_NE(target.Add_New_Cargo_Component(cargo), 0);
    // target stays valid after the move, because moving the unique_ptr hands over ownership
    // without moving the ship.
    Add(std::move(target_made));
    ASSERT_EQ(target.Hull, 20.0);

    player.Set_Target(target.ID);
    player.Fire_Weapon_Group(1);
    ASSERT_EQ(Count_Of(Space_Object_Class::Bolt), 1);

    int steps = 0;
    // Stepping stops as soon as the target starts dying, after at most 50 steps.
    while (!target.Dying && steps < 50) {
        Step();
        ++steps;
    }
    ASSERT_TRUE(target.Dying);
    EXPECT_EQ(target.Get_Shield(3), 0.0) << "the facing toward the shot";
    EXPECT_EQ(target.Get_Shield(1), 20.0);
    // The plate absorbs damage up to its structure of 10, and the engine takes the rest until it
    // is destroyed.
    EXPECT_EQ(components.Get(plate)->Damage, 10.0);
    EXPECT_TRUE(components.Get(engine)->Is_Destroyed());
    bool omega = false;
    for (const auto& play : sound.Of_Kind("Play")) omega = omega || play.Name == "Code Omega";
    EXPECT_TRUE(omega);
    // Level 10 with a hull of 20, killed at level 5: 10 / 5 x (500 + 20).
    EXPECT_EQ(captain.Experience_Added, (std::vector<int32_t>{1040}));
    EXPECT_GT(captain.Hostility[3], 0.0);
    // No kill is recorded while the ship is only dying. The event name is added once the wreck
    // leaves the list.
    EXPECT_TRUE(campaign.Event_List.Ships_Killed.empty());

    const Object_ID wreck = target.ID;
    int dying_steps = 0;
    while (list.Find_By_ID(wreck) != nullptr && dying_steps < 400) {
        Step();
        ++dying_steps;
    }
    EXPECT_GE(dying_steps, 100) << "2 to 4 seconds";
    EXPECT_LE(dying_steps, 201);
    EXPECT_EQ(campaign.Event_List.Ships_Killed, (std::vector<std::string>{"Pirate 1"}));
    ASSERT_GE(Count_Of(Space_Object_Class::Cargo), 1);
    const auto* pod = static_cast<const TCargo*>(First_Of(Space_Object_Class::Cargo));
    // The spilled pod lands within 2.5 units of the wreck's position on each axis.
    EXPECT_LE(std::fabs(pod->Position.x - 100.0f), 2.5f);
    EXPECT_LE(std::fabs(pod->Position.y - 160.0f), 2.5f);
    EXPECT_EQ(pod->Light_Colour, 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Ring_Explosion), 1);
    // A hundred more steps still leave a single kill entry.
    Step(100);
    EXPECT_EQ(campaign.Event_List.Ships_Killed.size(), 1u) << "once";
}

}  // namespace
