// Every game change (a new game, the next campaign, a load from the title or in play, "Resume
// Game", death to the title) replaces the game in play: nothing of the game left that is not
// saved may outlive it, and what the change chooses (the difficulty) holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/campaign.h"
#include "campaign/jobs/job_board.h"
#include "campaign/store_stock.h"
#include "campaign/saves/save_slots.h"
#include "campaign_start_world.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"

namespace {

using widgets_test::Dialog_Memory_Forgotten;
using widgets_test::Standin_Hand;

class Game_Change_Test : public widgets_test::Campaign_Start_World, public ::testing::Test {
public:
    Game_Change_Test() {
        Choose_New_Game(3);
        Close("Dlg Mission Text", 0);
        EXPECT_TRUE(root->Game_Running()) << Shown();
        EXPECT_TRUE(Save_Game_To_Slot(3, "Kept", nullptr));
        machine.Last_Saved_Game_Slot = 3;
    }

    // Everything a game in play can hold that is not saved, set as a game leaves it.
    void Dirty() {
        root->f_jump_pending = true;
        root->f_jump_map = 2;
        root->f_jump_position = {1, 2, 3};
        root->f_user_paused = true;
        root->f_fade_ms = 40;
        root->f_game_clock.Advance(4000, nullptr, nullptr);
        root->Add_Message("Speed set to full", 0xFFFF00);
        root->Set_Center_Message("Corra", 0xFFFFFF);
        root->Show_Message("Event", "first", 1, 0, 0);
        root->Show_Message("Event", "waiting", 1, 0, 0);  // queued behind the first
        root->f_dlg_message.reset();  // the second waits, though none is open
        root->Release_Pause();
        root->f_console_open = true;
        root->f_console_text = "war";
        root->f_shown_object_id = 7;
        root->f_planet_area_open = true;
        root->f_last_planet_area.Area_Code = 3;
        root->f_last_planet_name = "Halvard Prime";
        root->f_start_level = 5;
        captain.Level = 5;  // what the next campaign builds at
        widgets_test::Reset_Standins();
        Standin_Hand() = components.Get(components.Add(TShip_Component{}));
        game_options.Difficulty = 1;
        // A store and a shipyard visited (a load's contract: both are forgotten).
        store.Store_Definition = 3;
        store.Visit = {"Spacedock", 2, "yard", "Corra", "Halvard Prime"};
        purchase.Offered_Ships.Add(5);
        purchase.Visit = store.Visit;
        Job_Board_Planet = 9;
        root->f_ticked = true;
        sound.Calls.clear();
    }

    void New_Game_Through_The_Menus() {
        root->Launch_Start_Menu();
        Close("Dlg Start Menu", 1);
        Choose_New_Game(4);  // "Expert"
    }
    // From the campaign choice on.
    void Choose_New_Game(int32_t difficulty) {
        Open("Dlg Select Campaign").text = "HalvardReach";
        Close("Dlg Select Campaign", 1);
        Close("Dlg Game Difficulty", difficulty);
        widgets_test::Standin_Dialog& ship = Open("Dlg Select Starting Ship");
        ship.ship_class = "Kite Interceptor";
        ship.ship_name = "Wayfarer";
        ship.captain_name = "Ada Kell";
        Close("Dlg Select Starting Ship", 1);
    }
    // Message_Up: a message is open when the load dialog closes; the game change closes it too.
    void Load_Slot_Three(bool from_title, bool message_up = false) {
        if (from_title) {
            root->Launch_Start_Menu();
            Close("Dlg Start Menu", 3);
        } else {
            root->Launch_Game_Menu();
            Close("Dlg Game Menu", 1);
        }
        // The real dialog loads the slot, then closes with 1.
        ASSERT_TRUE(Load_Game_From_Slot(3, nullptr, nullptr, &main_window)) << Shown();
        if (message_up) root->Show_Message("Event", "still up", 1, 0, 0);
        Close("Dlg Load Save", 1);
    }

    TStore_Info store;
    TShip_Purchase_Info purchase;

private:
    Scoped_Singleton<TStore_Info> store_guard_{Store_Info, &store};
    Scoped_Singleton<TShip_Purchase_Info> purchase_guard_{Ship_Purchase_Info, &purchase};
};

TEST_F(Game_Change_Test, EveryGameChangeStartsClean) {
    struct Change {
        const char* name;
        std::function<void(Game_Change_Test&)> run;
        int difficulty;      // the game options' difficulty after it
        bool paused_after;   // a dialog of the new game holds the pause (the introduction, the start menu)
        const char* music;   // the last music queued, when the change queues any
        const char* dialogs; // open after it, the progress box aside
    };
    const Change changes[] = {
        {"new game", [](Game_Change_Test& t) { t.New_Game_Through_The_Menus(); }, 4, true, "Calm_Drift.wav",
         "Dlg Mission Text"},
        {"next campaign",
         [](Game_Change_Test& t) {
             t.game_options.Difficulty = 2;  // the game's own: the next campaign keeps it
             t.root->Ask_Next_Campaign("HalvardReach");
             t.Close("Dlg Message", 2);  // "OK"
         },
         2, true, "Calm_Drift.wav", "Dlg Mission Text"},
        // The question can come while the player is landed: the visit's screens go with the game.
        {"next campaign from a job centre",
         [](Game_Change_Test& t) {
             t.game_options.Difficulty = 2;
             t.Ship().Set_Target(Player_Ship_ID);
             t.root->Launch_Planet_Dialog(true);
             t.Open("Dlg Planet").planet.Chosen = true;
             t.Open("Dlg Planet").planet.Area.Area_Code = 3;
             t.Close("Dlg Planet", 0);
             ASSERT_NE(t.root->Dialog("Dlg Jobs"), nullptr);
             t.root->Ask_Next_Campaign("HalvardReach");
             t.Close("Dlg Message", 2);
         },
         2, true, "Calm_Drift.wav", "Dlg Mission Text"},
        {"load from the title", [](Game_Change_Test& t) { t.Load_Slot_Three(true); }, 3, false, "Calm_Drift.wav", ""},
        {"load in play", [](Game_Change_Test& t) { t.Load_Slot_Three(false); }, 3, false, "Calm_Drift.wav", ""},
        {"load in play with a message up", [](Game_Change_Test& t) { t.Load_Slot_Three(false, true); }, 3, false,
         "Calm_Drift.wav", ""},
        {"resume game",
         [](Game_Change_Test& t) {
             t.root->Launch_Start_Menu();
             t.Close("Dlg Start Menu", 2);
         },
         3, false, "Calm_Drift.wav", ""},
        {"death to the title",
         [](Game_Change_Test& t) {
             t.root->f_user_paused = false;
             t.list.Remove_By_ID(Player_Ship_ID);
             t.list.Purge_Removed();
             t.clock.Advance(20);
             t.root->TimerFired();
             t.Close("Dlg Dead", 0);
         },
         1, true, nullptr, "Dlg Start Menu"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Dirty();
        c.run(*this);
        EXPECT_FALSE(root->Jump_Pending());
        EXPECT_EQ(root->f_jump_map, 0);
        EXPECT_FALSE(root->User_Paused());
        EXPECT_EQ(root->Is_Paused(), c.paused_after);
        EXPECT_EQ(root->f_fade_ms, 0);
        EXPECT_EQ(root->f_game_clock.Accumulated_Ms(), 0);
        EXPECT_FALSE(root->f_ticked);  // the new game's first tick moves nothing
        EXPECT_EQ(root->Message_Count(), 0);
        EXPECT_EQ(root->Center_Message(), "");
        EXPECT_EQ(root->Queued_Message_Count(), 0);
        EXPECT_EQ(root->Dialog("Dlg Message"), nullptr);
        EXPECT_FALSE(root->Console_Open());
        EXPECT_EQ(root->Console_Text(), "");
        EXPECT_EQ(root->f_shown_object_id, 0);
        EXPECT_FALSE(root->f_planet_area_open);
        EXPECT_EQ(root->f_last_planet_area.Area_Code, 0);
        EXPECT_EQ(root->f_last_planet_name, "");
        EXPECT_EQ(root->f_start_level, 1);
        EXPECT_EQ(Standin_Hand(), nullptr);
        EXPECT_GE(Dialog_Memory_Forgotten(), 1);  // the planet dialog's last section, the report
        EXPECT_EQ(game_options.Difficulty, c.difficulty);
        EXPECT_EQ(game_options.Next_Campaign, "");  // the next campaign, once started, is offered no more
        std::string open;
        for (const TDC_Main::TDialog_Entry& entry : TDC_Main::Dialog_Table)
            if (const TDialog_Ptr& d = (*root).*entry.Field; d && d->f_name != "Dlg Progress")
                open += (open.empty() ? "" : ", ") + d->f_name;
        EXPECT_EQ(open, c.dialogs);
        EXPECT_FALSE(root->f_pause_override_on && root->Game_Running());
        EXPECT_EQ(store.Store_Definition, 0);  // the store, the shipyard and the job board of the last visit
        EXPECT_EQ(store.Visit, TStore_Visit{});
        EXPECT_EQ(purchase.Offered_Ships.Count(), 0);
        EXPECT_EQ(purchase.Visit, TStore_Visit{});
        EXPECT_EQ(Job_Board_Planet, 0);
        if (c.music) {
            const auto played = sound.Of_Kind("Queue_Play_Music");
            ASSERT_FALSE(played.empty());
            EXPECT_EQ(played.back().Name, c.music);
        }
        // Back into a game for the next change.
        if (!root->Game_Running()) {
            ASSERT_TRUE(root->Continue_Game()) << Shown();
            root->Set_Pause_Override(false, false);
            root->Set_Game_Running(true);
        }
        root->m_Kill_Any_Dead_Controls();
        for (const char* open : {"Dlg Start Menu", "Dlg Mission Text", "Dlg Message"})
            if (root->Dialog(open)) Close(open, 0);
        root->Set_Paused(false);
    }
}

// A message opened over another pausing dialog, and closed, leaves the game paused until that
// dialog closes too; every dialog that paused the game holds the pause while it is open.
TEST_F(Game_Change_Test, AMessageClosedOverAPausingDialogKeepsThePause) {
    struct Opening {
        const char* dialog;
        std::function<void(TDC_Main&)> open;
        int32_t close_result;
    };
    auto from_menu = [](int32_t choice) {
        return [choice](TDC_Main& root) {
            root.Launch_Game_Menu();
            dynamic_cast<widgets_test::Standin_Dialog&>(*root.Dialog("Dlg Game Menu")).Close(choice);
            root.m_Kill_Any_Dead_Controls();
        };
    };
    const Opening openings[] = {
        {"Dlg Game Menu", [](TDC_Main& root) { root.Launch_Game_Menu(); }, 0},
        {"Dlg Load Save", from_menu(1), 2},
        {"Dlg Game Options", from_menu(3), 0},
        {"Dlg Controls", from_menu(4), 0},
        {"Dlg Highscores", from_menu(5), 0},
        {"Dlg Mission Status", [](TDC_Main& root) { root.Launch_Mission_Status(); }, 0},
        {"Dlg Ship Status", [](TDC_Main& root) { root.Launch_Ship_Status(); }, 0},
        {"Dlg Inventory", [](TDC_Main& root) { root.Launch_Inventory(); }, 0},
        {"Dlg Mission Text", [](TDC_Main& root) { root.Launch_Mission_Text("Heading", "Text"); }, 0},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.dialog);
        root->Set_Paused(false);
        o.open(*root);
        ASSERT_NE(root->Dialog(o.dialog), nullptr);
        EXPECT_TRUE(root->Is_Paused());
        root->Show_Message("Load Game", "There is no saved game in slot 1.", 1, 0, 0);
        Close("Dlg Message", 0);
        EXPECT_TRUE(root->Is_Paused());
        Close(o.dialog, o.close_result);
        EXPECT_FALSE(root->Is_Paused());
    }
}

// Each dialog opened in play stops the game clock and the ship while it is open; closing it (and
// leaving the planet, for its sections) lets both run again.
TEST_F(Game_Change_Test, EveryPausingDialogStopsTheClockAndTheShip) {
    struct Opening {
        const char* dialog;
        std::function<void(Game_Change_Test&)> open;
        int32_t close_result;
        bool planet_section;  // closing it returns to the planet dialog, which the player then leaves
    };
    auto from_menu = [](int32_t choice) {
        return [choice](Game_Change_Test& t) {
            t.root->Launch_Game_Menu();
            t.Close("Dlg Game Menu", choice);
        };
    };
    auto section = [](uint8_t code) {
        return [code](Game_Change_Test& t) {
            TPlanet_Area area;
            area.Area_Code = code;
            t.root->Launch_Planet_Area(area);
        };
    };
    const Opening openings[] = {
        {"Dlg Game Menu", [](Game_Change_Test& t) { t.root->Launch_Game_Menu(); }, 0, false},
        {"Dlg Load Save", from_menu(1), 2, false},
        {"Dlg Load Save", from_menu(2), 2, false},
        {"Dlg Game Options", from_menu(3), 0, false},
        {"Dlg Controls", from_menu(4), 0, false},
        {"Dlg Highscores", from_menu(5), 0, false},
        {"Dlg Mission Status", [](Game_Change_Test& t) { t.root->Launch_Mission_Status(); }, 0, false},
        {"Dlg Ship Status", [](Game_Change_Test& t) { t.root->Launch_Ship_Status(); }, 0, false},
        {"Dlg Inventory", [](Game_Change_Test& t) { t.root->Launch_Inventory(); }, 0, false},
        {"Dlg Galaxy Map", [](Game_Change_Test& t) { t.root->Launch_Galaxy_Map(""); }, 0, false},
        {"Dlg System Map", [](Game_Change_Test& t) { t.root->Launch_System_Map(); }, 0, false},
        {"Dlg Mission Text", [](Game_Change_Test& t) { t.root->Launch_Mission_Text("Heading", "Text"); }, 0, false},
        {"Dlg Planet", [](Game_Change_Test& t) { t.root->Launch_Planet_Dialog(true); }, 0, false},
        {"Dlg Ship Purchase", section(1), 0, true},
        {"Dlg Inventory", section(2), 0, true},
        {"Dlg Jobs", section(3), 1, true},
        {"Dlg Planet Mission Text", section(4), 0, true},
        {"Dlg Commodity Lists", section(6), 1, true},
    };
    TShip& ship = Ship();
    ship.Has_Galaxy_Map = ship.Has_System_Map = true;
    auto position = [&] {
        double x = 0, y = 0, z = 0;
        ship.Get_Position(x, y, z);
        return x + y + z;
    };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ship.Set_Wanted_Speed(ship.Max_Speed);
            clock.Advance(20);
            root->TimerFired();
        }
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.dialog);
        ship.Set_Target(Player_Ship_ID);  // something to land on
        run(2);
        o.open(*this);
        ASSERT_NE(root->Dialog(o.dialog), nullptr);
        const double at = position();
        const int32_t clock_ms = root->f_game_clock.Accumulated_Ms();
        run(10);
        EXPECT_EQ(position(), at);
        EXPECT_EQ(root->f_game_clock.Accumulated_Ms(), clock_ms);

        Close(o.dialog, o.close_result);
        if (o.planet_section) Close("Dlg Planet", 0);  // the player leaves without choosing
        ASSERT_FALSE(root->Is_Paused()) << o.dialog;
        run(10);
        EXPECT_NE(position(), at);
        EXPECT_GT(root->f_game_clock.Accumulated_Ms(), clock_ms);
    }
}

}  // namespace
