/*
 * Loads three enemy data files into the global tables declared with them, each through its own
 * loader whose Load_Record fills one table slot per record. Each public Load function frees its
 * table first and then goes through Run, which loads the file and reports faults under the given
 * title. The appearance-group loader is the odd one: record 1 replaces the shared settings object
 * and later records shift down one slot. Find_Enemy_Random_Comps_Carried searches the loaded
 * random-components groupings by name.
 */
#include "gamedata/enemy_groups.h"

#include "gamedata/content_loader.h"
#include "platform/sys/text.h"

TContent_Table<TCampaign_Enemy_Group> Enemy_Groups;
TContent_Table<TCampaign_Enemy_Appearance_Group> Enemy_Appearance_Groups;
std::unique_ptr<TCampaign_Enemy_Appearance_Settings> Enemy_Appearance_Settings;
TContent_Table<TCampaign_Enemy_Rand_Comps_Carried> Enemy_Rand_Comps_Carried;

namespace {

class TCampaign_Enemy_Group_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        // Store_At puts a new group at slot n and hands back a reference, so the reads below fill
        // the stored object in place.
        TCampaign_Enemy_Group& g = Enemy_Groups.Store_At(n, std::make_unique<TCampaign_Enemy_Group>());
        if (Read_Str("Group Name", g.Name)) Set_Record_Name(g.Name);
        Read_Word("Follow Distance", g.Follow_Distance);
        Read_Str("Race Group", g.Race_Group);
        Read_Str("Leader Name", g.Leader_Name);
        uint16_t members = 0;
        Read_Word("Number In Group", members);
        // Members are sized from the count; member i is filled at element i - 1 even when its keys
        // are missing.
        g.Members.resize(static_cast<size_t>(Bounded(members)));
        for (int32_t i = 1; i <= Bounded(members); ++i) {
            TCampaign_Enemy_Group_Enemy& e = g.Members[static_cast<size_t>(i - 1)];
            const std::string p = Numbered_Key("Group Enemy ", i, "");
            Read_Str(p + " Class Name", e.Enemy_Class_Name);
            Read_Bool(p + " Is Leader", e.Is_Leader);
            Read_Word(p + " Ship Level Plus", e.Ship_Level_Plus);
            uint16_t modifiers = 0;
            Read_Word(p + " Number of Modifiers", modifiers);
            for (int32_t m = 1; m <= Bounded(modifiers); ++m) {
                std::string text;
                // A modifier is added only when its key is found, so Modifiers can hold fewer
                // entries than the count says.
                if (Read_Str(Numbered_Key(p + " Modifier ", m, " Type"), text)) e.Modifiers.push_back(text);
            }
        }
    }
};

class TCampaign_Enemy_Appearance_Group_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        // Record 1 replaces the whole settings object and stores no appearance group.
        if (n == 1) {
            Enemy_Appearance_Settings = std::make_unique<TCampaign_Enemy_Appearance_Settings>();
            Read_Word("Chance for Enemy Ship Modifier Percent", Enemy_Appearance_Settings->Chance_For_Modifier_Percent);
            Read_Word("Diff Level Incr Enemy Ship Mod Percent", Enemy_Appearance_Settings->Difficulty_Increment_Percent);
            return;
        }
        // Records shift down one slot because record 1 holds the settings: record 2 goes to slot 1
        // and record 5 to slot 4.
        TCampaign_Enemy_Appearance_Group& g =
            Enemy_Appearance_Groups.Store_At(n - 1, std::make_unique<TCampaign_Enemy_Appearance_Group>());
        if (Read_Str("Appearance Group Name", g.Name)) Set_Record_Name(g.Name);
        uint16_t ships = 0;
        Read_Word("Number Of Possible Enemy Ships", ships);
        g.Ships.resize(static_cast<size_t>(Bounded(ships)));
        for (int32_t i = 1; i <= Bounded(ships); ++i)
            Read_Entry(Numbered_Key("Ship ", i, ""), true, g.Ships[static_cast<size_t>(i - 1)]);
        uint16_t groups = 0;
        Read_Word("Number Of Possible Enemy Groups", groups);
        g.Groups.resize(static_cast<size_t>(Bounded(groups)));
        for (int32_t i = 1; i <= Bounded(groups); ++i)
            Read_Entry(Numbered_Key("Group ", i, ""), false, g.Groups[static_cast<size_t>(i - 1)]);
    }

private:
    // Fills one ship or group entry from keys under p; is_ship decides only whether the repeat
    // count comes from the file.
    void Read_Entry(const std::string& p, bool is_ship, TCampaign_Enemy_Appearance_Group_Enemy& e) {
        Read_Str(p + " Name", e.Name);
        uint16_t variations = 0;
        Read_Word(p + " Num Variations", variations);
        for (int32_t k = 1; k <= Bounded(variations); ++k) {
            std::string text;
            if (Read_Str(Numbered_Key(p + " Variation ", k, " Name"), text)) e.Variations.push_back(text);
        }
        // Groups are fixed at 1 repeat, while ships read theirs and keep the default when the key
        // is missing.
        if (is_ship)
            Read_Word(p + " Ship Repeats", e.Repeats);
        else
            e.Repeats = 1;
        Read_Word(p + " Minimum Level For Appearance", e.Minimum_Level);
        Read_Word(p + " Chance", e.Chance);
        Read_Word(p + " Inc Chance Per Difficulty", e.Inc_Chance_Per_Difficulty);
    }
};

class TCampaign_Enemy_Rand_Comps_Carried_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        TCampaign_Enemy_Rand_Comps_Carried& r =
            Enemy_Rand_Comps_Carried.Store_At(n, std::make_unique<TCampaign_Enemy_Rand_Comps_Carried>());
        if (Read_Str("Ship Grouping Name", r.Name)) Set_Record_Name(r.Name);
        uint16_t sections = 0;
        Read_Word("Number of Sections", sections);
        r.Sections.resize(static_cast<size_t>(Bounded(sections)));
        for (int32_t i = 1; i <= Bounded(sections); ++i) {
            TCampaign_Enemy_Rand_Comps_Section& s = r.Sections[static_cast<size_t>(i - 1)];
            const std::string p = Numbered_Key("Section ", i, "");
            uint16_t word = 0;
            // The word is widened into the int32_t field only when found, so a missing key leaves
            // the section's default.
            if (Read_Word(p + " Base Chance", word)) s.Base_Chance = word;
            word = 0;
            if (Read_Word(p + " Chance Per Enemy Level", word)) s.Chance_Per_Enemy_Level = word;
            uint16_t classes = 0;
            Read_Word(p + " Number Of Possible Component Classes", classes);
            // Class names are added only when found, so the list may be shorter than the count.
            for (int32_t k = 1; k <= Bounded(classes); ++k) {
                std::string text;
                if (Read_Str(Numbered_Key(p + " Comp Class ", k, " Name"), text)) s.Comp_Class_Names.push_back(text);
            }
        }
    }
};

// Shared by the three public loaders. The loader is built on file_name, reads every record, and
// its faults are shown under title; the return value is Report_Data_File_Errors' result.
template <typename Loader>
bool Run(const std::string& file_name, const std::string& title) {
    Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, title);
}

}  // namespace

bool Load_Enemy_Groups(const std::string& file_name) {
    // Freeing first means slots from a previous load never mix with the new file's records.
    Free_Enemy_Groups();
    return Run<TCampaign_Enemy_Group_Data_File_Loader>(file_name, "Enemy Groups Data File Errors: ");
}

bool Load_Enemy_Appearance_Groups(const std::string& file_name) {
    // Also drops the settings object, so it is null until the new file's record 1 is read.
    Free_Enemy_Appearance_Groups();
    return Run<TCampaign_Enemy_Appearance_Group_Data_File_Loader>(file_name, "Enemy Appearance Groups Data File Errors: ");
}

bool Load_Enemy_Random_Comps_Carried(const std::string& file_name) {
    Free_Enemy_Random_Comps_Carried();
    return Run<TCampaign_Enemy_Rand_Comps_Carried_Data_File_Loader>(file_name,
                                                                    "Enemy Random Components Carried Data File Errors: ");
}

void Free_Enemy_Groups() { Enemy_Groups.Clear(); }

void Free_Enemy_Appearance_Groups() {
    Enemy_Appearance_Groups.Clear();
    Enemy_Appearance_Settings.reset();
}

void Free_Enemy_Random_Comps_Carried() { Enemy_Rand_Comps_Carried.Clear(); }

// Scans slots 1 to Count() in order, skipping empty slots, so the lowest-numbered match wins.
TCampaign_Enemy_Rand_Comps_Carried* Find_Enemy_Random_Comps_Carried(std::string_view name) {
    for (int32_t i = 1; i <= Enemy_Rand_Comps_Carried.Count(); ++i)
        if (auto* r = Enemy_Rand_Comps_Carried.Get(i); r && platform::Same_Text(r->Name, name)) return r;
    return nullptr;
}
