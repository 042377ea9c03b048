/*
 * Loads the asteroid and nebula type files into two global tables and finds types by name. Both
 * loaders share TStellar_Type_Loader, which reads the lower-cased type name and counted name
 * lists. Each Load_Record stores a fresh entry at its record number before reading into it. The
 * Load functions free their table first, and the Find functions return the slot of the last entry
 * with a matching name.
 */
#include "gamedata/stellar_types.h"

#include <memory>

#include "gamedata/content_loader.h"
#include "platform/sys/text.h"

TContent_Table<TStellarObjType_Asteroids> Stellar_Asteroid_Types;
TContent_Table<TStellarObjType_Nebulae> Stellar_Nebulae_Types;

namespace {

class TStellar_Type_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    // "Stellar Object Type Name": the record's name as written, stored in lower case.
    void Read_Type_Name(std::string& name) {
        // A missing name leaves Name as it was and sets no record name. The record name is set
        // before lower-casing, so fault reports show it as written.
        if (!Read_Str("Stellar Object Type Name", name)) return;
        Set_Record_Name(name);
        name = platform::Lower_Case(name);
    }
    // Count_Key (missing counts 0), then Prefix + i + Suffix appended when present.
    void Read_Names(std::string_view count_key, std::string_view prefix, std::string_view suffix,
                    std::vector<std::string>& names) {
        uint16_t count = 0;
        Read_Word(count_key, count);
        // A missing name key is skipped, so the list can be shorter than the count. For example,
        // count 3 with name 2 missing gives two names.
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            std::string name;
            if (Read_Str(Numbered_Key(prefix, i, suffix), name)) names.push_back(std::move(name));
        }
    }
};

class TStellarObjType_Asteroids_Data_File_Loader : public TStellar_Type_Loader {
public:
    using TStellar_Type_Loader::TStellar_Type_Loader;

protected:
    void Load_Record(int32_t record_no) override {
        // Stored first, so every record takes its slot even when its keys are missing.
        auto& t = Stellar_Asteroid_Types.Store_At(record_no, std::make_unique<TStellarObjType_Asteroids>());
        Read_Type_Name(t.Name);
        Read_Bounded("Field Spread", t.Field_Spread, number_kinds::Extent);
        Read_Word("Number Of Asteroids Present Min", t.Asteroids_Min);
        Read_Word("Number Of Asteroids Present Max", t.Asteroids_Max);
        Read_Names("Number Of Field Space Object XFiles", "Field Space Object XFile ", " Name", t.Mesh_Definition_Names);
    }
};

class TStellarObjType_Nebulae_Data_File_Loader : public TStellar_Type_Loader {
public:
    using TStellar_Type_Loader::TStellar_Type_Loader;

protected:
    void Load_Record(int32_t record_no) override {
        auto& t = Stellar_Nebulae_Types.Store_At(record_no, std::make_unique<TStellarObjType_Nebulae>());
        Read_Type_Name(t.Name);
        Read_File_Name("Cloud Filename", t.Cloud_File);
        using number_kinds::Extent;
        Read_Bounded("Cloud Size Radius Min", t.Cloud_Size_Radius_Min, Extent);
        Read_Bounded("Cloud Size Radius Max", t.Cloud_Size_Radius_Max, Extent);
        Read_Bounded("Cloud Orbit Radius", t.Cloud_Orbit_Radius, Extent);
        Read_Bounded("Cloud Orbit Max Height Radius", t.Cloud_Orbit_Max_Height_Radius, Extent);
        Read_Bounded("Cloud Orbit Speed Min", t.Cloud_Orbit_Speed_Min, number_kinds::Coordinate);
        Read_Bounded("Cloud Orbit Speed Max", t.Cloud_Orbit_Speed_Max, number_kinds::Coordinate);
        Read_Real("Cloud Fade Rate", t.Cloud_Fade_Rate);
        Read_Word("Number Of Clouds Min", t.Clouds_Min);
        Read_Word("Number Of Clouds Max", t.Clouds_Max);
        Read_Str("Nebulae Type", t.Nebula_Type);
        Read_Names("Number Of Sound Effects", "Sound Effect ", " Name", t.Sound_Effect_Names);
    }
};

// Walks every slot and keeps the last match, so with duplicate names the higher record wins. It
// gives 0 when nothing matches, since the search starts at 1. Stored names are lower-cased and
// compared exactly, so a mixed-case Name never matches.
template <typename T>
int32_t Find_Last(const TContent_Table<T>& table, std::string_view name) {
    int32_t found = 0;
    for (int32_t i = 1; i <= table.Count(); ++i)
        if (const T* t = table.Get(i); t && t->Name == name) found = i;
    return found;
}

}  // namespace

bool Load_Stellar_Asteroid_Types(const std::string& file_name) {
    // Freeing first means the table afterwards holds only records from this file, including those
    // read before any fault.
    Free_Stellar_Asteroid_Types();
    TStellarObjType_Asteroids_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Stellar Object Type - Asteroids Class Data File Errors: ");
}

bool Load_Stellar_Nebulae_Types(const std::string& file_name) {
    Free_Stellar_Nebulae_Types();
    TStellarObjType_Nebulae_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Stellar Object Type - Nebulae Class Data File Errors: ");
}

void Free_Stellar_Asteroid_Types() { Stellar_Asteroid_Types.Clear(); }
void Free_Stellar_Nebulae_Types() { Stellar_Nebulae_Types.Clear(); }

int32_t Find_Stellar_Asteroid_Type(std::string_view name) { return Find_Last(Stellar_Asteroid_Types, name); }
int32_t Find_Stellar_Nebulae_Type(std::string_view name) { return Find_Last(Stellar_Nebulae_Types, name); }
