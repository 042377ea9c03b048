// Two hostile groups in one system, one led by the player's carrier, stepped for a minute of game
// time under a seeded random source.

#include <gtest/gtest.h>

#include <sstream>

#include "building_test_setup.h"
#include "gamedata/ai_script.h"
#include "ship_fixture.h"
#include "ship_test_support.h"
#include "simulation/effects/effect_types.h"

namespace {

using weapon_test::Ship_Fixture;

struct Battle_Log {
    int32_t Targets_Chosen = 0;     // AI ships with a target at the end of a think
    int32_t Bolts_Seen = 0;         // bolts in flight, summed over the frames
    int32_t Most_Fighters_Out = 0;  // the carrier's launched fighters at most
    int32_t Fighters_Docked = 0;    // items back in the carrier's hold
    int32_t Ships_Lost = 0;
    std::string Digest;             // every ship's ID, position and hull at the end
};

class AI_Battle : public Ship_Fixture {
protected:
    AI_Battle() {
        using building_test::Fixture;
        campaign.Master_Enemies_Filename = Fixture("Enemies.txt");
        campaign.Purchase_Ships_Enemy_Filename = Fixture("Ships.txt");
        campaign.Comp_Config_Slots_Enemy_Filename = Fixture("Slots.txt");
        campaign.Components_Filename = Fixture("Components.txt");
        campaign.Master_Space_Objects_XFile_Filename = Fixture("XFiles.txt");
        // Rams do no harm here: the ships die by fire.
        campaign.Collision_Source_Amount_Factor = 0.0;
        campaign.Collision_Target_Amount_Factor = 0.0;
        campaign.Races = {{"Terran", "", "", 0, {}}, {"Vossk", "", "", 0, {}}, {"Krell", "", "", 0, {}}};
        // Every record chases its target from any distance.
        auto script = std::make_unique<TAI_Script>();
        for (const char* name : {"Fight", "Idle"}) {
            TAI_State chase{"Chase", 100, 2000, 4000, 0, 5000, {}};
            script->AIs.push_back({name, {chase}});
        }
        Current_AI_Script = std::move(script);
        Add_Effect(5, "Engine Glow Standard", "Engine Glow Standard", 0, 2, 2, 1);
    }
    ~AI_Battle() override {
        Player_Ship_ID = saved_player_;
        Current_AI_Script.reset();
        Free_Comp_Configs();
        Free_Starting_Player_Ships();
        Free_Comp_Classes();
        Free_Enemy_Classes();
        Free_XFile_Classes();
    }

    // An engine giving that top speed.
    TShip_Component Engine(double speed) {
        return ship_test::With_Effect(ship_test::Make_Component("Engine", 10), Effect::Propulsion_Bonus, speed);
    }

    // A ship of Race with a bolt gun (mount 1), an engine (2), Hull points of hull (the last
    // mount) and Shield points on every facing. The ships have no mesh: only a shield stops a
    // shot, and what it lets through hits the hull.
    TShip& Warship(double x, double y, uint16_t race, bool ai, double hull, int32_t shield, int mounts = 3) {
        auto ship = std::make_unique<TShip>();
        ship->AI_Controlled = ai;
        ship->Faction_ID = race;
        ship->Level = 1;
        ship->Base_Crew = 10;
        ship->Base_Energy = 1000;
        ship->Race_Name = campaign.Races[race - 1].Name;
        ship->Response_Range = 400;
        ship->AI_Script_Outside = "Idle";
        ship->AI_Script_Within = "Fight";
        ship->Set_Position(x, y, 0);
        ship->Radius = 5;
        for (int m = 1; m <= mounts; ++m) {
            ship->Slot_X.Add(0);
            ship->Slot_Y.Add(0);
            ship->Slot_Sections.Add(2);
            ship->Slot_Facings.Add(1);
            ship->Slot_Firing_Points.Add(0);
        }
        TShip& s = Add(std::move(ship));
        const uint16_t gun = Add_Weapon(4, 250);
        TShip_Component& c = *components.Get(gun);
        c.Target_Flags[Space_Object_Type::Ship] = true;
        c.Target_Flags[Space_Object_Type::Fighter] = true;
        c.Damage_Type = 1;  // shields, then armour, then the hull
        s.Inventory->Add_Item(gun, 1, 1, 0, 1, Location_Kind::Hull);
        TShip_Component plate = ship_test::Make_Component("Hull Plate", static_cast<uint16_t>(hull));
        s.Add_New_Mount_Component(Engine(0.5), 2);
        s.Add_New_Mount_Component(plate, mounts);
        for (int32_t f = 1; f <= 4; ++f) s.Set_Shield_Bonus(f, shield);
        s.Recalculate_Statistics();
        s.Refill_Shields();
        s.Refill_Crew();
        s.Refill_Energy();
        return s;
    }

    void Frame() {
        list.Build_Occupancy_Grid();
        list.Update_All_World_Matrices();
        list.Update_All(20);
        list.Purge_Removed();
    }

    Battle_Log Fight() {
        Battle_Log log;
        TShip& carrier = Warship(300, 500, 1, false, 400, 300, 4);
        Player_Ship_ID = carrier.ID;
        for (int i = 0; i < 3; ++i) {
            TShip_Component wing = ship_test::With_Effect(ship_test::Make_Component("Scout Wing", 10), Effect::Is_Unit, 1);
            wing.XFile_Name = "Scout";
            carrier.Add_New_Cargo_Component(wing);
        }
        TShip_Component bay = ship_test::With_Effect(ship_test::Make_Component("Launch Bay", 50), Effect::Launches_Fighters, 3);
        carrier.Add_New_Mount_Component(bay, 3);
        const Object_ID carrier_id = carrier.ID;
        Warship(320, 460, 1, true, 60, 150);
        Warship(320, 540, 1, true, 60, 150);
        TShip& first_enemy = Warship(560, 500, 3, true, 40, 10);
        Warship(580, 440, 3, true, 40, 10);
        Warship(580, 560, 3, true, 40, 10);
        Warship(620, 500, 3, true, 40, 10);
        const Object_ID enemy_id = first_enemy.ID;
        const int32_t ships_at_start = Count_Of(Space_Object_Class::Ship);

        for (int frame = 1; frame <= 3000; ++frame) {
            TShip* player = dynamic_cast<TShip*>(list.Find_By_ID(carrier_id));
            if (player != nullptr) {
                // The player launches a wing a second for the first three seconds, sends it in,
                // and calls it back after twenty seconds.
                if (frame % 50 == 0 && frame <= 150) {
                    TWordList ids, slots;
                    player->List_Usable_Items(ids, slots);
                    if (ids.Count() > 0 && player->Use_Item(ids[1], slots[1])) {
                        // The test fighters' class has no engine, and no mesh to give them a size.
                        TShip& fighter = *dynamic_cast<TShip*>(list.Find_By_ID(
                            player->Launched_Fighters[player->Launched_Fighter_Count()]));
                        fighter.Max_Speed_Cap = 1.0;
                        fighter.Radius = 3;
                        fighter.Inventory->Add_Item(components.Add(Engine(1.0)), 1, 0, 0, 1, Location_Kind::Hull);
                        fighter.Recalculate_Statistics();
                    }
                }
                if (frame == 200) {
                    player->Player_Target_ID = enemy_id;
                    player->Order_Fighters(2);
                }
                if (frame == 1000) player->Order_Fighters(1);
                log.Most_Fighters_Out = std::max(log.Most_Fighters_Out, player->Launched_Fighter_Count());
            }
            Frame();
            log.Bolts_Seen += Count_Of(Space_Object_Class::Bolt);
            for (int32_t i = 1; i <= list.Count(); ++i) {
                const auto* s = dynamic_cast<const TShip*>(list.Get_By_Index(i));
                if (s != nullptr && s->AI_Controlled && s->AI_Target_ID != 0) ++log.Targets_Chosen;
            }
        }
        if (const auto* player = dynamic_cast<const TShip*>(list.Find_By_ID(carrier_id))) {
            for (int32_t i = 1; i <= player->Inventory->Count(); ++i)
                if (player->Inventory->Get_Slot(i) > player->Mount_Count()) ++log.Fighters_Docked;
        }
        int32_t ships_now = 0;
        std::ostringstream digest;
        for (int32_t i = 1; i <= list.Count(); ++i)
            if (const auto* s = dynamic_cast<const TShip*>(list.Get_By_Index(i))) {
                if (!s->Is_Fighter) ++ships_now;
                digest << s->Position.x << ',' << s->Position.y << ',' << s->Hull << ';';
            }
        log.Ships_Lost = ships_at_start - ships_now;
        log.Digest = digest.str();
        return log;
    }

    Object_ID saved_player_ = Player_Ship_ID;
    TComp_Class_List comp_classes;
    TEnemy_Class_List enemy_classes;
    TClass_XFile_List xfiles;
    Scoped_Singleton<TComp_Class_List> comp_classes_guard{Comp_Class_List, &comp_classes};
    Scoped_Singleton<TEnemy_Class_List> enemy_classes_guard{Enemy_Class_List, &enemy_classes};
    Scoped_Singleton<TClass_XFile_List> xfiles_guard{Class_XFile_List, &xfiles};
};

TEST_F(AI_Battle, Ships_Fight_Launch_And_Recall_Fighters_The_Same_Way_On_Every_Run) {
    const Battle_Log first = Fight();
    SCOPED_TRACE(testing::Message() << "targets " << first.Targets_Chosen << ", bolts " << first.Bolts_Seen
                                    << ", docked " << first.Fighters_Docked << ", lost " << first.Ships_Lost << "\n"
                                    << first.Digest);
    EXPECT_GT(first.Targets_Chosen, 0);
    EXPECT_GT(first.Bolts_Seen, 0);
    EXPECT_EQ(first.Most_Fighters_Out, 3);
    EXPECT_EQ(first.Fighters_Docked, 3);
    EXPECT_GT(first.Ships_Lost, 0);

    list.Clear();
    source.Seed(7);
    const Battle_Log second = Fight();
    EXPECT_EQ(second.Digest, first.Digest);
    EXPECT_EQ(second.Bolts_Seen, first.Bolts_Seen);
    EXPECT_EQ(second.Fighters_Docked, first.Fighters_Docked);
}

}  // namespace
