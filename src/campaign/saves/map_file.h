#pragma once
// The map file of one star system: the path it was written to, the version, the game time it was
// written at (0 for a map written by campaign creation), the object list and the component table.

#include <cstdint>
#include <string>

#include "foundation/save_stream.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"

class TWDirectX;
class TMain_Window_Services;

// A map file read into an object list and a component table of its own, not yet in play.
struct TMap_Contents {
    TMap_Contents() = default;
    // Frees the objects with the object list singleton pointing at their own list.
    ~TMap_Contents();
    TMap_Contents(const TMap_Contents&) = delete;
    TMap_Contents& operator=(const TMap_Contents&) = delete;

    std::string Written_As;  // the path the file was written to
    TSpace_Object_List Objects;
    TShip_Component_List Components;
    int32_t Map_Time = 0;
};

// Writes the live object list and component table to the game path Path, with the game time as
// the map time (0 for a New_Map). Raises on a failure, which leaves an existing file as it was.
void Write_Map_File(const std::string& path, bool new_map);
// The same file made in memory, written by its Close (Make_Save_File).
TSave_Writer Make_Map_File(const std::string& path, bool new_map);
// The same, reported ("Unable to save map ...") and False on a failure.
bool Save_Map(const std::string& path, bool new_map);

// Reads the map file at Path into Into, whose objects get Device; the object list and component
// table singletons point at Into's own while it is read. Raises on a failure.
void Read_Map_File(const std::string& path, TWDirectX* device, TMap_Contents& into);
// Puts Contents in place of the live object list and component table (which Contents then holds)
// and gives every object Owner; the game options take the map time.
void Take_Map_Contents(TMap_Contents& contents, TMain_Window_Services* owner);

// Reads the map file at Path and puts it in play; with Enter, the system entry step follows
// (dynamic generation; Map_Number 0: the campaign's current map). A file that does not read is
// reported ("Unable to load map ...") and gives False; the system in play is then as it was.
bool Load_Map(const std::string& path, bool enter, TWDirectX* device, TMain_Window_Services* owner,
              int32_t map_number);
