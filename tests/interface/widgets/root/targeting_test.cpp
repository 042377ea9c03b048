// Target selection from the keys ("next" over any object, allies and enemies, the nearest enemy,
// clearing) and the item and fighter commands, each with a ship that can and one that cannot.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../root_hud_world.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"
#include "simulation/weapons/mine.h"

namespace {

constexpr uint16_t Own_Race = 1, Allied_Race = 2, Enemy_Race = 3;

class Targeting_Test : public widgets_test::Root_HUD_World, public ::testing::Test {
protected:
    Targeting_Test() {
        Play();
        Player().Set_Faction(Own_Race);
        live.Race_Relations[Own_Race][Allied_Race] = live.Race_Relations[Allied_Race][Own_Race] = true;
        live.Race_Relations[Own_Race][Own_Race] = live.Race_Relations[Allied_Race][Allied_Race] = true;
    }
    TShip& Add(float x, float y, uint16_t race) {
        TShip& s = scene.Add_Ship(x, y);
        s.Set_Faction(race);
        s.AI_Controlled = true;
        return s;
    }
    // The command run on the grid of where the objects are now, as a step leaves it.
    void Select(int32_t command) {
        scene.world.list.Build_Occupancy_Grid();
        root->Execute_Command(command);
    }
    // The targets that Presses of the command give, in turn.
    std::vector<Object_ID> Cycle(int32_t command, int presses) {
        std::vector<Object_ID> seen;
        for (int i = 0; i < presses; ++i) {
            Select(command);
            seen.push_back(Player().Get_Target_ID());
        }
        return seen;
    }
    static std::set<Object_ID> Set_Of(const std::vector<Object_ID>& ids) { return {ids.begin(), ids.end()}; }
};

TEST_F(Targeting_Test, NextTargetCyclesOverItsKindWithinTheSearchBoxInEveryRadarMode) {
    const Object_ID enemy_near = Add(600, 500, Enemy_Race).ID;    // 100 away
    const Object_ID ally = Add(500, 650, Allied_Race).ID;         // 150
    const Object_ID enemy_far = Add(500, 300, Enemy_Race).ID;     // 200
    const Object_ID enemy_edge = Add(500, 880, Enemy_Race).ID;    // 380: inside the box of half-size 400
    Add(950, 500, Enemy_Race);                                    // 450: outside it
    Add(520, 500, Enemy_Race).Dying = true;                       // never a target
    auto planet = std::make_unique<TPlanet>();
    planet->Position = {450, 500, 0};
    const Object_ID planet_id = scene.world.list.Add(std::move(planet));
    const std::set<Object_ID> any{enemy_near, ally, enemy_far, enemy_edge, planet_id};
    const std::set<Object_ID> enemies{enemy_near, enemy_far, enemy_edge};
    for (uint8_t radar_mode = 1; radar_mode <= 4; ++radar_mode) {
        SCOPED_TRACE(int(radar_mode));
        options.Radar_Mode = radar_mode;
        // "Next Target (Any)": each of the five once a round, the same order every round.
        const std::vector<Object_ID> round = Cycle(12, 10);
        EXPECT_EQ(Set_Of(round), any);
        EXPECT_TRUE(std::equal(round.begin(), round.begin() + 5, round.begin() + 5));
        // "Next Target (Enemy)": the three live enemies inside the box.
        const std::vector<Object_ID> hostile = Cycle(14, 6);
        EXPECT_EQ(Set_Of(hostile), enemies);
        // "Next Target (Ally)": the one ally, again and again.
        EXPECT_EQ(Set_Of(Cycle(13, 3)), std::set<Object_ID>{ally});
        // "Target Nearest Enemy", then "Clear Targeting".
        EXPECT_EQ(Cycle(15, 1)[0], enemy_near);
        EXPECT_EQ(Cycle(16, 1)[0], 0u);
    }
}

TEST_F(Targeting_Test, NoFittingCandidateLeavesTheTargetAsItWas) {
    TShip& ally = Add(600, 500, Allied_Race);
    Player().Set_Target(ally.ID);
    Select(14);  // no enemy near
    EXPECT_EQ(Player().Get_Target_ID(), ally.ID);
    Select(15);
    EXPECT_EQ(Player().Get_Target_ID(), ally.ID);
    TShip& enemy = Add(500, 600, Enemy_Race);
    Player().Set_Target(enemy.ID);
    Select(13);
    EXPECT_EQ(Player().Get_Target_ID(), ally.ID);
    Player().Set_Target(enemy.ID);
    ally.Dying = true;
    Select(13);  // a dying ally is no ally to pick
    EXPECT_EQ(Player().Get_Target_ID(), enemy.ID);
}

TEST_F(Targeting_Test, OnlyObjectsInTheBoxAroundTheShipNowAreCandidates) {
    TShip& enemy = Add(600, 500, Enemy_Race);
    Select(14);
    EXPECT_EQ(Player().Get_Target_ID(), enemy.ID);
    Select(16);
    // The ship leaves it far behind: no longer a candidate, for any kind of search.
    Player().Position = {100, 100, 0};
    for (int32_t command : {12, 14, 15}) {
        Select(command);
        EXPECT_EQ(Player().Get_Target_ID(), 0u) << command;
    }
    // One near the ship's new place is.
    TShip& other = Add(150, 150, Enemy_Race);
    Select(14);
    EXPECT_EQ(Player().Get_Target_ID(), other.ID);
    Select(14);
    EXPECT_EQ(Player().Get_Target_ID(), other.ID);
}

TEST_F(Targeting_Test, TheNearestEnemyKeepsTheFirstFoundOfTwoAtTheSameDistance) {
    const Object_ID a = Add(500, 620, Enemy_Race).ID;
    const Object_ID b = Add(380, 500, Enemy_Race).ID;  // both 120 away
    Add(500, 640, Enemy_Race);                          // 140
    Add(500, 560, Allied_Race);                         // nearer, but an ally
    // The search's own order decides between the two.
    TWordList candidates;
    scene.world.list.Build_Occupancy_Grid();
    scene.world.list.Collect_IDs_In_Box(Player(), candidates, 400);
    const Object_ID first = candidates.Index_Of(a) < candidates.Index_Of(b) ? a : b;
    Select(15);
    EXPECT_EQ(Player().Get_Target_ID(), first);
    // Half a unit nearer, the other one replaces it.
    const Object_ID second = first == a ? b : a;
    TSpace_Object& nearer = *scene.world.list.Find_By_ID(second);
    (second == a ? nearer.Position.y : nearer.Position.x) += second == a ? -0.5f : 0.5f;
    Select(15);
    EXPECT_EQ(Player().Get_Target_ID(), second);
}

class Item_Commands_Test : public Targeting_Test {
protected:
    // A component put into the player's hold at Slot; its ID.
    uint16_t Stow(TShip_Component c, uint16_t slot) {
        c.Structure = 10;
        c.Level = 1;
        const uint16_t id = scene.world.components.Add(c);
        Player().Inventory->Add_Item(id, slot, 0, 0, 0, Location_Kind::Cargo);
        return id;
    }
    static TShip_Component With(uint8_t effect, double amount) {
        TShip_Component c;
        c.Effects.Add({effect, amount, 0.0});
        return c;
    }
    bool Holds(uint16_t id) {
        for (const TInventory_Item& item : Player().Inventory->Items())
            if (item.Component_ID == id) return true;
        return false;
    }
    std::string Last_Line() const { return root->Message_Count() ? root->Message_Line(root->Message_Count()) : ""; }
};

TEST_F(Item_Commands_Test, EachRepairCommandUsesTheFirstItemOfItsKind) {
    const uint16_t hull = Stow(With(Effect::Hull_Amount, 10), 1);
    const uint16_t armor = Stow(With(Effect::Armor_Amount, 10), 2);
    const uint16_t shields = Stow(With(Effect::Shields_Amount, 10), 3);
    struct Case {
        int32_t command;
        uint16_t used;
        const char* message;
    } cases[] = {{9, shields, "Shields energized"}, {10, armor, "Armor repaired"}, {11, hull, "Hull repaired"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const int32_t items = Player().Inventory->Count();
        root->Execute_Command(c.command);
        EXPECT_FALSE(Holds(c.used));
        EXPECT_EQ(Player().Inventory->Count(), items - 1);
        EXPECT_EQ(Last_Line(), c.message);
        // With none of its kind left the command does nothing.
        const int32_t lines = root->Message_Count();
        root->Execute_Command(c.command);
        EXPECT_EQ(Player().Inventory->Count(), items - 1);
        EXPECT_EQ(root->Message_Count(), lines);
    }
}

TEST_F(Item_Commands_Test, AClickOnTheItemStripUsesTheItemUnderIt) {
    uint16_t ids[11] = {};
    for (uint16_t n = 1; n <= 10; ++n) ids[n] = Stow(With(Effect::Hull_Amount, n), n);
    const int32_t cx = scene.hud.Comps_For_Use_Start_X + scene.OX(), cy = scene.hud.Comps_For_Use_Start_Y + scene.OY();
    struct Case {
        int32_t x, y;
        int used;  // the item's number, 0: none
    } cases[] = {
        {cx + 408, cy + 39, 10}, {cx + 409, cy + 20, 0}, {cx + 200, cy + 40, 0}, {cx - 1, cy, 0},
        {cx + 41, cy, 2},        {cx + 40, cy + 39, 1},
    };
    for (const Case& c : cases) {
        const int32_t items = Player().Inventory->Count();
        Click(platform::forms::TMouse_Button::mbLeft, c.x, c.y);
        EXPECT_EQ(Player().Inventory->Count(), items - (c.used ? 1 : 0)) << c.x - cx << "," << c.y - cy;
        if (c.used) {
            EXPECT_FALSE(Holds(ids[c.used])) << c.x - cx << "," << c.y - cy;
        }
    }
    // With fewer items than the place clicked, nothing.
    const int32_t items = Player().Inventory->Count();
    Click(platform::forms::TMouse_Button::mbLeft, cx + 41 * 9 + 5, cy + 5);
    EXPECT_EQ(Player().Inventory->Count(), items);
}

TEST_F(Item_Commands_Test, AClickOnTheBankStripFiresTheBankUnderIt) {
    // Four mounts firing every way, a gun of bank N in mount N, and an enemy in reach.
    TShip& ship = Player();
    for (uint16_t bank = 1; bank <= 4; ++bank) {
        ship.Slot_X.Add(0);
        ship.Slot_Y.Add(0);
        ship.Slot_Firing_Points.Add(0);
        TShip_Component gun;
        gun.Weapon_Type = 4;
        gun.Max_Range = 300;
        gun.Damage_Point_Blank = 50;
        gun.Reload_Ms = 1000;
        gun.Structure = 10;
        gun.Target_Flags[Space_Object_Type::Ship] = true;
        ship.Inventory->Add_Item(scene.world.components.Add(gun), bank, bank, 0, 1, Location_Kind::Armor);
    }
    ship.Set_Target(Add(500, 600, Enemy_Race).ID);
    ship.Update_World_Matrix();
    const int32_t ox = scene.OX(), oy = scene.OY();
    struct Case {
        int32_t x, y;
        int bank;  // 0: none
    } cases[] = {
        {318, 61, 1}, {318 + 33, 90, 1}, {318 + 34, 75, 2}, {318 + 101, 75, 3}, {318 + 102, 75, 4},
        {449, 75, 4},  {450, 75, 0}, {317, 75, 0}, {400, 60, 0}, {400, 91, 0},
    };
    for (const Case& c : cases) {
        for (int32_t i = 1; i <= 4; ++i) ship.Inventory->Set_Timer(i, 0);
        Click(platform::forms::TMouse_Button::mbLeft, ox + c.x, oy + c.y);
        for (int32_t bank = 1; bank <= 4; ++bank)
            EXPECT_EQ(ship.Inventory->Get_Timer(bank) > 0, bank == c.bank) << c.x << "," << c.y << " bank " << bank;
    }
}

TEST_F(Item_Commands_Test, MinesAndFightersOnlyFromAShipThatCanUseThem) {
    TClass_XFile mine_mesh;
    mine_mesh.Name = "Mine 1";
    ASSERT_TRUE(live.Presets().Add(mine_mesh));
    TShip_Component mine;
    mine.Weapon_Type = 5;
    mine.XFile_Name = "Mine 1";
    const uint16_t mine_id = Stow(mine, 1);
    const uint16_t wing_id = Stow(With(Effect::Is_Unit, 1), 2);
    auto mines = [&] {
        int n = 0;
        for (int32_t i = 1; i <= scene.world.list.Count(); ++i)
            n += scene.world.list.Get_By_Index(i)->Get_Class_ID() == Space_Object_Class::Mine;
        return n;
    };
    // A ship that lays no mines: nothing.
    Player().Lays_Mines = false;
    root->Execute_Command(42);
    EXPECT_TRUE(Holds(mine_id));
    EXPECT_EQ(mines(), 0);
    EXPECT_EQ(root->Message_Count(), 0);
    // One that does.
    Player().Lays_Mines = true;
    root->Execute_Command(42);
    EXPECT_FALSE(Holds(mine_id));
    EXPECT_EQ(mines(), 1);
    EXPECT_EQ(Last_Line(), "Mine away!");
    // A carrier whose bays are all out launches nothing, and "Launch Fighter" never lays a mine.
    Stow(mine, 3);
    TShip& out = Add(600, 600, Own_Race);
    Player().Fighter_Capacity = 1;
    Player().Launched_Fighters.Add(out.ID);
    const int32_t lines = root->Message_Count();
    root->Execute_Command(48);
    EXPECT_TRUE(Holds(wing_id));
    EXPECT_EQ(mines(), 1);
    EXPECT_EQ(root->Message_Count(), lines);
}

TEST_F(Item_Commands_Test, FighterOrdersReachOnlyTheShipsOwnLaunchedFighters) {
    TShip& own = Add(520, 520, Own_Race);
    own.Is_Fighter = true;
    own.Carrier_ID = Player().ID;
    own.Displayed_Name = "Fighter 1";
    Player().Launched_Fighters.Add(own.ID);
    TShip& stranger = Add(540, 540, Own_Race);  // a fighter of another carrier
    stranger.Is_Fighter = true;
    stranger.Carrier_ID = own.ID;
    TShip& enemy = Add(600, 600, Enemy_Race);
    Player().Set_Target(enemy.ID);
    struct Case {
        int32_t command;
        uint16_t order;
        Object_ID order_target;
        const char* message;
    } cases[] = {
        {43, 1, 0, "All fighters are returning to our ship"},
        {45, 2, enemy.ID, "All fighters have received new target"},
        {46, 3, 0, "All fighters are forming up on us"},
        {47, 0, 0, "To all fighters - Break and Attack!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        own.Fighter_Order = stranger.Fighter_Order = 9;
        own.Fighter_Order_Target = stranger.Fighter_Order_Target = 0;
        root->Execute_Command(c.command);
        EXPECT_EQ(own.Fighter_Order, c.order);
        EXPECT_EQ(own.Fighter_Order_Target, c.order_target);
        EXPECT_EQ(stranger.Fighter_Order, 9);
        EXPECT_EQ(Last_Line(), c.message);
    }
    // "Recover This Fighter": only for a target that is one of the ship's own launched fighters.
    const int32_t lines = root->Message_Count();
    for (TShip* target : {&enemy, &stranger}) {
        Player().Set_Target(target->ID);
        target->Fighter_Order = 9;
        root->Execute_Command(44);
        EXPECT_EQ(target->Fighter_Order, 9);
    }
    EXPECT_EQ(root->Message_Count(), lines);
    Player().Set_Target(own.ID);
    root->Execute_Command(44);
    EXPECT_EQ(own.Fighter_Order, 1);
    EXPECT_EQ(Last_Line(), "Fighter 1 is returning to its bay");
}

}  // namespace
