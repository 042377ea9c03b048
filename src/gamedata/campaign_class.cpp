/*
 * Reads the campaign definition file into a TClass_Campaign and gives access to its maps. The
 * loader treats record 1 as the campaign itself and each later record as one map, built and
 * appended through Add_Map, so map N comes from record N + 1. Campaign texts and content file
 * names are read by walking Campaign_Text_Keys, and the same table drives Clear and
 * For_Each_Content_File, so a row added there is read, reset and visited with no other change.
 * Load clears before reading, so nothing from an earlier load mixes with the new file.
 */
#include "gamedata/campaign_class.h"

#include "gamedata/campaign_text_keys.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

TClass_Campaign* Current_Class_Campaign = nullptr;

namespace {

// One target offset key: the Space_Object_Type index it fills, and whether it fills the defense or
// the attack array.
struct Offset_Key {
    const char* key;
    uint8_t type;  // Space_Object_Type
    bool defense;
};

// The type numbers index the arrays of 20: "Target Type Fighter Attack Offset" writes
// Target_Attack_Offsets[3]. There is no torpedo attack key, so Target_Attack_Offsets[5] keeps the
// 0 set by Clear.
constexpr Offset_Key Offset_Keys[] = {
    {"Target Type Ship Defense Offset", 1, true},      {"Target Type Base Defense Offset", 2, true},
    {"Target Type Satellite Defense Offset", 4, true}, {"Target Type Fighter Defense Offset", 3, true},
    {"Target Type Torpedo Defense Offset", 5, true},   {"Target Type Ship Attack Offset", 1, false},
    {"Target Type Base Attack Offset", 2, false},      {"Target Type Satellite Attack Offset", 4, false},
    {"Target Type Fighter Attack Offset", 3, false},
};

class TClass_Campaign_Data_File_Loader : public TContent_File_Loader {
public:
    TClass_Campaign_Data_File_Loader(std::string file_name, TClass_Campaign& campaign)
        : TContent_File_Loader(std::move(file_name)), c_(campaign) {}

protected:
    void Load_Record(int32_t record_no) override {
        // Only the first record is the campaign; every other one is read as a map.
        if (record_no == 1)
            Load_Campaign();
        else
            Load_Map();
    }

private:
    // A numbered entry of a parallel list: its text, or "" (after the missing-field line) so that
    // later entries stay with their owner.
    std::string Entry(const std::string& key) {
        std::string text;
        Get_Field(key, text, true);
        return text;
    }
    // The same for an entry that names a file.
    std::string File_Entry(const std::string& key) {
        std::string text;
        Get_File_Name(key, text, true);
        return text;
    }
    // A file of the campaign's content, which it cannot do without: one written empty is named as
    // one naming a folder is, and kept as written: the loader given no name of a file names nothing.
    void Read_Content_File(std::string_view key, std::string& target) {
        std::string text;
        // A missing key leaves the target as Clear left it; an empty one is reported as mended but
        // still stored empty.
        if (!Get_Field(key, text, true)) return;
        if (text.empty())
            Add_Mended("No file named for " + Quoted_Text(key) + " in record " + Record_Label() + ".");
        else
            Check_File_Name(key, text);
        target = std::move(text);
    }

    void Load_Campaign() {
        // Rows with a use name a content file and are checked as one; rows without are plain
        // texts.
        for (const TCampaign_Text_Key& t : Campaign_Text_Keys) {
            if (t.Use)
                Read_Content_File(t.Key, c_.*t.Definition);
            else
                Read_Str(t.Key, c_.*t.Definition);
        }
        Read_Bounded("Map Size Width", c_.Map_Size_Width, number_kinds::System_Size);
        Read_Bounded("Map Size Height", c_.Map_Size_Height, number_kinds::System_Size);
        Read_Bounded("Map Square Size", c_.Map_Square_Size, number_kinds::Map_Square);
        Read_Bounded("Map Scaling Factor", c_.Map_Scaling_Factor, number_kinds::Scale_Factor);
        Read_Bounded("Weapon Scaling Factor", c_.Weapon_Scaling_Factor, number_kinds::Scale_Factor);
        Read_Bounded("Job Time Scaling Factor", c_.Job_Time_Scaling_Factor, number_kinds::Scale_Factor);
        Read_Str("Starting Player Race", c_.Starting_Player_Race);

        uint16_t count = 0;
        Read_Word("Number Of Races", count);
        // Each race pushes exactly one entry onto every race list even when its keys are missing,
        // so race 2 with no allies key still has "" at Race_Allies_Lists[1] and later races stay
        // in step.
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            c_.Race_Names.push_back(Entry(Numbered_Key("Race ", i, " Name")));
            c_.Race_Ship_Names_Files.push_back(File_Entry(Numbered_Key("Race ", i, " Ship Names Filename")));
            c_.Race_Allies_Lists.push_back(Entry(Numbered_Key("Race ", i, " Allies List")));
            c_.Race_Random_Speech_Files.push_back(File_Entry(Numbered_Key("Race ", i, " Random Speech Filename")));
            uint32_t colour = 0;
            Read_Color(Numbered_Key("Race ", i, " Random Speech Color"), colour);
            // Colour 0 is added when the key gives none, keeping colours parallel with the names.
            c_.Race_Random_Speech_Colors.Add(colour);
        }
        Read_Int("Random Speech Check Time Interval (ms)", c_.Random_Speech_Check_Interval);

        // Reset before each count is read, so a count that is not read is 0 rather than the
        // previous list's count.
        count = 0;
        Read_Word("Number Of Specific Speech Files", count);
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            c_.Specific_Speech_Identifiers.push_back(Entry(Numbered_Key("Specific Speech ", i, " Identifier")));
            c_.Specific_Speech_Files.push_back(File_Entry(Numbered_Key("Specific Speech ", i, " Filename")));
        }

        count = 0;
        Read_Word("Number Of Restricted Sites", count);
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            c_.Restricted_Site_Center_IDs.push_back(
                platform::Lower_Case(Entry(Numbered_Key("Restricted Site ", i, " Site Center ID"))));
            c_.Restricted_Site_Restrictions.push_back(Entry(Numbered_Key("Restricted Site ", i, " Restriction")));
            const std::string amount_key = Numbered_Key("Restricted Site ", i, " Amount");
            int32_t amount = 0;
            // A fee in credits is a price: a negative one would pay the player for entering.
            if (c_.Restricted_Site_Restrictions.back() == "Credits")
                Read_Credits(amount_key, amount);
            else
                Read_Int(amount_key, amount);
            // An amount is added for every site, 0 when unread, keeping the three site lists
            // parallel.
            c_.Restricted_Site_Amounts.Add(amount);
        }

        // Each key writes its type's slot in the array its defense flag picks.
        for (const Offset_Key& k : Offset_Keys)
            Read_Int(k.key, (k.defense ? c_.Target_Defense_Offsets : c_.Target_Attack_Offsets)[k.type]);

        Read_Bool("Collision Damage Source Include Hull", c_.Collision_Source_Include_Hull, false);
        Read_Bool("Collision Damage Source Include Shields", c_.Collision_Source_Include_Shields, false);
        Read_Bool("Collision Damage Target Include Hull", c_.Collision_Target_Include_Hull, false);
        Read_Bool("Collision Damage Target Include Shields", c_.Collision_Target_Include_Shields, false);
        Read_Real("Collision Damage Source Amount Factor", c_.Collision_Source_Amount_Factor, false);
        Read_Real("Collision Damage Target Amount Factor", c_.Collision_Target_Amount_Factor, false);

        Read_File_Name("Title Music Filename", c_.Title_Music_Filename);
        Read_File_Name("Death Music Filename", c_.Death_Music_Filename);
        Read_Word("Base Ambient Lighting Percent For All Space Objects", c_.Base_Ambient_Lighting_Percent);
        Read_Word("Ambient Lighting Percent Increase For All Ships", c_.Ambient_Lighting_Percent_Increase);
        Read_Word("Starting Map Number", c_.Starting_Map_Number);
        Read_Word("Starting Map Entrance ID", c_.Starting_Map_Entrance_ID);
    }

    void Load_Map() {
        // The map is owned by the campaign once Add_Map takes it.
        auto map = std::make_unique<TClass_Campaign_Map>();
        Read_Word("Map ID", map->Map_ID);
        Read_Str("Map Name", map->Map_Name);
        Read_Str("Map Display Name", map->Display_Name);
        Read_Content_File("Map Map Filename", map->Map_File_Name);
        Read_Str("Map System Type", map->System_Type);
        Read_Str("Map Enemy Appearance Group", map->Enemy_Appearance_Group);
        Read_File_Name("Map Music Filename", map->Music_File);
        // Kept as read even when connections are dropped below, so it can exceed the lists'
        // length.
        Read_Word("Map Number of Connections", map->Connection_Count);
        for (int32_t i = 1; i <= Bounded(map->Connection_Count); ++i) {
            uint16_t entrance = 0, destination = 0, dest_entrance = 0;
            Read_Word(Numbered_Key("Map Conn ", i, " Entrance ID"), entrance);
            Read_Word(Numbered_Key("Map Conn ", i, " Destination Map Number"), destination);
            Read_Word(Numbered_Key("Map Conn ", i, " Dest Entrance ID"), dest_entrance);
            std::string type = Entry(Numbered_Key("Map Conn ", i, " Connection Type"));
            // All four keys are read before the test so each is consumed and checked; a connection
            // with any number 0 is dropped, e.g. entrance 2 with destination 0 adds nothing to any
            // of the four lists.
            if (entrance < 1 || destination < 1 || dest_entrance < 1) continue;
            map->Conn_Entrance_IDs.Add(entrance);
            map->Conn_Destination_Maps.Add(destination);
            map->Conn_Destination_Entrance_IDs.Add(dest_entrance);
            map->Conn_Types.push_back(std::move(type));
        }
        c_.Add_Map(std::move(map));
    }

    TClass_Campaign& c_;
};

}  // namespace

TClass_Campaign_Map& TClass_Campaign::Map(int32_t n) const {
    // Map numbers start at 1 while maps_ starts at 0, hence element n - 1.
    platform::Check_Index_1(n, maps_.size());
    return *maps_[static_cast<size_t>(n - 1)];
}

TClass_Campaign_Map* TClass_Campaign::Get_Map(int32_t n) const {
    // The same bounds as Map, giving nullptr instead of raising.
    if (n < 1 || n > Map_Count()) return nullptr;
    return maps_[static_cast<size_t>(n - 1)].get();
}

void TClass_Campaign::Clear() {
    // Empties every row's field through its member pointer, including the files only creation
    // reads.
    for (const TCampaign_Text_Key& t : Campaign_Text_Keys) (this->*t.Definition).clear();
    // These defaults equal the members' initialisers in the class.
    Map_Size_Width = 1000;
    Map_Size_Height = 1000;
    Map_Square_Size = 10;
    Map_Scaling_Factor = Weapon_Scaling_Factor = Job_Time_Scaling_Factor = 1.0;
    Starting_Player_Race.clear();
    Race_Names.clear();
    Race_Ship_Names_Files.clear();
    Race_Allies_Lists.clear();
    Race_Random_Speech_Files.clear();
    Race_Random_Speech_Colors.Clear();
    Random_Speech_Check_Interval = 0;
    Specific_Speech_Identifiers.clear();
    Specific_Speech_Files.clear();
    Restricted_Site_Center_IDs.clear();
    Restricted_Site_Restrictions.clear();
    Restricted_Site_Amounts.Clear();
    Target_Defense_Offsets.fill(0);
    Target_Attack_Offsets.fill(0);
    // Assigning a default-made base resets every collision rule field at once.
    static_cast<TCollision_Damage_Rules&>(*this) = TCollision_Damage_Rules{};
    Title_Music_Filename.clear();
    Death_Music_Filename.clear();
    Base_Ambient_Lighting_Percent = 5;
    Ambient_Lighting_Percent_Increase = 35;
    Starting_Map_Number = 0;
    Starting_Map_Entrance_ID = 0;
    maps_.clear();
}

bool TClass_Campaign::Load(const std::string& file_name, std::vector<std::string>* lines) {
    Clear();
    // The loader writes straight into this object through a reference and lives only for this
    // call.
    TClass_Campaign_Data_File_Loader loader(file_name, *this);
    loader.Load();
    // Without Lines the faults are shown under the heading; with Lines the loader's error lines
    // are handed back and nothing is shown.
    if (!lines) return Report_Data_File_Errors(loader, "Map Class Data File Errors: ");
    *lines = loader.Get_Errors();
    return !loader.Failed();
}

void TClass_Campaign::For_Each_Content_File(
    const std::function<void(std::string_view key, const std::string& name, std::string_view system)>& visit) const {
    // Text-only rows are skipped; campaign files are visited with an empty system name, then each
    // map's file with its map name.
    for (const TCampaign_Text_Key& t : Campaign_Text_Keys)
        if (t.Use) visit(t.Key, this->*t.Definition, {});
    for (const auto& map : maps_) visit("Map Map Filename", map->Map_File_Name, map->Map_Name);
}
