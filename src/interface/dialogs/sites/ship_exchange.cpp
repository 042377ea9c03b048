// Buying a ship: the player's ship replaced by a new ship of a class, the old ship's components
// carried over into the new ship's hold.

#include <algorithm>
#include <limits>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/game_objects.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "interface/dialogs/sites/ship_purchase_dialog.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"

namespace {

// What the new ship takes over from the old one.
struct TOld_Ship {
    Object_ID ID = 0;
    std::string Name;
    double X = 0, Y = 0, Z = 0;
    Object_ID Target = 0;
    double Heading = 0, Bank = 0, Pitch = 0;
    int32_t Sell_Value = 0;
    TWordList Components;
};

TOld_Ship Take_Over_From(const TShip& ship) {
    TOld_Ship old;
    old.ID = ship.ID;
    old.Name = ship.Ship_Name;
    ship.Get_Position(old.X, old.Y, old.Z);
    old.Target = ship.Get_Target_ID();
    old.Heading = ship.Get_Rotation_Z();
    old.Bank = ship.Get_Rotation_Y();
    old.Pitch = ship.Get_Rotation_X();
    old.Sell_Value = ship.Sell_Value;
    if (ship.Inventory) ship.Inventory->Get_Component_IDs(old.Components);
    return old;
}

void Remove_And_Purge(Object_ID id) {
    Space_Object_List->Remove_By_ID(id);
    Space_Object_List->Purge_Removed();
}

// The new ship is taken out again with the components it was fitted with: the camera and the
// player's record go back to the old ship.
void Undo_New_Ship(Object_ID new_id, Object_ID old_id) {
    if (new_id == 0) return;
    if (auto* ship = dynamic_cast<TShip*>(Space_Object_List->Find_By_ID(new_id)); ship && ship->Inventory)
        ship->Release_Components();
    Remove_And_Purge(new_id);
    if (Display_Object) Display_Object->Set_Camera_Target(old_id);
    if (Game_Options && Character) Game_Options->Record_Player_Status(*Character, old_id);
}

}  // namespace

TShip_Exchange Exchange_Player_Ship(TCampaign& campaign, const TClass_Starting_Player_Ship& ship_class,
                                    TDisplay_Class::TWDirectX* device, TMain_Window_Services* owner,
                                    std::vector<std::string>& errors) {
    TShip* old_ship = Find_Player_Ship();
    if (!old_ship || !Space_Object_List) {
        errors.push_back("There is no ship to trade in.");
        return TShip_Exchange::Errors;
    }
    const TOld_Ship old = Take_Over_From(*old_ship);

    Object_ID new_id = 0;
    const std::string mesh_file = Campaign_File_Path(campaign.Master_Space_Objects_XFile_Filename);
    if (!Ensure_XFile_Classes(mesh_file) || !Class_XFile_List) {
        errors.push_back("Cannot load the Space Object XFile definitions \"" + mesh_file + "\".");
    } else if (const TClass_XFile* mesh = Class_XFile_List->Find_By_Name(ship_class.XFile_Name); !mesh) {
        errors.push_back("Cannot locate Space Object XFile \"" + ship_class.XFile_Name + "\".");
    } else {
        ::TWDirectX* object_device = device ? engine::shell::TFrm_Main::Object_DirectX(*device) : nullptr;
        new_id = CreateCampaign_Create_Player_Ship_Object(campaign, ship_class, old.Name, *mesh, object_device, owner,
                                                          old.X, old.Y, old.Z, errors);
        if (new_id == 0 && errors.empty()) errors.push_back("Cannot add the new ship to the system.");
    }
    auto* new_ship = dynamic_cast<TShip*>(new_id ? Space_Object_List->Find_By_ID(new_id) : nullptr);
    if (!errors.empty() || !new_ship) {
        Undo_New_Ship(new_id, old.ID);
        return TShip_Exchange::Errors;
    }
    // Nothing is charged or removed unless every old component has a place in the new hold.
    if (new_ship->Free_Cargo_Positions() < old.Components.Count()) {
        Undo_New_Ship(new_id, old.ID);
        return TShip_Exchange::Hold_Too_Small;
    }

    Player_Ship_ID = new_id;
    if (Display_Object) {
        Display_Object->Set_Camera_Target(new_id);
        Display_Object->Load_XFile_Object_Graphics(*new_ship);
    }
    // One change: the credit events must not see the trade-in added alone, a sum never held.
    if (TCharacter* character = Current_Character())
        character->Change_Credits(static_cast<int32_t>(std::clamp<int64_t>(
            int64_t(old.Sell_Value) - ship_class.Buy_Value, std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max())));
    new_ship->Heading = old.Heading;
    new_ship->Bank = old.Bank;
    new_ship->Pitch = old.Pitch;
    new_ship->Set_Target(old.Target);
    for (const uint16_t id : old.Components) new_ship->Add_Cargo_Item(id);
    new_ship->Recalculate_Statistics();
    Remove_And_Purge(old.ID);
    return TShip_Exchange::Done;
}
