/*
 * Implements the TCampaign members for the current location, the per-system maps with their
 * planets and sites, the job counters and jobs in progress, and the per-kind hit-chance offsets.
 * Maps sit in Maps in order and are addressed by 1-based number, so a map's number is its index
 * plus one, as Add_Map assigns. The location and planet/site adders check a number against
 * Map_Count() first and quietly do nothing outside it. Name look-ups scan the whole list so the
 * last match wins, and the name-based setters build on that look-up.
 */
#include "campaign/campaign.h"

#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Add_Map_Planet and Add_Map_Site throw platform::ERange_Error instead of appending a 65536th
// entry, so a saved count always fits.
constexpr size_t Max_Map_Records = 65535;  // a map's sites or planets, counted by a word

}  // namespace

// The presets are created here with the same device, so Preset_List holds an object from
// construction on; device and owner are kept so Read_From_Stream can build a new campaign with the
// same pair.
TCampaign::TCampaign(TWDirectX* device, TMain_Window_Services* owner)
    : Preset_List(std::make_unique<TCampaign_Presets>(device)),
      device_(device),
      owner_(owner) {}

TCampaign::~TCampaign() = default;
// Moves carry Preset_List's ownership and the owned jobs along; Take_Loaded relies on move
// assignment to put a freshly read campaign in place.
TCampaign::TCampaign(TCampaign&&) noexcept = default;
TCampaign& TCampaign::operator=(TCampaign&&) noexcept = default;

TCampaign* Current_Campaign() { return dynamic_cast<TCampaign*>(Campaign); }

// ---- locations and maps

void TCampaign::Set_Current_Location(uint16_t map_number, const std::string& map_name,
                                     const std::string& display_name, double x, double y, double z) {
    // The number is stored as given and not checked against Maps; Get_Current_Map_Music later
    // treats an out-of-range number as no map.
    Current_Map_Number = map_number;
    Current_Map_Name = map_name;
    Current_Map_Display_Name = display_name;
    Current_X = x;
    Current_Y = y;
    Current_Z = z;
}

TCampaign_Location TCampaign::Current_Location() const {
    // The map number is narrowed through platform::Range_Checked rather than a plain cast.
    return {platform::Range_Checked<uint16_t>(Current_Map_Number), Current_Map_Name, Current_Map_Display_Name,
            Current_X, Current_Y, Current_Z};
}

std::string TCampaign::Get_Current_Map_Music() const {
    // Numbers are 1-based: 0 and anything past Map_Count() give the empty text, while number 3
    // reads Maps[2].
    if (Current_Map_Number < 1 || Current_Map_Number > Map_Count()) return {};
    return Maps[static_cast<size_t>(Current_Map_Number - 1)].Music_File;
}

uint16_t TCampaign::Find_Map_By_Name(std::string_view map_name) const {
    // Scans every map without stopping, so a later name overrides an earlier one: with maps "Sol",
    // "Vega", "sol" the answer is 3. Because numbering starts at 1, 0 can mean none.
    uint16_t found = 0;
    for (size_t i = 0; i < Maps.size(); ++i)
        if (platform::Same_Text(Maps[i].Map_Name, map_name)) found = static_cast<uint16_t>(i + 1);
    return found;
}

void TCampaign::Set_Map_System_Type(std::string_view map_name, const std::string& text) {
    // The condition both finds and tests the number; 0 means no such map, so the assignment is
    // skipped.
    if (const uint16_t m = Find_Map_By_Name(map_name)) Map(m).System_Type = text;
}

void TCampaign::Set_Map_Enemy_Appearance_Group(std::string_view map_name, const std::string& text) {
    if (const uint16_t m = Find_Map_By_Name(map_name)) Map(m).Enemy_Appearance_Group = text;
}

TCampaign_Map& TCampaign::Add_Map() {
    // The number comes from the size before appending, so with 4 maps the new one is number 5; the
    // check runs before emplace_back, so a failing check leaves Maps unchanged.
    const uint16_t number = platform::Range_Checked<uint16_t>(Maps.size() + 1);
    // The returned reference stays valid only until Maps next grows, as the vector may reallocate.
    TCampaign_Map& map = Maps.emplace_back();
    map.Map_Number = number;
    return map;
}

void TCampaign::Clear_Maps() { Maps.clear(); }

void TCampaign::Add_Map_Planet(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                               const std::string& name, const TD3DVector& position, double radius) {
    // A bad number is dropped silently, while a full list below throws.
    if (map_number < 1 || map_number > Map_Count()) return;
    std::vector<TCampaign_Map_Planet>& planets = Map(map_number).Planets;
    if (planets.size() >= Max_Map_Records) throw platform::ERange_Error();
    planets.push_back({id, class_id, displayed_name, name, position, radius});
}

void TCampaign::Add_Map_Site(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                             const std::string& name, const TD3DVector& position, double radius,
                             const std::string& colony_type, const std::string& landing_site_name) {
    if (map_number < 1 || map_number > Map_Count()) return;
    if (Map(map_number).Sites.size() >= Max_Map_Records) throw platform::ERange_Error();
    TCampaign_Map_Site site;
    // Fills the fields shared with planets through the base-class reference, then the site-only
    // fields.
    static_cast<TCampaign_Map_Planet&>(site) = {id, class_id, displayed_name, name, position, radius};
    site.Colony_Type = colony_type;
    site.Landing_Site_Name = landing_site_name;
    Map(map_number).Sites.push_back(std::move(site));
}

// ---- jobs

int32_t TCampaign::Next_Job_Number() { return Next_Counted_Number(Job_Number_Counter, 0); }

// Advances its own counter, independent of the job-number counter, so job number 5 may carry
// specific ID 12.
int32_t TCampaign::Next_Specific_Job_ID() { return Next_Counted_Number(Specific_Job_ID_Counter, 0); }

void TCampaign::Remove_Job(int32_t job_id) {
    // Walks from the back so the last job with the ID is the one removed; the i-- > 0 form stops
    // after index 0 and does nothing on an empty list. Erasing the unique_ptr frees the job.
    for (size_t i = Jobs_In_Progress.size(); i-- > 0;)
        if (Jobs_In_Progress[i]->Job_ID == job_id) {
            Jobs_In_Progress.erase(Jobs_In_Progress.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// The vectors own their jobs through unique_ptr, so clearing destroys them.
void TCampaign::Clear_Available_Jobs() { Available_Jobs.clear(); }

void TCampaign::Clear_Jobs_In_Progress() { Jobs_In_Progress.clear(); }

// ---- hit-chance offsets

int32_t TCampaign::Get_Target_Type_Defense_Offset(uint8_t kind) const {
    // Element 0 is unused, so kind 0 and kinds above 19 answer 0 without reading outside the
    // array; kind 19 reads the last element.
    return kind >= 1 && kind <= Object_Kind_Count ? Target_Defense_Offsets[kind] : 0;
}

int32_t TCampaign::Get_Target_Type_Attack_Offset(uint8_t kind) const {
    return kind >= 1 && kind <= Object_Kind_Count ? Target_Attack_Offsets[kind] : 0;
}

void TCampaign::Set_Target_Type_Defense_Offset(uint8_t kind, int32_t offset) {
    // Check_Index_1 runs before the write, so a rejected kind changes no offset.
    platform::Check_Index_1(kind, Object_Kind_Count);
    Target_Defense_Offsets[kind] = offset;
}

void TCampaign::Set_Target_Type_Attack_Offset(uint8_t kind, int32_t offset) {
    platform::Check_Index_1(kind, Object_Kind_Count);
    Target_Attack_Offsets[kind] = offset;
}
