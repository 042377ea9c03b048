#pragma once
// The numeric fields of a campaign folder as the game's own loaders read them: each file loaded
// through its loader with a TNumber_Key_Recorder in effect gives every numeric key asked for, its
// type and the values it keeps as they stand. Shared by the loader table, the scripted games and
// the whole table (bench/number_fields).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/data_file_loader.h"

namespace number_fields {

// A file of the campaign and how the game loads it: Load reads the file at that path through its
// loader and gives every error line the load produced.
struct Campaign_File {
    std::string name;  // within the campaign folder
    std::function<std::vector<std::string>(const std::filesystem::path&)> load;
};

// Every file of the campaign folder that holds numbers, as its CampaignData.txt names them.
std::vector<Campaign_File> Campaign_Files(const std::filesystem::path& folder);

// Where a key is asked for: the file, the record (1-based) and the key as written there.
struct Key_Place {
    std::string file;
    int32_t record = 0;
    std::string key;
};

// A numbered field a count asks for, as the line of one not found names it ("Could not find field
// "Race 5 Name" in record 1."): its file, the field (numbers and all, or written "#") and the record
// as the line writes it.
struct Counted_Field {
    std::string file;
    std::string field;
    std::string record;
};

// A numeric key of one file: numbered keys ("Effect 2 Base Amount") are one key, their numbers
// written "#" ("Effect # Base Amount"); every place that asks for it, its type and bounds; for a
// count (Is_Count), the numbered fields it asks for (Find_Counted_Fields).
struct Number_Key {
    std::string file;
    std::string key;
    TNumber_Type type = TNumber_Type::Integer;
    TNumber_Bounds bounds;
    std::vector<Key_Place> places;
    std::vector<Counted_Field> counted;
};

// Every numeric key the loaders ask for, in file and first-asked order.
std::vector<Number_Key> Enumerate_Number_Keys(const std::filesystem::path& folder);

// Key with each run of digits written "#", in lower case ("race # name").
std::string Key_Pattern(const std::string& key);
// Whether Key counts numbered fields of its record ("Number Of Races", "Num Components Carried").
bool Is_Count(const Number_Key& key);
// The numbered fields each count of Keys (of the campaign at Folder) asks for: its file loaded with
// the count at the most its type holds, one place at a time, and the fields not found that the lines
// name, each once.
void Find_Counted_Fields(const std::filesystem::path& folder, std::vector<Number_Key>& keys);
// The same for the keys noted by one recorder of a load of File.
void Add_Number_Keys(const std::string& file, const TNumber_Key_Recorder& recorder, std::vector<Number_Key>& keys);

// A value written into a key, and whether the loader must name it.
struct Number_Value {
    std::string text;
    bool named = false;
};

// The values every key is tried with: -1, 0, the type's largest, one past it, 1e308, -1e308,
// NaN and infinity (each part of a colour), with whether each is a fault for that key.
std::vector<Number_Value> Values_For(const Number_Key& key);

// The text of File with "<key> := Value" at each place in it: the key's line replaced, or added
// at the record's end.
std::string With_Field(const std::string& text, const std::string& file, const std::vector<Key_Place>& places,
                       const std::string& value);

// The lines that name a key of Key's places ("... for <key> in record ...").
int32_t Lines_Naming(const std::vector<std::string>& lines, const Number_Key& key);

std::string Read_Text(const std::filesystem::path& path);
void Write_Text(const std::filesystem::path& path, const std::string& text);

}  // namespace number_fields
