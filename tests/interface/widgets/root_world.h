#pragma once
// The root control "Main Window" over the campaign world of the campaign tests (a live campaign,
// real captain and game options, a recording sound system and main window, the object list and
// the component table), with machine options, a fake clock and the dialogs' stand-ins. The root
// has no device: it draws nothing and is only reached through its operations and KeyDown.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/campaign_world.h"
#include "foundation/machine_options.h"
#include "interface/widgets/root/tdc_main.h"
#include "platform/sys/clock.h"
#include "standin_dialogs.h"

namespace widgets_test {

class Root_World : public campaign_test::Campaign_World {
public:
    Root_World() {
        Reset_Standins();
        live.Add_Map().Map_Name = "Alpha";
        live.Map(1).Display_Name = "Alpha System";
        live.Map(1).Music_File = "alpha.ogg";
        live.Add_Map().Map_Name = "Beta";
        live.Map(2).Display_Name = "Beta System";
        live.Set_Current_Location(1, "Alpha", "Alpha System", 0, 0, 0);
        root = std::make_unique<TDC_Main>(nullptr, nullptr);
    }
    ~Root_World() {
        root.reset();
        Reset_Standins();
    }

    // The stand-in open under Name; fails the test when there is none.
    Standin_Dialog& Open(const std::string& name) {
        TDisplay_Class* d = root->Dialog(name);
        EXPECT_NE(d, nullptr) << name << " is not open";
        if (!d) throw std::runtime_error(name + " is not open");
        return dynamic_cast<Standin_Dialog&>(*d);
    }
    // Closes the dialog open under Name with Result, then lets the root's kill pass run.
    void Close(const std::string& name, int32_t result) {
        Open(name).Close(result);
        root->m_Kill_Any_Dead_Controls();
    }
    // From the start menu into play, as a load from it would leave the game.
    void Start_Play() {
        Close("Dlg Start Menu", 0);
        root->Set_Paused(false);
        root->Set_Pause_Override(false, false);
        root->Set_Game_Running(true);
        Opened().clear();
    }
    // One frame of Ms milliseconds on the fake clock.
    void Tick(uint64_t ms) {
        clock.Advance(ms);
        root->TimerFired();
    }
    // A player's ship at (X, Y) with a target planet, the galaxy and system maps on board.
    TShip& Player_At(double x, double y) {
        TShip& ship = Add_Player_Ship();
        ship.Set_Position(x, y, 0);
        ship.Has_Galaxy_Map = ship.Has_System_Map = true;
        return ship;
    }
    TShip& Ship() const { return *dynamic_cast<TShip*>(list.Find_By_ID(Player_Ship_ID)); }
    std::string Last_Hud_Line() const { return root->Message_Count() ? root->Message_Line(root->Message_Count()) : ""; }

    platform::Test_Clock clock{5000};
    TMachine_Options machine;
    std::unique_ptr<TDC_Main> root;

private:
    platform::Scoped_Clock clock_scope_{clock};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
};

}  // namespace widgets_test
