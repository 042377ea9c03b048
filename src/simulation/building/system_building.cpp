/*
 * Creates the space objects of one system map. Build_System clears the object list and the
 * component table, copies the map's lighting, portrait and skybox into the campaign map record,
 * and then creates the entries in order. Create_Map_Object dispatches on each entry's trimmed type
 * text to a planet, star, ship, asteroid field, nebula or warp point builder. Each builder
 * computes a position from the entry and adds its object to the space object list. Planets, and
 * ships with landing sites, are also recorded with the campaign. The first entry that cannot be
 * created stops the build before entrances are resolved.
 */
#include "simulation/building/system_building.h"

#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/utilities.h"
#include "gamedata/stellar_types.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/text.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/building/ship_creation.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"
#include "simulation/stellar/xfile_class_apply.h"

namespace {

// Placement attempts per rock before the last tried position is kept, even when it is occupied.
constexpr int32_t Rock_Tries = 201;

// Definition, description and names, devices, mesh (names only: the map is written at once).
void Set_Up_Mesh_Object(TXFile_Object& obj, const TClass_XFile& definition, const TClass_Map_Object& entry,
                        const TMap_Devices& devices) {
    obj.Mesh_Class_Name = definition.Name;
    obj.XFile_Name = definition.XFile;
    Apply_XFile_Class(obj, definition);
    obj.Set_Description(entry.Other_Description);
    obj.Set_Displayed_Name(entry.Displayed_Name);
    obj.Set_Name(entry.Object_Name);
    obj.Set_DirectX(devices.DirectX);
    obj.Set_Owner(devices.Owner);
    obj.Load_Mesh(obj.Get_XFile_Name(), definition.Override_Texture, definition.Transparent_Texture, false);
}

// The placed position is stored as well as the current position.
void Place(TXFile_Object& obj, double x, double y, double z) {
    obj.Placed_Position_X = x;
    obj.Placed_Position_Y = y;
    obj.Placed_Position_Z = z;
    obj.Set_Position(x, y, z);
}

// The radius is read before the object is moved into the list, because the position computation
// needs the size.
Object_ID Add_Placed(std::unique_ptr<TXFile_Object> obj, const TClass_Map& map, const TClass_Map_Object& entry) {
    double x = 0, y = 0, z = 0;
    Compute_Position(x, y, z, entry, obj->Get_Radius(), map);
    Place(*obj, x, y, z);
    return Space_Object_List->Add(std::move(obj));
}

// Returns true once the planet is added; a missing definition is handled by the caller.
bool Create_Planet(const TClass_Map& map, TCampaign_Services& campaign, uint16_t map_number,
                   const TClass_Map_Object& entry, const TClass_XFile& definition, const TMap_Devices& devices) {
    auto planet = std::make_unique<TPlanet>();
    planet->Set_Landing_Site(entry.Landing_Site_Name, entry.Landscape_Bitmap_File, entry.Landing_Distance);
    planet->Set_Description(entry.Other_Description);
    planet->Set_Colony_Info(entry.Colony_Type, entry.Population);
    Set_Up_Mesh_Object(*planet, definition, entry, devices);
    // Everything needed for the campaign records is read here, because the planet pointer is empty
    // once the list owns the planet.
    const TPlanet& p = *planet;
    const uint8_t class_id = p.Get_Class_ID();
    const std::string displayed_name = p.Displayed_Name, name = p.Name, colony = p.Colony_Type;
    const std::string landing_site = p.Landing_Site_Name;
    const double radius = p.Get_Radius();
    double x = 0, y = 0, z = 0;
    Compute_Position(x, y, z, entry, radius, map);
    Place(*planet, x, y, z);
    const TD3DVector position = planet->Position;
    const Object_ID id = Space_Object_List->Add(std::move(planet));
    // Every planet gets a map planet record. A site record is added only when the entry names a
    // landing site, and it carries the colony type.
    campaign.Add_Map_Planet(map_number, id, class_id, displayed_name, name, position, radius);
    if (!landing_site.empty())
        campaign.Add_Map_Site(map_number, id, class_id, displayed_name, name, position, radius, colony, landing_site);
    return true;
}

// Errors gains at most one line per field, for rocks that have no loaded mesh definition.
void Create_Asteroid_Field(const TClass_Map& map, std::vector<std::string>& errors, const TClass_Map_Object& entry,
                           const TMap_Devices& devices) {
    const int32_t index = Find_Stellar_Asteroid_Type(entry.Stellar_Object_Type);
    // Index 0 means the type name was not found. The field is then left out, but the entry still
    // counts as created.
    if (index == 0) return;
    const TStellarObjType_Asteroids& type = Stellar_Asteroid_Types[index];
    const double spread = type.Field_Spread;
    double cx = 0, cy = 0, cz = 0;
    Compute_Position(cx, cy, cz, entry, spread, map);
    // The field's centre uses the spread as its radius, and the rock count is drawn between the
    // type's minimum and maximum.
    const int32_t rocks = Random_Range(type.Asteroids_Min, type.Asteroids_Max);
    bool reported = false;
    for (int32_t n = 0; n < rocks; ++n) {
        const int32_t names = static_cast<int32_t>(type.Mesh_Definition_Names.size());
        // Each rock picks a random mesh definition name from the type's list (1-based).
        const int32_t k = Random_Range(1, names);
        const TClass_XFile* definition =
            names > 0 && Class_XFile_List ? Class_XFile_List->Find_By_Name(type.Mesh_Definition_Names[static_cast<size_t>(k - 1)])
                                          : nullptr;
        if (!definition) {
            // A rock needs a mesh definition: without one it is left out.
            if (!reported)
                errors.push_back("Asteroid field " + entry.Object_Name + ": asteroid type \"" + type.Name +
                                 "\" names no loaded mesh definition for its rocks" +
                                 (names > 0 ? " (" + type.Mesh_Definition_Names[static_cast<size_t>(k - 1)] + ")" : ""));
            reported = true;
            continue;
        }
        auto rock = std::make_unique<TAsteroid>();
        Set_Up_Mesh_Object(*rock, *definition, entry, devices);
        const double r = rock->Get_Radius();
        double x = 0, y = 0, z = 0;
        for (int32_t t = 1; t <= Rock_Tries; ++t) {
            // With spread 100 and centre x 0, x falls between -99 and 100.
            x = cx - spread + Random_Real_Range(1.0, 2.0 * spread);
            y = cy - spread + Random_Real_Range(1.0, 2.0 * spread);
            // Height stays flat: z falls between cz - 4 and cz + 5, whatever the spread is.
            z = cz - 5.0 + Random_Real_Range(1.0, 10.0);
            if (!Space_Object_List->Is_Position_Occupied(x, y, z, r)) break;
        }
        Place(*rock, x, y, z);
        Space_Object_List->Add(std::move(rock));
    }
}

// The nebula is added even when its type is unknown. It then has a name and devices but no clouds
// and no computed position.
void Create_Nebula(const TClass_Map& map, const TClass_Map_Object& entry, const TMap_Devices& devices) {
    auto nebula = std::make_unique<TNebulae>();
    if (const int32_t index = Find_Stellar_Nebulae_Type(entry.Stellar_Object_Type); index != 0) {
        const TStellarObjType_Nebulae& type = Stellar_Nebulae_Types[index];
        nebula->Set_Description(entry.Other_Description);
        nebula->Set_Cloud_Filename(type.Cloud_File, false);
        nebula->Set_Cloud_Size(Random_Real_Range(type.Cloud_Size_Radius_Min, type.Cloud_Size_Radius_Max));
        nebula->Set_Cloud_Parameters(type.Cloud_Orbit_Radius, type.Cloud_Orbit_Max_Height_Radius,
                                     Random_Real_Range(type.Cloud_Orbit_Speed_Min, type.Cloud_Orbit_Speed_Max),
                                     type.Cloud_Fade_Rate);
        nebula->Set_Type_Name(type.Nebula_Type);
        nebula->Set_Sound_Names(type.Sound_Effect_Names);
        nebula->Build_Clouds(static_cast<uint16_t>(Random_Range(type.Clouds_Min, type.Clouds_Max)));
        double x = 0, y = 0, z = 0;
        Compute_Position(x, y, z, entry, nebula->Get_Radius(), map);
        nebula->Set_Position(x, y, z);
    }
    // These settings apply whether or not the type was found.
    nebula->Set_Displayed_Name(entry.Displayed_Name);
    nebula->Set_Name(entry.Object_Name);
    nebula->Set_DirectX(devices.DirectX);
    nebula->Set_Owner(devices.Owner);
    Space_Object_List->Add(std::move(nebula));
}

// The position is computed from the warp point's radius before any files are set.
void Create_Warp_Point(const TClass_Map& map, const TClass_Map_Object& entry, const TMap_Devices& devices) {
    auto warp = std::make_unique<TWarp_Point>();
    double x = 0, y = 0, z = 0;
    Compute_Position(x, y, z, entry, warp->Get_Radius(), map);
    warp->Set_Position(x, y, z);
    warp->Set_Description(entry.Other_Description);
    warp->Set_Cloud_Filename(entry.Cloud_File, false);
    warp->Set_Center_Filename(entry.Warp_Point_Centre_File, false);
    warp->Set_Displayed_Name(entry.Displayed_Name);
    warp->Set_Name(entry.Object_Name);
    warp->Set_DirectX(devices.DirectX);
    warp->Set_Owner(devices.Owner);
    Space_Object_List->Add(std::move(warp));
}

}  // namespace

// Returns false for an unknown type, a planet or star without its mesh definition, or a ship that
// was not made. Asteroid fields, nebulae and warp points always count as created.
bool Create_Map_Object(const TClass_Map& map, const TMap_Devices& devices, std::vector<std::string>& errors,
                       TCampaign_Services& campaign, uint16_t map_number, const TClass_Map_Object& entry,
                       int32_t level) {
    using platform::Same_Text;
    // Surrounding spaces in the type text are trimmed before it is compared.
    const std::string_view type = platform::Trim(entry.Type);
    const TClass_XFile* definition =
        Class_XFile_List ? Class_XFile_List->Find_By_Name(entry.Mesh_Definition_Name) : nullptr;
    if (Same_Text(type, "Planet")) {
        return definition && Create_Planet(map, campaign, map_number, entry, *definition, devices);
    }
    if (Same_Text(type, "Star")) {
        if (!definition) return false;
        auto star = std::make_unique<TStar>();
        Set_Up_Mesh_Object(*star, *definition, entry, devices);
        Add_Placed(std::move(star), map, entry);
        return true;
    }
    if (Same_Text(type, "Ship")) {
        TShip_Creation request;
        request.DirectX = devices.DirectX;
        request.Owner = devices.Owner;
        request.Map_Number = map_number;
        request.Level = level;
        request.Enemy_Class_Name = entry.Enemy_Class_Name;
        request.Landing_Site_Name = entry.Landing_Site_Name;
        request.Landing_Distance = entry.Landing_Distance;
        request.Landscape_Bitmap = entry.Landscape_Bitmap_File;
        request.Description = entry.Other_Description;
        request.Displayed_Name = entry.Displayed_Name;
        request.Object_Name = entry.Object_Name;
        request.Entry = &entry;
        request.Class_Map = &map;
        request.Errors = &errors;
        request.Invulnerable = entry.Invulnerable;
        // An object ID of 0 means the ship was not made; Create_Ship_Object has already written
        // the reason into Errors.
        return Create_Ship_Object(request, campaign) > 0;
    }
    if (Same_Text(type, "Asteroid Field")) {
        Create_Asteroid_Field(map, errors, entry, devices);
        return true;
    }
    if (Same_Text(type, "Nebulae")) {
        Create_Nebula(map, entry, devices);
        return true;
    }
    if (Same_Text(type, "Warp Point")) {
        Create_Warp_Point(map, entry, devices);
        return true;
    }
    return false;
}

// Level is passed on to every ship entry.
bool Build_System(TClass_Map& map, std::vector<std::string>& errors, TWDirectX* directx, TMain_Window_Services* owner,
                  TCampaign_Services& campaign, TCampaign_Map& campaign_map, int32_t level, int32_t& entrance_count,
                  TMap_Entrance_Table& entrances) {
    const TMap_Devices devices{directx, owner};
    // Existing objects and the component table are cleared first, so the new system does not add
    // to the previous one.
    Space_Object_List->Clear();
    if (Ship_Component_List) Ship_Component_List->Clear();

    campaign_map.Physical_Type = map.System_Physical_Type;
    campaign_map.Star_Ambient_Color = map.Star_Ambient_Color;
    campaign_map.Star_Diffuse_Color = map.Star_Diffuse_Color;
    campaign_map.Star_Specular_Color = map.Star_Specular_Color;
    campaign_map.Portrait_File = map.Job_System_Portrait_File;
    campaign_map.Skybox_Bitmaps = {map.Skybox_Left, map.Skybox_Right, map.Skybox_Top,
                                   map.Skybox_Bottom, map.Skybox_Front, map.Skybox_Back};

    bool failed = false;
    // Entries are numbered from 1. Objects created before a failure stay in the list.
    for (int32_t i = 1; i <= map.Object_Count() && !failed; ++i) {
        const TClass_Map_Object& entry = map.Object(i);
        if (!Create_Map_Object(map, devices, errors, campaign, campaign_map.Map_Number, entry, level)) {
            errors.push_back("Could not create map object: " + entry.Object_Name);
            failed = true;
        }
    }
    // Entrances are resolved only when all entries were created.
    if (failed) return false;
    Resolve_Entrances(map, entrance_count, entrances, &errors);
    return true;
}
