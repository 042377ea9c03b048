#pragma once
// What the last visited store and the last visited shipyard offered, so that the offer stays while
// the player stays at the same place and is rolled anew at the next. Never saved; both records are
// game singletons (Store_Info, Ship_Purchase_Info).

#include <array>
#include <cstdint>
#include <string>

#include "foundation/typed_lists.h"

// The place a store or shipyard offer belongs to; an offer stands while all five are equal.
struct TStore_Visit {
    std::string Site_Section;
    uint8_t Section_Code = 0;
    std::string Site_Centre;
    std::string System_Name;
    std::string Planet_Displayed_Name;
    bool operator==(const TStore_Visit&) const = default;
};

// One cell of a store's shelves.
struct TStore_Shelf_Cell {
    uint16_t Item_ID = 0;  // component ID, 0 = empty
    std::string Class_Name;
    uint16_t Level = 0;
    bool Commodity = false;
    bool operator==(const TStore_Shelf_Cell&) const = default;
};

class TStore_Info {
public:
    static constexpr int32_t Category_Count = 30;
    static constexpr int32_t Cells_Per_Category = 27;

    TStore_Info() { Clear(); }

    // Category 1..30, cell 1..27; a range error outside.
    TStore_Shelf_Cell& Shelf(int32_t category, int32_t cell);
    const TStore_Shelf_Cell& Shelf(int32_t category, int32_t cell) const;

    int32_t Buy_Percentage = 100;
    int32_t Sell_Percentage = 100;
    double Hull_Repair_Cost_Per_Unit = 10.0;
    double Energy_Repair_Cost_Per_Unit = 1.0;
    double Crew_Repair_Cost_Per_Unit = 1.0;
    double Cargo_Repair_Cost_Per_Unit = 10.0;
    bool Buys_Illegal_Cargo = false;
    int32_t Store_Definition = 0;  // index of the store definition in use, 0 = none
    TStore_Visit Visit;

    // Every field back to its default: empty shelves, 100 per cent both ways, no visit.
    void Clear();

private:
    std::array<std::array<TStore_Shelf_Cell, Cells_Per_Category>, Category_Count> shelves_;
};

class TShip_Purchase_Info {
public:
    TWordList Offered_Ships;  // ship class numbers, in the order rolled
    TStore_Visit Visit;

    // Empties the offer and the visit.
    void Clear();
};
