// A new game of the demo campaign "HalvardReach" and continuing a saved one, on real files in a
// temporary program folder, through the root's campaign start.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/events/event_types.h"
#include "campaign/saves/save_slots.h"
#include "foundation/game_singletons.h"
#include "foundation/missing_files.h"
#include "gamedata/ship_class.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_main_window.h"
#include "campaign_start_world.h"
#include "support/permissions_checked.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;
using widgets_test::Opened;

class Campaign_Start_Test : public widgets_test::Campaign_Start_World, public ::testing::Test {
protected:
    // The campaign file Name ("HalvardReach/Stores.txt") written again as Change makes its text.
    void Rewrite(const std::string& name, const std::function<void(std::string&)>& change) {
        const fs::path data = Real("Campaigns/" + name);
        std::ifstream in(data);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(text);
        std::ofstream(data, std::ios::binary) << text;
    }
    // Gives Key of the campaign file Name the value Value, in the first record from the line After on.
    void Set_Key(const std::string& name, const std::string& key, const std::string& value,
                 const std::string& after = "") {
        Rewrite(name, [&](std::string& text) {
            const size_t record = text.find(after);
            ASSERT_NE(record, std::string::npos) << after;
            const std::string line = key + " := ";
            const size_t at = text.find(line, record);
            ASSERT_NE(at, std::string::npos) << key;
            text.replace(at + line.size(), text.find('\n', at) - at - line.size(), value);
        });
    }
    // Runs an event of the campaign in play whose one result offers the next campaign Name; the
    // main window hands the offer to the root, as the game's does.
    void Offer_By_Event(const std::string& name) {
        struct Window_To_Root : test_fakes::Fake_Main_Window {
            TDC_Main* root = nullptr;
            void Ask_Next_Campaign(const std::string& campaign) override { root->Ask_Next_Campaign(campaign); }
        } window;
        window.root = root.get();
        Scoped_Singleton<TMain_Window_Services> routed(Frm_Main, &window);
        TCampaign_Event offer;
        offer.Name = "Offer " + std::to_string(++offers_);
        offer.Enabled = true;
        offer.Add_Result(Result_Type::Go_To_Next_Campaign, name, "", "", "");
        TCampaign_Events_List& events = Current_Campaign()->Events_List;
        ASSERT_TRUE(events.Add_Event(offer));
        events.Execute_Event(offer.Name);
    }
    // The next campaign Name offered by an event, or again by the game menu's "Next Campaign" of a
    // game whose options hold the offer.
    void Offer(const std::string& name, bool from_game_menu) {
        if (!from_game_menu) return Offer_By_Event(name);
        game_options.Next_Campaign = name;
        root->Launch_Game_Menu();
        Close("Dlg Game Menu", 6);  // "Next Campaign"
    }
    // The headers of the error lists shown so far, in order.
    std::vector<std::string> Lists_Shown() const {
        std::vector<std::string> headers;
        for (const auto& shown : dialogs.shown)
            if (shown.error_list) headers.push_back(shown.text);
        return headers;
    }

private:
    int offers_ = 0;
};

TEST_F(Campaign_Start_Test, ANewGameStartsInPlayWithTheIntroduction) {
    New_Game("Kite Interceptor");
    ASSERT_TRUE(root->Game_Running()) << Shown();
    EXPECT_EQ(Opened().front(), "Progress()");
    EXPECT_EQ(Opened().back(), "Mission_Text(The Halvard Reach,Intro Halvard)");
    root->m_Kill_Any_Dead_Controls();  // the progress box goes at the end of the dispatch
    EXPECT_EQ(root->Dialog("Dlg Progress"), nullptr);
    EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
    EXPECT_EQ(game_options.Difficulty, 3);
    EXPECT_FALSE(root->f_pause_override_on);
    EXPECT_TRUE(root->Is_Paused());  // the introduction's own pause
    EXPECT_TRUE(fs::exists(Real("CurrGame/campaign.dat")));
}

// The campaign's name files are checked as it starts: a missing one is named there, once a run,
// and an empty one not at all (a name drawn from either in play is empty and names nothing).
TEST_F(Campaign_Start_Test, AMissingNameFileIsNamedOnceAsTheCampaignStartsAndAnEmptyOneNever) {
    fs::remove(Real("Campaigns/HalvardReach/ShipNames_Vaskar.txt"));
    folder.Write("Campaigns/HalvardReach/PeopleNames_Last.txt", "");
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        dialogs.shown.clear();
        New_Game("Kite Interceptor");
        ASSERT_TRUE(root->Game_Running()) << Shown();
        std::vector<std::string> named;
        for (const auto& shown : dialogs.shown)
            for (const std::string& line : shown.lines)
                if (line.find("name file") != std::string::npos) named.push_back(line);
        ASSERT_EQ(named.size(), start == 1 ? 1u : 0u) << Shown();
        if (start == 1) {
            EXPECT_NE(named[0].find("ShipNames_Vaskar.txt"), std::string::npos) << named[0];
        }
        root->m_Kill_Any_Dead_Controls();
    }
}

// The demo starts short of its warp point: no cool-down, and waiting there jumps nowhere. A start
// on the warp point's own entrance is an arrival: the cool-down keeps the ship from jumping at once.
TEST_F(Campaign_Start_Test, OnlyAStartOnAWarpPointWaitsOutTheArrivalCoolDown) {
    struct Case {
        const char* entrance;
        int32_t cooldown;
        bool jumps_when_it_has_run_out;
    };
    for (const Case& c : {Case{"4", 0, false}, Case{"1", 20000, true}}) {
        SCOPED_TRACE(c.entrance);
        const fs::path data = Real("Campaigns/HalvardReach/CampaignData.txt");
        std::ifstream in(data);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string key = "Starting Map Entrance ID := ";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos);
        text.replace(at + key.size(), text.find('\n', at) - at - key.size(), c.entrance);
        std::ofstream(data, std::ios::binary) << text;

        New_Game("Kite Interceptor");
        ASSERT_TRUE(root->Game_Running()) << Shown();
        EXPECT_EQ(Ship().Warp_Cooldown, c.cooldown);
        Ship().Warp_Cooldown = 0;
        int32_t map = 0;
        TD3DVector to;
        EXPECT_EQ(root->Check_Warp_Point_Entry(0, map, to), c.jumps_when_it_has_run_out);
        root->m_Kill_Any_Dead_Controls();
    }
}

// A starting ship class the campaign lacks makes no ship: the start fails instead of a game without
// a player, which would open the death screen at once.
TEST_F(Campaign_Start_Test, AFailedCreationReturnsToTheStartMenuWithItsErrors) {
    New_Game("No Such Ship");
    EXPECT_FALSE(root->Game_Running());
    EXPECT_EQ(Opened().back(), "StartMenu()");
    bool listed = false;
    for (const auto& shown : dialogs.shown)
        listed = listed || (shown.error_list && shown.text == "Errors creating module:");
    EXPECT_TRUE(listed) << Shown();
    EXPECT_TRUE(root->f_pause_override_on);
}

// A fault thrown in the middle of the start (here from a progress frame) fails the start as an
// error does: the error is listed with the file the start was working on, the progress box closes
// and the start menu returns.
TEST_F(Campaign_Start_Test, AFaultThrownDuringTheStartReturnsToTheStartMenuNamingItsFile) {
    const struct {
        int32_t percent;
        std::string names;
    } cases[] = {
        {96, "1.map"},
        {98, "the starting ship \"Kite Interceptor\" of "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        dialogs.shown.clear();
        widgets_test::Set_Position_Hook([&c](int32_t percent) {
            if (percent == c.percent) throw std::runtime_error("Range check error");
        });
        New_Game("Kite Interceptor");
        widgets_test::Set_Position_Hook(nullptr);
        EXPECT_FALSE(root->Game_Running());
        EXPECT_EQ(Opened().back(), "StartMenu()");
        bool listed = false;
        for (const auto& shown : dialogs.shown)
            for (const std::string& line : shown.lines)
                listed = listed || (line.starts_with("Campaign creation stopped at ") &&
                                    line.find(c.names) != std::string::npos && line.ends_with(": Range check error"));
        EXPECT_TRUE(listed) << Shown();
        root->m_Kill_Any_Dead_Controls();
        EXPECT_EQ(root->Dialog("Dlg Progress"), nullptr);
        EXPECT_TRUE(root->f_pause_override_on);  // the start menu's own pause
    }
}

// A failed creation shows its list each time, while a data file's faults are listed once a run: the
// second start that fails the same way says so again rather than drop back to the start menu mute.
TEST_F(Campaign_Start_Test, ASecondFailedCreationInARunShowsItsListAgainAndADataFileListOnce) {
    Set_Key("HalvardReach/CampaignData.txt", "Starting Map Entrance ID", "99");  // no such entrance
    Set_Key("HalvardReach/CampaignData.txt", "Base Ambient Lighting Percent For All Space Objects", "70000");
    TMissing_Files run_list;
    Scoped_Singleton<TMissing_Files> run(Missing_Files, &run_list);
    const std::string data_list = "Map Class Data File Errors: " + Game_Path("Campaigns/HalvardReach/CampaignData.txt");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        dialogs.shown.clear();
        New_Game("Kite Interceptor");
        EXPECT_FALSE(root->Game_Running());
        EXPECT_EQ(Opened().back(), "StartMenu()");
        std::vector<std::string> expected;
        if (start == 1) expected.push_back(data_list);
        expected.push_back("Errors creating campaign: The Halvard Reach");
        EXPECT_EQ(Lists_Shown(), expected) << Shown();
        bool named = false;
        for (const auto& shown : dialogs.shown)
            for (const std::string& line : shown.lines)
                named = named || line == "Cannot find campaign starting position.";
        EXPECT_TRUE(named) << Shown();
        root->m_Kill_Any_Dead_Controls();
    }
}

// The campaign's first save, written as it starts, holds a value no save holds (here put into the
// campaign being made): the start says so and stops, and no campaign file is left to load.
TEST_F(Campaign_Start_Test, AFirstSaveThatCannotBeWrittenStopsTheStartNamingTheValue) {
    widgets_test::Set_Position_Hook([](int32_t percent) {
        if (auto* made = dynamic_cast<TCampaign*>(Campaign); made && percent == 10)
            made->Collision_Target_Amount_Factor = std::numeric_limits<double>::infinity();
    });
    New_Game("Kite Interceptor");
    widgets_test::Set_Position_Hook(nullptr);
    EXPECT_FALSE(root->Game_Running());
    EXPECT_EQ(Opened().back(), "StartMenu()");
    EXPECT_EQ(Lists_Shown(), std::vector<std::string>{"Errors creating campaign: The Halvard Reach"}) << Shown();
    const std::string line = "Unable to save campaign file \"" + Game_Path("CurrGame\\campaign.dat") +
                             "\". A real that is not a finite number (inf) cannot be saved.";
    bool named = false;
    for (const auto& shown : dialogs.shown)
        for (const std::string& l : shown.lines) named = named || l == line;
    EXPECT_TRUE(named) << Shown();
    EXPECT_FALSE(fs::exists(Real("CurrGame/campaign.dat")));
    root->m_Kill_Any_Dead_Controls();
    EXPECT_EQ(root->Dialog("Dlg Progress"), nullptr);
}

// A starting ship that could never move, or whose hull carries nothing, leaves no game to play: the
// start stops naming the file, the record and the key, as for a file it cannot do without.
TEST_F(Campaign_Start_Test, AStartingShipThatCouldNeverMoveOrCarryStopsTheStart) {
    const std::string file = Game_Path("Campaigns/HalvardReach/StartingShips.txt");
    const std::string kite = "Ship Class Name := Kite Interceptor";
    struct Case {
        const char* key;
        const char* value;
        const char* kept;  // the file's own value, put back after
        const char* because;  // the end of the line naming it; nullptr: the game starts
    };
    const Case cases[] = {
        {"Base Maximum Speed", "-1", "1.6", "could never move."},
        {"Base Maximum Speed", "0", "1.6", "could never move."},
        {"Base Maximum Speed", "0.01", "1.6", nullptr},
        {"Base Hull Tonnage", "-1", "60", "could carry no component."},
        {"Base Hull Tonnage", "0", "60", "could carry no component."},
        {"Base Hull Tonnage", "1", "60", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        Set_Key("HalvardReach/StartingShips.txt", c.key, c.value, kite);
        dialogs.shown.clear();
        New_Game("Kite Interceptor");
        Set_Key("HalvardReach/StartingShips.txt", c.key, c.kept, kite);
        if (!c.because) {
            EXPECT_TRUE(root->Game_Running()) << Shown();
            EXPECT_GT(c.key == std::string("Base Hull Tonnage") ? Ship().Hull_Tonnage : Ship().Max_Speed_Cap, 0);
            root->m_Kill_Any_Dead_Controls();
            continue;
        }
        EXPECT_FALSE(root->Game_Running());
        EXPECT_EQ(Opened().back(), "StartMenu()");
        const std::string line = "Campaign creation stopped at the starting ship \"Kite Interceptor\" of \"" + file +
                                 "\": its \"" + c.key + "\" in record \"Kite Interceptor\" is 0, so the ship " +
                                 c.because;
        std::vector<std::string> module_lines;
        for (const auto& shown : dialogs.shown)
            if (shown.error_list && shown.text == "Errors creating module:") module_lines = shown.lines;
        EXPECT_EQ(module_lines, std::vector<std::string>{line}) << Shown();
        root->m_Kill_Any_Dead_Controls();
        EXPECT_EQ(root->Dialog("Dlg Progress"), nullptr);
    }
}

// The starting ship as it is made, its layout and components fitted, that could carry nothing (no
// mount) or never move (no speed, and nothing in its hold to fit) stops the start, whatever the cause,
// naming the file and the key; the start menu comes back. A starting component lost elsewhere does
// not stop it.
TEST_F(Campaign_Start_Test, AStartingShipMadeWithNoMountOrNoSpeedStopsTheStart) {
    const std::string demo = "Campaigns/HalvardReach/";
    const std::string ships = Game_Path(demo + "StartingShips.txt"),
                      layouts = Game_Path(demo + "SlotLayouts_Player.txt"),
                      components = Game_Path(demo + "Components.txt");
    const std::string kite = "Ship Class Name := Kite Interceptor";
    const std::string no_mount = ", so the ship would have no mount and could carry no component.";
    const std::string no_speed = ", so the ship as fitted could never move.";
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string line;  // what follows the stop's lead; empty: the game starts
    };
    const Case cases[] = {
        {"no slot layouts file", [&] { fs::remove(Real(demo + "SlotLayouts_Player.txt")); },
         "the slot layouts \"" + layouts + "\" of \"Component Configuration Slots Player Filename\" could not be read" +
             no_mount},
        {"a slot layouts file of no layout",
         [&] { folder.Write(demo + "SlotLayouts_Player.txt", "Player slot layouts.\n*BEGIN*\n--\n--\n*END*\n"); },
         "its \"Component Configuration Slots Name\" \"Fighter Layout\" in record \"Kite Interceptor\" is no layout "
         "of \"" + layouts + "\"" + no_mount},
        {"a layout name of none",
         [&] { Set_Key("HalvardReach/StartingShips.txt", "Component Configuration Slots Name", "Wing", kite); },
         "its \"Component Configuration Slots Name\" \"Wing\" in record \"Kite Interceptor\" is no layout of \"" +
             layouts + "\"" + no_mount},
        {"a layout of no slot",
         [&] {
             Set_Key("HalvardReach/SlotLayouts_Player.txt", "Number Of Slots", "0", "Layout Name := Fighter Layout");
         },
         "its layout \"Fighter Layout\" of \"" + layouts + "\" has no slot" + no_mount},
        {"an engine of no component",
         [&] { Set_Key("HalvardReach/StartingShips.txt", "Config Slot 3 Component Class Name", "Warp Coil", kite); },
         "its \"Config Slot 3 Component Class Name\" \"Warp Coil\" in record \"Kite Interceptor\" is no component of "
         "\"" + components + "\"" + no_speed},
        {"an engine of no slot group",
         [&] { Set_Key("HalvardReach/StartingShips.txt", "Config Slot 3 Location", "Keel", kite); },
         "its \"Config Slot 3 Location\" \"Keel\" in record \"Kite Interceptor\" is no slot group of its layout "
         "\"Fighter Layout\" of \"" + layouts + "\"" + no_speed},
        {"an engine of no propulsion",
         [&] { Set_Key("HalvardReach/Components.txt", "Effect 1 Base Amount", "0", "Class Name := Ion Drive"); },
         "none of the components it is fitted with from \"" + components + "\" gives it speed" + no_speed},
        {"no starting component",
         [&] { Set_Key("HalvardReach/StartingShips.txt", "Num Starting Configuration Slots", "0", kite); },
         "its \"Num Starting Configuration Slots\" in record \"Kite Interceptor\" is 0" + no_speed},
        {"a cannon of no component",
         [&] { Set_Key("HalvardReach/StartingShips.txt", "Config Slot 1 Component Class Name", "Pea Shooter", kite); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Real("Campaigns/HalvardReach"));
        Copy_Demo_Campaign("HalvardReach");
        c.plant();
        dialogs.shown.clear();
        Player_Ship_ID = 0;
        New_Game("Kite Interceptor");
        if (c.line.empty()) {
            EXPECT_TRUE(root->Game_Running()) << Shown();
            EXPECT_GT(Ship().Max_Speed, 0);
            root->m_Kill_Any_Dead_Controls();
            continue;
        }
        EXPECT_FALSE(root->Game_Running());
        EXPECT_EQ(Opened().back(), "StartMenu()");
        EXPECT_EQ(Player_Ship_ID, 0);
        std::vector<std::string> module_lines;
        for (const auto& shown : dialogs.shown)
            if (shown.error_list && shown.text == "Errors creating module:") module_lines = shown.lines;
        EXPECT_EQ(module_lines, std::vector<std::string>{"Campaign creation stopped at the starting ship \"Kite "
                                                         "Interceptor\" of \"" + ships + "\": " + c.line})
            << Shown();
        root->m_Kill_Any_Dead_Controls();
        EXPECT_EQ(root->Dialog("Dlg Progress"), nullptr);
    }
}

// Every starting ship of both demo campaigns is made with mounts and a speed.
TEST_F(Campaign_Start_Test, EveryStartingShipOfTheDemosIsMadeAndCanMove) {
    Copy_Demo_Campaign("BrinkExpanse");
    for (const char* campaign : {"HalvardReach", "BrinkExpanse"}) {
        const std::string ships = Game_Path(std::string("Campaigns/") + campaign + "/StartingShips.txt");
        ASSERT_TRUE(Load_Starting_Player_Ships(ships));
        std::vector<std::string> classes;
        for (int32_t i = 1; i <= Starting_Player_Ship_Classes.Count(); ++i)
            classes.push_back(Starting_Player_Ship_Classes.Get(i)->Ship_Class_Name);
        EXPECT_FALSE(classes.empty());
        for (const std::string& ship_class : classes) {
            SCOPED_TRACE(std::string(campaign) + ": " + ship_class);
            New_Game(ship_class, campaign);
            ASSERT_TRUE(root->Game_Running()) << Shown();
            EXPECT_GT(Ship().Mount_Count(), 0);
            EXPECT_GT(Ship().Max_Speed, 0);
            root->m_Kill_Any_Dead_Controls();
        }
    }
}

TEST_F(Campaign_Start_Test, ContinueLoadsTheLastSavedSlotAndRefusesAnEmptyOne) {
    New_Game("Kite Interceptor");
    ASSERT_TRUE(root->Game_Running()) << Shown();
    ASSERT_TRUE(Save_Game_To_Slot(3, "Before the storm", nullptr));
    const Object_ID ship = Player_Ship_ID;

    machine.Last_Saved_Game_Slot = 3;
    root->Add_Message("Speed set to full", 0xFFFF00);
    root->Set_Center_Message("Verge", 0xFFFFFF);
    EXPECT_TRUE(root->Continue_Game()) << Shown();
    EXPECT_EQ(Player_Ship_ID, ship);
    EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
    // Nothing of the game left stays on the HUD.
    EXPECT_EQ(root->Message_Count(), 0);
    EXPECT_EQ(root->Center_Message(), "");

    machine.Last_Saved_Game_Slot = 0;
    EXPECT_FALSE(root->Continue_Game());
    machine.Last_Saved_Game_Slot = 5;  // never saved
    EXPECT_FALSE(root->Continue_Game());
    EXPECT_EQ(Ship().Ship_Name, "Wayfarer");  // the running game stays
}

// The next campaign starts at its own start with the ship of the campaign left, its names kept,
// which the ship's own record in the exported character does not hold.
TEST_F(Campaign_Start_Test, TheNextCampaignStartsWithTheNamedShipOfTheCampaignLeft) {
    Copy_Demo_Campaign("BrinkExpanse");
    New_Game("Kite Interceptor");
    ASSERT_TRUE(root->Game_Running()) << Shown();
    root->m_Kill_Any_Dead_Controls();
    const std::string ship_class = Ship().Descriptive_Class_Name;

    root->Start_Next_Campaign("BrinkExpanse");
    ASSERT_TRUE(root->Game_Running()) << Shown();
    EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, "Farside");
    EXPECT_EQ(Ship().Descriptive_Class_Name, ship_class);
    EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
    EXPECT_EQ(Ship().Captain_Name, "Ada Kell");
    EXPECT_EQ(game_options.Ship_Name, "Wayfarer");
    EXPECT_EQ(game_options.Captain_Name, "Ada Kell");
}

// The next campaign takes the ship alone, so a component carried by the mouse goes along in its
// hold. With no cargo position free, or not the tonnage the component takes, the offer waits
// instead: one message says what to do, the component stays in the hand, the campaign in play
// stays and the game menu keeps offering the next one.
TEST_F(Campaign_Start_Test, TheNextCampaignWaitsWhileTheHoldHasNoRoomForTheCarriedComponent) {
    Copy_Demo_Campaign("BrinkExpanse");
    const struct {
        const char* what;
        bool positions_full;
        int32_t tonnes_short;  // of the carried component's five
    } cases[] = {{"every cargo position full", true, 0}, {"a tonne short", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        New_Game("Kite Interceptor");
        ASSERT_TRUE(root->Game_Running()) << Shown();
        root->m_Kill_Any_Dead_Controls();
        const std::string map = Current_Campaign()->Current_Location().Map_Name;
        TShip& ship = Ship();
        TShip_Component load;
        load.Class_Name = load.Name = "Ore";
        if (c.positions_full) {
            while (ship.Add_Cargo_Item(Ship_Component_List->Add(load))) {
            }
        } else {
            const int32_t room = ship.Cargo_Hold_Tonnage - ship.Cargo_Tonnage_Used;
            ASSERT_GE(room, 5);
            load.Tonnage = static_cast<uint16_t>(room - 5 + c.tonnes_short);
            ASSERT_TRUE(ship.Add_Cargo_Item(Ship_Component_List->Add(load)));
        }
        TShip_Component plate;
        plate.Class_Name = plate.Name = "Plate";
        plate.Tonnage = 5;
        TShip_Component* carried = Ship_Component_List->Get(Ship_Component_List->Add(plate));
        widgets_test::Standin_Hand() = carried;

        root->Ask_Next_Campaign("BrinkExpanse");
        Close("Dlg Message", 2);  // "OK"
        EXPECT_EQ(widgets_test::Standin_Hand(), carried);
        EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, map);
        ASSERT_NE(root->Dialog("Dlg Message"), nullptr) << testing::PrintToString(Opened());
        EXPECT_EQ(Open("Dlg Message").arguments.substr(0, 14), "Next Campaign|");
        EXPECT_NE(Open("Dlg Message").arguments.find("hold"), std::string::npos) << Open("Dlg Message").arguments;
        EXPECT_EQ(game_options.Next_Campaign, "BrinkExpanse");
        Close("Dlg Message", 1);
        EXPECT_TRUE(root->Game_Running());
    }
}

// A next campaign that cannot be played is not offered, whether an event offers it or the game
// menu offers it again (a save of an earlier build keeps such an offer): its folder a saved game
// could not name, or a folder holding no campaign (a typo, a name the data file trimmed, a folder
// without its data file). One message says it cannot be played and why; nothing is exported or
// created and the campaign in play, with the offer it held, goes on.
TEST_F(Campaign_Start_Test, ANextCampaignThatCannotBePlayedIsRefusedAndTheGameGoesOn) {
    // Each folder holds a campaign where the path it makes leads.
    for (const char* folder : {"Campaigns/Sequel/Part2", "Other", "Campaigns/C:Trial", "Campaigns/Trial "})
        Copy_Demo_Campaign("BrinkExpanse", folder);
    Copy_Demo_Campaign("BrinkExpanse", "Campaigns/Unfinished");
    fs::remove(Real("Campaigns/Unfinished/CampaignData.txt"));
    const struct {
        const char* name;
        bool from_game_menu;
        const char* cause;
    } cases[] = {
        {"Sequel\\Part2", false,
         "The campaign folder name \"Sequel\\Part2\" is not a plain name: it holds a separator."},
        {"..\\Other", false, "The campaign folder name \"..\\Other\" leads out of its folder."},
        {"C:Trial", false, "The campaign folder name \"C:Trial\" leads out of its folder."},
        {"", false, "The campaign folder name is empty."},
        {"Sequel\\Part2", true,
         "The campaign folder name \"Sequel\\Part2\" is not a plain name: it holds a separator."},
        // The event's "Trial " read as "Trial".
        {"Trial", false, "There is no campaign folder \"Trial\"."},
        {"BrinkExpanze", false, "There is no campaign folder \"BrinkExpanze\"."},
        {"Unfinished", false, "The campaign folder \"Unfinished\" holds no campaign data file \"CampaignData.txt\"."},
        {"Trial", true, "There is no campaign folder \"Trial\"."},
    };
    New_Game("Kite Interceptor");
    ASSERT_TRUE(root->Game_Running()) << Shown();
    root->m_Kill_Any_Dead_Controls();
    Close("Dlg Mission Text", 0);
    const std::string map = Current_Campaign()->Current_Location().Map_Name;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.from_game_menu ? " from the game menu" : ""));
        const std::string offered = c.from_game_menu ? c.name : "BrinkExpanse";
        game_options.Next_Campaign = offered;
        Offer(c.name, c.from_game_menu);
        ASSERT_NE(root->Dialog("Dlg Message"), nullptr);
        EXPECT_EQ(Open("Dlg Message").arguments,
                  "Next Campaign|The next campaign \"" + std::string(c.name) + "\" cannot be played. " + c.cause + "|1");
        Close("Dlg Message", 2);  // as "Yes" would answer the question
        EXPECT_EQ(root->Dialog("Dlg Message"), nullptr);
        ASSERT_TRUE(root->Game_Running()) << Shown();
        EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, map);
        EXPECT_EQ(paths.Get_Campaign_Directory(), "HalvardReach");
        EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
        EXPECT_EQ(game_options.Next_Campaign, offered);
        EXPECT_FALSE(fs::exists(Real("Temp/ExportCharacter.dat")));
    }
}

// A next campaign whose data file its creation could not start from is refused, by the event and
// by the game menu, whether the fault is there before the offer or comes while the question is
// open ("Yes" asks again): one box gives its cause, the data file's lines pop up in no list,
// nothing is exported and the game in play goes on. The offer stays as it was before the
// question, or, once asked, in the game menu, to be tried again when the folder is mended.
TEST_F(Campaign_Start_Test, ANextCampaignThatCannotStartIsRefusedWithItsCauseAndTheGameGoesOn) {
    const std::string data = "BrinkExpanse/CampaignData.txt";
    const fs::path data_file = Real("Campaigns/" + data);
    const std::string in_data_file = "Its campaign data file \"CampaignData.txt\" ";
    struct Fault {
        const char* what;
        std::function<void()> plant;
        std::string cause;
    };
    const Fault faults[] = {
        {"an empty data file", [&] { folder.Write("Campaigns/" + data, ""); },
         in_data_file + "has a fault: Cannot find *BEGIN*"},
        {"two keys of the campaign's record misspelt",
         [&] {
             Rewrite(data, [](std::string& text) {
                 for (const std::string key : {"Description", "Intro Text Name"})
                     text.replace(text.find(key + " := "), key.size(), key + "s");
             });
         },
         in_data_file + "has 2 faults, the first: Could not find field \"Description\" in record 1."},
        {"no system records",
         [&] {
             Rewrite(data, [](std::string& text) {
                 const size_t from = text.find("// Map 1");
                 text.erase(from, text.find("*END*") - from);
             });
         },
         "The \"Starting Map Number\" 1 of its campaign data file \"CampaignData.txt\" names none of its 0 systems."},
        {"the start past its systems", [&] { Set_Key(data, "Starting Map Number", "3"); },
         "The \"Starting Map Number\" 3 of its campaign data file \"CampaignData.txt\" names none of its 2 systems."},
        {"a content file named as a folder", [&] { Set_Key(data, "Components Filename", "Components\\"); },
         in_data_file + "names no file for \"Components Filename\": \"Components\\\"."},
        {"a system's map file leading out of its folder",
         [&] { Set_Key(data, "Map Map Filename", "..\\Map_Verge.txt", "Map Name := Verge"); },
         in_data_file + "names no file for \"Map Map Filename\" of the system \"Verge\"."},
        {"a data file the player may not read", [&] { fs::permissions(data_file, fs::perms::none); },
         in_data_file + "has a fault: Unable to load data file: \"" + folder.Path().string() + "/Campaigns/" + data +
             "\"."},
        {"the folder removed", [&] { fs::remove_all(Real("Campaigns/BrinkExpanse")); },
         "There is no campaign folder \"BrinkExpanse\"."},
    };
    const test_support::Scoped_Permissions_Checked checked;
    const bool permissions_hold = test_support::Permissions_Stop_This_Thread(folder.Path());
    for (const Fault& f : faults)
        for (const bool while_asked : {false, true})
            for (const bool from_game_menu : {false, true}) {
                if (!permissions_hold && std::string("a data file the player may not read") == f.what) {
                    std::cout << "permissions do not stop this user reading a file: " << f.what << " not tried\n";
                    continue;
                }
                SCOPED_TRACE(std::string(f.what) + (while_asked ? ", planted while the question is open" : "") +
                             (from_game_menu ? ", by the game menu" : ", by an event"));
                fs::remove_all(Real("Campaigns/BrinkExpanse"));
                Copy_Demo_Campaign("BrinkExpanse");
                fs::remove(Real("Temp/ExportCharacter.dat"));
                New_Game("Kite Interceptor");
                ASSERT_TRUE(root->Game_Running()) << Shown();
                root->m_Kill_Any_Dead_Controls();
                Close("Dlg Mission Text", 0);
                const std::string map = Current_Campaign()->Current_Location().Map_Name;
                captain.Credits = 4321;
                dialogs.shown.clear();
                if (!while_asked) f.plant();
                Offer("BrinkExpanse", from_game_menu);
                if (while_asked) {
                    ASSERT_NE(root->Dialog("Dlg Message"), nullptr);
                    ASSERT_EQ(Open("Dlg Message").arguments,
                              "Campaign Completed|Would you like to proceed to the next campaign?|2");
                    f.plant();
                    Close("Dlg Message", 2);  // "Yes"
                }
                if (!root->Dialog("Dlg Message")) {
                    ADD_FAILURE() << "no box; game running: " << root->Game_Running() << "\n" << Shown();
                    continue;
                }
                EXPECT_EQ(Open("Dlg Message").arguments,
                          "Next Campaign|The next campaign \"BrinkExpanse\" cannot be played. " + f.cause + "|1");
                EXPECT_EQ(Lists_Shown(), std::vector<std::string>{}) << Shown();
                Close("Dlg Message", 2);
                EXPECT_EQ(root->Dialog("Dlg Message"), nullptr);
                if (fs::exists(data_file)) fs::permissions(data_file, fs::perms::owner_all);
                if (!root->Game_Running()) {
                    ADD_FAILURE() << "the game in play ended\n" << Shown();
                    continue;
                }
                EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, map);
                EXPECT_EQ(paths.Get_Campaign_Directory(), "HalvardReach");
                EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
                EXPECT_EQ(captain.Credits, 4321);
                EXPECT_EQ(game_options.Next_Campaign, while_asked || from_game_menu ? "BrinkExpanse" : "");
                EXPECT_FALSE(fs::exists(Real("Temp/ExportCharacter.dat")));
            }
}

// A next campaign that passes the question and then fails as it is built (a system map that does
// not load, its folder gone as the creation starts, a fault thrown as its first system is read)
// leaves the game in play as it was: the creation's faults are listed, one box says the campaign
// could not start, and the player goes on in the same system with the same ship, credits and
// offer, never on the start menu. The campaign, mended, then starts from the game menu.
TEST_F(Campaign_Start_Test, ANextCampaignWhoseBuildFailsLeavesTheGameInPlayAsItWas) {
    struct Failure {
        const char* what;
        std::function<void()> plant;
    };
    const Failure failures[] = {
        {"a system map that does not load", [&] { folder.Write("Campaigns/BrinkExpanse/Map_Verge.txt", ""); }},
        {"the folder gone as the creation starts",
         [&] {
             widgets_test::Set_Position_Hook([this](int32_t percent) {
                 if (percent == 0) fs::remove_all(Real("Campaigns/BrinkExpanse"));
             });
         }},
        {"a fault thrown as its system is read",
         [] {
             widgets_test::Set_Position_Hook([](int32_t percent) {
                 if (percent == 96) throw std::runtime_error("Range check error");
             });
         }},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        fs::remove_all(Real("Campaigns/BrinkExpanse"));
        Copy_Demo_Campaign("BrinkExpanse");
        New_Game("Kite Interceptor");
        ASSERT_TRUE(root->Game_Running()) << Shown();
        root->m_Kill_Any_Dead_Controls();
        Close("Dlg Mission Text", 0);
        const TCampaign_Location at = Current_Campaign()->Current_Location();
        captain.Credits = 4321;
        Ship().Hull = Ship().Hull_Max / 2;  // the export repairs the ship it carries
        const double hull = Ship().Hull;
        double x = 0, y = 0, z = 0;
        Ship().Get_Position(x, y, z);
        const std::string ship_class = Ship().Descriptive_Class_Name;
        Offer("BrinkExpanse", false);
        ASSERT_NE(root->Dialog("Dlg Message"), nullptr);
        f.plant();
        dialogs.shown.clear();
        Opened().clear();
        Close("Dlg Message", 2);  // "Yes"
        widgets_test::Set_Position_Hook(nullptr);

        EXPECT_EQ(std::count(Opened().begin(), Opened().end(), "StartMenu()"), 0) << testing::PrintToString(Opened());
        EXPECT_FALSE(Lists_Shown().empty()) << Shown();
        if (!root->Game_Running() || !root->Dialog("Dlg Message")) {
            ADD_FAILURE() << "the game in play ended\n" << Shown();
            continue;
        }
        EXPECT_EQ(Open("Dlg Message").arguments,
                  "Next Campaign|The next campaign \"BrinkExpanse\" could not be started: you are back in the game "
                  "where you were. You can proceed to the next campaign when you are ready by going to the game menu "
                  "and pressing the \"Next Campaign\" button.|1");
        Close("Dlg Message", 2);
        EXPECT_FALSE(root->Is_Paused());
        EXPECT_EQ(paths.Get_Campaign_Directory(), "HalvardReach");
        EXPECT_EQ(Current_Campaign()->Name, "The Halvard Reach");
        EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, at.Map_Name);
        EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
        EXPECT_EQ(Ship().Descriptive_Class_Name, ship_class);
        EXPECT_EQ(Ship().Hull, hull);
        double x2 = 0, y2 = 0, z2 = 0;
        Ship().Get_Position(x2, y2, z2);
        EXPECT_EQ(std::make_tuple(x2, y2, z2), std::make_tuple(x, y, z));
        EXPECT_EQ(captain.Credits, 4321);
        EXPECT_EQ(game_options.Next_Campaign, "BrinkExpanse");
        std::map<std::string, std::string> kept_aside = Files("Temp");
        kept_aside.erase("ExportCharacter.dat");
        EXPECT_TRUE(kept_aside.empty()) << testing::PrintToString(kept_aside);

        fs::remove_all(Real("Campaigns/BrinkExpanse"));
        Copy_Demo_Campaign("BrinkExpanse");
        Offer("BrinkExpanse", true);
        Close("Dlg Message", 2);  // "Yes"
        ASSERT_TRUE(root->Game_Running()) << Shown();
        EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, "Farside");
        EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
        EXPECT_EQ(captain.Credits, 4321);
        root->m_Kill_Any_Dead_Controls();
        Close("Dlg Mission Text", 0);
    }
}

// A next campaign that can be played is asked about, by the event and by the game menu, and
// "Yes" plays it: its name may end in a separator, as a folder's may be written.
TEST_F(Campaign_Start_Test, ANextCampaignThatCanBePlayedIsAskedAboutAndYesPlaysIt) {
    Copy_Demo_Campaign("BrinkExpanse");
    const struct {
        const char* name;
        bool from_game_menu;
    } cases[] = {{"BrinkExpanse", false}, {"BrinkExpanse\\", false}, {"BrinkExpanse\\", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.from_game_menu ? " from the game menu" : ""));
        New_Game("Kite Interceptor");
        ASSERT_TRUE(root->Game_Running()) << Shown();
        root->m_Kill_Any_Dead_Controls();
        Close("Dlg Mission Text", 0);
        Offer(c.name, c.from_game_menu);
        ASSERT_NE(root->Dialog("Dlg Message"), nullptr);
        EXPECT_EQ(Open("Dlg Message").arguments,
                  "Campaign Completed|Would you like to proceed to the next campaign?|2");
        EXPECT_EQ(game_options.Next_Campaign, c.name);
        Close("Dlg Message", 2);  // "Yes"
        ASSERT_TRUE(root->Game_Running()) << Shown();
        EXPECT_EQ(Current_Campaign()->Current_Location().Map_Name, "Farside");
        EXPECT_EQ(Ship().Ship_Name, "Wayfarer");
        root->m_Kill_Any_Dead_Controls();
        Close("Dlg Mission Text", 0);
    }
}

}  // namespace
