#pragma once
// The small records of the campaign's tables: races, restricted site centres, stored items,
// commodity prices, queued site texts and a location. The campaign file keeps each table as
// parallel lists, one list per field.

#include <cstdint>
#include <string>

// One race: its name and the files and colour of its ships.
struct TCampaign_Race {
    std::string Name;
    std::string Ship_Names_File;
    std::string Allies_List;  // free text naming the allied races
    std::string Speech_File;
    uint32_t Speech_Colour = 0;  // window colour
    bool operator==(const TCampaign_Race&) const = default;
};

// A site centre that asks for something before the player may enter.
struct TRestricted_Site {
    std::string Center_ID;    // lower case
    std::string Restriction;  // "Credits" is the one acted on
    int32_t Amount = 0;
    bool operator==(const TRestricted_Site&) const = default;
};

// One component the player keeps at a site.
struct TStored_Item {
    std::string System_Name;  // trimmed, lower case
    std::string Site_Name;    // the planet's displayed name, trimmed, lower case
    uint16_t Item_ID = 0;     // in Ship_Component_List
    int32_t Day_Stored = 0;   // game time
    uint16_t Fee_Per_Day = 0;
    bool operator==(const TStored_Item&) const = default;
};

// A commodity's price in one system.
struct TCommodity_Price {
    std::string System_Name;
    std::string Component_Name;  // the component class's "Class Name"
    std::string Display_Text;    // its "Name"
    int32_t Price = 0;
    int32_t Factor = 0;  // thousandths of the base value
    bool operator==(const TCommodity_Price&) const = default;
};

// A text an event queued for a site; an empty filter matches every system or planet.
struct TSite_Text {
    std::string Text_Name;
    std::string Site_Name;
    std::string System_Filter;
    std::string Planet_Filter;
    bool operator==(const TSite_Text&) const = default;
};

// Where a game begins, or where the player is.
struct TCampaign_Location {
    uint16_t Map_Number = 0;
    std::string Map_Name;
    std::string Map_Display_Name;
    double X = 0, Y = 0, Z = 0;
    bool operator==(const TCampaign_Location&) const = default;
};
