/*
 * Builds one computer-controlled ship from a creation request and adds it to the space object
 * list. The enemy class, its purchase ship class and the ship class's mesh definition are looked
 * up in that order, and the first one missing ends the call with 0. The mesh data is applied, the
 * enemy set-up runs at the clamped level, names and placement follow, and the ship is handed to
 * the list. A map site is recorded only for a map ship with a landing site.
 */
#include "simulation/building/ship_creation.h"

#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "gamedata/enemy_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "simulation/building/enemy_fitting.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/building/system_placement.h"
#include "simulation/stellar/xfile_class_apply.h"
#include "simulation/stellar/xfile_object.h"

namespace {

// A null error list means the caller does not collect messages.
void Report(std::vector<std::string>* errors, const std::string& text) {
    if (errors) errors->push_back(text);
}

}  // namespace

Object_ID Create_Ship_Object(const TShip_Creation& r, TCampaign_Services& campaign) {
    const TEnemy_Class* enemy_class = Enemy_Class_List ? Enemy_Class_List->Find_Enemy_Class(r.Enemy_Class_Name) : nullptr;
    if (!enemy_class) {
        Report(r.Errors, "Could not locate Enemy Class: " + r.Enemy_Class_Name);
        return 0;
    }
    // The enemy class does not name a ship class directly. The ship class is reached through the
    // enemy class's purchase ship class name.
    const TClass_Starting_Player_Ship* ship_class = Find_Enemy_Purchase_Ship_Class(*enemy_class);
    if (!ship_class) {
        Report(r.Errors,
               "Could not locate Enemy Class - Enemy Ship Purchase Class Name: " + enemy_class->Purchase_Ship_Class_Name);
        return 0;
    }
    // The unique pointer owns the ship until it is added. Each early return below frees it.
    auto ship = std::make_unique<TShip>();
    const TClass_XFile* definition = Class_XFile_List ? Class_XFile_List->Find_By_Name(ship_class->XFile_Name) : nullptr;
    if (!definition) {
        Report(r.Errors, "Could not locate SpaceObjects_XFiles: " + ship_class->XFile_Name);
        return 0;
    }
    // The mesh presentation, for ships drawn from a mesh.
    TXFile_Object* mesh = dynamic_cast<TXFile_Object*>(static_cast<TSpace_Object*>(ship.get()));
    // A ship that is not a mesh object skips the mesh names and the definition's settings.
    if (mesh) {
        mesh->Mesh_Class_Name = definition->Name;
        mesh->XFile_Name = definition->XFile;
        Apply_XFile_Class(*mesh, *definition);
    }

    // Clamped into the 16-bit range: -3 gives 0, 70000 gives 65535, and 12 stays 12. The one level
    // is passed for all four level arguments.
    const uint16_t level = static_cast<uint16_t>(r.Level < 0 ? 0 : r.Level > 65535 ? 65535 : r.Level);
    Setup_Enemy_Ship(campaign, *ship, *enemy_class, *ship_class, level, level, level, level, r.Race_Override);

    ship->Set_Landing_Site(r.Landing_Site_Name, r.Landscape_Bitmap, r.Landing_Distance);
    ship->Set_Description(r.Description);
    if (!r.Displayed_Name.empty()) ship->Set_Displayed_Name(r.Displayed_Name);
    ship->Set_Name(r.Object_Name);
    ship->Ship_Name = r.Ship_Name;
    ship->Captain_Name = r.Captain_Name;

    ship->Set_DirectX(r.DirectX);
    ship->Set_Owner(r.Owner);
    ship->Load_Mesh(ship->Get_XFile_Name(), definition->Override_Texture, definition->Transparent_Texture,
                    r.Create_Mesh);

    double x = r.X, y = r.Y, z = r.Z;
    // The radius is read after Load_Mesh, so the placement can use the loaded mesh's size.
    if (r.Entry && r.Class_Map) Compute_Position(x, y, z, *r.Entry, ship->Get_Radius(), *r.Class_Map);
    if (mesh) {
        mesh->Placed_Position_X = x;
        mesh->Placed_Position_Y = y;
        mesh->Placed_Position_Z = z;
    }
    ship->Set_Position(x, y, z);
    if (r.Invulnerable) ship->Set_Invulnerable(true);
    ship->Set_Dynamic(r.Dynamic);

    // These values are read before the move, because the ship pointer is empty once the list owns
    // the ship.
    const std::string displayed_name = ship->Displayed_Name;
    const std::string name = ship->Name;
    const TD3DVector position = ship->Position;
    const double radius = ship->Get_Radius();
    const std::string landing_site = ship->Landing_Site_Name;
    const Object_ID id = Space_Object_List->Add(std::move(ship));
    // A site record needs a real ID, a landing site and a map number; Map_Number 0 means the ship
    // belongs to no map.
    if (id != 0 && !landing_site.empty() && r.Map_Number > 0)
        campaign.Add_Map_Site(r.Map_Number, id, 4, displayed_name, name, position, radius, "", landing_site);
    return id;
}
