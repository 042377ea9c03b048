// The screen state machine over the dialogs' stand-ins: what each closed dialog leads to, the
// message queue, the planet visit and its dead ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../root_world.h"
#include "campaign/events/event_types.h"
#include "foundation/program_strings.h"
#include "support/temp_folder.h"
#include "support/test_folders.h"

namespace {

using widgets_test::Opened;

// Fixture joining the root-widget world with gtest; each test starts from the start menu and a
// fresh temporary program folder.
class Screens_Test : public widgets_test::Root_World, public ::testing::Test {
public:
    // The next campaigns offered here are copies of the demo campaigns in the program folder.
    Screens_Test() : saved_exe_(Exe_Directory) {
        // The Campaigns parent must exist first, since a recursive copy creates only the last
        // folder of its target.
        std::filesystem::create_directories(program.Path() / "Campaigns");
        for (const std::string name : {"BrinkExpanse", "HalvardReach"})
            std::filesystem::copy(test_support::Game_Dir() / "Campaigns" / name, program.Path() / "Campaigns" / name,
                                  std::filesystem::copy_options::recursive);
        // Exe_Directory is global, so it is pointed at the temporary folder (with the trailing
        // slash paths are joined onto) for this test and restored by the destructor, keeping other
        // tests on the saved folder.
        Exe_Directory = program.Path().string() + "/";
    }
    ~Screens_Test() override { Exe_Directory = saved_exe_; }

    // From the start menu through the new-game steps to the starting ship.
    void To_Starting_Ship() {
        // Result 1 of the start menu is "new game", which opens the campaign selection (see the
        // "start new" row).
        Close("Dlg Start Menu", 1);
        Open("Dlg Select Campaign").text = "BrinkExpanse";
        Close("Dlg Select Campaign", 1);
        // Any difficulty result but 5 goes on to the starting ship; 5 is the cancel that returns
        // to the start menu.
        Close("Dlg Game Difficulty", 3);
    }
    // In play, the player's ship targeting a planet with a landing site, then the planet dialog.
    void Land() {
        Start_Play();
        TShip& ship = Player_At(0, 0);
        auto planet = std::make_unique<TShip>();
        planet->Displayed_Name = "Haven";
        // The planet becomes a list object only so the player's ship can target it; the planet
        // dialog opens only for a target.
        ship.Set_Target(list.Add(std::move(planet)));
        ASSERT_TRUE(root->Launch_Planet_Dialog(true));
    }
    // The planet dialog closes having chosen Area (code Code).
    void Choose(uint8_t code) {
        TPlanet_Choice& choice = Open("Dlg Planet").planet;
        choice.Chosen = true;
        choice.Area = {42, "Bazaar", code, "C7"};
        choice.Planet_Name = "Haven";
        // Cleared so the caller sees only what closing the planet dialog opens.
        Opened().clear();
        Close("Dlg Planet", 1);
    }
    // A visit holds the game paused under the pause override, so it has ended only once both are
    // off.
    bool Visit_Over() const { return !root->Is_Paused() && !root->f_pause_override_on; }
    int Left_Site() const {
        const auto said = Said();
        // Counts the "left" lines said by the event Watch_Leaving adds, one per time the visit
        // ended as leaving.
        return int(std::count(said.begin(), said.end(), "left"));
    }
    void Watch_Leaving() {
        // Fires on leaving the site named "Haven", the planet name Land and Choose give the visit.
        Add("Leave", {{Trigger_Type::Player_Leaves_Site, "Alpha", "Haven"}}, {Say("left")}, true);
    }

    test_support::Temp_Folder program;

private:
    std::string saved_exe_;
};

// One row: how the dialog is reached, the result it closes with, and what the root opens then.
struct Flow {
    const char* name;
    std::function<void(Screens_Test&)> reach;
    const char* dialog;
    int32_t result;
    std::vector<std::string> opened;
    bool paused, running;
};

TEST_F(Screens_Test, WhatEachClosedDialogLeadsTo) {
    // Reaches a screen that the game menu opens, by closing that menu with the given choice.
    auto from_menu = [](int32_t choice) {
        return [choice](Screens_Test& t) {
            t.Start_Play();
            t.Player_At(0, 0);
            t.root->Launch_Game_Menu();
            t.Close("Dlg Game Menu", choice);
        };
    };
    auto from_start = [](int32_t choice) { return [choice](Screens_Test& t) { t.Close("Dlg Start Menu", choice); }; };
    // Leaves the game menu itself open, for rows that close it.
    auto in_play = [](Screens_Test& t) {
        t.Start_Play();
        t.Player_At(0, 0);
        t.root->Launch_Game_Menu();
    };
    // Rows reached from the start menu expect running false; those from play expect true, and
    // closing a screen back into play unpauses.
    const Flow flows[] = {
        {"game menu load", in_play, "Dlg Game Menu", 1, {"Load_Save(load)"}, true, true},
        {"game menu save", in_play, "Dlg Game Menu", 2, {"Load_Save(save)"}, true, true},
        {"game menu options", in_play, "Dlg Game Menu", 3, {"Game_Options()"}, true, true},
        {"game menu controls", in_play, "Dlg Game Menu", 4, {"Controls()"}, true, true},
        {"game menu scores", in_play, "Dlg Game Menu", 5, {"Highscores()"}, true, true},
        {"game menu next",
         [in_play](Screens_Test& t) {
             t.game_options.Next_Campaign = "BrinkExpanse";  // the button takes clicks only with an offer
             in_play(t);
         },
         "Dlg Game Menu", 6,
         {"Message(Campaign Completed|Would you like to proceed to the next campaign?|2)"}, true, true},
        {"game menu close", in_play, "Dlg Game Menu", 0, {}, false, true},
        {"load in play cancelled", from_menu(1), "Dlg Load Save", 2, {}, false, true},
        {"scores in play", from_menu(5), "Dlg Highscores", 1, {}, false, true},
        {"options", from_menu(3), "Dlg Game Options", 1, {}, false, true},
        {"start new", [](Screens_Test&) {}, "Dlg Start Menu", 1, {"Select_Campaign()"}, true, false},
        {"start load", [](Screens_Test&) {}, "Dlg Start Menu", 3, {"Load_Save(load)"}, true, false},
        {"start scores", [](Screens_Test&) {}, "Dlg Start Menu", 4, {"Highscores()"}, true, false},
        {"start 5", [](Screens_Test&) {}, "Dlg Start Menu", 5, {}, true, false},
        {"loaded from start", from_start(3), "Dlg Load Save", 1, {}, false, true},
        {"load from start cancelled", from_start(3), "Dlg Load Save", 2, {"StartMenu()"}, true, false},
        {"scores from start", from_start(4), "Dlg Highscores", 1, {"StartMenu()"}, true, false},
        {"campaign cancelled", from_start(1), "Dlg Select Campaign", 0, {"StartMenu()"}, true, false},
        {"campaign chosen", from_start(1), "Dlg Select Campaign", 1, {"Difficulty()"}, true, false},
        {"difficulty cancelled",
         [](Screens_Test& t) {
             // New game, then a campaign closed with 1 and no name set, which is enough to open
             // the difficulty dialog.
             t.Close("Dlg Start Menu", 1);
             t.Close("Dlg Select Campaign", 1);
         },
         "Dlg Game Difficulty", 5, {"StartMenu()"}, true, false},
        {"starting ship cancelled", [](Screens_Test& t) { t.To_Starting_Ship(); }, "Dlg Select Starting Ship", 0,
         {"StartMenu()"}, true, false},
        {"dead",
         [](Screens_Test& t) {
             // No player's ship is placed here, so the first tick finds none and opens the dead
             // dialog this row closes.
             t.Start_Play();
             t.Tick(0);
         },
         "Dlg Dead", 0, {"StartMenu()"}, true, false},
    };
    for (const Flow& f : flows) {
        // Each row starts on a new root and with the previous row's ship removed and purged, so no
        // row sees another's screens or ship; a zero ID lets Player_At make a new one.
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        list.Remove_By_ID(Player_Ship_ID);
        list.Purge_Removed();
        Player_Ship_ID = 0;
        f.reach(*this);
        // Only what this close opens is compared, not what reaching it opened.
        Opened().clear();
        Close(f.dialog, f.result);
        EXPECT_EQ(Opened(), f.opened) << f.name;
        EXPECT_EQ(root->Is_Paused(), f.paused) << f.name;
        EXPECT_EQ(root->Game_Running(), f.running) << f.name;
    }
}

TEST_F(Screens_Test, TheLoadDialogOpenedInPlayShowsTheMainButtonsAgain) {
    Start_Play();
    root->Launch_Game_Menu();
    // Load from the game menu hides the main buttons while the load dialog is open; closing it
    // with 2 (cancel) brings them back.
    Close("Dlg Game Menu", 1);
    EXPECT_FALSE(root->Main_Button(1).f_visible);
    Close("Dlg Load Save", 2);
    EXPECT_TRUE(root->Main_Button(1).f_visible);
}

TEST_F(Screens_Test, EscOverAWarningClosesOnlyTheWarning) {
    To_Starting_Ship();
    root->Show_Message("Warning", "Please name your ship.", 1);
    // 27 is the Escape key code.
    uint16_t esc = 27;
    root->KeyDown(esc, 0);
    EXPECT_EQ(root->Dialog("Dlg Message"), nullptr);
    ASSERT_NE(root->Dialog("Dlg Select Starting Ship"), nullptr);
    EXPECT_TRUE(Open("Dlg Select Starting Ship").keys.empty());
}

TEST_F(Screens_Test, AMessageRaisedWhileAnotherIsOpenWaitsWithItsOwnValues) {
    root->Show_Message("First", "one", 1, 0, 0);
    // Raised while "First" is open, this one is queued with its own answer values rather than
    // shown.
    root->Show_Message("Second", "two", 2, 5, 6);
    EXPECT_EQ(root->Queued_Message_Count(), 1);
    Opened().clear();
    Close("Dlg Message", 1);
    EXPECT_EQ(Opened(), std::vector<std::string>{"Message(Second|two|2)"});
    // The two trailing Show_Message values come back swapped in the answer fields: 5 in answer_2,
    // 6 in answer_1.
    EXPECT_EQ(Open("Dlg Message").answer_2, 5);
    EXPECT_EQ(Open("Dlg Message").answer_1, 6);
    EXPECT_TRUE(Open("Dlg Message").f_on_top);
    EXPECT_EQ(root->Queued_Message_Count(), 0);
}

TEST_F(Screens_Test, TheNextCampaignStaysOfferedWhileAskedAfterCancelAndAfterAFailedExport) {
    Start_Play();
    game_options.Next_Campaign = "BrinkExpanse";  // an offer declined earlier
    root->Ask_Next_Campaign("HalvardReach");
    // While the question is open, what is saved offers the one asked about.
    EXPECT_EQ(game_options.Next_Campaign, "HalvardReach");
    Close("Dlg Message", 1);  // "Cancel"
    EXPECT_EQ(game_options.Next_Campaign, "HalvardReach");
    // Cancelling opens a second message whose arguments start with the title "Next Campaign",
    // closed next.
    EXPECT_EQ(Open("Dlg Message").arguments.substr(0, 14), "Next Campaign|");
    Close("Dlg Message", 1);

    root->Ask_Next_Campaign("HalvardReach");
    // Result 2 is "OK"; with no ship to export the offer is kept rather than dropped.
    Close("Dlg Message", 2);  // "OK", but there is no player's ship to save or export
    EXPECT_EQ(game_options.Next_Campaign, "HalvardReach");
}

TEST_F(Screens_Test, APlanetAreaOpensWithTheFourValuesAndReturnsToThePlanet) {
    Land();
    EXPECT_TRUE(root->Is_Paused());
    EXPECT_TRUE(root->f_pause_override_on);
    Choose(2);
    // Section type 2 opens the inventory in dock mode under the store that takes the area's four
    // values.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"Inventory(1,dock)", "Load_Store(42,Bazaar,C7,2)"}));
    Opened().clear();
    // Closing the inventory returns to the planet, keeps the override and marks the area closed.
    Close("Dlg Inventory", 0);
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].substr(0, 7), "Planet(");
    EXPECT_TRUE(root->f_pause_override_on);
    EXPECT_FALSE(root->f_planet_area_open);

    Choose(3);
    EXPECT_EQ(Opened(), std::vector<std::string>{"Jobs(42,Bazaar,3,C7)"});
    Ship().Has_Galaxy_Map = true;
    // With the galaxy map ability, result 3 of the jobs screen opens the map; closing the map
    // reopens that jobs area.
    Close("Dlg Jobs", 3);
    Opened().clear();
    Close("Dlg Galaxy Map", 1);
    EXPECT_EQ(Opened(), std::vector<std::string>{"Jobs(42,Bazaar,3,C7)"});
}

TEST_F(Screens_Test, LeavingThePlanetFiresLeavesSiteOnceAndRestartsTheMapMusic) {
    Watch_Leaving();
    Land();
    Open("Dlg Planet").planet.Planet_Name = "Haven";
    // Cleared so only the music queued by leaving is counted.
    sound.Calls.clear();
    // Result 0 of the planet dialog is leaving: the visit ends, the event fires once and the map
    // music named "alpha.ogg" is queued.
    Close("Dlg Planet", 0);
    EXPECT_TRUE(Visit_Over());
    EXPECT_EQ(Left_Site(), 1);
    ASSERT_EQ(sound.Of_Kind("Queue_Play_Music").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Queue_Play_Music")[0].Name, "alpha.ogg");
}

// A step of a visit that opens nothing ends the visit as leaving does, instead of leaving the game
// paused under the override with no screen open; a refused map returns to its area.
TEST_F(Screens_Test, AVisitStepThatOpensNothingEndsTheVisit) {
    Watch_Leaving();
    Land();
    Choose(9);  // a section type outside 1..6
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(Visit_Over());
    EXPECT_EQ(Left_Site(), 1);

    root->Launch_Planet_Dialog(false);
    // Section type 6 opens the commodity lists; result 2 on them asks for the quadrant map.
    Choose(6);
    Ship().Has_Galaxy_Map = false;
    Opened().clear();
    // Without the map ability the request fails with a HUD line and the lists reopen, still under
    // the override.
    Close("Dlg Commodity Lists", 2);
    EXPECT_EQ(Last_Hud_Line(), "*** Quadrant Map unavailable ***");
    EXPECT_EQ(Opened(), std::vector<std::string>{"Commodities_Lists()"});
    EXPECT_TRUE(root->f_pause_override_on);

    Ship().Set_Target(0);  // the planet dialog cannot open again
    // Result 1 goes back to the planet, which cannot open without a target, so the visit ends as a
    // second leaving.
    Close("Dlg Commodity Lists", 1);
    EXPECT_TRUE(Visit_Over());
    EXPECT_EQ(Left_Site(), 2);
}

TEST_F(Screens_Test, ALoadInPlayDropsTheMessagesOfTheGameLeft) {
    struct Row {
        const char* name;
        int32_t menu_choice, result;
        bool cleared;
    };
    // Only a load that completes drops the messages; a cancelled load and a save keep both the
    // list and the centre message.
    const Row rows[] = {
        {"load", 1, 1, true},
        {"load cancelled", 1, 2, false},
        {"save", 2, 1, false},
    };
    for (const Row& row : rows) {
        // A new root per row so each row starts with empty messages.
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
        Start_Play();
        root->Add_Message("Speed set to full", 0xFFFF00);
        root->Set_Center_Message("Verge", 0xFFFFFF);
        root->Launch_Game_Menu();
        Close("Dlg Game Menu", row.menu_choice);
        Close("Dlg Load Save", row.result);
        EXPECT_EQ(root->Message_Count() == 0, row.cleared) << row.name;
        EXPECT_EQ(root->Center_Message().empty(), row.cleared) << row.name;
    }
}

TEST_F(Screens_Test, TheSystemMapHidesTheMainButtonsWhileItIsOpen) {
    Start_Play();
    Player_At(0, 0).Has_System_Map = true;
    ASSERT_TRUE(root->Launch_System_Map());
    // Main buttons are numbered from 1 to Main_Button_Count inclusive.
    for (int32_t i = 1; i <= TDC_Main::Main_Button_Count; ++i) EXPECT_FALSE(root->Main_Button(i).f_visible) << i;
    Close("Dlg System Map", 1);
    for (int32_t i = 1; i <= TDC_Main::Main_Button_Count; ++i) EXPECT_TRUE(root->Main_Button(i).f_visible) << i;
}

TEST_F(Screens_Test, MainButtonsIgnoreClicksWhileAStoreIsOpen) {
    Land();
    // Section type 5 opens a store; while it is open neither main nor shuttle buttons open
    // anything.
    Choose(5);
    Opened().clear();
    root->Main_Button_Click("Main Button 1");
    root->Shuttle_Button_Click("Shuttle Button");
    EXPECT_TRUE(Opened().empty());
}

TEST_F(Screens_Test, MapsRefuseWithoutTheAbility) {
    Start_Play();
    Player_At(0, 0).Has_System_Map = false;
    // Without the ability the system map refuses with a HUD line and the "Area Not Available" UI
    // sound.
    EXPECT_FALSE(root->Launch_System_Map());
    EXPECT_EQ(Last_Hud_Line(), "*** System Map unavailable ***");
    EXPECT_EQ(sound.Of_Kind("UI").back().Name, "Area Not Available");
    // The galaxy map opens here with an empty argument and no ability set, and pauses the game.
    EXPECT_TRUE(root->Launch_Galaxy_Map(""));
    EXPECT_TRUE(root->Is_Paused());
    EXPECT_EQ(Opened(), std::vector<std::string>{"Galaxy_Map()"});
}

}  // namespace
