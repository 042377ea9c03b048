/*
 * Implements the test campaign's services over the plain vectors declared with it. Name lookups
 * scan those vectors with platform::Same_Text. Most indexes handed in or out are 1-based, with 0
 * meaning none. Registration calls only append records for tests to inspect. Numbers out of range
 * are either ignored, answered with 0, false or null, or passed to platform::Check_Index_1.
 */
#include "support/fakes/fake_campaign.h"

#include "foundation/typed_lists.h"

#include "platform/sys/text.h"

namespace test_fakes {

// The scan does not stop at a match, so with duplicate names the last one wins: presets at
// positions 1 and 3 with the same name give 3. No match gives 0.
int32_t Fake_Campaign_Presets::Find_By_Name(std::string_view name) const {
    int32_t found = 0;
    for (size_t i = 0; i < Presets.size(); ++i)
        if (platform::Same_Text(Presets[i].Name, name)) found = static_cast<int32_t>(i + 1);
    return found;
}

// Index 0 means no preset and yields nullptr; any other index goes through Check_Index_1 before
// Presets[index - 1] is read.
TClass_XFile* Fake_Campaign_Presets::Get_Class(int32_t index) {
    if (index == 0) return nullptr;
    platform::Check_Index_1(index, Presets.size());
    return Presets[static_cast<size_t>(index - 1)].Class;
}

TWDirect3DxFile* Fake_Campaign_Presets::Get_Mesh(int32_t index) {
    if (index == 0) return nullptr;
    platform::Check_Index_1(index, Presets.size());
    return Presets[static_cast<size_t>(index - 1)].Mesh;
}

// Appends rather than replaces, so names the caller already collected stay in front. Adding one
// flag of 0 per name keeps flags in step with names.
void Fake_Campaign_Presets::Collect_Texture_Names(std::vector<std::string>& names, TWordList& flags) {
    for (const std::string& name : Texture_Names) {
        names.push_back(name);
        flags.Add(0);
    }
}

// TLongintList is read 1-based from 1 to Count(). Its handles are copied in order into the 0-based
// vector, replacing the handles of any earlier call.
void Fake_Campaign_Presets::Assign_Textures(const std::vector<std::string>& names, const TLongintList& handles) {
    Assigned_Names = names;
    Assigned_Handles.clear();
    for (int32_t i = 1; i <= handles.Count(); ++i) Assigned_Handles.push_back(handles[i]);
}

TCampaign_Map& Fake_Campaign::Add_Test_Map(const std::string& name) {
    TCampaign_Map& map = Maps.emplace_back();
    // Numbered by the new size, so the first map is 1, the second 2.
    map.Map_Number = static_cast<uint16_t>(Maps.size());
    map.Map_Name = name;
    return map;
}

void Fake_Campaign::Add_Map_Planet(int32_t map_number, Object_ID id, uint8_t class_id,
                                   const std::string& displayed_name, const std::string& name,
                                   const TD3DVector& position, double radius) {
    // Map numbers outside 1 to Map_Count() are dropped without a record. A planet is stored with
    // Is_Site false and an empty colony type and landing site name.
    if (map_number < 1 || map_number > Map_Count()) return;
    Registrations.push_back({false, map_number, id, class_id, displayed_name, name, position, radius, "", ""});
}

void Fake_Campaign::Add_Map_Site(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                                 const std::string& name, const TD3DVector& position, double radius,
                                 const std::string& colony_type, const std::string& landing_site_name) {
    if (map_number < 1 || map_number > Map_Count()) return;
    Registrations.push_back(
        {true, map_number, id, class_id, displayed_name, name, position, radius, colony_type, landing_site_name});
}

// Unlike Find_By_Name, the first match wins. The result is the race's 1-based position, or 0 when
// none matches.
uint16_t Fake_Campaign::Find_Race(std::string_view race_name) const {
    for (size_t i = 0; i < Races.size(); ++i)
        if (platform::Same_Text(Races[i].Name, race_name)) return static_cast<uint16_t>(i + 1);
    return 0;
}

// Races outside 1 to 20 give 0. A race relates to itself as 1 even without an entry in Races.
// Otherwise the answer is 1 only when b is in a's Allies. Only a's list is read, so a listing b
// does not make b relate to a.
uint8_t Fake_Campaign::Get_Race_Relation(int32_t a, int32_t b) const {
    if (a < 1 || a > 20 || b < 1 || b > 20) return 0;
    if (a == b) return 1;
    if (a > static_cast<int32_t>(Races.size())) return 0;
    for (int ally : Races[static_cast<size_t>(a - 1)].Allies)
        if (ally == b) return 1;
    return 0;
}

std::string Fake_Campaign::Get_Race_Ship_Names_File(std::string_view race_name) const {
    const uint16_t race = Find_Race(race_name);
    // A result of 0 from Find_Race selects the empty string, so Races is never read for an unknown
    // name.
    return race ? Races[race - 1].Ship_Names_File : std::string();
}

void Fake_Campaign::Get_Race_Speech(std::string_view race_name, std::string& speech_file, uint32_t& colour) const {
    const uint16_t race = Find_Race(race_name);
    speech_file = race ? Races[race - 1].Speech_File : std::string();
    // An unknown race gets an empty file and 0xFFFFFF, the same colour Fake_Race starts with.
    colour = race ? Races[race - 1].Speech_Colour : 0xFFFFFF;
}

int32_t Fake_Campaign::Get_Target_Type_Defense_Offset(uint8_t type) const {
    // Types 1 to 19 index the 20-entry array directly, so entry 0 is never read; any other type
    // gives 0.
    return type >= 1 && type <= 19 ? Defense_Offsets[type] : 0;
}

int32_t Fake_Campaign::Get_Target_Type_Attack_Offset(uint8_t type) const {
    return type >= 1 && type <= 19 ? Attack_Offsets[type] : 0;
}

bool Fake_Campaign::Get_Commodity_Price(std::string_view system_name, std::string_view commodity_name,
                                        int32_t& price) const {
    for (const auto& p : Prices)
        if (platform::Same_Text(p.System_Name, system_name) && platform::Same_Text(p.Commodity_Name, commodity_name)) {
            price = p.Price;
            return true;
        }
    return false;
}

// Returns the 1-based index of the first appearance for the system with Delay 0, or 0 when there
// is none.
int32_t Fake_Campaign::Find_Immediate_Appearance(std::string_view system_name) const {
    for (size_t i = 0; i < Appearances.size(); ++i)
        if (Appearances[i].Delay == 0 && platform::Same_Text(Appearances[i].System_Name, system_name))
            return static_cast<int32_t>(i + 1);
    return 0;
}

// Due means Elapsed has reached Delay, so an appearance with Delay 0 and Elapsed 0 counts as due
// too; the first match wins.
int32_t Fake_Campaign::Find_Due_Appearance(std::string_view system_name) const {
    for (size_t i = 0; i < Appearances.size(); ++i)
        if (Appearances[i].Elapsed >= Appearances[i].Delay &&
            platform::Same_Text(Appearances[i].System_Name, system_name))
            return static_cast<int32_t>(i + 1);
    return 0;
}

// Copies the appearance into out; on false, out is left as it was.
bool Fake_Campaign::Get_Enemy_Specific_Appearance(int32_t index, TEnemy_Specific_Appearance& out) const {
    if (index < 1 || index > static_cast<int32_t>(Appearances.size())) return false;
    out = Appearances[static_cast<size_t>(index - 1)];
    return true;
}

// Erasing shifts later appearances down by one, so an index found earlier beyond this one names a
// different appearance afterwards.
void Fake_Campaign::Delete_Enemy_Specific_Appearance(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(Appearances.size())) return;
    Appearances.erase(Appearances.begin() + (index - 1));
}

// Unlike the deletes, a bad index is not ignored here; it goes to Check_Index_1, since a reference
// has no empty answer.
const TJob_Map_Object& Fake_Campaign::Get_Job_Map_Object(int32_t index) const {
    platform::Check_Index_1(index, Job_Map_Objects.size());
    return Job_Map_Objects[static_cast<size_t>(index - 1)];
}

// Indexes outside 1 to Job_Map_Object_Count() are ignored; later objects move down by one.
void Fake_Campaign::Delete_Job_Map_Object(int32_t index) {
    if (index < 1 || index > Job_Map_Object_Count()) return;
    Job_Map_Objects.erase(Job_Map_Objects.begin() + (index - 1));
}

}  // namespace test_fakes
