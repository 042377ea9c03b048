/*
 * Loads slot layouts into Comp_Config_Classes, one TComp_Config_Class per record, stored at the
 * record's number. For each slot the loader reads the keys prefixed "Slot N". Only slots with a
 * group name append an entry to every parallel list, which keeps the lists the same length.
 * Load_Comp_Configs remembers the last file and its outcome, and a repeated request gets that
 * outcome without a new read.
 */
#include "gamedata/comp_config_class.h"

#include <memory>
#include <optional>

#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

TContent_Table<TComp_Config_Class> Comp_Config_Classes;

namespace {

// The file last asked for (none at start) and the outcome of its load.
std::optional<std::string> last_file;
bool last_ok = false;

class TComp_Config_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        // Store_At puts the new layout at record N, in place of anything stored there.
        TComp_Config_Class& c = Comp_Config_Classes.Store_At(n, std::make_unique<TComp_Config_Class>());
        // Range_Checked rejects record numbers beyond 16 bits.
        c.Record_Index = platform::Range_Checked<uint16_t>(n);
        if (Read_Str("Layout Name", c.Layout_Name)) Set_Record_Name(c.Layout_Name);
        uint16_t slots = 0;
        Read_Word("Number Of Slots", slots);
        for (int32_t i = 1; i <= Bounded(slots); ++i) {
            const std::string p = Numbered_Key("Slot ", i, "");
            uint16_t x = 0, y = 0, firing_point = 0, arc_start = 0, arc_end = 0;
            uint8_t box = 0;
            uint16_t facing = 0;
            std::string group, allowed, abbreviation, section;
            Read_Word(p + " Xpos", x);
            Read_Word(p + " Ypos", y);
            Read_Str(p + " Group Name", group);
            Read_Str(p + " Comp Type Allowed", allowed);
            Read_Str(p + " Comp Type Abbreviation", abbreviation);
            Read_Byte(p + " Comp Box Color Index", box);
            Read_Str(p + " Ship Section", section);
            Read_Bounded(p + " Ship Side Facing", facing, number_kinds::Side_Facing);
            Read_Word(p + " Weapon Firing Point", firing_point);
            // Arc keys are read only for a mount with a firing point. Arcs are stored as truncated
            // tenths of a degree: 45.67 becomes 456.
            if (firing_point != 0) {
                double arc = 0;
                if (Read_Bounded(p + " Weapon Arc Start", arc, number_kinds::Arc_Degrees))
                    arc_start = static_cast<uint16_t>(arc * 10.0);
                arc = 0;
                if (Read_Bounded(p + " Weapon Arc End", arc, number_kinds::Arc_Degrees))
                    arc_end = static_cast<uint16_t>(arc * 10.0);
            }
            // A slot without a group name is read and then dropped, so kept slots are renumbered:
            // if file slot 2 has none, file slot 3 becomes layout slot 2.
            if (group.empty()) continue;
            c.X_Positions.Add(x);
            c.Y_Positions.Add(y);
            c.Group_Names.push_back(group);
            c.Comp_Types_Allowed.push_back(allowed);
            c.Comp_Type_Abbreviations.push_back(abbreviation);
            c.Box_Color_Indexes.Add(box);
            // "armor" in any case gives 1; any other text, including empty, gives 2.
            c.Section_Kinds.Add(platform::Lower_Case(section) == "armor" ? 1 : 2);
            c.Side_Facings.Add(static_cast<uint8_t>(facing));
            c.Weapon_Firing_Points.Add(firing_point);
            c.Weapon_Arc_Starts.Add(arc_start);
            c.Weapon_Arc_Ends.Add(arc_end);
        }
    }
};

}  // namespace

bool Load_Comp_Configs(const std::string& file_name) {
    // The cache also returns a failed outcome, so a failed file is not retried until
    // Free_Comp_Configs runs.
    if (last_file && file_name == *last_file) return last_ok;
    Free_Comp_Configs();
    // The name is recorded before loading, so the outcome is remembered even when the load fails.
    last_file = file_name;
    TComp_Config_Class_Data_File_Loader loader(file_name);
    loader.Load();
    last_ok = Report_Data_File_Errors(loader, "Component Configuration Slots Class Data File Errors: ");
    return last_ok;
}

void Free_Comp_Configs() {
    Comp_Config_Classes.Clear();
    last_file.reset();
    last_ok = false;
}

TComp_Config_Class* Find_Comp_Config(std::string_view name) {
    // Every record is scanned and a later match overwrites an earlier one, so the highest-numbered
    // match wins; the comparison is case-sensitive.
    TComp_Config_Class* found = nullptr;
    for (int32_t i = 1; i <= Comp_Config_Classes.Count(); ++i)
        if (TComp_Config_Class* c = Comp_Config_Classes.Get(i); c && c->Layout_Name == name) found = c;
    return found;
}
