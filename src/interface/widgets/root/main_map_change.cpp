// TDC_Main: the jump of the player's ship to another star system. The ship and its components
// (and the one carried by the mouse) leave the old system's tables, the old system is written to
// its map file, the new one is read, and they come back into the new tables under new IDs. A map
// that does not save or load stops the jump: everything goes back into the old system under the
// IDs it had, so its fighters, its hunters and its mines still find it.

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/jobs/job_board.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "engine/render/display_object.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/root/input_hold.h"
#include "interface/widgets/root/tdc_main.h"
#include "interface/widgets/widget_display.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

constexpr uint8_t Map_Log = 3;
constexpr uint32_t White = 16777215;

// The player's ship and its components while they are out of every table.
struct TShip_In_Transit {
    std::unique_ptr<TSpace_Object> object;
    TShip* ship = nullptr;
    Object_ID old_id = 0;
    TWordList old_ids;
    std::vector<TShip_Component> components;  // parallel with old_ids
    std::unique_ptr<TShip_Component> in_hand;
    uint16_t in_hand_old_id = 0;
};

// Takes the ship out of the object list (not freed) and its components, and the one in the hand,
// out of the component table (copied first).
TShip_In_Transit Take_Out_Player_Ship(TShip& ship) {
    TShip_In_Transit transit;
    const Object_ID id = ship.ID;
    transit.object = Space_Object_List->Detach_By_ID(id);
    transit.ship = &ship;
    transit.old_id = id;
    Write_Log(Map_Log, "Copy players items from maps list");
    if (ship.Inventory) {
        for (int32_t i = 1; i <= ship.Inventory->Count(); ++i) {
            const uint16_t component_id = ship.Inventory->Get_Component_ID(i);
            if (const TShip_Component* component = Ship_Component_List->Get(component_id)) {
                transit.old_ids.Add(component_id);
                transit.components.push_back(*component);
            }
        }
    }
    Write_Log(Map_Log, "DisplayInv_Ptr_Comp_In_Hand <> nil");
    if (DisplayInv_Comp_In_Hand())
        if (TShip_Component* carried = DisplayInv_Take_Comp_From_Hand()) {
            transit.in_hand = std::make_unique<TShip_Component>(*carried);
            transit.in_hand_old_id = carried->ID;
            Ship_Component_List->Remove(carried->ID);
        }
    for (uint16_t old_id : transit.old_ids) Ship_Component_List->Remove(old_id);
    Write_Log(Map_Log, "Add_Obj_To_Delete");
    Space_Object_List->Remove_By_ID(id);
    Space_Object_List->Purge_Removed();
    return transit;
}

// Puts the ship back into the system it never left, and its components into their old slots,
// the carried one back in the hand: every ID is as it was. False when the list took no ship.
bool Put_Back_Player_Ship(TShip_In_Transit& transit) {
    Write_Log(Map_Log, "Put back the player's ship");
    if (!Space_Object_List->Attach_By_ID(transit.object, transit.old_id)) return false;
    for (int32_t k = 1; k <= transit.old_ids.Count(); ++k)
        Ship_Component_List->Add_At(transit.components[static_cast<size_t>(k - 1)], transit.old_ids[k]);
    if (transit.in_hand)
        DisplayInv_Add_Comp_To_Hand(
            Ship_Component_List->Get(Ship_Component_List->Add_At(*transit.in_hand, transit.in_hand_old_id)));
    return true;
}

// Puts the ship into the new system's object list and its components into its table, the
// inventory renumbered and the carried one back in the hand. False when the list took no ship.
bool Move_In_Player_Ship(TShip_In_Transit& transit) {
    Write_Log(Map_Log, "Add_Created_Space_Object");
    const Object_ID id = Space_Object_List->Add(std::move(transit.object));
    if (id == 0) return false;
    Player_Ship_ID = id;
    Write_Log(Map_Log, "Add Players comps to map");
    TWordList new_ids;
    for (const TShip_Component& component : transit.components) new_ids.Add(Ship_Component_List->Add(component));
    if (transit.ship->Inventory) transit.ship->Inventory->Remap_Components(transit.old_ids, new_ids);
    Write_Log(Map_Log, "DisplayInv_Add_Comp_To_Hand");
    if (transit.in_hand) {
        const uint16_t hand_id = Ship_Component_List->Add(*transit.in_hand);
        DisplayInv_Add_Comp_To_Hand(Ship_Component_List->Get(hand_id));
    }
    return true;
}

void Load_System_Graphics(TDisplay_Object* display) {
    if (!display) return;
    Write_Log(Map_Log, "Remove_All_Loaded_Graphics");
    display->Remove_All_Loaded_Graphics();
    Write_Log(Map_Log, "Load_Campaign_Map_Graphics");
    display->Load_Campaign_Map_Graphics();
    Write_Log(Map_Log, "Load_XFile_Texture_Graphics");
    display->Load_XFile_Texture_Graphics();
    Write_Log(Map_Log, "Load_Bitmap_Effect_Graphics");
    display->Load_Bitmap_Effect_Graphics();
}

}  // namespace

bool TDC_Main::Map_Change_Allowed(int32_t map) const {
    const TShip* ship = Find_Player_Ship();
    const TCampaign* campaign = Current_Campaign();
    return ship && !ship->Get_Dying() && ship->Warp_Cooldown == 0 && campaign && map >= 1 && map <= campaign->Map_Count() &&
           Space_Object_List && Ship_Component_List;
}

void TDC_Main::Move_Player_To_New_Map(int32_t map, const TD3DVector& position) {
    Write_Log(Map_Log, "*** Move_Player_To_New_Map - Start ***");
    Set_Paused(true);
    if (Map_Change_Allowed(map)) {
        TInput_Hold hold(f_owner);
        TCampaign& campaign = *Current_Campaign();
        TShip& ship = *Find_Player_Ship();
        TDisplay_Object* display = Widget_Display();
        ::TWDirectX* device = Object_Device();
        f_game_running = false;
        const int32_t old_map = campaign.Current_Map_Number;

        Write_Log(Map_Log, "TDC_Dlg_Progress.create");
        TProgress_Box& progress = Open_Progress();
        Write_Log(Map_Log, "Progress = 0");
        Show_Progress(&progress, "Loading Map...", 0);
        if (Sound_System) Sound_System->Queue_Stop_Music();
        TGame_Options* options = Current_Game_Options();
        if (const TCharacter* character = Current_Character(); character && options)
            options->Player_Level = character->Level;

        Write_Log(Map_Log, "comp_in_hand := TShip_Component.create;");
        TShip_In_Transit transit = Take_Out_Player_Ship(ship);
        progress.Set_Position(20);

        const std::string folder = Current_Game_Folder();
        Write_Log(Map_Log, "Save_Map");
        const bool left_saved = Save_Map(folder + Map_File_Of(old_map), false);
        progress.Set_Position(40);
        bool ok = left_saved;
        if (ok) {
            Write_Log(Map_Log, "Load_Map");
            ok = Load_Map(folder + Map_File_Of(map), true, device, f_owner, map);
        }
        progress.Set_Position(60);

        if (!ok) {
            // The old system is still in play: the ship goes back where it was.
            const bool back = Put_Back_Player_Ship(transit);
            ship.Warp_Cooldown = TShip::Warp_Arrival_Cooldown_Ms;
            if (display) {
                display->Set_Camera_Target(ship.ID);
                display->Set_Camera_Follow(true);
            }
            Close_Progress();
            Set_Main_Buttons_Visible(true);
            f_game_running = true;
            // What stopped it: the system being left, or the one ahead.
            Add_Message(left_saved ? "*** The jump failed: the system could not be reached ***"
                                   : "*** The jump failed: this system could not be saved ***",
                        Yellow);
            Queue_Map_Music();
            if (!back) Launch_Start_Menu();
        } else {
            Move_In_Player_Ship(transit);
            const TCampaign_Map& destination = campaign.Map(map);
            ship.Release_Fighters();
            Write_Log(Map_Log, "Set_Current_Position");
            ship.Set_Position(position.x, position.y, position.z);
            ship.Set_Destination(-99999.0, -99999.0);
            ship.Set_Target(0);
            Reset_Job_Board_Planet();
            if (display) display->Clear_Waypoint();
            progress.Set_Position(70);

            Write_Log(Map_Log, "Set_Current_Location");
            campaign.Set_Current_Location(uint16_t(map), destination.Map_Name, destination.Display_Name, position.x,
                                          position.y, position.z);
            if (TQuadrant_Map_System* system = campaign.Galaxy_Map.Find_System(destination.Map_Name))
                system->Set_Visible(true);
            if (display) {
                display->Set_Camera_Target(ship.ID);
                display->Set_Camera_Follow(true);
            }
            Load_System_Graphics(display);
            if (display) {
                display->Set_Camera_Target(ship.ID);
                display->Set_Camera_Follow(true);
            }
            ship.Warp_Cooldown = TShip::Warp_Arrival_Cooldown_Ms;
            progress.Set_Position(100);
            Write_Log(Map_Log, "Sound_Start_Music");
            Queue_Map_Music();
            ship.Set_Warp_Flash(1);
            Set_Center_Message(destination.Display_Name, White);
            Write_Log(Map_Log, "Set_Main_Buttons_Visible");
            Close_Progress();
            Set_Main_Buttons_Visible(true);
            f_game_running = true;
            Write_Log(Map_Log, "Event_Player_Enters_System");
            campaign.Events_List.Event_Player_Enters_System(destination.Map_Name);
            // Slot 10 holds the game as the arrival left it, what its events gave included.
            if (!Write_With_Hand_Stowed([&] { return Autosave_Game(destination.Display_Name); }))
                Add_Message("*** The autosave failed; slot 10 keeps the game it held ***", Yellow);
        }
    }
    Release_Pause();
    Write_Log(Map_Log, "*** Move_Player_To_New_Map - End ***");
}

void TDC_Main::Cheat_Warp_To_Map(int32_t map) {
    TShip* ship = Find_Player_Ship();
    const TCampaign* campaign = Current_Campaign();
    if (!ship || !campaign || map < 1 || map > campaign->Map_Count()) return;
    ship->Warp_Cooldown = 0;
    double x = 0, y = 0, z = 0;
    ship->Get_Position(x, y, z);
    Move_Player_To_New_Map(map, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}
