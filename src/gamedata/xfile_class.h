#pragma once
// Mesh definitions: an X-format mesh file and what a space object needs to present it (textures,
// radius, starting rotation, scale and offset, continual spin, colours, and the model-space points
// where weapons fire, engines glow and lights blink). Looked up by name in Class_XFile_List.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/d3d_types.h"

class TSave_Writer;
class TSave_Reader;

struct TXFile_Triple {
    double X = 0, Y = 0, Z = 0;
    friend bool operator==(const TXFile_Triple&, const TXFile_Triple&) = default;
};

struct TFiring_Point {
    double X = 0, Y = 0, Z = 0;
    uint16_t Arc_Start = 0;  // tenths of a degree
    uint16_t Arc_End = 0;
    friend bool operator==(const TFiring_Point&, const TFiring_Point&) = default;
};

struct TEngine_Point {
    double X = 0, Y = 0, Z = 0;
    TD3DVector Glow_Offset{};
    TD3DColor Glow_Colour = 0;
    double Glow_Radius = 0;
    friend bool operator==(const TEngine_Point&, const TEngine_Point&) = default;
};

class TClass_XFile {
public:
    uint16_t ID = 0;  // the record number within the file
    std::string Name;
    std::string XFile;
    std::string Override_Texture;
    std::string Transparent_Texture;
    double Base_Model_Radius = 0;
    TXFile_Triple Starting_Rotate;  // units of pi / 50 radians
    TXFile_Triple Starting_Scale;
    TXFile_Triple Starting_Offset;
    TXFile_Triple Rotation_Axis;
    double Rotation_Speed = 0;  // radians per step
    TD3DColor Star_Glow_Colour = 0;
    TD3DColor Firing_Flash_Colour = 0;
    std::string Explosion_Effect;
    TD3DColor Explosion_Centre_Colour = 0;
    double Explosion_Radius = 0;
    // The points, 1-based through the accessors below (Firing_Point(1) is Firing_Points[0]).
    std::vector<TFiring_Point> Firing_Points;
    std::vector<TEngine_Point> Engine_Points;
    std::vector<TXFile_Triple> Lights;

    uint16_t Firing_Point_Count() const { return static_cast<uint16_t>(Firing_Points.size()); }
    uint16_t Engine_Point_Count() const { return static_cast<uint16_t>(Engine_Points.size()); }
    uint16_t Light_Count() const { return static_cast<uint16_t>(Lights.size()); }
    // Point N (1..count); platform::ERange_Error outside.
    const TFiring_Point& Firing_Point(int32_t n) const;
    const TEngine_Point& Engine_Point(int32_t n) const;
    const TXFile_Triple& Light(int32_t n) const;

    void Assign(const TClass_XFile& source) { *this = source; }

    // The stream record (ID, names, reals, colours, then the three point sets with their counts).
    bool Save(TSave_Writer& stream) const;
    // Reads the record; the definition changes only when the whole record was read.
    bool Load(TSave_Reader& stream);

    bool operator==(const TClass_XFile&) const = default;
};

class TClass_XFile_List {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // 1-based; nullptr outside 1..Count.
    TClass_XFile* Get(int32_t index) const;
    // The last definition whose Name equals Name exactly (letter case included); nullptr when none.
    TClass_XFile* Find_By_Name(std::string_view name) const;

    void Clear() { items_.clear(); }
    TClass_XFile& Add(std::unique_ptr<TClass_XFile> definition);

    // Empties the list and reads the file; errors go to the error list window under
    // "XFile Class Data File Errors: " + the file name and give false. Definitions read stay.
    bool Load_From_File(const std::string& file_name);

private:
    std::vector<std::unique_ptr<TClass_XFile>> items_;
};

// The name of the file last loaded successfully into Class_XFile_List ("" at start).
extern std::string Loaded_XFile_Class_File;

// Creates Class_XFile_List when absent and loads File_Name into it; an existing list is reloaded
// only when File_Name differs (exactly) from Loaded_XFile_Class_File.
bool Ensure_XFile_Classes(const std::string& file_name);
// Frees the list Ensure_XFile_Classes created (Class_XFile_List := nullptr when it was that one).
void Free_XFile_Classes();
