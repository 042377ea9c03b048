// The captain's saved record and its filling from the character class file.

#include "campaign/character/character.h"
#include "campaign/record_lists.h"
#include "foundation/error_reporting.h"
#include "foundation/save_stream.h"
#include "foundation/utilities.h"
#include "gamedata/character_class.h"

namespace {

// Save and Load both walk this array, so its order is the order the statistics have in a record.
// Reordering it would read old records into the wrong statistics.
constexpr TCharacter_Statistic All_Statistics[] = {
    TCharacter_Statistic::Attack_Rating,        TCharacter_Statistic::Defense_Rating,
    TCharacter_Statistic::Negotiation,          TCharacter_Statistic::Hull_Regeneration,
    TCharacter_Statistic::Armor_Regeneration,   TCharacter_Statistic::Shields_Regeneration,
    TCharacter_Statistic::Energy_Regeneration,
};


// The DWord is reinterpreted as signed. A stored value with its top bit set, such as 0x80000000,
// comes out negative and is refused by Check_Record under the name What.
int32_t Not_Negative(TSave_Reader& reader, std::string_view what, TRead_Site where = TRead_Site::Here()) {
    const auto value = static_cast<int32_t>(Io_Read_DWord(reader, where));
    Check_Record(value >= 0, what);
    return value;
}

}  // namespace

// Loads the class file and accepts it only when it has at least one experience level. It then
// copies the class's base values, per-point increments, maxima and experience table into the
// character. Either failure frees the class and returns false with the character's fields
// unchanged.
bool TCharacter::Load_Class(const std::string& file_name) {
    // Loaded only when the load reports success and also leaves Character_Class set.
    const bool loaded = Load_Character_Class(file_name) && Character_Class;
    if (loaded && Character_Class->Experience_For_Level.Count() == 0)
        Display_Data_File_Errors({"No experience levels: \"Number Of Experience Levels\" must be at least 1"},
                                 "Character Class Data File Errors: ", file_name);
    // This covers both failures: a class that did not load is freed too, though only an empty
    // level table gets the error display above.
    if (!loaded || Character_Class->Experience_For_Level.Count() == 0) {
        Free_Character_Class();
        return false;
    }
    const TCharacter_Class& c = *Character_Class;
    Points_Per_Level = c.Command_Points_Per_Level;
    Starting_Credits = c.Starting_Credits;
    Attack_Rating = c.Base_Attack_Rating;
    Defense_Rating = c.Base_Defense_Rating;
    Negotiation = c.Base_Negotiation;
    Hull_Regeneration = c.Base_Hull_Regeneration;
    Armor_Regeneration = c.Base_Armor_Regeneration;
    Shields_Regeneration = c.Base_Shields_Regeneration;
    Energy_Regeneration = c.Base_Energy_Regeneration;
    // Both lists follow All_Statistics order: attack, defense, negotiation, hull, armor, shields,
    // energy. The integer maxima are widened to double.
    Increments = {c.Attack_Per_Point,      c.Defense_Per_Point,       c.Negotiation_Per_Point, c.Hull_Regen_Per_Point,
                  c.Armor_Regen_Per_Point, c.Shields_Regen_Per_Point, c.Energy_Regen_Per_Point};
    Maxima = {double(c.Maximum_Attack_Rating), double(c.Maximum_Defense_Rating), double(c.Maximum_Negotiation),
              c.Maximum_Hull_Regen,            c.Maximum_Armor_Regen,            c.Maximum_Shields_Regen,
              c.Maximum_Energy_Regen};
    Experience_Past_Last_Level = c.Experience_Added_Past_Last_Level;
    Io_Copy_Longint_List(Experience_Table, c.Experience_For_Level);
    // The job counts and flags start empty for a character made from the class.
    Counted_Names.clear();
    Counts.Clear();
    Flags.clear();
    // The class is freed only after its last field is copied, so Character_Class is not held after
    // a successful return.
    Free_Character_Class();
    return true;
}

// These checks mirror the ones Load makes, so a written record passes them when it is read back.
// The writes below must stay in exactly Load's read order.
bool TCharacter::Save(TSave_Writer& writer) const {
    // What Load refuses is never written.
    Check_Saved(Level >= 1, "character level");
    Check_Saved(Credits >= 0, "character credits");
    Check_Saved(Experience >= 0, "character experience");
    Check_Saved(Starting_Credits >= 0, "starting credits");
    // Counts and Counted_Names are parallel lists, so their lengths must match.
    Check_Saved(Counts.Count() == static_cast<int32_t>(Counted_Names.size()), "character job counts");
    for (double timer : hostility_) Check_Saved(timer >= 0 && timer <= Max_Hostility_Seconds, "race hostility");
    Io_Write_String(writer, Name);
    Io_Write_Word(writer, Level);
    Io_Write_DWord(writer, Credits);
    Io_Write_DWord(writer, Experience);
    Io_Write_Word(writer, Command_Points);
    Io_Write_Boolean(writer, New_Mission_Notice);
    Io_Write_Word(writer, Points_Per_Level);
    Io_Write_DWord(writer, Starting_Credits);
    for (TCharacter_Statistic s : All_Statistics) Io_Write_Real(writer, Statistic(s));
    for (double v : Increments) Io_Write_Real(writer, v);
    for (double v : Maxima) Io_Write_Real(writer, v);
    Io_Write_DWord(writer, Experience_Past_Last_Level);
    Io_Write_Longint_List(writer, Experience_Table);
    Io_Write_String_List(writer, Counted_Names);
    Io_Write_Word_List(writer, Counts);
    Io_Write_String_List(writer, Flags);
    for (double timer : hostility_) Io_Write_Real(writer, timer);
    return true;
}

// Every field is read into the temporary c, and nothing reaches *this until the whole record has
// been read and checked.
bool TCharacter::Load(TSave_Reader& reader) {
    TCharacter c;
    c.Name = Io_Read_String(reader);
    c.Level = Io_Read_Word(reader);
    Check_Record(c.Level >= 1, "character level");
    c.Credits = Not_Negative(reader, "character credits");
    c.Experience = Not_Negative(reader, "character experience");
    c.Command_Points = Io_Read_Word(reader);
    c.New_Mission_Notice = Io_Read_Boolean(reader);
    c.Points_Per_Level = Io_Read_Word(reader);
    c.Starting_Credits = Not_Negative(reader, "starting credits");
    // Statistics are assigned in All_Statistics order through Statistic(s), as Save wrote them.
    for (TCharacter_Statistic s : All_Statistics) c.Statistic(s) = Held_Part(Io_Read_Real(reader));
    for (double& v : c.Increments) v = Held_Part(Io_Read_Real(reader));
    for (double& v : c.Maxima) v = Held_Part(Io_Read_Real(reader));
    c.Experience_Past_Last_Level = static_cast<int32_t>(Io_Read_DWord(reader));
    Io_Read_Longint_List(reader, c.Experience_Table);
    Io_Read_String_List(reader, c.Counted_Names);
    Io_Read_Word_List(reader, c.Counts);
    Check_Record(c.Counts.Count() == static_cast<int32_t>(c.Counted_Names.size()), "character job counts");
    Io_Read_String_List(reader, c.Flags);
    // Each timer is checked as it is read against the same range Save requires.
    for (double& timer : c.hostility_) {
        timer = Io_Read_Real(reader);
        Check_Record(timer >= 0 && timer <= Max_Hostility_Seconds, "race hostility");
    }
    *this = std::move(c);
    return true;
}
