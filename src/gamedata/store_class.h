#pragma once
// Stores: how a shop prices, repairs and stocks components.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typed_lists.h"
#include "gamedata/content_table.h"

class TStore_Class {
public:
    uint16_t Store_Number = 0;  // the record number
    std::string Store_Name;
    uint16_t Buy_Cost_Modifier_Pct_Min = 0;
    uint16_t Buy_Cost_Modifier_Pct_Max = 0;
    uint16_t Sell_Cost_Modifier_Pct_Min = 0;
    uint16_t Sell_Cost_Modifier_Pct_Max = 0;
    double Hull_Repair_Cost_Per_Unit = 10.0;
    double Energy_Repair_Cost_Per_Unit = 1.0;
    double Crew_Repair_Cost_Per_Unit = 1.0;
    double Cargo_Repair_Cost_Per_Unit = 10.0;
    bool Buys_Illegal_Cargo = false;
    bool Contains_Commodities_Section = false;
    double Chance_For_Component_Effects_Per_Ship_Level = 0.0;
    int32_t Comp_Min_Level_Ship_Level_Offset = 0;
    int32_t Comp_Max_Level_Ship_Level_Offset = 0;
    std::string Component_Grouping_Type;
    // Parallel: one entry per component class of every group, carrying its group's name.
    std::vector<std::string> Stock_Group_Names;
    std::vector<std::string> Stock_Class_Names;
    TbyteList Stock_Appearance_Chances;
};

extern TContent_Table<TStore_Class> Store_Classes;

// Frees the table, reads the file; faults go to the error-list window under "Store Class Data File
// Errors: " + the file name and give false.
bool Load_Store_Classes(const std::string& file_name);
void Free_Store_Classes();
