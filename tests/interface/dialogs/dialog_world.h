#pragma once
// The world of the dialog tests: a temporary program folder with its path settings, machine
// options and a recording dialog service (save_test::Program_World), a live campaign of one
// system, a captain, game options, a recording sound system and main window, a fake clock, and
// no renderer (the dialogs load and draw nothing). The intro of the start menu counts as shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/saves/program_world.h"
#include "interface/dialogs/menus/start_menu.h"
#include "interface/widgets/dialog_seam.h"
#include "platform/sys/clock.h"

namespace dialogs_test {

class Dialog_World : public save_test::Program_World {
public:
    Dialog_World() {
        TDC_Dlg_StartMenu::Intro_Shown = true;
        live.Add_Map().Map_Name = "Alpha";
        live.Map(1).Display_Name = "Alpha System";
        live.Map(1).Music_File = "alpha.ogg";
        live.Set_Current_Location(1, "Alpha", "Alpha System", 0, 0, 0);
    }
    ~Dialog_World() { TDC_Dlg_StartMenu::Intro_Shown = false; }

    // The player's ship named Ship_Name, captained by Captain, at (X, Y).
    TShip& Player_Ship(double x = 100, double y = 100) {
        TShip& ship = Add_Player_Ship();
        ship.Set_Position(x, y, 0);
        return ship;
    }
    // The in-game messages the dialogs handed to the main window, as "title: text".
    std::vector<std::string> Game_Messages() const {
        std::vector<std::string> shown;
        for (const auto& m : main_window.Messages) shown.push_back(m.Title + ": " + m.Text);
        return shown;
    }

    platform::Test_Clock clock{100000};

private:
    platform::Scoped_Clock clock_scope_{clock};
};

// The root as the load and save dialog sees it: hands out a recording progress box and counts the
// openings and closings. Process_Messages runs On_Messages, standing in for input that arrives
// while a save or a load runs.
class Recording_Opener : public TProgress_Opener {
public:
    class Box : public save_test::Recording_Progress {
    public:
        std::function<void()> On_Messages;
        void Process_Messages() override {
            Recording_Progress::Process_Messages();
            if (On_Messages) On_Messages();
        }
    };
    Box progress;
    int Opened = 0, Closed = 0;
    TProgress_Box& Open_Progress() override {
        ++Opened;
        return progress;
    }
    void Close_Progress() override { ++Closed; }
};

// A key press as the tree delivers it to a dialog (its own handler, then its children).
inline bool Press(TDisplay_Class& dialog, uint16_t key, TShift_State shift = 0) { return dialog.KeyDown(key, shift); }

}  // namespace dialogs_test

namespace dialogs_test {

// Shows the dialog at (Left, Top) under Name, as its opener would.
inline void Show(TDisplay_Class& dialog, const std::string& name, int32_t left = 100, int32_t top = 50) {
    dialog.Set_Position(name, left, top, true);
    dialog.Set_Visible(true);
}

// A left click released on Control's corner (a control without its sheet is a point there), as
// the tree hands it to the control: a disabled control takes none.
inline void Click(TDisplay_Class& control, TShift_State shift = 0) {
    control.MouseUp(TMouse_Button::mbLeft, shift, control.f_left, control.f_top, false);
}

}  // namespace dialogs_test
