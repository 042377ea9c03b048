/*
 * Reads the character-class data file into the one global TCharacter_Class held by
 * Character_Class. Load_Character_Class frees any earlier definition and runs a content-file
 * loader. The loader's Load_Record builds a fresh object for each record and fills it field by
 * field. Afterwards the loader's faults are reported, and the result of that report is returned.
 */
#include "gamedata/character_class.h"

#include "gamedata/content_loader.h"

std::unique_ptr<TCharacter_Class> Character_Class;

namespace {

class TCharacter_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Begin_Load() override { Set_Record_Name("Record"); }

    void Load_Record(int32_t) override {
        // Each record allocates a new object and drops the previous one, so only the last record's
        // values survive. A key a record omits keeps the class default of zero.
        Character_Class = std::make_unique<TCharacter_Class>();
        TCharacter_Class& c = *Character_Class;
        Read_Word("Command Points Per Level", c.Command_Points_Per_Level);
        Read_Credits("Starting Credits", c.Starting_Credits);
        Read_Int("Base Attack Rating", c.Base_Attack_Rating);
        Read_Int("Base Defense Rating", c.Base_Defense_Rating);
        Read_Int("Base Negotiation", c.Base_Negotiation);
        Read_Real("Base Hull Regeneration Rate Per Second", c.Base_Hull_Regeneration);
        Read_Real("Base Armor Regeneration Rate Per Second", c.Base_Armor_Regeneration);
        Read_Real("Base Shields Regeneration Rate Per Second", c.Base_Shields_Regeneration);
        Read_Real("Base Energy Regeneration Rate Per Second", c.Base_Energy_Regeneration);
        Read_Real("Attack Rating - X Per 1 Command Pt", c.Attack_Per_Point);
        Read_Real("Defense Rating - X Per 1 Command Pt", c.Defense_Per_Point);
        Read_Real("Negotiation - X Per 1 Command Pt", c.Negotiation_Per_Point);
        Read_Real("Hull Regen - X Per 1 Command Pt", c.Hull_Regen_Per_Point);
        Read_Real("Armor Regen - X Per 1 Command Pt", c.Armor_Regen_Per_Point);
        Read_Real("Shields Regen - X Per 1 Command Pt", c.Shields_Regen_Per_Point);
        Read_Real("Energy Regen - X Per 1 Command Pt", c.Energy_Regen_Per_Point);
        Read_Int("Maximum Attack Rating", c.Maximum_Attack_Rating);
        Read_Int("Maximum Defense Rating", c.Maximum_Defense_Rating);
        Read_Int("Maximum Negotiation", c.Maximum_Negotiation);
        Read_Real("Maximum Hull Regen", c.Maximum_Hull_Regen);
        Read_Real("Maximum Armor Regen", c.Maximum_Armor_Regen);
        Read_Real("Maximum Shields Regen", c.Maximum_Shields_Regen);
        Read_Real("Maximum Energy Regen", c.Maximum_Energy_Regen);
        Read_Int("Experience Added Past Last Level", c.Experience_Added_Past_Last_Level);
        // Starting at 0 means a missing count reads no level entries at all.
        uint16_t levels = 0;
        Read_Word("Number Of Experience Levels", levels);
        // Keys run "Experience For Level 1" up to Bounded(levels). An entry that fails to read is
        // skipped, not added, so later levels shift down: if level 2 is missing, level 3's value
        // becomes the second list entry.
        for (int32_t i = 1; i <= Bounded(levels); ++i) {
            int32_t need = 0;
            if (Read_Int(Numbered_Key("Experience For Level ", i, ""), need)) c.Experience_For_Level.Add(need);
        }
    }
};

}  // namespace

bool Load_Character_Class(const std::string& file_name) {
    // Freeing first means a load that fails before any record leaves Character_Class null, not
    // holding the old definition.
    Free_Character_Class();
    TCharacter_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Character Class Data File Errors: ");
}

void Free_Character_Class() { Character_Class.reset(); }
