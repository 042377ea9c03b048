/*
 * Gives one-based, range-checked access to the store's 30 by 27 shelf grid and puts the store and
 * shipyard offers back to their defaults.
 */
#include "campaign/store_stock.h"

#include "platform/sys/checked.h"

TStore_Shelf_Cell& TStore_Info::Shelf(int32_t category, int32_t cell) {
    platform::Check_Index_1(category, Category_Count);
    platform::Check_Index_1(cell, Cells_Per_Category);
    // Both indices are one-based and checked above before the subtraction, so category 3, cell 5
    // reads shelves_[2][4].
    return shelves_[static_cast<size_t>(category - 1)][static_cast<size_t>(cell - 1)];
}

const TStore_Shelf_Cell& TStore_Info::Shelf(int32_t category, int32_t cell) const {
    // The const overload reuses the checked one; the const_cast only gains write access that is
    // never used.
    return const_cast<TStore_Info*>(this)->Shelf(category, cell);
}

void TStore_Info::Clear() {
    for (auto& category : shelves_) category.fill({});
    Buy_Percentage = 100;
    Sell_Percentage = 100;
    Hull_Repair_Cost_Per_Unit = 10.0;
    Energy_Repair_Cost_Per_Unit = 1.0;
    Crew_Repair_Cost_Per_Unit = 1.0;
    Cargo_Repair_Cost_Per_Unit = 10.0;
    Buys_Illegal_Cargo = false;
    Store_Definition = 0;
    Visit = {};
}

void TShip_Purchase_Info::Clear() {
    Offered_Ships.Clear();
    Visit = {};
}
