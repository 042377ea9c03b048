/*
 * Reads the component-class data file into a TComp_Class_List of 1-based slots, and manages one
 * process-wide list behind Comp_Class_List. The loader parses each record into a local
 * TComp_Class. Weapon keys are read only when the weapon type is not none, and damage and range
 * are scaled by the caller's weapon scale; a copy of the class is then added to the list. Add
 * fills the lowest empty slot, using filled_below_ to skip slots already known to be filled.
 * Ensure_Comp_Classes creates the list on first use and skips reloading a file it already loaded
 * successfully.
 */
#include "gamedata/comp_class.h"

#include "foundation/data_converters.h"
#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Owns the list Ensure_Comp_Classes creates. Comp_Class_List may point at this list or at one
// owned elsewhere.
std::unique_ptr<TComp_Class_List> owned_comp_classes;
// Name of the last file Ensure_Comp_Classes loaded successfully; empty forces a reload.
std::string ensured_file;

std::string Space_Object_Type_Name(int type) {
    std::string s;
    // The cast keeps only the low byte of the type number.
    Space_Object_Type_To_Str(static_cast<uint8_t>(type), s);
    return s;
}

class TComp_Class_Data_File_Loader : public TContent_File_Loader {
public:
    TComp_Class_Data_File_Loader(std::string file_name, TComp_Class_List& list, double weapon_scale)
        : TContent_File_Loader(std::move(file_name)), Weapon_Scale(weapon_scale), list_(list) {}

    // Multiplier applied to point-blank damage and maximum range as they are read; for example, a
    // scale of 2 turns a file damage of 30 into 60.
    double Weapon_Scale;

protected:
    void Load_Record(int32_t) override {
        TComp_Class c;
        // A Class_Name, when present, names the record in fault messages.
        if (Read_Str("Class Name", c.Class_Name)) Set_Record_Name(c.Class_Name);
        Read_Str("Name", c.Name);
        Read_Str("Description", c.Description);
        Read_Str("Allowed Vehicle Types", c.Allowed_Vehicle_Types);
        Read_Str("Space Object XFile Name", c.XFile_Name);
        Read_Word("Picture Bitmap Index", c.Picture_Index);
        Read_Str("Placement Locations", c.Placement_Locations);
        Read_Byte("Default Repair Priority", c.Repair_Priority);
        Read_Word("Tonnage Space Taken", c.Tonnage);
        Read_Word("Tonnage Structure", c.Structure);
        Read_Word("Level Minimum", c.Level_Minimum);
        // Passing false as required means an absent "Uses Levels" or "Is Commodity" keeps the
        // default of true.
        Read_Bool("Uses Levels", c.Uses_Levels, false);
        c.Restriction_Type = Read_Restriction_Type();
        Read_Word("Restriction Value", c.Restriction_Value);
        Read_Bool("Is Commodity", c.Is_Commodity, false);
        Read_Bool("Illegal Cargo", c.Illegal_Cargo);
        Read_Word("Event ID", c.Event_ID);
        Read_Credits("Base Credit Value", c.Base_Credit_Value);
        Read_Percentage("Credit Value Inc Pct Per Level", c.Credit_Inc_Pct);
        Read_Str("Sound Filename", c.Sound_Filename);
        Read_Int("Energy Consumption", c.Energy_Consumption);
        Read_Int("Energy Consump Inc Per Level", c.Energy_Inc_Per_Level);
        c.Weapon_Type = Read_Weapon_Type();
        // Weapon keys are read only for a weapon, so a non-weapon record keeps default weapon
        // fields even if the file sets them.
        if (c.Weapon_Type != 0) Read_Weapon_Keys(c);
        // Effects and requirements read the current record's fields through Record_Access, so they
        // must be loaded before the record ends.
        c.Effects.Load_From_Data_File("", Record_Access());
        c.Requirements.Load_From_Data_File("", Record_Access());
        // The list stores a copy and gives it its slot as ID.
        list_.Add(c);
    }

private:
    // "none" in any case gives 0. Otherwise only the exact-case name of restriction type 1 is
    // accepted; any other text is reported as unknown and treated as 0.
    uint8_t Read_Restriction_Type() {
        std::string text;
        Get_Field("Restriction Type", text, true);
        if (platform::Lower_Case(text) == "none") return 0;
        std::string name;
        Restriction_Type_To_Str(1, name);
        if (text == name) return 1;
        Unknown_Value(text, "Restriction Type");
        return 0;
    }

    // "none" in any case gives 0. Other text must match, with exact case, a weapon type name
    // between Weapon_Type_Low and Weapon_Type_High. Unmatched text is reported and gives 0, which
    // then skips every weapon key.
    uint8_t Read_Weapon_Type() {
        std::string text;
        Get_Field("Weapon Type", text, true);
        if (platform::Lower_Case(text) == "none") return 0;
        const auto type = Match_Enum_Text(text, Weapon_Type_Low, Weapon_Type_High, Weapon_Type_To_Str, Exact_Case);
        if (!type) {
            Unknown_Value(text, "Weapon Type");
            return 0;
        }
        return static_cast<uint8_t>(*type);
    }

    void Read_Weapon_Keys(TComp_Class& c) {
        std::string text;
        // Types 1 through 19 are each flagged when their lower-cased name occurs anywhere in the
        // lower-cased target text. Because this is a substring test, a name contained within a
        // longer listed name also matches. An absent key leaves every flag false.
        if (Get_Field("Weapon Target", text, true)) {
            const std::string targets = platform::Lower_Case(text);
            for (int type = 1; type <= 19; ++type)
                c.Target_Flags[static_cast<size_t>(type)] =
                    targets.find(platform::Lower_Case(Space_Object_Type_Name(type))) != std::string::npos;
        }
        // Scaled damage and range stay within their kinds, as a save holds them.
        if (Read_Real("Weapon Damage Point Blank", c.Damage_Point_Blank))
            c.Damage_Point_Blank = number_kinds::Any_Real.Hold(c.Damage_Point_Blank * Weapon_Scale);
        // Fall-off and per-level gain are taken as written; only point-blank damage and range are
        // scaled.
        Read_Real("Weapon Damage Dec Per 10 Rng", c.Damage_Dec_Per_10);
        Read_Real("Weapon Damage Inc Per Level", c.Damage_Inc_Per_Level);
        // Range is multiplied only when it was read, and the result is held non-negative.
        if (Read_Bounded("Weapon Damage Maximum Range", c.Max_Range, number_kinds::Not_Negative))
            c.Max_Range = number_kinds::Not_Negative.Hold(c.Max_Range * Weapon_Scale);
        Get_Field("Weapon Damage Type", text, true);
        // An unmatched damage type is reported and leaves Damage_Type at 0.
        const auto damage = Match_Enum_Text(text, Damage_Type_Low, Damage_Type_High, Damage_Type_To_Str, Exact_Case);
        if (damage)
            c.Damage_Type = static_cast<uint8_t>(*damage);
        else
            Unknown_Value(text, "Weapon Damage Type");
        Read_Bounded("Weapon Reload Rate MS", c.Reload_Ms, number_kinds::Not_Negative);
        Read_Str("Weapon Display Effect Name", c.Display_Effect_Name);
        Read_Str("Weapon Explosion Effect Name", c.Explosion_Effect_Name);
        Read_D3DColor("Weapon Beam Burn Color", c.Beam_Color);
        Read_Bounded("Weapon Beam Duration", c.Beam_Duration, number_kinds::Not_Negative);
        Read_Bool("Weapon Autofires", c.Autofires);
        Read_Word("Weapon Tonnage Structure", c.Weapon_Structure);
        // Only weapon type 5 reads the mine activation time.
        if (c.Weapon_Type == 5)
            Read_Bounded("Weapon Mine Activation Time (s)", c.Mine_Activation_Time, number_kinds::Not_Negative);
    }

    // The list passed in by TComp_Class_List::Load; the loader must not outlive it.
    TComp_Class_List& list_;
};

}  // namespace

bool TComp_Class::Allows_Vehicle_Type(uint8_t type) const {
    const std::string name = platform::Lower_Case(Space_Object_Type_Name(type));
    // Case-insensitive substring test, so a type name that is part of another listed name also
    // matches.
    return !name.empty() && platform::Lower_Case(Allowed_Vehicle_Types).find(name) != std::string::npos;
}

TComp_Class* TComp_Class_List::Get(int32_t id) const {
    // IDs are 1-based, so ID N lives at slots_[N - 1]; zero and negative IDs give nullptr.
    if (id < 1 || id > Count()) return nullptr;
    return slots_[static_cast<size_t>(id - 1)].get();
}

TComp_Class& TComp_Class_List::Add(const TComp_Class& comp_class) {
    while (filled_below_ < slots_.size() && slots_[filled_below_]) ++filled_below_;
    if (filled_below_ < slots_.size()) return Add_At(comp_class, static_cast<uint16_t>(filled_below_ + 1));
    return Add_At(comp_class, 0);
}

TComp_Class& TComp_Class_List::Add_At(const TComp_Class& comp_class, uint16_t id) {
    // ID 0 appends at size + 1, and Range_Checked rejects a size beyond 16 bits. Any other ID is
    // used as given: resize pads with empty slots, and an ID of a filled slot replaces the class
    // there.
    const size_t slot = id == 0 ? platform::Range_Checked<uint16_t>(slots_.size() + 1) : id;
    if (slots_.size() < slot) slots_.resize(slot);
    auto copy = std::make_unique<TComp_Class>(comp_class);
    copy->ID = static_cast<uint16_t>(slot);
    slots_[slot - 1] = std::move(copy);
    return *slots_[slot - 1];
}

TComp_Class* TComp_Class_List::Find_Comp_Class(std::string_view name) const {
    std::vector<TComp_Class*> found;
    // Every slot is scanned so that all matches are gathered before one is picked; repeated calls
    // with the same name may return different classes.
    for (const auto& c : slots_)
        if (c && platform::Same_Text(c->Class_Name, name)) found.push_back(c.get());
    if (found.empty()) return nullptr;
    return found[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(found.size())) - 1)];
}

bool TComp_Class_List::Load(const std::string& file_name, std::vector<std::string>* errors, double weapon_scale) {
    // Clearing first means a failed load leaves only the classes read before the fault.
    Clear();
    file_name_ = file_name;
    TComp_Class_Data_File_Loader loader(file_name, *this, weapon_scale);
    loader.Load();
    // The caller gathers the faults of a failed load; numbers mended where read are shown here.
    if (errors && loader.Failed())
        *errors = loader.Get_Errors();
    else if (!loader.Get_Errors().empty())
        Display_Data_File_Errors(loader.Get_Errors(), "Item Class Data File Errors: ", file_name);
    return !loader.Failed();
}

bool Ensure_Comp_Classes(const std::string& file_name, std::vector<std::string>* errors, double weapon_scale) {
    // The first branch creates and installs a list. The second returns early only for a name that
    // matches a remembered success; an externally installed list with no remembered name is loaded
    // into directly.
    if (!Comp_Class_List) {
        owned_comp_classes = std::make_unique<TComp_Class_List>();
        Comp_Class_List = owned_comp_classes.get();
    } else if (!ensured_file.empty() && file_name == ensured_file) {
        return true;
    }
    // The list is emptied by the load, so a failed load must not leave the old name remembered.
    ensured_file.clear();
    if (!Comp_Class_List->Load(file_name, errors, weapon_scale)) return false;
    ensured_file = file_name;
    return true;
}

void Free_Comp_Classes() {
    // The global is reset only when it points at the owned list, so a list installed elsewhere
    // stays in place.
    if (Comp_Class_List == owned_comp_classes.get()) Comp_Class_List = nullptr;
    owned_comp_classes.reset();
    ensured_file.clear();
}
