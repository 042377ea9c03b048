#pragma once
// The galaxy (quadrant) map of the live campaign: one entry per star system with its place, colour,
// visibility, links, text lines and icons, and the legend. Built from the quadrant map file when a
// campaign is created, saved inside the campaign file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/typed_lists.h"

class TSave_Writer;
class TSave_Reader;

class TQuadrant_Map_System {
public:
    uint16_t System_ID = 0;  // links refer to it
    std::string Name;        // the campaign map's name
    uint8_t System_Type = 0;  // colour 1..8 (Quad_Map_System_Type_To_Str); 0 unmatched
    uint16_t X = 0, Y = 0;
    bool Visible = false;
    // Parallel by link, 1-based.
    TWordList Link_System_IDs;
    TbyteList Link_Types;  // colour 1..8
    std::vector<std::string> Text_Lines;
    std::vector<std::string> Icons;

    uint16_t Link_Count() const { return static_cast<uint16_t>(Link_System_IDs.Count()); }
    uint16_t Text_Line_Count() const { return static_cast<uint16_t>(Text_Lines.size()); }
    uint16_t Icon_Count() const { return static_cast<uint16_t>(Icons.size()); }

    void Clear();
    void Set_Visible(bool visible) { Visible = visible; }

    // A read fails (platform::ERead_Error) when a count disagrees with its lists.
    void Save_To_Stream(TSave_Writer& writer) const;
    void Load_From_Stream(TSave_Reader& reader);

    bool operator==(const TQuadrant_Map_System&) const = default;
};

struct TQuadrant_Map_Legend_Item {
    uint8_t System_Type = 0;  // colour 1..8
    std::string Description;
    bool operator==(const TQuadrant_Map_Legend_Item&) const = default;
};

class TQuadrant_Map_System_List {
public:
    std::vector<TQuadrant_Map_Legend_Item> Legend;  // 1-based by its position

    int32_t System_Count() const { return static_cast<int32_t>(systems_.size()); }
    uint16_t Legend_Item_Count() const { return static_cast<uint16_t>(Legend.size()); }

    void Clear();
    // Clears, loads the quadrant map file and copies every system in file order and the legend;
    // a file that does not load leaves the map empty. Always True.
    bool Build_From_Class(const std::string& file_name);
    // Appends a system; returns it.
    TQuadrant_Map_System& Add_System(TQuadrant_Map_System system);

    // 1..count; a range error outside.
    TQuadrant_Map_System& Get_System(int32_t index) const;
    // The last system of that name (any case) or of that ID; nullptr when none.
    TQuadrant_Map_System* Find_System(std::string_view name) const;
    TQuadrant_Map_System* Find_System_By_ID(uint16_t id) const;

    // The named system's colour becomes the one whose text equals Colour exactly; nothing when no
    // system or no colour matches.
    void Change_System_Type(std::string_view name, std::string_view colour);
    // The named system's links, and every link of any system that points to it, take the colour
    // whose text equals Colour exactly; nothing when no system or no colour matches.
    void Change_Link_Types(std::string_view name, std::string_view colour);

    // A read clears the map and the legend first; each count is bounded by the bytes left.
    bool Save_To_Stream(TSave_Writer& writer) const;
    bool Load_From_Stream(TSave_Reader& reader);

    bool operator==(const TQuadrant_Map_System_List& other) const;

private:
    std::vector<std::unique_ptr<TQuadrant_Map_System>> systems_;
};
