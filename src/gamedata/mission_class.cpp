/*
 * Reads the mission class data file into Mission_Classes. Load_Mission_Classes empties the table,
 * then runs a loader whose Load_Record builds one definition per record, and finally reports any
 * faults.
 */
#include "gamedata/mission_class.h"

#include "gamedata/content_loader.h"

TContent_Table<TMission_Class> Mission_Classes;

namespace {

class TMission_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        // Record N is stored at slot N. The record gets a name only when its Name key was read.
        TMission_Class& m = Mission_Classes.Store_At(n, std::make_unique<TMission_Class>());
        if (Read_Str("Name", m.Name)) Set_Record_Name(m.Name);
        Read_Str("Displayed Name", m.Displayed_Name);
        Read_Bool("Visible", m.Visible);
        Read_Int("Experience for Completion", m.Experience_For_Completion);
        Read_Bool("Game Over", m.Game_Over);
        uint16_t steps = 0;
        Read_Word("Number of Description Steps", steps);
        // A step whose key is missing is skipped, so later steps move up and the list can be
        // shorter than the stated number of steps.
        for (int32_t i = 1; i <= Bounded(steps); ++i) {
            std::string text;
            if (Read_Str(Numbered_Key("Description Step ", i, ""), text)) m.Description_Steps.push_back(std::move(text));
        }
    }
};

}  // namespace

bool Load_Mission_Classes(const std::string& file_name) {
    Free_Mission_Classes();
    TMission_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Mission Class Data File Errors: ");
}

void Free_Mission_Classes() { Mission_Classes.Clear(); }
