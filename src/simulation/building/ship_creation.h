#pragma once
// Making one computer-controlled ship from an enemy class name: the enemy class and its purchase
// ship class, the mesh definition, the enemy set-up at a level, names, mesh, placement, and the
// object list. Map ships, appearance ships, enemy group members and carried fighters all come
// from here.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_types.h"

class TWDirectX;
class TMain_Window_Services;
class TCampaign_Services;
class TClass_Map;
class TClass_Map_Object;

struct TShip_Creation {
    TWDirectX* DirectX = nullptr;
    TMain_Window_Services* Owner = nullptr;
    uint16_t Map_Number = 0;  // 0: the ship belongs to no campaign map record
    int32_t Level = 1;        // clamped into 0..65535
    std::string Enemy_Class_Name;
    std::string Landing_Site_Name;
    double Landing_Distance = 0.0;
    std::string Landscape_Bitmap;
    std::string Description;
    std::string Displayed_Name;  // empty: the enemy class's displayed name stays
    std::string Ship_Name;
    std::string Captain_Name;
    std::string Object_Name;
    // Both given: placed by the entry's position mode; otherwise at X, Y, Z.
    const TClass_Map_Object* Entry = nullptr;
    const TClass_Map* Class_Map = nullptr;
    double X = 0.0, Y = 0.0, Z = 0.0;
    bool Dynamic = false;
    bool Create_Mesh = false;
    std::vector<std::string>* Errors = nullptr;
    std::string Race_Override;  // empty: the enemy class's race group
    bool Invulnerable = false;
};

// The new ship's object ID, or 0 when none was made (with a line in Errors when given: the enemy
// class, its purchase ship class or its mesh definition was not found). A ship that is not made
// is freed.
Object_ID Create_Ship_Object(const TShip_Creation& request, TCampaign_Services& campaign);
