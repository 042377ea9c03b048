/*
 * Loads a ship class data file into the global Starting_Player_Ship_Classes table and looks
 * classes up in it. Load_Starting_Player_Ships frees the table, runs the file loader, and reports
 * the loader's faults. The loader's Load_Record builds one class per named record and stores it at
 * slot N through Store_At. Get and Find read the table by slot or by name. The file-scope
 * last_file and last_ok remember the last file asked for and its outcome, so asking for the same
 * file again skips the read.
 */
#include "gamedata/ship_class.h"

#include <optional>

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/errors.h"

TShip_Class_Table Starting_Player_Ship_Classes;

namespace {

// Empty before any load and after Free_Starting_Player_Ships, so the first request always reads
// its file.
std::optional<std::string> last_file;
// The outcome of that load, returned unchanged while the same name is asked for again.
bool last_ok = false;

class TClass_Starting_Plr_Ship_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    // Without a ship class name, the method returns before Store_At is called. Slot N then stays
    // empty, Get gives nullptr for it, and none of the keys below are read for that record.
    void Load_Record(int32_t n) override {
        std::string name;
        if (!Read_Str("Ship Class Name", name)) return;
        TClass_Starting_Player_Ship& c =
            Starting_Player_Ship_Classes.Store_At(n, std::make_unique<TClass_Starting_Player_Ship>());
        // Record_Index is 16-bit, so the record number goes through Range_Checked instead of a
        // bare cast.
        c.Record_Index = platform::Range_Checked<uint16_t>(n);
        c.Ship_Class_Name = name;
        Set_Record_Name(name);
        Read_Str("Short Description", c.Short_Description);
        Read_Str("Ship Descriptive Class Name", c.Descriptive_Class_Name);
        Read_Str("Displayed Size Name", c.Displayed_Size_Name);
        Read_Str("Space Object XFile Name", c.XFile_Name);
        Read_Str("Component Configuration Slots Name", c.Layout_Name);
        Read_File_Name("Portrait Bitmap Filename", c.Portrait_Bitmap);
        Read_File_Name("Shield Layout Bitmap Filename", c.Shield_Layout_Bitmap);
        Read_File_Name("Side View Portrait Filename", c.Side_View_Portrait);

        std::string text;
        Read_Str("Stationary Platform Type", text);
        // Matching is exact-case. Text that names no platform type is reported, and
        // Stationary_Platform_Type keeps its default of 0.
        if (const auto v = Match_Enum_Text(text, Stationary_Platform_Type_Low, Stationary_Platform_Type_High,
                                           Stationary_Platform_Type_To_Str, Exact_Case))
            c.Stationary_Platform_Type = static_cast<uint8_t>(*v);
        else
            Unknown_Value(text, "Stationary Platform Type");
        // Cleared so that, if the Target Type read leaves text unchanged, the platform text is not
        // matched a second time as a target type.
        text.clear();
        Read_Str("Target Type", text);
        if (const auto v = Match_Enum_Text(text, Space_Object_Type_Low, Space_Object_Type_High, Space_Object_Type_To_Str, Exact_Case))
            c.Target_Type = static_cast<uint8_t>(*v);
        else
            Unknown_Value(text, "Target Type");

        uint16_t sellers = 0;
        Read_Word("Number Of Sellers", sellers);
        // Both keys are read for every seller. A seller with an empty ID is then dropped together
        // with its chance, so the two seller lists stay the same length. Example: 3 sellers with
        // seller 2's ID empty give two IDs and two chances, from sellers 1 and 3.
        for (int32_t i = 1; i <= Bounded(sellers); ++i) {
            std::string id;
            uint16_t chance = 0;
            Read_Str(Numbered_Key("Seller ", i, " ID"), id);
            Read_Word(Numbered_Key("Seller ", i, " Chance Class Available"), chance);
            if (id.empty()) continue;
            c.Seller_IDs.push_back(id);
            c.Seller_Chances.Add(chance);
        }

        Read_Credits("Ship Buy Credit Value", c.Buy_Value);
        Read_Bounded("Ship Sell Credit Value", c.Sell_Value, number_kinds::Trade_In);
        using number_kinds::Not_Negative;
        Read_Bounded("Base Hull Tonnage", c.Hull_Tonnage, Not_Negative);
        Read_Bounded("Base Cargo Hold Tonnage", c.Cargo_Hold_Tonnage, Not_Negative);
        Read_Bounded("Base Maximum Speed", c.Maximum_Speed, number_kinds::Speed);
        Read_Bounded("Base Acceleration", c.Acceleration, number_kinds::Speed);
        Read_Bounded("Base Turn Rate", c.Turn_Rate, number_kinds::Turn_Rate);
        Read_Bounded("Base Crew Compliment", c.Crew_Complement, Not_Negative);
        Read_Bounded("Base Hull", c.Hull, Not_Negative);
        for (int f = 1; f <= 4; ++f)
            Read_Bounded(Numbered_Key("Base Armor ", f, ""), c.Armor[static_cast<size_t>(f - 1)], Not_Negative);
        for (int f = 1; f <= 4; ++f)
            Read_Bounded(Numbered_Key("Base Shields ", f, ""), c.Shields[static_cast<size_t>(f - 1)], Not_Negative);
        Read_Bounded("Base Energy", c.Energy, Not_Negative);
        Read_Byte("Base Resistance Shield Piercing", c.Resist_Shield_Piercing);
        Read_Byte("Base Resistance Armor Piercing", c.Resist_Armor_Piercing);
        Read_Byte("Base Resistance Crew Toxins", c.Resist_Crew_Toxins);
        Read_Byte("Base Resistance Energy Absorption", c.Resist_Energy_Absorption);
        Read_Byte("Base Resistance Psychic", c.Resist_Psychic);
        Read_Byte("Base Resistance Speed Reduction", c.Resist_Speed_Reduction);
        Read_Real("Base Hull Regeneration Rate Per Second", c.Hull_Regeneration);
        Read_Real("Base Armor Regeneration Rate Per Second", c.Armor_Regeneration);
        Read_Real("Base Shields Regeneration Rate Per Second", c.Shields_Regeneration);
        Read_Real("Base Energy Regeneration Rate Per Second", c.Energy_Regeneration);
        Read_Real("Base Crew Regeneration Rate Per Second", c.Crew_Regeneration);
        Read_Real("Base Crew Death Rate Per Second", c.Crew_Death_Rate);
        Read_Real("Base Radar Map Range", c.Radar_Map_Range);
        Read_Real("Base Attack Ability", c.Attack_Ability);
        Read_Real("Base Defense Ability", c.Defense_Ability);
        Read_Str("Engine Sound", c.Engine_Sound);
        Read_Word("Viewing Distance Rotating Portrait", c.Viewing_Distance_Rotating_Portrait);
        Read_Word("Viewing Distance Side", c.Viewing_Distance_Side);
        Read_Word("Viewing Distance Overhead", c.Viewing_Distance_Overhead);
        Read_Word("Viewing Distance Above Behind XY", c.Viewing_Distance_Above_Behind_XY);
        Read_Word("Viewing Distance Above Behind Z", c.Viewing_Distance_Above_Behind_Z);

        uint16_t slots = 0;
        Read_Word("Num Starting Configuration Slots", slots);
        for (int32_t i = 1; i <= Bounded(slots); ++i) {
            // A missing key is reported and its default kept, so names and locations stay paired.
            std::string component, location;
            Read_Str(Numbered_Key("Config Slot ", i, " Component Class Name"), component);
            Read_Str(Numbered_Key("Config Slot ", i, " Location"), location);
            c.Starting_Component_Names.push_back(component);
            c.Starting_Component_Locations.push_back(location);
        }
    }
};

}  // namespace

// Slot 0 is never filled, because Store_At refuses N < 1. Valid indexes therefore run 1..Count,
// where Count is the vector size minus one. The 64-bit parameter lets the range test run before
// any narrowing cast.
TClass_Starting_Player_Ship* TShip_Class_Table::Get(int64_t index) const {
    if (index < 1 || index > Count()) return nullptr;
    return entries_[static_cast<size_t>(index)].get();
}

// Throws ERange_Error for N < 1. Otherwise it grows the vector to N + 1 entries when needed and
// replaces whatever was in slot N, destroying the old class. Example: storing N = 3 into an empty
// table makes four entries and Count 3, with slots 0 to 2 empty.
TClass_Starting_Player_Ship& TShip_Class_Table::Store_At(int32_t n,
                                                         std::unique_ptr<TClass_Starting_Player_Ship> ship_class) {
    if (n < 1) throw platform::ERange_Error();
    if (static_cast<size_t>(n) >= entries_.size()) entries_.resize(static_cast<size_t>(n) + 1);
    entries_[static_cast<size_t>(n)] = std::move(ship_class);
    return *entries_[static_cast<size_t>(n)];
}

// Scans every slot without stopping at a match, so when two records share a name the higher slot
// wins.
TClass_Starting_Player_Ship* TShip_Class_Table::Find(std::string_view name) const {
    TClass_Starting_Player_Ship* found = nullptr;
    for (int32_t i = 1; i <= Count(); ++i)
        if (TClass_Starting_Player_Ship* c = Get(i); c && c->Ship_Class_Name == name) found = c;
    return found;
}

bool Load_Starting_Player_Ships(const std::string& file_name) {
    // The name is compared as an exact string, so the same file spelled differently is read again.
    if (last_file && file_name == *last_file) return last_ok;
    // Free runs first because it also clears last_file and last_ok. last_file is then set before
    // loading, so a load that reports faults is remembered too and is not retried by a repeat
    // request.
    Free_Starting_Player_Ships();
    last_file = file_name;
    TClass_Starting_Plr_Ship_Data_File_Loader loader(file_name);
    loader.Load();
    last_ok = Report_Data_File_Errors(loader, "Starting Player Ships Data File Errors: ");
    return last_ok;
}

void Free_Starting_Player_Ships() {
    Starting_Player_Ship_Classes.Clear();
    last_file.reset();
    last_ok = false;
}
