#pragma once
// A star system's map file: its name, star light colours, skybox, up to 50 entrances (named arrival
// points of warp connections) and the objects placed in it. Coordinates are multiplied by the
// campaign's map scaling factor while loading.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TClass_Map_Object {
public:
    int32_t Index = 0;  // record number - 1
    std::string Object_Name;
    std::string Displayed_Name;
    std::string Type;           // as written
    std::string Position_Mode;  // compared in lower case by system building
    std::string Offset_Object_Name;
    double Offset_Radius = 0;  // scaled
    double Starting_X = 0, Starting_Y = 0, Starting_Z = 0;  // scaled
    std::string Mesh_Definition_Name;  // planets and stars
    std::string Stellar_Object_Type;   // asteroid fields and nebulae, lower case
    std::string Other_Description;
    std::string Cloud_File;               // warp points
    std::string Warp_Point_Centre_File;   // warp points
    std::string Enemy_Class_Name;         // ships
    std::string Colony_Type;              // planets
    std::string Population;               // planets
    std::string Landing_Site_Name;        // planets and ships
    double Landing_Distance = 0;          // planets and ships, not scaled
    std::string Landscape_Bitmap_File;    // planets and ships
    bool Invulnerable = false;            // ships
};

struct TClass_Map_Entrance {
    std::string Object_Name;
    double Offset_X = 0, Offset_Y = 0, Offset_Z = 0;  // scaled
};

class TClass_Map {
public:
    static constexpr int32_t Max_Entrances = 50;

    TClass_Map() = default;
    TClass_Map(const TClass_Map&) = delete;
    TClass_Map& operator=(const TClass_Map&) = delete;

    int32_t Object_Count() const { return static_cast<int32_t>(objects_.size()); }
    // Object N (1..Object_Count): platform::ERange_Error outside. Get_Object gives nullptr instead.
    TClass_Map_Object& Object(int32_t n) const;
    TClass_Map_Object* Get_Object(int32_t n) const;
    void Add_Object(std::unique_ptr<TClass_Map_Object> object) { objects_.push_back(std::move(object)); }

    // Entrance N (1..Max_Entrances): platform::ERange_Error outside.
    TClass_Map_Entrance& Entrance(int32_t n);
    const TClass_Map_Entrance& Entrance(int32_t n) const;

    void Clear();
    // Clears, then reads the file with coordinates times Scale; faults go to the error-list window
    // under "Map Class Data File Errors: " + the file name and give false.
    bool Load(const std::string& file_name, double scale);

    std::string System_Name;
    std::string System_Physical_Type;
    uint32_t Star_Ambient_Color = 0;  // window-system colours
    uint32_t Star_Diffuse_Color = 0;
    uint32_t Star_Specular_Color = 0;
    std::string Job_System_Portrait_File;
    std::string Skybox_Left, Skybox_Right, Skybox_Top, Skybox_Bottom, Skybox_Front, Skybox_Back;
    double Scale_Factor = 1.0;
    int32_t Entrance_Count = 0;

private:
    std::vector<std::unique_ptr<TClass_Map_Object>> objects_;
    std::array<TClass_Map_Entrance, Max_Entrances> entrances_;
};

// The system map definition callers are working with (set by them).
extern TClass_Map* Current_Class_Map;
