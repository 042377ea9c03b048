#pragma once
// Stellar object types: how the asteroid fields and nebulae a system map names are made (counts,
// spread, meshes or cloud images, sounds, cloud motion). One table per kind, entry N from record N.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/content_table.h"

class TStellarObjType_Asteroids {
public:
    std::string Name;  // lower case
    double Field_Spread = 0;
    uint16_t Asteroids_Min = 0;
    uint16_t Asteroids_Max = 0;
    std::vector<std::string> Mesh_Definition_Names;
};

class TStellarObjType_Nebulae {
public:
    std::string Name;  // lower case
    std::string Cloud_File;
    double Cloud_Size_Radius_Min = 0;
    double Cloud_Size_Radius_Max = 0;
    double Cloud_Orbit_Radius = 0;
    double Cloud_Orbit_Max_Height_Radius = 0;
    double Cloud_Orbit_Speed_Min = 0;
    double Cloud_Orbit_Speed_Max = 0;
    double Cloud_Fade_Rate = 0;
    uint16_t Clouds_Min = 0;
    uint16_t Clouds_Max = 0;
    std::string Nebula_Type;
    std::vector<std::string> Sound_Effect_Names;
};

// Stellar_Asteroid_Types.Count() is the asteroid type count; likewise for the nebulae.
extern TContent_Table<TStellarObjType_Asteroids> Stellar_Asteroid_Types;
extern TContent_Table<TStellarObjType_Nebulae> Stellar_Nebulae_Types;

// Free the table, read the file; faults go to the error-list window under "Stellar Object Type -
// Asteroids Class Data File Errors: " (or "- Nebulae") + the file name and give false.
bool Load_Stellar_Asteroid_Types(const std::string& file_name);
bool Load_Stellar_Nebulae_Types(const std::string& file_name);
void Free_Stellar_Asteroid_Types();
void Free_Stellar_Nebulae_Types();

// The index of the last type whose stored name equals Name (a map object's lower-cased type); 0
// when none does.
int32_t Find_Stellar_Asteroid_Type(std::string_view name);
int32_t Find_Stellar_Nebulae_Type(std::string_view name);
