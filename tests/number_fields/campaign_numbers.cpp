/*
 * Loads each data file of a campaign folder through the game's own loaders, to learn which numeric
 * keys they read and how they answer values written into them. Campaign_Files reads
 * CampaignData.txt once for the names of the other files and pairs each name with a function that
 * loads it and returns every error line. Enumerate_Number_Keys runs each load with a
 * TNumber_Key_Recorder constructed first, then folds what it noted into Number_Key entries,
 * numbered keys merged under a '#' pattern. Find_Counted_Fields rewrites each count's file with
 * With_Field at the type's largest value into a scratch folder and keeps the numbered fields the
 * loader then reports missing.
 */
#include "campaign_numbers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/sound/sound_base.h"
#include "engine/sound/sound_host.h"
#include "engine/sound/sound_list.h"
#include "engine/sound/sound_list_loader.h"
#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/display_text_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/speech_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/store_class.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/text.h"
#include "support/temp_folder.h"

namespace number_fields {

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The lines of every error list a load showed.
template <typename Load>
Lines Shown(Load load) {
    // The recording service is installed only for this scope, so dialogs the load raises are
    // captured here rather than shown, and the previous service returns once Shown ends.
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service installed{dialogs};
    load();
    Lines lines;
    // One load can show several boxes; their lines are joined in the order shown, so callers see
    // one flat list.
    for (const auto& box : dialogs.shown) lines.insert(lines.end(), box.lines.begin(), box.lines.end());
    return lines;
}

// A load through a table's Load_ function, the table freed before and after.
template <typename Load, typename Free>
std::function<Lines(const fs::path&)> Table(Load load, Free free) {
    return [load, free](const fs::path& path) {
        // Freeing before the load keeps entries left by an earlier load of the same table out of
        // this one, and freeing after leaves nothing behind for the next file.
        free();
        const Lines lines = Shown([&] { load(path.string()); });
        free();
        return lines;
    };
}

// Sound effects are listed without a sound device.
class Silent_Host final : public TSound_Host {
public:
    bool Play_Sounds() const override { return false; }
    bool Play_Music() const override { return false; }
    int Sound_Volume_Level() const override { return 0; }
    int Music_Volume_Level() const override { return 0; }
    // Each lookup hands back the name it was given, with no folder put in front by this host.
    std::string Get_Sound_File(const std::string& name) const override { return name; }
    std::string Get_Music_File(const std::string& name) const override { return name; }
    std::string Get_Campaign_File(const std::string& name) const override { return name; }
    std::string Sound_Effects_Filename() const override { return {}; }
    void Write_Log(std::string_view) override {}
    // Error lists sent to the host are dropped; Load_Sound_Effects returns only the lines the
    // loader writes into the list it is passed.
    void Display_Error_List(const Lines&, const std::string&, const std::string&) override {}
    void Note_Missing_File(const std::string&, const std::string&) override {}
};

Lines Load_Sound_Effects(const fs::path& path) {
    Silent_Host host;
    TSound_Base base(host);
    TSound_Position listener{};
    TSound_List list(base, host, listener);
    Lines lines;
    Load_Sound_List_File(list, path.string(), lines);
    return lines;
}

}  // namespace

std::string Read_Text(const fs::path& path) {
    // Binary mode keeps "\r\n" endings byte for byte, so a file read and written back without
    // With_Field is unchanged.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write_Text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<Campaign_File> Campaign_Files(const fs::path& folder) {
    TClass_Campaign c;
    // This load only fills c with the file names; its dialogs are discarded, because the entry
    // added for CampaignData.txt below reloads the file with its own capture.
    Shown([&] { c.Load((folder / "CampaignData.txt").string()); });
    std::vector<Campaign_File> files;
    const auto add = [&](const std::string& name, std::function<Lines(const fs::path&)> load) {
        // Empty names are skipped, and a name already listed keeps its first loader: if the enemy
        // purchase list names the same file as the starting ships, that file is loaded once.
        if (name.empty()) return;
        for (const Campaign_File& f : files)
            if (f.name == name) return;
        files.push_back({name, std::move(load)});
    };
    add("CampaignData.txt", [](const fs::path& path) {
        return Shown([&] {
            TClass_Campaign campaign;
            campaign.Load(path.string());
        });
    });
    add(c.Character_Stats_Filename, Table(Load_Character_Class, Free_Character_Class));
    // These give the faults of a failed load to their caller and show the others.
    add(c.Components_Filename, [](const fs::path& path) {
        TComp_Class_List list;
        Lines given;
        // The list hands some faults back through given instead of showing them; both kinds are
        // returned, shown lines first, so the caller sees every fault of the load.
        Lines lines = Shown([&] { list.Load(path.string(), &given, 1.0); });
        lines.insert(lines.end(), given.begin(), given.end());
        return lines;
    });
    add(c.Display_Text_Filename, Table(Load_Display_Text_Classes, Free_Display_Text_Classes));
    add(c.Missions_Filename, Table(Load_Mission_Classes, Free_Mission_Classes));
    add(c.Events_Filename, Table(Load_Event_Classes, Free_Event_Classes));
    add(c.Sites_Filename, Table([](const std::string& p) { return Load_Site_Classes(p); }, Free_Site_Classes));
    add(c.Stores_Filename, Table(Load_Store_Classes, Free_Store_Classes));
    add(c.Jobs_Filename, Table(Load_Job_Classes, Free_Job_Classes));
    add(c.Sound_Effects_Filename, Load_Sound_Effects);
    add(c.Quadrant_Map_Filename, Table(Load_Quadrant_Map_Class, Free_Quadrant_Map_Class));
    // All three ship lists go through the starting ships' loader, so any of them that names a new
    // file is read as a list of starting ships.
    for (const std::string* ships :
         {&c.Starting_Player_Ships_Filename, &c.Purchase_Ships_Player_Filename, &c.Purchase_Ships_Enemy_Filename})
        add(*ships, Table(Load_Starting_Player_Ships, Free_Starting_Player_Ships));
    for (const std::string* slots : {&c.Comp_Config_Slots_Player_Filename, &c.Comp_Config_Slots_Enemy_Filename})
        add(*slots, Table(Load_Comp_Configs, Free_Comp_Configs));
    for (const std::string* meshes : {&c.Master_Space_Objects_XFile_Filename, &c.Preset_XFiles_Filename})
        add(*meshes, [](const fs::path& path) {
            return Shown([&] {
                TClass_XFile_List list;
                list.Load_From_File(path.string());
            });
        });
    for (const std::string* asteroids :
         {&c.Stellar_Asteroids_Low_Detail_Filename, &c.Stellar_Asteroids_High_Detail_Filename})
        add(*asteroids, Table(Load_Stellar_Asteroid_Types, Free_Stellar_Asteroid_Types));
    for (const std::string* nebulae : {&c.Stellar_Nebulae_Low_Detail_Filename, &c.Stellar_Nebulae_High_Detail_Filename})
        add(*nebulae, Table(Load_Stellar_Nebulae_Types, Free_Stellar_Nebulae_Types));
    add(c.Bitmap_Effects_Filename, Table(Load_Bitmap_Effects_From_Path, Free_Bitmap_Effects));
    add(c.Master_Enemies_Filename, [](const fs::path& path) {
        TEnemy_Class_List list;
        Lines given;
        Lines lines = Shown([&] { list.Load(path.string(), &given); });
        lines.insert(lines.end(), given.begin(), given.end());
        return lines;
    });
    add(c.Master_Enemy_Groups_Filename, Table(Load_Enemy_Groups, Free_Enemy_Groups));
    add(c.Master_Enemy_Appearance_Filename, Table(Load_Enemy_Appearance_Groups, Free_Enemy_Appearance_Groups));
    add(c.Master_Enemy_Random_Comps_Carried_Filename,
        Table(Load_Enemy_Random_Comps_Carried, Free_Enemy_Random_Comps_Carried));
    add(c.AI_Script, Table([](const std::string& p) { return Load_AI_Script(p, 1.0); }, Free_AI_Script));
    // Maps are numbered from 1 through Map_Count, so a campaign with no maps adds none.
    for (int32_t i = 1; i <= c.Map_Count(); ++i)
        add(c.Map(i).Map_File_Name, [](const fs::path& path) {
            return Shown([&] {
                TClass_Map map;
                map.Load(path.string(), 1.0);
            });
        });
    // Race speech files come first and specific ones after; a file named in both lists is added
    // once.
    std::vector<std::string> speech = c.Race_Random_Speech_Files;
    speech.insert(speech.end(), c.Specific_Speech_Files.begin(), c.Specific_Speech_Files.end());
    for (const std::string& file : speech)
        add(file, [](const fs::path& path) {
            return Shown([&] {
                TSpeech_Class table;
                table.Load_File("speaker", path.string());
            });
        });
    return files;
}

std::string Key_Pattern(const std::string& key) {
    std::string pattern;
    // Each run of digits becomes a single '#': "Effect 12 Base Amount" gives "effect # base
    // amount" and "Race5Name" gives "race#name"; a key with no digits is only lower-cased.
    for (size_t i = 0; i < key.size(); ++i) {
        const bool digit = key[i] >= '0' && key[i] <= '9';
        if (!digit) pattern += key[i];
        else if (i == 0 || !(key[i - 1] >= '0' && key[i - 1] <= '9')) pattern += '#';
    }
    return platform::Lower_Case(pattern);
}

bool Is_Count(const Number_Key& key) {
    // The leading space lets a key that starts with "Number Of" match " number of "; "Num
    // Components Carried" matches " num ", while "Numbered Slots" matches neither.
    const std::string lower = " " + platform::Lower_Case(key.key);
    return lower.find(" number of ") != std::string::npos || lower.find(" num ") != std::string::npos;
}

void Add_Number_Keys(const std::string& file, const TNumber_Key_Recorder& recorder, std::vector<Number_Key>& keys) {
    // The map is rebuilt on each call, so keys are merged by pattern only within one file; the
    // same pattern read from two files gives two entries.
    std::map<std::string, size_t> at;  // pattern -> index in keys
    for (const TNumber_Key& noted : recorder.Keys()) {
        const std::string pattern = Key_Pattern(noted.Key);
        auto found = at.find(pattern);
        if (found == at.end()) {
            found = at.emplace(pattern, keys.size()).first;
            std::string shown = noted.Key;
            // A numbered key is shown as its lower-cased pattern, since its places carry several
            // numbers; a key without digits keeps the spelling first noted. Type and bounds come
            // from the first noting.
            if (pattern.find('#') != std::string::npos) shown = pattern;
            keys.push_back({file, shown, noted.Type, noted.Bounds, {}, {}});
        }
        std::vector<Key_Place>& places = keys[found->second].places;
        bool known = false;
        // A place counts once per record and key, ignoring case, however often the loader asks for
        // it.
        for (const Key_Place& p : places) known |= p.record == noted.Record && platform::Same_Text(p.key, noted.Key);
        if (!known) places.push_back({file, noted.Record, noted.Key});
    }
}

std::vector<Number_Key> Enumerate_Number_Keys(const fs::path& folder) {
    std::vector<Number_Key> keys;
    for (const Campaign_File& file : Campaign_Files(folder)) {
        TNumber_Key_Recorder recorder;
        // The recorder is constructed before the load so it can note every key this file's load
        // asks for; a new recorder per file keeps each file's keys apart.
        file.load(folder / file.name);
        Add_Number_Keys(file.name, recorder, keys);
    }
    return keys;
}

namespace {

// The numbered fields not found that Lines name, added to Key's once each.
void Add_Counted_Fields(const std::vector<std::string>& lines, Number_Key& key) {
    constexpr std::string_view missing = "Could not find field \"", in_record = "\" in record ";
    for (const std::string& line : lines) {
        // The first "\" in record " is taken as the field's end, so everything after it, quotes
        // included, is the record text.
        const size_t end = line.find(in_record);
        if (!line.starts_with(missing) || !line.ends_with(".") || end == std::string::npos) continue;
        // From "Could not find field \"Race 5 Name\" in record 1." this gives field "race # name"
        // and record "1"; for a record written "in record \"Light Armor Plate\"." the record keeps
        // its quotes, and the final '.' is cut off.
        Counted_Field field{key.file, Key_Pattern(line.substr(missing.size(), end - missing.size())),
                            line.substr(end + in_record.size(), line.size() - 1 - end - in_record.size())};
        // Only numbered fields are kept, so a missing "Engine Sound" does not count for any count
        // key.
        if (field.field.find('#') == std::string::npos) continue;
        const bool known = std::any_of(key.counted.begin(), key.counted.end(), [&](const Counted_Field& c) {
            return c.field == field.field && c.record == field.record;
        });
        if (!known) key.counted.push_back(std::move(field));
    }
}

// Key at the most its type holds in Places of Text, loaded by File from Path; when the lines are too
// many for one list, half the places at a time.
void Ask_Counted_Fields(const Campaign_File& file, const std::string& text, const fs::path& path,
                        const std::vector<Key_Place>& places, Number_Key& key) {
    // Index 2 of Values_For is the type's largest value (255 for a Byte), which makes the count
    // ask for as many numbered fields as it can.
    Write_Text(path, With_Field(text, key.file, places, Values_For(key)[2].text));
    const std::vector<std::string> lines = file.load(path);
    // A line starting "... and " shows the loader stopped listing faults, so some missing fields
    // may not appear in this list.
    const bool cut = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("... and "); });
    // A single place cannot be split further, so whatever its cut list names is taken as it
    // stands.
    if (!cut || places.size() < 2) return Add_Counted_Fields(lines, key);
    // Each half is written and loaded on its own; with 5 places the halves hold 2 and 3, and the
    // same scratch file is overwritten for each.
    const auto half = places.begin() + static_cast<std::ptrdiff_t>(places.size() / 2);
    Ask_Counted_Fields(file, text, path, {places.begin(), half}, key);
    Ask_Counted_Fields(file, text, path, {half, places.end()}, key);
}

}  // namespace

void Find_Counted_Fields(const fs::path& folder, std::vector<Number_Key>& keys) {
    // Loaders come from a fresh Campaign_Files, matched to each key by its file name.
    const std::vector<Campaign_File> files = Campaign_Files(folder);
    const test_support::Temp_Folder scratch;
    for (Number_Key& key : keys) {
        const auto file =
            std::find_if(files.begin(), files.end(), [&](const Campaign_File& f) { return f.name == key.file; });
        // Keys that count nothing, or whose file has no loader, are left with an empty counted
        // list.
        if (!Is_Count(key) || file == files.end()) continue;
        Ask_Counted_Fields(*file, Read_Text(folder / key.file), scratch.Path() / key.file, key.places, key);
    }
}

std::vector<Number_Value> Values_For(const Number_Key& key) {
    struct Typed {
        const char* largest;
        const char* past;
    };
    // Byte, Color, Word and Integer are whole types; only Real takes 1e308 and -1e308 as values
    // the loader may keep.
    const bool whole = key.type != TNumber_Type::Real;
    // The Real defaults give the largest double and 1e309, which no double can hold.
    Typed typed{"1.7976931348623157e308", "1e309"};
    double largest = 1.7976931348623157e308;
    switch (key.type) {
        case TNumber_Type::Byte: case TNumber_Type::Color: typed = {"255", "256"}, largest = 255; break;
        case TNumber_Type::Word: typed = {"65535", "65536"}, largest = 65535; break;
        case TNumber_Type::Integer: typed = {"2147483647", "2147483648"}, largest = 2147483647; break;
        case TNumber_Type::Real: break;
    }
    // A value is a fault when it falls outside the key's own bounds; with bounds 0 to 100 on a
    // Byte, -1 and 255 must be named while 0 need not be.
    const auto outside = [&](double v) { return v < key.bounds.Lo || v > key.bounds.Hi; };
    // The order is fixed: Ask_Counted_Fields reads index 2 as the type's largest value.
    std::vector<Number_Value> values = {
        {"-1", outside(-1)},
        {"0", outside(0)},
        {typed.largest, outside(largest)},
        {typed.past, true},
        // No whole number.
        {"1e308", whole || outside(1e308)},
        {"-1e308", whole || outside(-1e308)},
        {"NaN", true},
        {"infinity", true},
    };
    // A colour is three parts, so each value is written to all of them: "255" becomes
    // "255,255,255".
    if (key.type == TNumber_Type::Color)
        for (Number_Value& v : values) v.text = v.text + "," + v.text + "," + v.text;
    return values;
}

namespace {

// A line with ":=" is a field when the text before it trims to a name; a line without one counts
// only if it holds "//", so a comment keeps a record open while a blank line closes it.
bool Field_Line(const std::string& line, std::string& name) {
    const size_t at = line.find(":=");
    if (at == std::string::npos) {
        name.clear();
        return line.find("//") != std::string::npos;
    }
    name = std::string(platform::Trim(std::string_view(line).substr(0, at)));
    return !name.empty();
}

}  // namespace

std::string With_Field(const std::string& text, const std::string& file, const std::vector<Key_Place>& places,
                       const std::string& value) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A trailing '\r' is dropped so names compare without it; the result is written back with
        // "\n" endings only.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The keys of a record still to be written there.
    std::vector<std::string> missing;
    // Places of other files are ignored, so one place list can be used on each file it covers.
    const auto keys_of = [&](int32_t record) {
        std::vector<std::string> keys;
        for (const Key_Place& p : places)
            if (p.file == file && p.record == record) keys.push_back(p.key);
        return keys;
    };
    std::vector<std::string> out;
    size_t i = 0;
    // Everything up to and including the "*BEGIN*" line is copied as it is.
    for (; i < lines.size(); ++i) {
        out.push_back(lines[i]);
        if (lines[i].find("*BEGIN*") != std::string::npos) break;
    }
    // The two lines after "*BEGIN*" are copied without being read as fields.
    for (int skip = 0; skip < 2 && ++i < lines.size(); ++skip) out.push_back(lines[i]);
    int32_t record = 0;
    bool in_record = false;
    // Keys not found in the record are written at its end, before the line that closed it, so the
    // loader finds them in the same record.
    const auto close = [&] {
        if (in_record)
            for (const std::string& key : missing) out.push_back(key + " := " + value);
        in_record = false;
    };
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string name;
        // At "*END*" the open record is finished and the rest of the file is copied unchanged.
        if (line.find("*END*") != std::string::npos) {
            close();
            out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
            break;
        }
        // Consecutive field or comment lines make one record, numbered from 1 in the order they
        // appear.
        if (Field_Line(line, name)) {
            if (!in_record) {
                in_record = true;
                missing = keys_of(++record);
            }
            bool written = false;
            // Only the first line matching each missing key is rewritten; a second line for that
            // key in the same record is kept as written.
            for (size_t k = 0; k < missing.size() && !written; ++k)
                if (platform::Same_Text(name, missing[k])) {
                    out.push_back(missing[k] + " := " + value);
                    missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(k));
                    written = true;
                }
            // With record 2 asking for "Base Armor" and value "0", "Base Armor := 5" becomes "Base
            // Armor := 0"; if the record has no such line, "Base Armor := 0" is added before the
            // blank line after it.
            if (written) continue;
        } else {
            close();
        }
        out.push_back(line);
    }
    // A file ending without "*END*" still gets the last record's missing keys.
    if (i >= lines.size()) close();
    std::string result;
    for (const std::string& line : out) result += line + "\n";
    return result;
}

int32_t Lines_Naming(const std::vector<std::string>& lines, const Number_Key& key) {
    std::vector<std::string> named;
    for (const Key_Place& p : key.places) {
        // Each key is searched as the phrase " for <key> in record " in lower case, kept once even
        // when several places share it.
        const std::string lower = platform::Lower_Case(" for " + p.key + " in record ");
        bool known = false;
        for (const std::string& n : named) known |= n == lower;
        if (!known) named.push_back(lower);
    }
    int32_t n = 0;
    for (const std::string& line : lines) {
        const std::string lower = platform::Lower_Case(line);
        // Each phrase found in a line adds one, so a line naming two of the keys counts twice;
        // "Number out of range \"-1\" for Base Armor in record 2" counts once for a place keyed
        // "Base Armor".
        for (const std::string& name : named) n += lower.find(name) != std::string::npos;
    }
    return n;
}

}  // namespace number_fields
