// The campaign file: the whole campaign record in one fixed order. Reading fills a fresh campaign
// and moves it into place only once everything was read, so a bad file changes nothing.

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/file_columns.h"
#include "campaign/record_lists.h"
#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/utilities.h"
#include "gamedata/campaign_text_keys.h"
#include "platform/sys/checked.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

using namespace campaign_file;

// Map number word, name, display name, then X, Y, Z reals; Read_Location reads the same order, so
// both must change together.
void Write_Location(TSave_Writer& w, const TCampaign_Location& l) {
    Io_Write_Word(w, l.Map_Number);
    Io_Write_String(w, l.Map_Name);
    Io_Write_String(w, l.Map_Display_Name);
    for (double v : {l.X, l.Y, l.Z}) Io_Write_Real(w, v);
}

TCampaign_Location Read_Location(TSave_Reader& r) {
    TCampaign_Location l;
    l.Map_Number = Io_Read_Word(r);
    l.Map_Name = Io_Read_String(r);
    l.Map_Display_Name = Io_Read_String(r);
    // Each coordinate is held to the Coordinate kind's bounds; the map number is taken as read.
    for (double* v : {&l.X, &l.Y, &l.Z}) *v = number_kinds::Coordinate.Hold(Io_Read_Real(r));
    return l;
}

// ---- the tables of parallel lists

void Write_Races(TSave_Writer& w, const std::vector<TCampaign_Race>& races) {
    // Each Write_Column writes one field of every race as its own column; Read_Races takes the
    // five columns back in this order and zips them by position.
    Write_Column(w, races, [&](const TCampaign_Race& r) { Io_Write_String(w, r.Name); });
    Write_Column(w, races, [&](const TCampaign_Race& r) { Io_Write_String(w, r.Ship_Names_File); });
    Write_Column(w, races, [&](const TCampaign_Race& r) { Io_Write_String(w, r.Allies_List); });
    Write_Column(w, races, [&](const TCampaign_Race& r) { Io_Write_String(w, r.Speech_File); });
    Write_Column(w, races, [&](const TCampaign_Race& r) {
        // The reader range-checks the colour as an int32_t, so a larger value is refused here
        // rather than written into a file that would not load.
        if (r.Speech_Colour > INT32_MAX) [[unlikely]]
            Refuse_Save_Number(r.Speech_Colour, "race's speech colour (0 to 2147483647)");
        Io_Write_DWord(w, r.Speech_Colour);
    });
}

std::vector<TCampaign_Race> Read_Races(TSave_Reader& r) {
    const auto names = Read_String_Column(r), ship_files = Read_String_Column(r), allies = Read_String_Column(r),
               speech_files = Read_String_Column(r);
    const auto colours =
        Read_Column(r, [&] { return static_cast<uint32_t>(platform::Range_Checked<int32_t>(Io_Read_DWord(r))); });
    // The record count comes from Parallel_Length over all five columns, named "race"; records are
    // built only after every column is read.
    std::vector<TCampaign_Race> races(Parallel_Length("race", names, ship_files, allies, speech_files, colours));
    for (size_t i = 0; i < races.size(); ++i)
        races[i] = {names[i], ship_files[i], allies[i], speech_files[i], colours[i]};
    return races;
}

void Write_Restricted_Sites(TSave_Writer& w, const std::vector<TRestricted_Site>& sites) {
    // Every row is checked before any column is written, so a negative credits fee is refused
    // before this table's bytes start.
    for (const TRestricted_Site& s : sites) Check_Saved(s.Restriction != "Credits" || s.Amount >= 0, "entry fee");
    Write_Column(w, sites, [&](const TRestricted_Site& s) { Io_Write_String(w, s.Center_ID); });
    Write_Column(w, sites, [&](const TRestricted_Site& s) { Io_Write_String(w, s.Restriction); });
    Write_Column(w, sites, [&](const TRestricted_Site& s) { Io_Write_DWord(w, s.Amount); });
}

std::vector<TRestricted_Site> Read_Restricted_Sites(TSave_Reader& r) {
    const auto ids = Read_String_Column(r), restrictions = Read_String_Column(r);
    // The unsigned value is converted to int32_t, so a stored 4294967295 comes back as -1.
    const auto amounts = Read_Column(r, [&] { return static_cast<int32_t>(Io_Read_DWord(r)); });
    std::vector<TRestricted_Site> sites(Parallel_Length("restricted site", ids, restrictions, amounts));
    for (size_t i = 0; i < sites.size(); ++i) {
        // A fee in credits is a price: a negative one would pay the player for entering.
        Check_Record(restrictions[i] != "Credits" || amounts[i] >= 0, "entry fee");
        sites[i] = {ids[i], restrictions[i], amounts[i]};
    }
    return sites;
}

void Write_Job_Map_Objects(TSave_Writer& w, const std::vector<TJob_Map_Object>& objects) {
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_String(w, o.System_Name); });
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_Byte(w, o.Position_Kind); });
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_String(w, o.Target); });
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_String(w, o.Appearance_Group); });
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_String(w, o.Description); });
    Write_Column(w, objects, [&](const TJob_Map_Object& o) { Io_Write_String(w, o.Follow_Object); });
}

std::vector<TJob_Map_Object> Read_Job_Map_Objects(TSave_Reader& r) {
    const auto systems = Read_String_Column(r);
    const auto kinds = Read_Column(r, [&] { return Io_Read_Byte(r); });
    const auto texts_1 = Read_String_Column(r), texts_2 = Read_String_Column(r), texts_3 = Read_String_Column(r);
    auto texts_4 = Read_String_Column(r);
    // Files from before the fourth text have it shorter.
    if (texts_4.size() < texts_3.size()) texts_4.resize(texts_3.size());
    // Only the fourth column is padded; any other length difference is left to Parallel_Length.
    std::vector<TJob_Map_Object> objects(
        Parallel_Length("job map object", systems, kinds, texts_1, texts_2, texts_3, texts_4));
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i] = {systems[i], kinds[i], texts_1[i], texts_2[i], texts_3[i], texts_4[i]};
    return objects;
}

void Write_Site_Texts(TSave_Writer& w, const std::vector<TSite_Text>& texts) {
    Write_Column(w, texts, [&](const TSite_Text& t) { Io_Write_String(w, t.Text_Name); });
    Write_Column(w, texts, [&](const TSite_Text& t) { Io_Write_String(w, t.Site_Name); });
    Write_Column(w, texts, [&](const TSite_Text& t) { Io_Write_String(w, t.System_Filter); });
    Write_Column(w, texts, [&](const TSite_Text& t) { Io_Write_String(w, t.Planet_Filter); });
}

std::vector<TSite_Text> Read_Site_Texts(TSave_Reader& r) {
    const auto names = Read_String_Column(r), sites = Read_String_Column(r), systems = Read_String_Column(r),
               planets = Read_String_Column(r);
    std::vector<TSite_Text> texts(Parallel_Length("site text", names, sites, systems, planets));
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = {names[i], sites[i], systems[i], planets[i]};
    return texts;
}

void Write_Storage(TSave_Writer& w, const std::vector<TStored_Item>& items) {
    Write_Column(w, items, [&](const TStored_Item& s) { Io_Write_String(w, s.System_Name); });
    Write_Column(w, items, [&](const TStored_Item& s) { Io_Write_String(w, s.Site_Name); });
    Write_Column(w, items, [&](const TStored_Item& s) { Io_Write_Word(w, s.Item_ID); });
    Write_Column(w, items, [&](const TStored_Item& s) { Io_Write_DWord(w, s.Day_Stored); });
    Write_Column(w, items, [&](const TStored_Item& s) { Io_Write_Word(w, s.Fee_Per_Day); });
}

// Column order must match Write_Storage: systems, sites, item IDs, days stored, fees per day.
std::vector<TStored_Item> Read_Storage(TSave_Reader& r) {
    const auto systems = Read_String_Column(r), sites = Read_String_Column(r);
    const auto ids = Read_Column(r, [&] { return Io_Read_Word(r); });
    const auto days = Read_Column(r, [&] { return static_cast<int32_t>(Io_Read_DWord(r)); });
    const auto fees = Read_Column(r, [&] { return Io_Read_Word(r); });
    std::vector<TStored_Item> items(Parallel_Length("storage", systems, sites, ids, days, fees));
    for (size_t i = 0; i < items.size(); ++i) items[i] = {systems[i], sites[i], ids[i], days[i], fees[i]};
    return items;
}

void Write_Prices(TSave_Writer& w, const std::vector<TCommodity_Price>& prices) {
    // Negative prices are refused on save just as Read_Prices refuses them on load.
    for (const TCommodity_Price& p : prices) Check_Saved(p.Price >= 0, "commodity price");
    Write_Column(w, prices, [&](const TCommodity_Price& p) { Io_Write_String(w, p.System_Name); });
    Write_Column(w, prices, [&](const TCommodity_Price& p) { Io_Write_String(w, p.Component_Name); });
    Write_Column(w, prices, [&](const TCommodity_Price& p) { Io_Write_String(w, p.Display_Text); });
    Write_Column(w, prices, [&](const TCommodity_Price& p) { Io_Write_DWord(w, p.Price); });
    Write_Column(w, prices, [&](const TCommodity_Price& p) { Io_Write_DWord(w, p.Factor); });
}

std::vector<TCommodity_Price> Read_Prices(TSave_Reader& r) {
    const auto systems = Read_String_Column(r), names = Read_String_Column(r), texts = Read_String_Column(r);
    // One reader serves both signed columns, read price first, factor second, as Write_Prices
    // writes them.
    const auto read_longint = [&] { return static_cast<int32_t>(Io_Read_DWord(r)); };
    const auto prices = Read_Column(r, read_longint), factors = Read_Column(r, read_longint);
    std::vector<TCommodity_Price> table(Parallel_Length("commodity price", systems, names, texts, prices, factors));
    for (size_t i = 0; i < table.size(); ++i) {
        // Only prices must be 0 or more; factors are taken as read.
        Check_Record(prices[i] >= 0, "commodity price");
        table[i] = {systems[i], names[i], texts[i], prices[i], factors[i]};
    }
    return table;
}

// ---- the whole record

void Read_Campaign_Record(TSave_Reader& r, TCampaign& c) {
    // Only keys with a Kept member pointer take part, in the table's order; Save_To_Stream walks
    // the same table, so adding a key changes the file layout.
    for (const TCampaign_Text_Key& t : Campaign_Text_Keys)
        if (t.Kept) c.*t.Kept = Io_Read_String(r);
    // The system's size, its squares and the scaling factors held to their kinds, as the campaign's
    // data file gives them; the count of squares within the largest system.
    const auto held = [&](const TNumber_Bounds& kind) {
        // The unsigned value is taken as int32_t, then Hold keeps it within the kind's bounds.
        return static_cast<int32_t>(kind.Hold(static_cast<int32_t>(Io_Read_DWord(r))));
    };
    c.System_Width = held(number_kinds::System_Size);
    c.System_Height = held(number_kinds::System_Size);
    c.Map_Square_Size = held(number_kinds::Map_Square);
    for (int32_t* v : {&c.Squares_Across, &c.Squares_Down})
        *v = std::clamp(static_cast<int32_t>(Io_Read_DWord(r)), 0, TOccupancy_Grid::Max_System_Size);
    for (double* v : {&c.Map_Scaling_Factor, &c.Weapon_Scaling_Factor, &c.Job_Time_Scaling_Factor})
        *v = number_kinds::Scale_Factor.Hold(Io_Read_Real(r));
    c.Starting_Player_Race = Io_Read_String(r);
    c.Races = Read_Races(r);
    c.Random_Speech_Check_Interval = static_cast<int32_t>(Io_Read_DWord(r));
    c.Specific_Speech_Identifiers = Read_String_Column(r);
    c.Specific_Speech_Files = Read_String_Column(r);
    // Only rows and columns 1..20 are stored, row by row; index 0 is not read.
    for (int32_t i = 1; i <= TCampaign::Max_Related_Races; ++i)
        for (int32_t j = 1; j <= TCampaign::Max_Related_Races; ++j) c.Race_Relations[i][j] = Io_Read_Boolean(r);
    c.Restricted_Sites = Read_Restricted_Sites(r);
    for (int32_t kind = 1; kind <= TCampaign::Object_Kind_Count; ++kind) {
        // Defense then attack for each kind, interleaved as Save_To_Stream writes them.
        c.Target_Defense_Offsets[kind] = static_cast<int32_t>(Io_Read_DWord(r));
        c.Target_Attack_Offsets[kind] = static_cast<int32_t>(Io_Read_DWord(r));
    }
    // Files before 1.14 hold no collision rules, so the values Read_From_Stream copied in remain.
    if (Save_Version_At_Least("1.14")) {
        for (bool* b : {&c.Collision_Source_Include_Hull, &c.Collision_Source_Include_Shields,
                        &c.Collision_Target_Include_Hull, &c.Collision_Target_Include_Shields})
            *b = Io_Read_Boolean(r);
        c.Collision_Source_Amount_Factor = number_kinds::Any_Real.Hold(Io_Read_Real(r));
        c.Collision_Target_Amount_Factor = number_kinds::Any_Real.Hold(Io_Read_Real(r));
    }
    c.Start_Location = Read_Location(r);
    const TCampaign_Location current = Read_Location(r);
    // Goes through the setter so the location lands in the Current_* fields.
    c.Set_Current_Location(current.Map_Number, current.Map_Name, current.Map_Display_Name, current.X, current.Y,
                           current.Z);
    // Each map is appended as it is read, so the list is emptied first; the count is a word, so
    // 65535 maps at most.
    c.Clear_Maps();
    for (uint16_t n = Io_Read_Count(r); n > 0; --n) c.Maps.emplace_back().Load_From_Stream(r);
    // Read to keep the stream in step, but Read_From_Stream then replaces it with the name the
    // file was opened under.
    c.Campaign_File_Name = Io_Read_String(r);
    c.Missions_List.Load_From_Stream(r);
    c.Events_List.Load_From_Stream(r);
    c.Galaxy_Map.Load_From_Stream(r);
    c.Preset_List->Load_From_Stream(r);
    c.Speech_Table.Load(r);
    c.Job_Map_Objects = Read_Job_Map_Objects(r);
    c.Clear_Enemy_Specific_Appearances();
    for (uint16_t n = Io_Read_Count(r); n > 0; --n) c.Specific_Appearances.emplace_back().Load_From_Stream(r);
    c.Site_Texts = Read_Site_Texts(r);
    // The job-ID counter comes before the job-number counter, the order Save_To_Stream writes
    // them.
    c.Specific_Job_ID_Counter = Hold_Counter(static_cast<int32_t>(Io_Read_DWord(r)), 0);
    c.Job_Number_Counter = Hold_Counter(static_cast<int32_t>(Io_Read_DWord(r)), 0);
    // Only jobs in progress are in the file; Available_Jobs is never read.
    c.Jobs_In_Progress = Read_Records<TSpecific_Job>(r);
    c.Title_Music_File = Io_Read_String(r);
    c.Death_Music_File = Io_Read_String(r);
    c.Ambient_Light_Level = Io_Read_Word(r);
    c.Ship_Ambient_Light_Level = Io_Read_Word(r);
    // Files before 1.12 lack both tables, so the storage and prices copied in from the live
    // campaign stay.
    if (Save_Version_At_Least("1.12")) {
        c.Stored_Items = Read_Storage(r);
        c.Commodity_Prices = Read_Prices(r);
    }
}

}  // namespace

// Writes in Read_Campaign_Record's order but always in the newest layout, collision rules and
// storage and price tables included.
bool TCampaign::Save_To_Stream(TSave_Writer& w) const {
    for (const TCampaign_Text_Key& t : Campaign_Text_Keys)
        if (t.Kept) Io_Write_String(w, this->*t.Kept);
    // The square counts are written unclamped; only reading clamps them.
    for (int32_t v : {System_Width, System_Height, Map_Square_Size, Squares_Across, Squares_Down}) Io_Write_DWord(w, v);
    for (double v : {Map_Scaling_Factor, Weapon_Scaling_Factor, Job_Time_Scaling_Factor}) Io_Write_Real(w, v);
    Io_Write_String(w, Starting_Player_Race);
    Write_Races(w, Races);
    Io_Write_DWord(w, Random_Speech_Check_Interval);
    Io_Write_String_List(w, Specific_Speech_Identifiers);
    Io_Write_String_List(w, Specific_Speech_Files);
    for (int32_t i = 1; i <= Max_Related_Races; ++i)
        for (int32_t j = 1; j <= Max_Related_Races; ++j) Io_Write_Boolean(w, Race_Relations[i][j]);
    Write_Restricted_Sites(w, Restricted_Sites);
    for (int32_t kind = 1; kind <= Object_Kind_Count; ++kind) {
        Io_Write_DWord(w, Target_Defense_Offsets[kind]);
        Io_Write_DWord(w, Target_Attack_Offsets[kind]);
    }
    for (bool b : {Collision_Source_Include_Hull, Collision_Source_Include_Shields, Collision_Target_Include_Hull,
                   Collision_Target_Include_Shields})
        Io_Write_Boolean(w, b);
    Io_Write_Real(w, Collision_Source_Amount_Factor);
    Io_Write_Real(w, Collision_Target_Amount_Factor);
    Write_Location(w, Start_Location);
    Write_Location(w, Current_Location());
    // The count is checked to fit a word before the maps follow.
    Io_Write_Word(w, platform::Range_Checked<uint16_t>(Maps.size()));
    for (const TCampaign_Map& map : Maps) map.Save_To_Stream(w);
    Io_Write_String(w, Campaign_File_Name);
    Missions_List.Save_To_Stream(w);
    Events_List.Save_To_Stream(w);
    Galaxy_Map.Save_To_Stream(w);
    Preset_List->Save_To_Stream(w);
    Speech_Table.Save(w);
    Write_Job_Map_Objects(w, Job_Map_Objects);
    Io_Write_Word(w, platform::Range_Checked<uint16_t>(Specific_Appearances.size()));
    for (const TEnemy_Specific_Appearance& a : Specific_Appearances) a.Save_To_Stream(w);
    Write_Site_Texts(w, Site_Texts);
    Io_Write_DWord(w, Specific_Job_ID_Counter);
    Io_Write_DWord(w, Job_Number_Counter);
    Write_Records(w, Jobs_In_Progress);
    Io_Write_String(w, Title_Music_File);
    Io_Write_String(w, Death_Music_File);
    Io_Write_Word(w, Ambient_Light_Level);
    Io_Write_Word(w, Ship_Ambient_Light_Level);
    Write_Storage(w, Stored_Items);
    Write_Prices(w, Commodity_Prices);
    // Problems are raised rather than reported, so completion always answers true.
    return true;
}

TCampaign TCampaign::Read_From_Stream(TSave_Reader& reader, const std::string& file_name) const {
    // Built with the same device and owner, so its presets get the same device.
    TCampaign loaded(device_, owner_);
    // What an older file does not hold stays as it is.
    static_cast<TCollision_Damage_Rules&>(loaded) = *this;
    loaded.Stored_Items = Stored_Items;
    loaded.Commodity_Prices = Commodity_Prices;
    loaded.Campaign_Folder = Campaign_Folder;
    // Everything is written into loaded, never into *this, so a raise here discards loaded and
    // leaves this campaign untouched.
    Read_Campaign_Record(reader, loaded);
    // The name the file was opened under overrides the one stored in the record.
    loaded.Campaign_File_Name = file_name;
    return loaded;
}

void TCampaign::Take_Loaded(TCampaign&& loaded) {
    // The board moves into loaded first, so it survives the move assignment; loaded's own list was
    // empty from construction.
    loaded.Available_Jobs = std::move(Available_Jobs);
    *this = std::move(loaded);
}

bool TCampaign::Load_From_Stream(TSave_Reader& reader, const std::string& file_name) {
    // Reads completely before taking, so a failed read changes nothing here.
    Take_Loaded(Read_From_Stream(reader, file_name));
    return true;
}
