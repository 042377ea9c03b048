// TDC_Main: keys in flight, the 48 bindable commands and the HUD's command clicks.

#include <numbers>

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/utilities.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/ships/ship_lookup.h"

namespace {

using platform::forms::ssCtrl;
using platform::forms::ssShift;

// On_KeyDown checks both keys before any binding is looked up, so Escape always opens the game
// menu and Key_Console always opens the console, whatever commands are bound to those codes.
constexpr uint16_t Key_Escape = 27, Key_Console = 192;
constexpr uint16_t Key_Numpad_Plus = 107, Key_Numpad_Minus = 109, Key_Up = 38, Key_Down = 40;
// A key pressed with Ctrl is looked up as its code plus this offset, so a binding of 1065 means
// Ctrl with key 65, while 65 means the bare key.
constexpr int32_t Ctrl_Offset = 1000;
// Commands 40 and 41 each turn the wanted heading by this step, so 72 presses make one full turn
// of 2π.
constexpr double Turn_Step = 0.0872665;  // 5 degrees
// Select_Target collects candidates in a box reaching this far from the player's ship along each
// axis.
constexpr double Target_Search_Half_Size = 400.0;

// Read at Time_Rate - 1, so rate 4 reads "1X"; commands 17 and 18 keep the rate inside 1..7 and so
// inside this table.
const char* const Time_Rate_Names[] = {"1/8X", "1/4X", "1/2X", "1X", "2X", "4X", "8X"};  // rate 1..7
// Read at Radar_Mode - 1 after command 19 has stepped the mode to a value in 1..4.
const char* const Radar_Mode_Messages[] = {"Radar set to entire system", "Radar set to 300 ls range",
                                           "Radar set to 150 ls range", "Radar set to 75 ls range"};
// Read directly at the order that Execute_Command passes: 1 from command 43, 2 from 45, 3 from 46
// and 0 from 47.
const char* const Fighter_Order_Messages[] = {"To all fighters - Break and Attack!",
                                              "All fighters are returning to our ship",
                                              "All fighters have received new target",
                                              "All fighters are forming up on us"};  // order 0..3

}  // namespace

// Weapon fire and item use act on the ship the camera follows, while the speed, fighter and target
// commands act on Find_Player_Ship. Returns null when there is no display or no ship has the
// camera's target ID.
TShip* TDC_Main::Camera_Ship() const {
    const TDisplay_Object* display = Widget_Display();
    return display ? Find_Ship(Object_ID(display->Camera_Target_ID)) : nullptr;
}

// Returns true only when a bound command ran. Nothing happens while no game runs or the game is
// paused. An open console takes every key before bindings are checked, so typing cannot fire
// commands.
bool TDC_Main::On_KeyDown(uint16_t& key, TShift_State shift) {
    if (!f_game_running || Is_Paused()) return false;
    if (f_console_open) {
        Console_Key(key);
        return false;
    }
    // Ctrl is tested before Shift, so Ctrl+Shift+key runs the Ctrl binding. For example, Ctrl with
    // key 65 looks up binding 1065.
    if (shift & ssCtrl) return Run_Key_Command(key + Ctrl_Offset);
    // Shift without Ctrl binds nothing, so the key is dropped.
    if (shift & ssShift) return false;
    if (key == Key_Escape) {
        // Escape marks the key consumed but still returns false, unlike a bound command.
        f_key_consumed = true;
        Launch_Game_Menu();
        return false;
    }
    if (key == Key_Console) {
        f_console_open = true;
        f_console_text.clear();
        return false;
    }
    TDisplay_Object* display = Widget_Display();
    // In camera mode 1 these four keys move the camera offset one unit per press, and any command
    // bound to them does not run. In other modes they fall through to the bindings.
    if (display && display->Camera_Mode == 1 &&
        (key == Key_Numpad_Plus || key == Key_Numpad_Minus || key == Key_Up || key == Key_Down)) {
        if (key == Key_Numpad_Plus) display->Camera_Offset_Y += 1.0f;
        if (key == Key_Numpad_Minus) display->Camera_Offset_Y -= 1.0f;
        if (key == Key_Up) display->Camera_Offset_Z += 1.0f;
        if (key == Key_Down) display->Camera_Offset_Z -= 1.0f;
        return false;
    }
    return Run_Key_Command(key);
}

// The last of the 48 bindings stored as Code runs.
bool TDC_Main::Run_Key_Command(int32_t code) {
    // Without machine options there are no bindings, so no key is consumed.
    if (!Machine_Options) return false;
    int32_t command = 0;
    // Bindings are read at 1..Command_Count, so index 0 is never consulted. A command of 0
    // therefore means no binding matched.
    for (int32_t n = 1; n <= Command_Count; ++n)
        if (Machine_Options->Key_Bindings[size_t(n)] == code) command = n;
    if (command == 0) return false;
    // The key is marked consumed before the command runs, so it stays consumed even when the
    // command does nothing, such as a speed key with no player ship.
    f_key_consumed = true;
    Execute_Command(command);
    return true;
}

// Builds the console line from digits, letters, a hyphen and a space, and backspace removes the
// last character. Pressing the console key again runs the text as a cheat code and closes the
// console.
void TDC_Main::Console_Key(uint16_t key) {
    if (key == Key_Console) {
        Execute_Cheat_Code();
        f_console_open = false;
    } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        f_console_text += static_cast<char>(key);
    } else if (key == 189) {
        f_console_text += '-';
    } else if (key == 32) {
        f_console_text += ' ';
    } else if (key == 8) {
        Remove_Last_Letter(f_console_text);
    }
}

// Runs one of the 48 bindable commands by number. Commands 1..4 fire the weapon bank with that
// number and return before any lookup, and numbers outside 1..48 do nothing. Each lambda and case
// checks the object it needs, so a missing ship, options or display turns that command into a
// no-op.
void TDC_Main::Execute_Command(int32_t n) {
    if (n >= 1 && n <= 4) return Fire_Weapon_Bank(n);
    TShip* ship = Find_Player_Ship();
    TGame_Options* options = Current_Game_Options();
    TDisplay_Object* display = Widget_Display();
    auto speed = [&](double wanted, const char* message) {
        if (!ship) return;
        ship->Set_Wanted_Speed(wanted);
        Add_Message(message, Yellow);
    };
    // The message appears only when a fitting item was found and Use_Item reported success.
    auto item = [&](int32_t kind, const char* message) {
        if (Use_Item_Of_Type(kind)) Add_Message(message, Yellow);
    };
    auto order = [&](uint16_t fighter_order) {
        if (!ship) return;
        ship->Order_Fighters(fighter_order);
        Add_Message(Fighter_Order_Messages[fighter_order], Yellow);
    };
    switch (n) {
        // Each press moves the wanted speed by a quarter of Max_Speed. At Max_Speed 200 and a
        // wanted speed of 100, command 5 asks for 150 and command 6 asks for 50.
        case 5: if (ship) speed(ship->Wanted_Speed + 0.25 * ship->Max_Speed, "Speed increased 25%"); break;
        case 6: if (ship) speed(ship->Wanted_Speed - 0.25 * ship->Max_Speed, "Speed decreased 25%"); break;
        case 7: if (ship) speed(ship->Max_Speed, "Speed set to full"); break;
        case 8: speed(0.0, "Speed set to zero"); break;
        case 9: item(1, "Shields energized"); break;
        case 10: item(2, "Armor repaired"); break;
        case 11: item(3, "Hull repaired"); break;
        // Commands 12..16 become target modes 1..5. Command 12 cycles through everything, 13
        // through non-hostile ships, 14 through hostile ships; 15 picks the nearest hostile ship
        // and 16 clears the target.
        case 12: case 13: case 14: case 15: case 16: Select_Target(n - 11); break;
        case 17:
        case 18:
            // The rate only moves inside 1..7. For example, rate 4 becomes 5 and the message reads
            // "2X", while at 7 command 17 changes nothing and posts no message.
            if (options && (n == 17 ? options->Time_Rate < 7 : options->Time_Rate > 1)) {
                options->Time_Rate = uint8_t(options->Time_Rate + (n == 17 ? 1 : -1));
                Add_Message(std::string("Time Rate set to ") + Time_Rate_Names[options->Time_Rate - 1], Yellow);
            }
            break;
        case 19:
            if (options) {
                // Any mode outside 1..3 wraps to 1, so the radar cycles 1, 2, 3, 4 and back to 1,
                // and a stored 0 also starts at 1.
                options->Radar_Mode = uint8_t(options->Radar_Mode >= 1 && options->Radar_Mode < 4 ? options->Radar_Mode + 1 : 1);
                Add_Message(Radar_Mode_Messages[options->Radar_Mode - 1], Yellow);
            }
            break;
        case 20: Launch_Game_Menu(); break;
        case 21: Launch_Galaxy_Map(""); break;
        case 22: Launch_System_Map(); break;
        case 23: Launch_Mission_Status(); break;
        case 24: Launch_Inventory(); break;
        case 25: Launch_Ship_Status(); break;
        case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
            // Commands 26..33 select camera modes 1..8.
            if (display) display->Set_Camera_Mode(n - 25);
            break;
        case 34: if (options) options->Show_Background_Grid = !options->Show_Background_Grid; break;
        // Draw_HUD_Text blinks "PAUSED" while this flag is set, and On_MouseDown ignores clicks.
        case 35: f_user_paused = !f_user_paused; break;
        case 36:
        case 37:
            if (Machine_Options) {
                if (n == 36) Machine_Options->Increase_Brightness();
                else Machine_Options->Decrease_Brightness();
                // The ambient light is recomputed so the new brightness shows at once; the options
                // are saved after that.
                if (TDisplay_Object* d = Widget_Display()) d->Update_Ambient_Light();
                Machine_Options->Save();
            }
            break;
        case 38:
            if (options) {
                // Any value other than 1 becomes 1, so a stored value that is neither 1 nor 2
                // resets to vertical.
                options->Readout_Orientation = options->Readout_Orientation == 1 ? 2 : 1;
                Add_Message(options->Readout_Orientation == 1 ? "Ship Readout set to vertical"
                                                               : "Ship Readout set to horizontal",
                            Yellow);
            }
            break;
        case 39:
            // Runs the same handler as a mouse click, and only when the button itself could be
            // clicked.
            if (f_shuttle_button->f_enabled && f_shuttle_button->f_visible) Shuttle_Button_Click("Shuttle Button");
            break;
        case 40:
        case 41:
            if (ship) {
                // The heading is wrapped back into [0, 2π). For example, 0.05 minus 0.0872665
                // gives -0.0372665, which becomes about 6.2459.
                double heading = ship->Wanted_Heading + (n == 40 ? Turn_Step : -Turn_Step);
                if (heading >= 2 * std::numbers::pi) heading -= 2 * std::numbers::pi;
                if (heading < 0) heading += 2 * std::numbers::pi;
                ship->Set_Wanted_Heading(heading);
            }
            break;
        case 42: item(4, "Mine away!"); break;
        case 43: order(1); break;
        case 44:
            if (ship) {
                // Only the player's current target is recalled, and only when it is a fighter
                // launched from the player's ship. Order 1 is the same returning order that
                // command 43 gives all fighters.
                TShip* fighter = Find_Ship(ship->Get_Target_ID());
                if (fighter && fighter->Get_Carrier_ID() == ship->ID && ship->Launched_Fighter_Index(fighter->ID) > 0) {
                    fighter->Set_Fighter_Order(1);
                    Add_Message(fighter->Displayed_Name + " is returning to its bay", Yellow);
                }
            }
            break;
        case 45: order(2); break;
        case 46: order(3); break;
        case 47: order(0); break;
        case 48: item(5, "Fighter launched!"); break;
        default: break;
    }
}

// Bank numbers come from commands 1..4 and from clicks on the HUD weapon strip.
void TDC_Main::Fire_Weapon_Bank(int32_t bank) {
    if (TShip* ship = Camera_Ship()) ship->Fire_Weapon_Group(uint16_t(bank));
}

// Refreshes the camera ship's usable items, then uses the first one that fits the kind: 1 shield,
// 2 armor, 3 hull, 4 a mine on a ship that lays mines, 5 a unit while fighters are below capacity.
// Only the first fit is tried, and its Use_Item result is returned. Any other kind finds nothing.
bool TDC_Main::Use_Item_Of_Type(int32_t kind) {
    TShip* ship = Camera_Ship();
    if (!ship || !Ship_Component_List) return false;
    // The IDs and slots are filled together and read with the same 1-based index.
    ship->List_Usable_Items(f_usable_ids, f_usable_slots);
    for (int32_t i = 1; i <= f_usable_ids.Count(); ++i) {
        const TShip_Component* component = Ship_Component_List->Get(f_usable_ids[i]);
        if (!component) continue;
        bool fits = false;
        switch (kind) {
            case 1: fits = component->Has_Effect(Effect::Shields_Amount, false); break;
            case 2: fits = component->Has_Effect(Effect::Armor_Amount, false); break;
            case 3: fits = component->Has_Effect(Effect::Hull_Amount, false); break;
            case 4: fits = ship->Lays_Mines && component->Weapon_Type == Weapon_Kind::Mine; break;
            case 5:
                fits = ship->Launched_Fighter_Count() < ship->Fighter_Capacity &&
                       component->Has_Effect(Effect::Is_Unit, false);
                break;
            default: break;
        }
        if (fits) return ship->Use_Item(f_usable_ids[i], f_usable_slots[i]);
    }
    return false;
}

// n is the 1-based slot on the HUD item strip, and a slot past the list's end does nothing. The
// list is rebuilt first, so the index matches what the ship holds now.
void TDC_Main::Use_Item_Button(int32_t n) {
    TShip* ship = Camera_Ship();
    if (!ship) return;
    ship->List_Usable_Items(f_usable_ids, f_usable_slots);
    if (n >= 1 && n <= f_usable_ids.Count()) ship->Use_Item(f_usable_ids[n], f_usable_slots[n]);
}

// Mode 5 clears the target without a search. Otherwise the IDs around the player's ship are
// collected: modes 1..3 cycle through them starting after the last pick, and mode 4 picks the
// nearest live hostile ship.
void TDC_Main::Select_Target(int32_t mode) {
    TShip* ship = Find_Player_Ship();
    if (!ship || !Space_Object_List) return;
    if (mode == 5) {
        ship->Set_Target(0);
        return;
    }
    f_target_candidates.Set_Count(0);  // the box adds to what the list holds
    Space_Object_List->Collect_IDs_In_Box(*ship, f_target_candidates, Target_Search_Half_Size);
    const int32_t count = f_target_candidates.Count();
    if (count == 0) return;
    // A ship counts only while it is not dying. The dynamic_cast also rejects an object whose
    // class ID says Ship but whose type is not TShip.
    auto as_live_ship = [](const TSpace_Object& object) -> const TShip* {
        const auto* other =
            object.Get_Class_ID() == Space_Object_Class::Ship ? dynamic_cast<const TShip*>(&object) : nullptr;
        return other && !other->Get_Dying() ? other : nullptr;
    };
    auto ship_fits = [&](const TSpace_Object& object, bool hostile) {
        const TShip* other = as_live_ship(object);
        return other && other->Is_Hostile_To(*ship) == hostile;
    };
    // The cycle index survives between presses and is shared by modes 1..3, so each press
    // continues after the previous pick.
    if (mode >= 1 && mode <= 3) {
        int32_t index = f_target_cycle_index;
        for (int32_t step = 1; step <= count; ++step) {
            // The index wraps from the last candidate, or from any out-of-range stored value, back
            // to 1. With 3 candidates and a stored index of 3, the search tries 1, 2 and 3. Each
            // candidate is tried at most once, so from an in-range index a press that finds
            // nothing ends where it began.
            index = index >= count || index < 0 ? 1 : index + 1;
            const Object_ID id = f_target_candidates[index];
            const TSpace_Object* object = id != ship->ID ? Space_Object_List->Find_By_ID(id) : nullptr;
            if (!object) continue;
            // Mode 1 accepts any non-ship object or a live ship, so dying ships are skipped in
            // every mode.
            const bool fits = mode == 1   ? object->Get_Class_ID() != Space_Object_Class::Ship || as_live_ship(*object)
                              : mode == 2 ? ship_fits(*object, false)
                                          : ship_fits(*object, true);
            if (fits) {
                ship->Set_Target(id);
                break;
            }
        }
        f_target_cycle_index = index;
    } else if (mode == 4) {
        // Because the comparison is strict, the first of two equally near ships is kept.
        double nearest = 999999.0;
        Object_ID best = 0;
        for (int32_t i = 1; i <= count; ++i) {
            const TSpace_Object* object = Space_Object_List->Find_By_ID(f_target_candidates[i]);
            if (!object || object == ship || !ship_fits(*object, true)) continue;
            const double distance = ship->Distance_To_Object(object);
            if (distance < nearest) {
                nearest = distance;
                best = object->ID;
            }
        }
        if (best) ship->Set_Target(best);
    }
}

// Rows 0..4 map to commands 43..47: all fighters return, recall the targeted fighter, new target,
// form up, and break and attack.
void TDC_Main::Fighter_Panel_Click(int32_t row) {
    if (row >= 0 && row <= 4) Execute_Command(43 + row);
}
