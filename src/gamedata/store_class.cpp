/*
 * Loads store classes from a data file into the global Store_Classes table, one TStore_Class per
 * record. A record holds buy and sell price ranges, repair costs per unit, flags and component
 * level offsets, plus a flattened stock list of groups and classes. Load_Store_Classes empties the
 * table, runs the loader and returns what Report_Data_File_Errors gives. The loader's Load_Record
 * override fills the table slot for the record number it is given.
 */
#include "gamedata/store_class.h"

#include <memory>

#include "foundation/data_converters.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"

TContent_Table<TStore_Class> Store_Classes;

namespace {

class TStore_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t record_no) override {
        // The new class is placed at the slot for this record number, and the returned reference
        // is filled in below.
        TStore_Class& s = Store_Classes.Store_At(record_no, std::make_unique<TStore_Class>());
        // The record number must fit in 16 bits; Range_Checked guards the narrowing.
        s.Store_Number = platform::Range_Checked<uint16_t>(record_no);
        // The record takes the store's name only when the name was actually read.
        if (Read_Str("Store Name", s.Store_Name)) Set_Record_Name(s.Store_Name);
        Read_Word("Buy Cost Modifier Percentage Min", s.Buy_Cost_Modifier_Pct_Min);
        Read_Word("Buy Cost Modifier Percentage Max", s.Buy_Cost_Modifier_Pct_Max);
        Read_Word("Sell Cost Modifier Percentage Min", s.Sell_Cost_Modifier_Pct_Min);
        Read_Word("Sell Cost Modifier Percentage Max", s.Sell_Cost_Modifier_Pct_Max);
        Read_Price("Hull Repair Cost Per Unit", s.Hull_Repair_Cost_Per_Unit);
        Read_Price("Energy Repair Cost Per Unit", s.Energy_Repair_Cost_Per_Unit);
        Read_Price("Crew Repair Cost Per Unit", s.Crew_Repair_Cost_Per_Unit);
        Read_Price("Cargo Repair Cost Per Unit", s.Cargo_Repair_Cost_Per_Unit);
        Read_Bool("Buys Illegal Cargo", s.Buys_Illegal_Cargo);
        Read_Bool("Contains Section for Commodities", s.Contains_Commodities_Section, false);
        Read_Real("Chance For Component Effects Per Ship Level", s.Chance_For_Component_Effects_Per_Ship_Level);
        Read_Int("Comp Min Level Ship Level Offset", s.Comp_Min_Level_Ship_Level_Offset);
        Read_Int("Comp Max Level Ship Level Offset", s.Comp_Max_Level_Ship_Level_Offset);
        Read_Str("Component Grouping Type", s.Component_Grouping_Type);

        // A missing group name, class name or chance takes the previous entry's value.
        std::string group_name, class_name;
        // These carried values start empty and 0, so a first entry that gives no chance gets 0,
        // and later entries reuse whatever was read last.
        uint8_t chance = 0;
        uint16_t groups = 0;
        Read_Word("Number of Component Groups", groups);
        // The budget caps the total stock entries at the record's field count. For example, 30
        // fields with groups declaring 100 classes in all yield at most 30 entries, so an inflated
        // class count cannot grow the lists without limit.
        int32_t budget = Field_Names().Count();  // stock entries of all groups together
        for (int32_t j = 1; j <= Bounded(groups); ++j) {
            const std::string group = Numbered_Key("Comp Group ", j, "");
            Read_Str(group + " Name", group_name);
            uint16_t classes = 0;
            Read_Word(group + " Number of Component Classes", classes);
            // The budget drops once for every entry, even when none of that entry's keys are
            // present.
            for (int32_t k = 1; k <= classes && budget > 0; ++k, --budget) {
                const std::string entry = Numbered_Key(group + " Comp Class ", k, "");
                Read_Str(entry + " Name", class_name);
                // The read starts from the carried chance and is copied back only when it
                // succeeds, so a missing or rejected value keeps the previous one, held to the
                // Byte_Chance bounds.
                uint16_t word = chance;
                if (Read_Bounded(entry + " Appearance Chance", word, number_kinds::Byte_Chance))
                    chance = static_cast<uint8_t>(word);
                // All three lists get exactly one push per entry, which keeps their indices
                // aligned.
                s.Stock_Group_Names.push_back(group_name);
                s.Stock_Class_Names.push_back(class_name);
                s.Stock_Appearance_Chances.Add(chance);
            }
        }
    }
};

}  // namespace

// Freeing first keeps records from an earlier file from mixing with the new ones.
bool Load_Store_Classes(const std::string& file_name) {
    Free_Store_Classes();
    TStore_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Store Class Data File Errors: ");
}

void Free_Store_Classes() { Store_Classes.Clear(); }
