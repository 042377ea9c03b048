/*
 * Loads the site class file into Site_Classes. Each record becomes one entry at that record's
 * number, holding parallel lists of its sections.
 */
#include "gamedata/site_class.h"

#include <memory>

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "gamedata/content_loader.h"

TContent_Table<TSite_Class> Site_Classes;

namespace {

class TSite_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    // The entry is stored before the name is read, so a record without a Site Name still takes its
    // slot.
    void Load_Record(int32_t record_no) override {
        TSite_Class& s = Site_Classes.Store_At(record_no, std::make_unique<TSite_Class>());
        if (Read_Str("Site Name", s.Site_Name)) Set_Record_Name(s.Site_Name);
        Read_File_Name("Site Music", s.Site_Music);
        uint16_t count = 0;
        if (Read_Word("Number of Sections Present", count)) s.Section_Count = count;
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            std::string name, type, centre;
            const std::string type_key = Numbered_Key("Section ", i, " Type");
            Read_Str(Numbered_Key("Section ", i, " Name"), name);
            Read_Str(type_key, type);
            Read_Str(Numbered_Key("Section ", i, " Center ID"), centre);
            const auto value =
                Match_Enum_Text(type, Site_Section_Type_Low, Site_Section_Type_High, Site_Section_Type_To_Str, Exact_Case);
            // A section whose type matches no Site_Section_Type is reported and skipped as a
            // whole, which keeps the three lists parallel. Section_Count still holds the count as
            // written, so it can exceed the lists' length.
            if (!value) {
                Unknown_Value(type, type_key);
                continue;
            }
            s.Section_Names.push_back(std::move(name));
            s.Section_Types.Add(static_cast<uint8_t>(*value));
            s.Section_Center_IDs.push_back(std::move(centre));
        }
    }
};

}  // namespace

bool Load_Site_Classes(const std::string& file_name, bool report_errors) {
    Free_Site_Classes();
    TSite_Class_Data_File_Loader loader(file_name);
    loader.Load();
    // When report_errors is false, Report_Data_File_Errors is not called, and the result is only
    // whether the loader failed.
    if (!report_errors) return !loader.Failed();
    return Report_Data_File_Errors(loader, "Site Class Data File Errors: ");
}

void Free_Site_Classes() { Site_Classes.Clear(); }
