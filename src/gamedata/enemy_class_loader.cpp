/*
 * Reads the master enemies data file record by record, sending record 1 to Load_General_Info and
 * every other record to Load_Enemy_Class. Load_General_Info fills the shared settings in list_.
 * These are the resist values, the per-difficulty arrays indexed like Difficulty_Names, the
 * response ranges, the must-have components and then each race. Each race goes through Load_Race,
 * which in turn uses Load_Choices and Load_Wanted. Across the loops, an entry with an empty class
 * or name or a zero chance or distance is dropped before any push, so parallel lists stay aligned
 * index for index. cargo_name_, cargo_min_ and cargo_max_ are loader state shared by every
 * Load_Wanted call in record 1.
 */
#include "gamedata/enemy_class_loader.h"

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "gamedata/enemy_class.h"

namespace {

// Element d names difficulty d in every per-difficulty key, and the loops below use d as the index
// of the matching four-element array, so the order here fixes which slot each difficulty lands in.
const char* const Difficulty_Names[] = {"Easy", "Average", "Advanced", "Expert"};

}  // namespace

// Only record number 1 is treated as the general section; every other record number, including any
// below 1, is read as an enemy class.
void TEnemy_Class_Data_File_Loader::Load_Record(int32_t record_no) {
    if (record_no == 1)
        Load_General_Info();
    else
        Load_Enemy_Class();
}

void TEnemy_Class_Data_File_Loader::Load_General_Info() {
    Set_Record_Name("General Enemy Info");
    // Clears the cargo carry-over at the start of record 1, so a first cargo entry with missing
    // keys gets an empty name and zero amounts rather than values left from an earlier load.
    cargo_name_.clear();
    cargo_min_ = cargo_max_ = 0;
    TEnemy_Class_List& l = list_;
    Read_Int("Enemy Base Resist All Start", l.Base_Resist);
    Read_Int("Enemy Resist All Modifier Per Level Added Amount", l.Resist_Per_Level);
    for (size_t d = 0; d < 4; ++d)
        Read_Int(std::string("Enemy Resist All Mod Per Lev For ") + Difficulty_Names[d] + " Difficulty",
                 l.Resist_Per_Level_By_Difficulty[d]);
    // Two blanks between "Maximum" and "For": the keys as the files write them.
    for (size_t d = 0; d < 4; ++d)
        Read_Int(std::string("Enemy Resist All Maximum  For ") + Difficulty_Names[d] + " Difficulty",
                 l.Resist_Maximum_By_Difficulty[d]);

    // Ranges are kept only when their distance is non-zero, and the name and distance go in
    // together so index k of both lists describes one range. With 3 ranges where range 2 has
    // distance 0, the lists hold ranges 1 and 3 at indices 0 and 1.
    uint16_t ranges = 0;
    Read_Word("Number Of Response Ranges", ranges);
    for (int32_t i = 1; i <= Bounded(ranges); ++i) {
        std::string name;
        uint16_t distance = 0;
        Read_Str(Numbered_Key("Response Range ", i, " Name"), name);
        Read_Word(Numbered_Key("Response Range ", i, " Distance"), distance);
        // The name is still read for a skipped range but is thrown away here.
        if (distance == 0) continue;
        l.Response_Range_Names.push_back(name);
        l.Response_Range_Distances.Add(distance);
    }
    for (size_t d = 0; d < 4; ++d)
        Read_Word(std::string("Tonnage Percent For ") + Difficulty_Names[d] + " Difficulty",
                  l.Tonnage_Percent_By_Difficulty[d]);

    // Binds each component kind's key text to its two parallel vectors by reference, so one loop
    // fills the ship, fighter and satellite lists of list_ directly.
    struct Must_Have {
        const char* Kind;
        std::vector<std::string>& Classes;
        std::vector<std::string>& Sections;
    };
    const Must_Have must_haves[] = {{"Ship", l.Must_Have_Ship_Classes, l.Must_Have_Ship_Sections},
                                    {"Fighter", l.Must_Have_Fighter_Classes, l.Must_Have_Fighter_Sections},
                                    {"Satellite", l.Must_Have_Satellite_Classes, l.Must_Have_Satellite_Sections}};
    for (const Must_Have& m : must_haves) {
        uint16_t count = 0;
        Read_Word(std::string("Number of ") + m.Kind + " Components All Races Must Have", count);
        const std::string p = std::string("Must Have ") + m.Kind + " Comp ";
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            std::string comp_class, section;
            Read_Str(Numbered_Key(p, i, " Class"), comp_class);
            Read_Str(Numbered_Key(p, i, " Section"), section);
            // A pair is kept only when both class and section are present, keeping Classes and
            // Sections the same length.
            if (comp_class.empty() || section.empty()) continue;
            m.Classes.push_back(comp_class);
            m.Sections.push_back(section);
        }
    }

    uint16_t races = 0;
    Read_Word("Number of Enemy Class Races", races);
    // With no races the function returns before resizing, so Races is left as it was.
    if (races < 1) return;
    l.Races.resize(static_cast<size_t>(Bounded(races)));
    // Race i is read into element i - 1, in file order.
    for (int32_t i = 1; i <= Bounded(races); ++i) Load_Race(i, l.Races[static_cast<size_t>(i - 1)]);
}

// Reads a counted list of weighted choices under keys built from prefix and the entry number. Each
// entry's class key ends in " Comp Class", which is why the four component kinds in Load_Race read
// their entries themselves with " Class". An entry is added only with a non-empty class and a
// non-zero chance.
void TEnemy_Class_Data_File_Loader::Load_Choices(const std::string& count_key, const std::string& prefix,
                                                 TEnemy_Choice_List& list) {
    uint16_t count = 0;
    Read_Word(count_key, count);
    for (int32_t k = 1; k <= Bounded(count); ++k) {
        const std::string q = Numbered_Key(prefix, k, "");
        std::string comp_class;
        uint16_t chance = 0, per_difficulty = 0, per_level = 0;
        Read_Str(q + " Comp Class", comp_class);
        Read_Word(q + " Chance", chance);
        Read_Word(q + " Inc Chance Per Difficulty", per_difficulty);
        Read_Word(q + " Inc Chance Per Level", per_level);
        if (!comp_class.empty() && chance != 0) list.Add(comp_class, chance, per_difficulty, per_level);
    }
}

// Every key of race i starts with the prefix built from "Race " and i, so two races never share
// keys.
void TEnemy_Class_Data_File_Loader::Load_Race(int32_t i, TEnemy_Race_Settings& race) {
    const std::string p = Numbered_Key("Race ", i, "");
    Read_Str(p + " Name", race.Name);

    uint16_t categories = 0;
    Read_Word(p + " Number of Weapon Categories", categories);
    // Categories are sized from the count and kept even when a category's name or selections are
    // missing; only the selection entries themselves are filtered.
    race.Categories.resize(static_cast<size_t>(Bounded(categories)));
    for (int32_t j = 1; j <= Bounded(categories); ++j) {
        TEnemy_Weapon_Category& c = race.Categories[static_cast<size_t>(j - 1)];
        const std::string q = Numbered_Key(p + " Weapon Cat ", j, "");
        Read_Str(q + " Name", c.Name);
        Load_Choices(q + " Num Selections", q + " Sel ", c.Selections);
    }

    uint16_t preferences = 0;
    Read_Word(p + " Number of Weapon Preferences", preferences);
    race.Preferences.resize(static_cast<size_t>(Bounded(preferences)));
    for (int32_t j = 1; j <= Bounded(preferences); ++j) {
        TEnemy_Weapon_Preference& w = race.Preferences[static_cast<size_t>(j - 1)];
        const std::string q = Numbered_Key(p + " Weap Pref ", j, "");
        Read_Str(q + " Name", w.Name);
        uint16_t types = 0;
        Read_Word(q + " Number of Weapon Types Used", types);
        for (int32_t k = 1; k <= Bounded(types); ++k) {
            std::string category;
            uint16_t number = 0;
            Read_Str(Numbered_Key(q + " Weap ", k, " Category"), category);
            Read_Word(Numbered_Key(q + " Weap ", k, " Num To Place"), number);
            // A weapon type needs both a category and a non-zero number to place; Categories and
            // Numbers_To_Place are pushed together so they stay the same length.
            if (category.empty() || number == 0) continue;
            w.Categories.push_back(category);
            w.Numbers_To_Place.Add(number);
        }
    }

    // Pairs each component kind's count key and entry prefix with the race list it fills. The
    // entry keys here end in " Class", not the " Comp Class" that Load_Choices reads.
    struct Choice_Kind {
        const char* Count_Suffix;
        const char* Entry_Prefix;
        TEnemy_Choice_List& List;
    };
    const Choice_Kind kinds[] = {{" Number of Engines", " Engine ", race.Engines},
                                 {" Number of Shield Generators", " Shield Gen ", race.Shield_Generators},
                                 {" Number of Armor", " Armor ", race.Armor},
                                 {" Number of Reactors", " Reactor ", race.Reactors}};
    for (const Choice_Kind& k : kinds) {
        uint16_t count = 0;
        Read_Word(p + k.Count_Suffix, count);
        for (int32_t j = 1; j <= Bounded(count); ++j) {
            const std::string q = Numbered_Key(p + k.Entry_Prefix, j, "");
            std::string comp_class;
            uint16_t chance = 0, per_difficulty = 0, per_level = 0;
            Read_Str(q + " Class", comp_class);
            Read_Word(q + " Chance", chance);
            Read_Word(q + " Inc Chance Per Difficulty", per_difficulty);
            Read_Word(q + " Inc Chance Per Level", per_level);
            // Same keep rule as Load_Choices: empty class or zero chance drops the entry.
            if (!comp_class.empty() && chance != 0) k.List.Add(comp_class, chance, per_difficulty, per_level);
        }
    }

    Read_Word(p + " Weapon Tonnage Usage Percent", race.Weapon_Tonnage_Percent);
    Read_Word(p + " Shield Tonnage Usage Percent", race.Shield_Tonnage_Percent);
    Read_Word(p + " Armor Tonnage Usage Percent", race.Armor_Tonnage_Percent);
    // Four shield and four armor strength ratios, numbered 1 to 4 in the keys, go to elements 0 to
    // 3.
    for (int32_t k = 1; k <= 4; ++k) {
        Read_Real(Numbered_Key(p + " Shield ", k, " Strength Ratio"), race.Shield_Strength_Ratio[static_cast<size_t>(k - 1)]);
        Read_Real(Numbered_Key(p + " Armor ", k, " Strength Ratio"), race.Armor_Strength_Ratio[static_cast<size_t>(k - 1)]);
    }

    // Kind 1 reads the class-wanted entries, which also carry a ship name, into Class_Wanted; kind
    // 2 reads the plain wanted entries into Wanted.
    Load_Wanted(p + " Number of Class Wanted Components", p + " Class Wanted Comp ", 1, race);
    Load_Wanted(p + " Number of Wanted Components", p + " Wanted Comp ", 2, race);
}

void TEnemy_Class_Data_File_Loader::Load_Wanted(const std::string& count_key, const std::string& prefix, uint16_t kind,
                                                TEnemy_Race_Settings& race) {
    // Any kind other than 1 selects Wanted.
    TEnemy_Wanted_List& wanted = kind == 1 ? race.Class_Wanted : race.Wanted;
    uint16_t count = 0;
    Read_Word(count_key, count);
    for (int32_t j = 1; j <= Bounded(count); ++j) {
        const std::string q = Numbered_Key(prefix, j, "");
        std::string ship_name, comp_class, section;
        uint16_t chance = 0, per_difficulty = 0, per_level = 0, per_tonnage = 0, cargo = 0;
        if (kind == 1) Read_Str(q + " Ship Name", ship_name);
        Read_Str(q + " Class", comp_class);
        Read_Str(q + " Section", section);
        Read_Word(q + " Chance", chance);
        Read_Word(q + " Inc Chance Per Difficulty", per_difficulty);
        Read_Word(q + " Inc Chance Per Level", per_level);
        Read_Word(q + " One Per Hull Tonnage", per_tonnage);
        Read_Word(q + " Num Cargo Comps", cargo);
        // Cargo entries go into race.Cargo before the keep test at the end of the loop, so they
        // are stored even when their wanted entry is dropped. Each is tagged with the kind and the
        // file entry number j.
        for (int32_t m = 1; m <= Bounded(cargo); ++m) {
            const std::string q3 = Numbered_Key(q + " Cargo Comp ", m, "");
            // cargo_name_ and the amounts live on the loader for the whole of record 1, so a
            // missing key can carry a value over from a previous entry or even a previous race.
            Read_Str(q3 + " Name", cargo_name_);
            Read_Word(q3 + " Min Amt", cargo_min_);
            Read_Word(q3 + " Max Amt", cargo_max_);
            race.Cargo.Kinds.Add(kind);
            race.Cargo.Entry_Numbers.Add(static_cast<uint16_t>(j));
            race.Cargo.Classes.push_back(cargo_name_);
            race.Cargo.Min_Amounts.Add(cargo_min_);
            race.Cargo.Max_Amounts.Add(cargo_max_);
        }
        // A wanted entry is dropped when it lacks a class, a section or a non-zero chance, or, for
        // kind 1, a ship name. All the parallel lists below are then pushed together.
        if ((kind == 1 && ship_name.empty()) || comp_class.empty() || section.empty() || chance == 0) continue;
        if (kind == 1) wanted.Ship_Names.push_back(ship_name);
        wanted.Classes.push_back(comp_class);
        wanted.Sections.push_back(section);
        wanted.Chances.Add(chance);
        wanted.Inc_Per_Difficulty.Add(per_difficulty);
        wanted.Inc_Per_Level.Add(per_level);
        wanted.One_Per_Hull_Tonnage.Add(per_tonnage);
        wanted.Num_Cargo_Comps.Add(cargo);
        // Keeps the file number j instead of the list index, so cargo tagged with j still finds
        // its entry after earlier entries were dropped. For example, if entry 1 is dropped, entry
        // 2 sits at index 0 with number 2.
        wanted.Entry_Numbers.Add(static_cast<uint16_t>(j));
    }
}

void TEnemy_Class_Data_File_Loader::Load_Enemy_Class() {
    // The class is built locally and added to list_ only after every key of the record has been
    // read.
    TEnemy_Class c;
    // The record takes the class name only when the Name key was found.
    if (Read_Str("Name", c.Name)) Set_Record_Name(c.Name);
    Read_Str("Displayed Name", c.Displayed_Name);
    Read_Str("Comps Carried Grouping Name", c.Carried_Grouping);
    Read_Str("Enemy Ship Purchase Class Name", c.Purchase_Ship_Class_Name);
    Read_Str("Weapon Preference Name", c.Weapon_Preference_Name);
    Read_Bool("Gets Unique Ship Name", c.Gets_Unique_Ship_Name);
    Read_Str("Event ID", c.Event_ID);
    std::string category;
    Read_Str("Intelligence Category", category);
    // The table's 0 ("None") is not accepted from the file.
    if (const auto v = Match_Enum_Text(category, 1, Intelligence_Category_High, Intelligence_Category_To_Str, Exact_Case))
        c.Intelligence_Category = static_cast<uint16_t>(*v);
    // The check is on the field after the match attempt, so the unmatched-value line is given
    // whenever the field is still 0, an empty category included.
    if (c.Intelligence_Category == 0) Unknown_Value(category, "Intelligence Category");
    Read_Str("Race Group", c.Race_Group);
    Read_Bool("Does Attack Player", c.Attacks_Player);
    Read_Str("Response Range", c.Response_Range);
    Read_Str("AI Script Name Outside Response Range", c.AI_Script_Outside_Range);
    Read_Str("AI Script Name Within Range", c.AI_Script_Within_Range);
    uint16_t carried = 0;
    Read_Word("Num Components Carried", carried);
    // Carried entries are sized from the count and kept even with empty class or chance; the
    // chance is read as text.
    c.Carried.resize(static_cast<size_t>(Bounded(carried)));
    for (int32_t i = 1; i <= Bounded(carried); ++i) {
        TEnemy_Comps_Carried& e = c.Carried[static_cast<size_t>(i - 1)];
        Read_Str(Numbered_Key("Comp Carried ", i, " Class"), e.Class_Name);
        Read_Str(Numbered_Key("Comp Carried ", i, " Chance"), e.Chance);
    }
    Read_Bool("Randomly Generate Components For Use", c.Random_Fitting);
    uint16_t for_use = 0;
    Read_Word("Num Components For Use", for_use);
    c.For_Use.resize(static_cast<size_t>(Bounded(for_use)));
    for (int32_t i = 1; i <= Bounded(for_use); ++i) {
        TEnemy_Comps_For_Use& e = c.For_Use[static_cast<size_t>(i - 1)];
        Read_Str(Numbered_Key("Comp For Use ", i, " Class"), e.Class_Name);
        Read_Str(Numbered_Key("Comp For Use ", i, " Location"), e.Location);
    }
    Read_Str("Store ID", c.Store_ID);
    Read_Str("Communication Talk Group Name", c.Talk_Group);
    Read_Bool("Override Tonnage Usage Percent For Race", c.Override_Tonnage_Usage);
    // The five override values are read only when the flag is set; otherwise they keep the values
    // TEnemy_Class gives them.
    if (c.Override_Tonnage_Usage) {
        Read_Word("Override Weapon Tonnage Usage Percent", c.Override_Weapon_Percent);
        Read_Word("Override Shield Tonnage Usage Percent", c.Override_Shield_Percent);
        Read_Word("Override Armor Tonnage Usage Percent", c.Override_Armor_Percent);
        Read_Word("Override Cargo Hold Tonnage Usage Percent", c.Override_Cargo_Hold_Percent);
        Read_Word("Override Max Weapons", c.Override_Max_Weapons);
    }
    // Effects are read from the same record with an empty key prefix, after every other key.
    c.Effects.Load_From_Data_File("", Record_Access());
    list_.Add(c);
}
