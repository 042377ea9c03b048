#pragma once
// Building a star system from its definition into the object list: the system's look copied into
// the campaign's record of the map, one or more space objects per map entry (planets, stars,
// ships, asteroid rocks, nebulae, warp points), and the named entrances resolved into points.

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/building/system_placement.h"

class TClass_Map;
class TClass_Map_Object;
class TWDirectX;
class TMain_Window_Services;
class TCampaign_Services;
struct TCampaign_Map;

// Clears the object list and the component table, then creates every entry in file order. The
// first entry that cannot be made adds "Could not create map object: " + its name to Errors and
// ends the build with False (later entries are skipped silently). Resolved entrances are appended
// after Entrance_Count.
bool Build_System(TClass_Map& map, std::vector<std::string>& errors, TWDirectX* directx, TMain_Window_Services* owner,
                  TCampaign_Services& campaign, TCampaign_Map& campaign_map, int32_t level, int32_t& entrance_count,
                  TMap_Entrance_Table& entrances);

// The device component and the owner every object of a build is given.
struct TMap_Devices {
    TWDirectX* DirectX = nullptr;
    TMain_Window_Services* Owner = nullptr;
};

// One entry, by its "Type" (trimmed, any case): "Planet", "Star", "Ship", "Asteroid Field",
// "Nebulae", "Warp Point". False for any other type, a planet or star without its mesh definition
// and a ship that was not made.
bool Create_Map_Object(const TClass_Map& map, const TMap_Devices& devices, std::vector<std::string>& errors,
                       TCampaign_Services& campaign, uint16_t map_number, const TClass_Map_Object& entry,
                       int32_t level);
