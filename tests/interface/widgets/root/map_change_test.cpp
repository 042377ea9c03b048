// The jump to another system on real map files in a temporary program folder: what the old map
// file keeps, the ship's and the hand's components under new IDs, the autosave, and a next map
// that does not load.

#include <gtest/gtest.h>

#include <limits>

#include "../standin_dialogs.h"
#include "campaign/events/event_types.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/save_slots.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/program_world.h"
#include "interface/widgets/root/tdc_main.h"
#include "simulation/ships/inventory_list.h"
#include "platform/sys/clock.h"
#include "simulation/stellar/planet.h"

namespace {

using widgets_test::Standin_Hand;

class Map_Change_Test : public save_test::Program_World, public ::testing::Test {
protected:
    Map_Change_Test() {
        widgets_test::Reset_Standins();
        // The data files entering a system reads.
        paths.Set_Campaign_Directory("Fix");
        Make_Campaign_Folder("Fix");
        for (const char* file : {"Enemies.txt", "Groups.txt", "Appearance.txt", "RandComps.txt", "Ships.txt",
                                 "Slots.txt", "Components.txt", "XFiles.txt"})
            std::filesystem::copy_file(test_support::Fixture_Path("building") / file, Real("Campaigns/Fix") / file);
        live.Master_Enemies_Filename = "Enemies.txt";
        live.Master_Enemy_Groups_Filename = "Groups.txt";
        live.Master_Enemy_Appearance_Filename = "Appearance.txt";
        live.Master_Enemy_Random_Comps_Carried_Filename = "RandComps.txt";
        live.Purchase_Ships_Enemy_Filename = "Ships.txt";
        live.Comp_Config_Slots_Enemy_Filename = "Slots.txt";
        live.Components_Filename = "Components.txt";
        live.Master_Space_Objects_XFile_Filename = "XFiles.txt";
        for (const char* name : {"Alpha", "Beta"}) {
            TCampaign_Map& map = live.Add_Map();
            map.Map_Name = name;
            map.Display_Name = std::string(name) + " System";
            map.Music_File = std::string(name) + ".ogg";
        }
        live.Set_Current_Location(2, "Beta", "Beta System", 0, 0, 0);
        Add_Planet(700, 700);
        EXPECT_TRUE(Save_Map(Game_Path("CurrGame\\2.map"), true));
        list.Clear();

        live.Set_Current_Location(1, "Alpha", "Alpha System", 0, 0, 0);
        Add_Planet(500, 300);
        for (const char* spare : {"Spare 1", "Spare 2"}) Component(spare);  // left behind with the system
        TShip& ship = Add_Player_Ship(2);
        ship.Set_Position(120, 80, 0);
        for (const char* name : {"Ore", "Spice", "Relic"}) ship.Add_Cargo_Item(Component(name));
        Standin_Hand() = components.Get(Component("Carried"));
        Add("Arrival", {{Trigger_Type::Player_Enters_System, "Beta"}}, {Say("arrived")}, true);
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        dynamic_cast<widgets_test::Standin_Dialog&>(*root->Dialog("Dlg Start Menu")).Close(0);
        root->m_Kill_Any_Dead_Controls();
        root->Set_Pause_Override(false, false);
        root->Set_Paused(false);
        root->Set_Game_Running(true);
    }
    ~Map_Change_Test() override {
        root.reset();
        widgets_test::Reset_Standins();
    }

    // A planet of the system in play, recorded in the campaign as building the system records it.
    void Add_Planet(double x, double y) {
        auto planet = std::make_unique<TPlanet>();
        planet->Set_Position(x, y, 0);
        const TPlanet& p = *planet;
        live.Add_Map_Planet(live.Current_Map_Number, list.Add(std::move(planet)), p.Get_Class_ID(), p.Displayed_Name,
                            p.Name, p.Position, p.Get_Radius());
    }
    uint16_t Component(const std::string& name) {
        TShip_Component c;
        c.Class_Name = c.Name = name;
        return components.Add(c);
    }
    // After a failed jump everything is back in the old system, the one message says what stopped
    // it, and the game goes on.
    void Expect_Home(const std::string& said) {
        EXPECT_EQ(live.Current_Map_Number, 1);
        ASSERT_EQ(list.Count(), 2);  // the planet and the ship
        double x = 0, y = 0, z = 0;
        Ship().Get_Position(x, y, z);
        EXPECT_EQ(x, 120.0);
        EXPECT_EQ(Cargo_Names(), (std::vector<std::string>{"Ore", "Spice", "Relic"}));
        ASSERT_NE(Standin_Hand(), nullptr);
        EXPECT_EQ(components.Get(Standin_Hand()->ID), Standin_Hand());
        EXPECT_TRUE(Said().empty());
        EXPECT_TRUE(root->Game_Running());
        EXPECT_FALSE(root->Is_Paused());
        EXPECT_GT(Ship().Warp_Cooldown, 0);  // not straight back into the warp point
        std::vector<std::string> messages;
        for (int32_t i = 1; i <= root->Message_Count(); ++i) messages.push_back(root->Message_Line(i));
        EXPECT_EQ(messages, std::vector<std::string>{said});
    }
    // The names of the components in the ship's inventory, by the live table.
    std::vector<std::string> Cargo_Names() {
        std::vector<std::string> names;
        for (int32_t i = 1; i <= Ship().Inventory->Count(); ++i)
            names.push_back(components.Get(Ship().Inventory->Get_Component_ID(i))->Name);
        return names;
    }

    platform::Test_Clock clock{1000};
    platform::Scoped_Clock clock_scope{clock};
    std::unique_ptr<TDC_Main> root;
};

TEST_F(Map_Change_Test, TheShipAndItsComponentsMoveUnderNewIdsAndTheOldFileKeepsTheRest) {
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    EXPECT_EQ(Shown(), "");

    TMap_Contents old_map;
    Read_Map_File(Game_Path("CurrGame\\1.map"), nullptr, old_map);
    ASSERT_EQ(old_map.Objects.Count(), 1);
    EXPECT_EQ(old_map.Objects.Get_By_Index(1)->Get_Class_ID(), Space_Object_Class::Planet);
    EXPECT_NE(old_map.Components.Get(1), nullptr);  // the spares stay with the system

    ASSERT_EQ(list.Count(), 2);
    TShip& ship = Ship();
    double x = 0, y = 0, z = 0;
    ship.Get_Position(x, y, z);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 20.0);
    EXPECT_EQ(Cargo_Names(), (std::vector<std::string>{"Ore", "Spice", "Relic"}));
    ASSERT_NE(Standin_Hand(), nullptr);
    EXPECT_EQ(Standin_Hand()->Name, "Carried");
    EXPECT_EQ(components.Get(Standin_Hand()->ID), Standin_Hand());
    EXPECT_EQ(Standin_Hand()->ID, 4);  // it was 6 in the old table

    EXPECT_EQ(live.Current_Map_Number, 2);
    EXPECT_EQ(root->Center_Message(), "Beta System");
    EXPECT_EQ(ship.Warp_Cooldown, 20000);
    EXPECT_EQ(ship.Warp_Flash, 1);
    EXPECT_TRUE(root->Game_Running());
    EXPECT_FALSE(root->Is_Paused());
    EXPECT_EQ(Said(), std::vector<std::string>{"arrived"});
    EXPECT_EQ(Read_Game_Id(Game_Path("Savegames\\slot10\\")), "Autosave - Beta System");
}

// The autosave is taken after the arrival's events: loading it keeps what arriving gave.
TEST_F(Map_Change_Test, SlotTenHoldsWhatTheArrivalsEventsGave) {
    Add("Toll", {{Trigger_Type::Player_Enters_System, "Beta"}}, {{Result_Type::Change_Player_Credits, "200"}}, true);
    captain.Credits = 5000;
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    ASSERT_EQ(captain.Credits, 5200);
    captain.Credits = 0;
    ASSERT_TRUE(Load_Game_From_Slot(10, nullptr, nullptr, &main_window)) << Shown();
    EXPECT_EQ(captain.Credits, 5200);
    EXPECT_EQ(live.Current_Map_Number, 2);
}

TEST_F(Map_Change_Test, AMissingNextMapLeavesTheShipHomeAndSlotTenAsItWas) {
    ASSERT_TRUE(Autosave_Game("Earlier"));
    const auto slot_before = Files("Savegames/slot10");
    std::filesystem::remove(Real("CurrGame/2.map"));
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    EXPECT_EQ(Files("Savegames/slot10"), slot_before);
    Expect_Home("*** The jump failed: the system could not be reached ***");
}

// A refused jump leaves the system as it was: the fighters out and the ships that hunt the player
// still know the carrier, and every component keeps its ID.
TEST_F(Map_Change_Test, ARefusedJumpKeepsTheShipUnderItsIdForItsFightersAndHunters) {
    TShip& carrier = Ship();
    const Object_ID id = Player_Ship_ID;
    carrier.Radius = 5;
    std::vector<Object_ID> fighters;
    for (const char* name : {"Wasp 1", "Wasp 2"}) {
        auto fighter = std::make_unique<TShip>();
        fighter->Set_Position(120, 80, 0);  // launched at the carrier's centre
        fighter->Radius = 5;
        fighter->Make_Fighter(id, Component(name));
        fighters.push_back(list.Add(std::move(fighter)));
        carrier.Launched_Fighters.Add(fighters.back());
    }
    auto hunter = std::make_unique<TShip>();
    hunter->AI_Controlled = true;
    hunter->AI_Target_ID = id;
    hunter->Set_Position(400, 400, 0);
    TShip& hunting = *hunter;
    list.Add(std::move(hunter));
    std::vector<uint16_t> items;
    for (int32_t i = 1; i <= carrier.Inventory->Count(); ++i) items.push_back(carrier.Inventory->Get_Component_ID(i));
    const uint16_t carried = Standin_Hand()->ID;
    folder.Write("CurrGame/2.map", "not a map");

    root->Move_Player_To_New_Map(2, {10, 20, 0});
    ASSERT_EQ(live.Current_Map_Number, 1);
    EXPECT_EQ(Player_Ship_ID, id);
    ASSERT_EQ(list.Find_By_ID(id), &carrier);
    EXPECT_EQ(hunting.AI_Target_ID, id);
    for (int32_t i = 1; i <= carrier.Inventory->Count(); ++i)
        EXPECT_EQ(carrier.Inventory->Get_Component_ID(i), items[size_t(i - 1)]);
    EXPECT_EQ(Standin_Hand()->ID, carried);
    list.Build_Occupancy_Grid();
    for (const Object_ID fighter_id : fighters) {
        auto& fighter = dynamic_cast<TShip&>(*list.Find_By_ID(fighter_id));
        EXPECT_EQ(fighter.Carrier_ID, id);
        Object_ID hit = 0;
        TD3DVector point;
        bool shield = false;
        fighter.Launch_Protection = 0;
        EXPECT_FALSE(fighter.Find_Collision(hit, point, shield, false, 0)) << "a fighter rams its carrier";
    }
    // Recovered: both fighters dock, the launch slots are free again.
    for (const Object_ID fighter_id : fighters) {
        carrier.Fighter_Capacity = 2;  // as a hangar would give, kept over each docking's recount
        carrier.Dock_Fighter(fighter_id);
    }
    EXPECT_EQ(carrier.Launched_Fighter_Count(), 0);
    EXPECT_EQ(Cargo_Names(), (std::vector<std::string>{"Ore", "Spice", "Relic", "Wasp 1", "Wasp 2"}));
}

TEST_F(Map_Change_Test, AnOldMapThatCannotBeWrittenStopsTheJump) {
    std::filesystem::create_directories(Real("CurrGame/1.map/in the way"));
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    Expect_Home("*** The jump failed: this system could not be saved ***");
    EXPECT_FALSE(std::filesystem::exists(Real("Savegames/slot10")));
}

TEST_F(Map_Change_Test, AFailedAutosaveIsReportedAndTheJumpStands) {
    folder.Write("Savegames", "a file where the slots' folder belongs");
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    EXPECT_EQ(live.Current_Map_Number, 2);
    EXPECT_EQ(Said(), std::vector<std::string>{"arrived"});
    bool reported = false;
    for (int32_t i = 1; i <= root->Message_Count(); ++i)
        reported = reported || root->Message_Line(i).find("autosave") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(folder.Read("Savegames"), "a file where the slots' folder belongs");
}

// A value no save holds in the system left (a planet's size of infinity) stops the jump with one
// message naming it: the old map file stays as it was and the ship stays home.
TEST_F(Map_Change_Test, AValueTheOldMapCannotHoldStopsTheJumpNamingIt) {
    folder.Write("CurrGame/1.map", "the system as it was last left");
    TSpace_Object& planet = *list.Get_By_Index(1);
    planet.Set_Name("Kessa");
    planet.Radius = std::numeric_limits<double>::infinity();
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    Expect_Home("*** The jump failed: this system could not be saved ***");
    ASSERT_EQ(Errors().size(), 1u) << Shown();
    EXPECT_TRUE(Errors()[0].starts_with("Unable to save map \"")) << Errors()[0];
    EXPECT_TRUE(Errors()[0].ends_with("1.map\". A real that is not a finite number (inf) cannot be saved (in object " +
                                      std::to_string(planet.ID) + " \"Kessa\").")) << Errors()[0];
    EXPECT_EQ(folder.Read("CurrGame/1.map"), "the system as it was last left");
    EXPECT_FALSE(std::filesystem::exists(Real("Savegames/slot10")));
}

// The ship arrives holding a value no save holds: the arrival's autosave says so once, slot ten
// keeps the game it held, and the jump stands.
TEST_F(Map_Change_Test, AnArrivalWhoseAutosaveIsRefusedKeepsSlotTenAndTheJumpStands) {
    ASSERT_TRUE(Autosave_Game("Earlier"));
    const auto slot_before = Files("Savegames/slot10");
    Ship().Hull = std::numeric_limits<double>::quiet_NaN();
    root->Move_Player_To_New_Map(2, {10, 20, 0});
    EXPECT_EQ(live.Current_Map_Number, 2);
    EXPECT_EQ(Said(), std::vector<std::string>{"arrived"});
    ASSERT_EQ(Errors().size(), 1u) << Shown();
    EXPECT_TRUE(Errors()[0].starts_with("Unable to save map \"")) << Errors()[0];
    EXPECT_NE(Errors()[0].find("2.map\". A real that is not a finite number (nan) cannot be saved (in object "),
              std::string::npos)
        << Errors()[0];
    EXPECT_EQ(Files("Savegames/slot10"), slot_before);
    bool reported = false;
    for (int32_t i = 1; i <= root->Message_Count(); ++i)
        reported = reported || root->Message_Line(i).find("autosave failed") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(Map_Change_Test, AMapOutsideTheCampaignIsRefusedBeforeAnythingMoves) {
    const Object_ID id = Player_Ship_ID;
    for (const int32_t map : {0, 3, -1}) root->Move_Player_To_New_Map(map, {10, 20, 0});
    root->Cheat_Warp_To_Map(7);
    EXPECT_EQ(Player_Ship_ID, id);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(std::filesystem::exists(Real("CurrGame/1.map")));
    EXPECT_TRUE(root->Game_Running());
    EXPECT_FALSE(root->Is_Paused());
}

}  // namespace
