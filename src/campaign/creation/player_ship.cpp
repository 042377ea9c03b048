// The player's character and ship of a new campaign, and the player's ship of a ship class.

#include <memory>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/creation/made_ship_check.h"
#include "campaign/game_objects.h"
#include "foundation/data_file_loader.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "gamedata/campaign_text_keys.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/paths.h"
#include "simulation/building/ship_fitting.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"
#include "simulation/stellar/xfile_class_apply.h"

namespace {

// The files of the campaign the player's character and ship are made of.
constexpr const TCampaign_Text_Key* Ship_Files[] = {
    &Campaign_Text_Key_Of(&TCampaign::Character_Stats_Filename),
    &Campaign_Text_Key_Of(&TCampaign::Starting_Player_Ships_Filename),
    &Campaign_Text_Key_Of(&TCampaign::Master_Space_Objects_XFile_Filename),
    &Campaign_Text_Key_Of(&TCampaign::Components_Filename),
    &Campaign_Text_Key_Of(&TCampaign::Comp_Config_Slots_Player_Filename),
};

// A file of them the campaign names none of (read as none where its name was read, and named
// there) leaves no captain or ship to make: the creation stops, naming its key.
bool Ship_Files_Named(const TCampaign& campaign, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    for (const TCampaign_Text_Key* f : Ship_Files)
        if (Names_No_File(campaign.*f->Kept))
            errors.push_back(std::string("Campaign creation stopped at the player's ship: the campaign has no file "
                                         "for \"") + f->Key + "\".");
    return errors.size() == before;
}

// The lead of a line that stops the creation at the starting ship C of File.
std::string Starting_Ship_Stop(const TClass_Starting_Player_Ship& c, const std::string& file) {
    return "Campaign creation stopped at the starting ship \"" + c.Ship_Class_Name + "\" of \"" +
           platform::Shown_Path(file) + "\": ";
}

// A starting ship that could never move, or whose hull carries nothing, leaves no game to play (an
// enemy's hull may stand still): the creation stops, naming the file, the record and the key.
bool Usable_Starting_Ship(const TClass_Starting_Player_Ship& c, const std::string& file,
                          std::vector<std::string>& errors) {
    const size_t before = errors.size();
    const auto stop = [&](const char* key, const char* because) {
        errors.push_back(Starting_Ship_Stop(c, file) + "its \"" + key + "\" in record \"" + c.Ship_Class_Name +
                         "\" is 0, so the ship " + because + ".");
    };
    if (!(c.Maximum_Speed > 0)) stop("Base Maximum Speed", "could never move");
    if (c.Hull_Tonnage <= 0) stop("Base Hull Tonnage", "could carry no component");
    return errors.size() == before;
}

// How a player's ship that leaves no game to play is refused: the line's lead, and whether the ship
// must move as it is fitted.
struct TMade_Ship_Rule {
    std::string lead;
    bool moves_as_fitted;
};

// The player's ship of a class, its layout and components fitted; none, and a line naming the fault
// (its components let go), when it leaves no game to play.
std::unique_ptr<TShip> Made_Player_Ship(TCampaign& campaign, const TClass_Starting_Player_Ship& ship_class,
                                        const TMade_Ship_Rule& rule, std::vector<std::string>& errors) {
    if (!Space_Object_List) return nullptr;
    auto ship = std::make_unique<TShip>();
    Setup_Ship_From_Class(ship_class, *ship, campaign, true, campaign.Components_Filename, true,
                          campaign.Comp_Config_Slots_Player_Filename, campaign.Starting_Player_Race, &errors);
    if (const std::string fault = Made_Ship_Fault(*ship, ship_class, campaign, rule.moves_as_fitted); !fault.empty()) {
        errors.push_back(rule.lead + fault);
        ship->Release_Components();
        return nullptr;
    }
    return ship;
}

// Ship, named, with its mesh, at X, Y, Z in the object list; the camera follows it and the player
// status is recorded. Its ID, 0 when there is no ship or it was not added.
Object_ID Add_Player_Ship(std::unique_ptr<TShip> ship, const std::string& ship_name, const TClass_XFile& mesh,
                          TWDirectX* device, TMain_Window_Services* owner, double x, double y, double z) {
    if (!ship) return 0;
    ship->Ship_Name = ship_name;
    if (const TCharacter* character = Current_Character()) ship->Captain_Name = character->Name;
    ship->Mesh_Class_Name = mesh.Name;
    ship->XFile_Name = mesh.XFile;
    Apply_XFile_Class(*ship, mesh);
    ship->Set_DirectX(device);
    ship->Set_Owner(owner);
    ship->Load_Mesh(ship->Get_XFile_Name(), mesh.Override_Texture, mesh.Transparent_Texture, true);
    ship->Set_Position(x, y, z);
    const Object_ID id = Space_Object_List->Add(std::move(ship));
    if (id == 0) return 0;
    if (Display_Object) {
        Display_Object->Set_Camera_Target(id);
        Display_Object->Set_Camera_Follow(true);
    }
    if (Game_Options && Character) Game_Options->Record_Player_Status(*Character, id);
    return id;
}

}  // namespace

Object_ID CreateCampaign_Create_Player_Ship(TCampaign& campaign, const std::string& class_name,
                                            const std::string& ship_name, const std::string& captain_name, double x,
                                            double y, double z, TWDirectX* device, TMain_Window_Services* owner,
                                            std::vector<std::string>& errors) {
    if (!Ship_Files_Named(campaign, errors)) return 0;
    if (TCharacter* character = Current_Character()) {
        *character = TCharacter();
        const std::string file = Campaign_File_Path(campaign.Character_Stats_Filename);
        if (!character->Load_Class(file)) {
            errors.push_back("Cannot load " + file);
            return 0;
        }
        character->Set_Name(captain_name);
        character->Add_Credits(character->Starting_Credits);
    }
    const std::string ships_file = Campaign_File_Path(campaign.Starting_Player_Ships_Filename);
    if (!Load_Starting_Player_Ships(ships_file) ||
        !Ensure_XFile_Classes(Campaign_File_Path(campaign.Master_Space_Objects_XFile_Filename)) || !Class_XFile_List)
        return 0;
    const TClass_Starting_Player_Ship* ship_class = Starting_Player_Ship_Classes.Find(class_name);
    const TClass_XFile* mesh = ship_class ? Class_XFile_List->Find_By_Name(ship_class->XFile_Name) : nullptr;
    if (!mesh || !Usable_Starting_Ship(*ship_class, ships_file, errors)) return 0;
    // A new game's hold is empty: the ship moves with what it is fitted with, or never.
    const TMade_Ship_Rule rule{Starting_Ship_Stop(*ship_class, ships_file), true};
    return Add_Player_Ship(Made_Player_Ship(campaign, *ship_class, rule, errors), ship_name, *mesh, device, owner, x,
                           y, z);
}

Object_ID CreateCampaign_Create_Player_Ship_Object(TCampaign& campaign, const TClass_Starting_Player_Ship& ship_class,
                                                   const std::string& ship_name, const TClass_XFile& mesh,
                                                   TWDirectX* device, TMain_Window_Services* owner, double x, double y,
                                                   double z, std::vector<std::string>& errors) {
    // A bought ship's hold takes the old ship's components, which may be fitted: only a ship with
    // no mount could never fly.
    const std::string stop = "Cannot make the ship \"" + ship_class.Ship_Class_Name + "\": ";
    return Add_Player_Ship(Made_Player_Ship(campaign, ship_class, {stop, false}, errors), ship_name, mesh, device,
                           owner, x, y, z);
}
