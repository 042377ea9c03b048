#pragma once
// The dialogs the root control "Main Window" opens. The dialogs library defines these functions
// (tests define stand-ins of the same names); the program links both libraries.
//
// Each Create_ builds the dialog on the root's device component and owner and makes the set-up
// calls its screen needs right after creation; the root then centres it under its name, shows it
// and adds it as its child. When the dialog has set its kill flag, the root's Child_Closed reads
// it back through the readers below (only ever with a dialog the matching Create_ made), then
// frees it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "interface/widgets/display_class.h"

class TProgress_Box;
class TShip_Component;

using TDialog_Ptr = std::unique_ptr<TDisplay_Class>;
using TDialog_Device = engine::device::TWDirectX;
using TDialog_Owner = engine::shell::TFrm_Main;

// What the load and save dialog asks of its opener (the root control): the progress box around
// its work, opened at position 0 and closed again.
class TProgress_Opener {
public:
    virtual ~TProgress_Opener() = default;
    virtual TProgress_Box& Open_Progress() = 0;
    virtual void Close_Progress() = 0;
};

// A section of a planet or base that the planet dialog leads to, as the section dialogs are set
// up with it. Area codes: 1 Ship Purchase, 2 Spacedock, 3 Job Center, 4 Mission Text, 5 Storage,
// 6 Commodity Lists.
struct TPlanet_Area {
    uint16_t Object_ID = 0;
    std::string Section_Name;
    uint8_t Area_Code = 0;
    std::string Centre_ID;
};

// What the planet dialog hands back: the section chosen (when Chosen) and the planet's displayed
// name (always).
struct TPlanet_Choice {
    bool Chosen = false;
    TPlanet_Area Area;
    std::string Planet_Name;
};

// "Dlg Message": Create, then Set_Message(title, text, kind, answer code of button 2, answer code
// of button 1). Kind 2 shows "Cancel" and "OK", any other a single "Close".
TDialog_Ptr Create_Dlg_Message(TDialog_Device* directx, TDialog_Owner* owner, const std::string& title,
                               const std::string& text, uint8_t kind, uint8_t answer_2, uint8_t answer_1);
uint8_t Dlg_Message_Get_Answer(TDisplay_Class& dialog);

// "Dlg Start Menu": the choice, 0..6.
TDialog_Ptr Create_Dlg_StartMenu(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_StartMenu_Get_Result(TDisplay_Class& dialog);
// The credits are shown in the menu's place.
bool Dlg_StartMenu_Credits_Shown(TDisplay_Class& dialog);

// "Dlg Select Campaign": result 1 with the chosen campaign folder's name.
TDialog_Ptr Create_Dlg_Select_Campaign(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_Select_Campaign_Get_Result(TDisplay_Class& dialog);
std::string Dlg_Select_Campaign_Get_Campaign_Name(TDisplay_Class& dialog);

// "Dlg Game Difficulty": 1..4, or 5 when cancelled.
TDialog_Ptr Create_Dlg_Difficulty(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_Difficulty_Get_Result(TDisplay_Class& dialog);

// "Dlg Select Starting Ship": result 1 with the ship class, ship name and captain name.
TDialog_Ptr Create_Dlg_Starting_Ship(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_Starting_Ship_Get_Result(TDisplay_Class& dialog);
void Dlg_Starting_Ship_Get_Choice(TDisplay_Class& dialog, std::string& class_name, std::string& ship_name,
                                  std::string& captain_name);

// "Dlg Progress": not modal; long operations report to it through its progress box.
TDialog_Ptr Create_Dlg_Progress(TDialog_Device* directx, TDialog_Owner* owner);
TProgress_Box& Dlg_Progress_Box(TDisplay_Class& dialog);

// "Dlg Game Menu": the choice, 0..7.
TDialog_Ptr Create_Dlg_Game_Menu(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_Game_Menu_Get_Result(TDisplay_Class& dialog);

// "Dlg Load Save" in save mode or load mode (Set_Save_Mode / Set_Load_Mode with the root, which
// opens and closes the progress box): 1 when a game was saved or loaded, 2 when cancelled.
TDialog_Ptr Create_Dlg_Load_Save(TDialog_Device* directx, TDialog_Owner* owner, TProgress_Opener& root,
                                 bool save_mode);
int32_t Dlg_Load_Save_Get_Result(TDisplay_Class& dialog);

TDialog_Ptr Create_Dlg_Mission_Status(TDialog_Device* directx, TDialog_Owner* owner);

// "Dlg Galaxy Map", given the dialog to return to ("Dlg Jobs", "Dlg Commodity Lists" or empty).
TDialog_Ptr Create_Dlg_Galaxy_Map(TDialog_Device* directx, TDialog_Owner* owner, const std::string& return_dialog);
std::string Dlg_Galaxy_Map_Get_Return_Dialog(TDisplay_Class& dialog);

// "Dlg Inventory": Create(at-space-dock flag), then Set_Mode(mode): 2 the own ship, 3 the
// targeted ship; as a planet area mode 1 (store) or 4 (storage), followed by Load_Store.
TDialog_Ptr Create_Dlg_Inventory(TDialog_Device* directx, TDialog_Owner* owner, bool at_space_dock, int32_t mode);
void Dlg_Inventory_Load_Store(TDisplay_Class& dialog, uint16_t site_id, const std::string& section_name,
                              const std::string& parameter, uint8_t area_kind);
// True in modes 1 and 4.
bool Dlg_Inventory_Is_Planet_Mode(TDisplay_Class& dialog);

TDialog_Ptr Create_Dlg_System_Map(TDialog_Device* directx, TDialog_Owner* owner);
TDialog_Ptr Create_Dlg_Ship_Status(TDialog_Device* directx, TDialog_Owner* owner);
TDialog_Ptr Create_Dlg_Highscores(TDialog_Device* directx, TDialog_Owner* owner);
TDialog_Ptr Create_Dlg_Game_Options(TDialog_Device* directx, TDialog_Owner* owner);
TDialog_Ptr Create_Dlg_Controls(TDialog_Device* directx, TDialog_Owner* owner);
TDialog_Ptr Create_Dlg_Dead(TDialog_Device* directx, TDialog_Owner* owner);

// "Dlg Planet": Create, then Setup(planet object ID, by shuttle).
TDialog_Ptr Create_Dlg_Planet(TDialog_Device* directx, TDialog_Owner* owner, uint16_t planet_id, bool by_shuttle);
TPlanet_Choice Dlg_Planet_Get_Result(TDisplay_Class& dialog);

// "Dlg Jobs": Create, then Setup(the area); 1 Close, 2 Accept, 3 Map.
TDialog_Ptr Create_Dlg_Jobs(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area);
int32_t Dlg_Jobs_Get_Result(TDisplay_Class& dialog);

// "Dlg Ship Purchase": Create, then Setup(the area).
TDialog_Ptr Create_Dlg_Ship_Purchase(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area);

// "Dlg Mission Text": Create, then Setup(heading, text name); "Dlg Planet Mission Text": Create,
// then Setup_Planet(the area).
TDialog_Ptr Create_Dlg_Mission_Text(TDialog_Device* directx, TDialog_Owner* owner, const std::string& heading,
                                    const std::string& text_name);
TDialog_Ptr Create_Dlg_Planet_Mission_Text(TDialog_Device* directx, TDialog_Owner* owner, const TPlanet_Area& area);

// "Dlg Commodity Lists": 1 Close, 2 Map.
TDialog_Ptr Create_Dlg_Commodities_Lists(TDialog_Device* directx, TDialog_Owner* owner);
int32_t Dlg_Commodities_Lists_Get_Result(TDisplay_Class& dialog);

// The component carried by the mouse (the one hand of the inventory screens). The hand refers to a
// component of the component table and does not own it.
bool DisplayInv_Comp_In_Hand();
TShip_Component* DisplayInv_Ptr_Comp_In_Hand();
// Empties the hand; the component it held, none when it was empty.
TShip_Component* DisplayInv_Take_Comp_From_Hand();
void DisplayInv_Add_Comp_To_Hand(TShip_Component* component);
// Empties the hand without storing its component: called wherever the component table is cleared
// or replaced other than by the map change (a new or next campaign, a continued or loaded game).
void DisplayInv_Empty_Hand();
// The hand is not saved: while Write saves the game or exports the character, the carried component
// lies in the first free cargo position of the player's ship when the hold has the tonnage for it
// (TShip::Has_Cargo_Room_For), else in a cargo pod at the ship's stern, so that what is written
// keeps it. Afterwards the hand still holds it and the ship, its speed and its system are as they
// were. The result of Write.
bool Write_With_Hand_Stowed(const std::function<bool()>& write);

// What the dialogs keep from one visit to the next (the carried component, the component report,
// the planet dialog's last section) belongs to the game in play: forgotten when another replaces it.
void Forget_Game_In_Dialogs();

// The component report box: the description panel the inventory screen sets for the component
// under the mouse, drawn by the main window after the cursor, over everything.
void Draw_Component_Report();
