#pragma once
// Where a system's map entries go: the five "Position" modes of a map entry, and the resolution of
// the system's named entrances into world points.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TClass_Map;
class TClass_Map_Object;

// One resolved entrance: the entrance's number in the system file and its world point (z is 0).
struct Map_Entrance_Point {
    uint16_t Entrance_Number = 0;
    double X = 0, Y = 0, Z = 0;
};

// The caller's table of resolved entrances; Entrances[k - 1] holds entry k.
using TMap_Entrance_Table = std::array<Map_Entrance_Point, 50>;

// The position modes, compared without regard to case.
enum class TPosition_Mode { Absolute, Random, Object_Offset, Ring_From_Coordinates, Ring_From_Object, Unknown };
TPosition_Mode Position_Mode_Of(const std::string& text);

// Places Entry in Space_Object_List's system of Width x Height by its "Position" mode, retrying
// occupied points (up to 1001 tries) where the mode asks for a free one; the result is clamped into
// 1..Width, 1..Height, -500..500. An unknown mode is placed as "random". Map scale is the scale the
// system was read with (the growth of the clearance per try is 2 x scale).
void Compute_Position(double& x, double& y, double& z, const TClass_Map_Object& entry, double clearance,
                      double map_scale);
void Compute_Position(double& x, double& y, double& z, const TClass_Map_Object& entry, double clearance,
                      const TClass_Map& map);

// For each entrance 1..Entrance_Count of Map, one point per object of Space_Object_List named
// exactly as the entrance (in ascending ID order): the object's x, y plus the entrance's x, y
// offsets, z 0. Points are appended after the Count already held; the table holds 50, further
// points are dropped and reported once in Errors (when given).
void Resolve_Entrances(const TClass_Map& map, int32_t& count, TMap_Entrance_Table& entrances,
                       std::vector<std::string>* errors);
