#pragma once
// The live campaign: everything about the campaign being played that is not a space object. Copies
// of the campaign definition, the races, one record per star system (map), the start and current
// location, the galaxy map, the speech table, the queues that feed the dynamic object generation,
// the storage, price, restriction and site-text tables, and the owned missions, events, presets and
// jobs. Filled by campaign creation, written to and read from the campaign file, changed in play by
// event results, job acceptance and map moves. The Campaign singleton points at one.
//
// Maps, races, appearances, job map objects, site texts and jobs are 1-based where numbered.
// Look-ups by name ignore case, and the last match wins unless said otherwise.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign/campaign_records.h"
#include "campaign/events/campaign_events_list.h"
#include "campaign/jobs/specific_job.h"
#include "campaign/missions/campaign_missions_list.h"
#include "campaign/presets/campaign_presets.h"
#include "campaign/quadrant_map.h"
#include "foundation/services/campaign_services.h"
#include "foundation/typed_lists.h"
#include "gamedata/speech_class.h"

class TWDirectX;
class TMain_Window_Services;
class TSave_Writer;
class TSave_Reader;

class TCampaign : public TCampaign_Services {
public:
    static constexpr int32_t Max_Related_Races = 20;  // races beyond the 20th have no relations
    static constexpr int32_t Object_Kind_Count = 19;   // Space_Object_Type 1..19

    // The device component and owner form are handed to the presets.
    explicit TCampaign(TWDirectX* device = nullptr, TMain_Window_Services* owner = nullptr);
    ~TCampaign() override;
    TCampaign(const TCampaign&) = delete;
    TCampaign& operator=(const TCampaign&) = delete;
    TCampaign(TCampaign&&) noexcept;
    TCampaign& operator=(TCampaign&&) noexcept;

    // ---- fields, in the campaign's order (those the simulation reads are in TCampaign_Services)

    // The definition texts, Name to Components_Filename: TCampaign_Texts, a base of TCampaign_Services.

    // System_Width, System_Height, Map_Square_Size, Squares_Across, Squares_Down: in TCampaign_Services.
    // Map_Scaling_Factor, Weapon_Scaling_Factor, Job_Time_Scaling_Factor, Starting_Player_Race.

    std::vector<TCampaign_Race> Races;
    // [a][b]: race b counts as allied to race a; races 1..20, [0] unused.
    std::array<std::array<bool, Max_Related_Races + 1>, Max_Related_Races + 1> Race_Relations{};
    // Random_Speech_Check_Interval.
    std::vector<std::string> Specific_Speech_Identifiers;  // parallel with the files
    std::vector<std::string> Specific_Speech_Files;

    std::vector<TRestricted_Site> Restricted_Sites;

    // By object kind 1..19; [0] unused.
    std::array<int32_t, Object_Kind_Count + 1> Target_Defense_Offsets{};
    std::array<int32_t, Object_Kind_Count + 1> Target_Attack_Offsets{};
    // The collision switches and factors are TCollision_Damage_Rules.

    TCampaign_Location Start_Location;
    // The current location: Current_Map_Number, Current_Map_Name, Current_Map_Display_Name,
    // Current_X, Current_Y, Current_Z. The maps: Maps, Map_Count().

    std::string Campaign_Folder;     // folder of the campaign file last read
    std::string Campaign_File_Name;  // name of the campaign file last read

    TCampaign_Missions_List Missions_List;
    TCampaign_Events_List Events_List;
    TQuadrant_Map_System_List Galaxy_Map;
    std::unique_ptr<TCampaign_Presets> Preset_List;
    TSpeech_Class Speech_Table;

    int32_t Specific_Job_ID_Counter = 0;  // last job ID handed out
    int32_t Job_Number_Counter = 0;       // last job number handed out

    std::vector<TJob_Map_Object> Job_Map_Objects;
    std::vector<TEnemy_Specific_Appearance> Specific_Appearances;
    std::vector<TSite_Text> Site_Texts;

    std::string Title_Music_File;
    std::string Death_Music_File;
    // Ambient_Light_Level, Ship_Ambient_Light_Level.

    std::vector<TStored_Item> Stored_Items;
    std::vector<TCommodity_Price> Commodity_Prices;

    static constexpr int32_t Max_Jobs_In_Progress = 3;
    std::vector<std::unique_ptr<TSpecific_Job>> Jobs_In_Progress;  // saved, at most 3
    std::vector<std::unique_ptr<TSpecific_Job>> Available_Jobs;    // the current board; never saved

    // ---- campaign state and system maps

    void Set_Current_Location(uint16_t map_number, const std::string& map_name, const std::string& display_name,
                              double x, double y, double z);
    TCampaign_Location Current_Location() const;
    void Set_Campaign_Folder(const std::string& folder) { Campaign_Folder = folder; }

    // The music file of the current map; empty when the current map number names no map.
    std::string Get_Current_Map_Music() const;
    // Map number, 0 when none.
    uint16_t Find_Map_By_Name(std::string_view map_name) const;
    // Nothing when no map has that name.
    void Set_Map_System_Type(std::string_view map_name, const std::string& text);
    void Set_Map_Enemy_Appearance_Group(std::string_view map_name, const std::string& text);
    // Appends a map numbered after its place; returns it.
    TCampaign_Map& Add_Map();
    void Clear_Maps();

    int32_t Race_Count() const { return static_cast<int32_t>(Races.size()); }
    uint16_t Find_Race(std::string_view race_name) const override;
    std::string Get_Race_Ship_Names_File(std::string_view race_name) const override;
    // White and no file unless a race has that name.
    void Get_Race_Speech(std::string_view race_name, std::string& speech_file, uint32_t& colour) const override;
    // Fills the relation table from the allies texts: race i is its own ally, and allied to race j
    // when race j's name occurs in its allies text (any case). Only races 1..20 take part.
    void Rebuild_Race_Relations();
    // 1 when race b counts as allied to race a; 0 otherwise and outside 1..20.
    uint8_t Get_Race_Relation(int32_t a, int32_t b) const override;
    // Replaces the allies text of every race of that name, then rebuilds the relations.
    void Change_Race_Allies(std::string_view race_name, const std::string& allies);

    // Append to map Map_Number's sites or planets; nothing outside 1..map count.
    void Add_Map_Planet(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                        const std::string& name, const TD3DVector& position, double radius) override;
    void Add_Map_Site(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                      const std::string& name, const TD3DVector& position, double radius,
                      const std::string& colony_type, const std::string& landing_site_name) override;

    // Add 1 and return the new value (first 1).
    int32_t Next_Job_Number();
    int32_t Next_Specific_Job_ID();
    // Frees the job in progress with that ID (the last match); nothing when none has it.
    void Remove_Job(int32_t job_id);
    void Clear_Available_Jobs();
    void Clear_Jobs_In_Progress();

    // Kind 1..19; the getters answer 0 outside, the setters raise a range error.
    int32_t Get_Target_Type_Defense_Offset(uint8_t kind) const override;
    int32_t Get_Target_Type_Attack_Offset(uint8_t kind) const override;
    void Set_Target_Type_Defense_Offset(uint8_t kind, int32_t offset);
    void Set_Target_Type_Attack_Offset(uint8_t kind, int32_t offset);

    // Replaces List with the names of the systems reachable from System_Name in at most Jumps warp
    // jumps through systems visible on the galaxy map, sorted without regard to case, each once.
    // The start is always listed; a start that names no map gives only that name.
    void Systems_Within_Jumps(std::string_view system_name, int32_t jumps, std::vector<std::string>& list) const;

    // ---- the campaign file (after the file's cipher start and version)

    // Every list and array is counted by a word: one longer than 65535 raises platform::ERange_Error.
    bool Save_To_Stream(TSave_Writer& writer) const;
    // Reads a whole campaign record and only then replaces this campaign's content with it; the
    // campaign file name becomes File_Name. A malformed record raises (a stream, range or list
    // error) and leaves this campaign as it was. Older versions keep the collision rules (before
    // "1.14") and the storage and price tables (before "1.12") this campaign already had. The
    // campaign folder and the available jobs stay.
    bool Load_From_Stream(TSave_Reader& reader, const std::string& file_name);
    // The two halves of Load_From_Stream: a new campaign read from the record (this one unchanged),
    // and this campaign becoming it (keeping its own available jobs).
    TCampaign Read_From_Stream(TSave_Reader& reader, const std::string& file_name) const;
    void Take_Loaded(TCampaign&& loaded);

    // ---- commodity prices

    void Add_Commodity_Price(const std::string& system_name, const std::string& component_name,
                             const std::string& display_text, int32_t price, int32_t factor);
    void Clear_Map_Commodity_Prices(std::string_view system_name);
    // Appends the system's entries in table order.
    void Get_Map_Commodity_Prices(std::string_view system_name, std::vector<std::string>& names,
                                  std::vector<std::string>& texts, TLongintList& prices, TLongintList& factors) const;
    // Replaces the lists with the whole table.
    void Copy_Commodity_Prices(std::vector<std::string>& systems, std::vector<std::string>& names,
                               std::vector<std::string>& texts, TLongintList& prices, TLongintList& factors) const;
    bool Get_Commodity_Price(std::string_view system_name, std::string_view commodity_name,
                             int32_t& price) const override;
    // Every price moves by its factor's random walk; a factor never falls below 1.
    void Drift_Commodity_Prices();
    void Clear_Commodity_Prices() { Commodity_Prices.clear(); }
    void Clear_Storage_And_Prices();

    // ---- storage

    // For each item stored at that site: its ID, the fee owed up to the game time, the fee as a
    // text ("50 (10 days at 5 credits/day)") and the day it was stored.
    void Get_Stored_Items(std::string_view system_name, std::string_view site_name, TWordList& item_ids,
                          TLongintList& costs, std::vector<std::string>& texts, TLongintList& days_stored) const;
    // Replaces the site's items; Days_Stored runs parallel to Item_IDs.
    void Set_Stored_Items(std::string_view system_name, std::string_view site_name, uint16_t fee_per_day,
                          const TWordList& item_ids, const TLongintList& days_stored);

    // ---- site texts

    void Add_Site_Text(const std::string& text_name, const std::string& site_name, const std::string& system_filter,
                       const std::string& planet_filter);
    // Appends the names of the texts queued for that site, system and planet to List and takes them
    // off the queue, so that each is shown once.
    void Take_Site_Texts(std::vector<std::string>& list, std::string_view site_name, std::string_view system_name,
                         std::string_view planet_name);
    // Nothing outside 1..count.
    void Delete_Site_Text(int32_t index);

    // ---- enemy specific appearances and job map objects

    int32_t Specific_Appearance_Count() const { return static_cast<int32_t>(Specific_Appearances.size()); }
    // Appends a copy with nothing elapsed.
    void Add_Enemy_Specific_Appearance(const TEnemy_Specific_Appearance& appearance);
    bool Get_Enemy_Specific_Appearance(int32_t index, TEnemy_Specific_Appearance& out) const override;
    void Delete_Enemy_Specific_Appearance(int32_t index) override;
    void Remove_Job_Appearances(int32_t job_number);
    // The first appearance of that system due on entry (delay 0), or whose wait is over; 0 when none.
    int32_t Find_Immediate_Appearance(std::string_view system_name) const override;
    int32_t Find_Due_Appearance(std::string_view system_name) const override;
    // The waits of the current system's delayed appearances grow by Amount.
    void Advance_Appearance_Timers(int32_t amount);
    // A delayed appearance of the current system belongs to that job (a decimal text).
    bool Job_Appearance_Pending(std::string_view job_number) const;
    void Clear_Enemy_Specific_Appearances() { Specific_Appearances.clear(); }

    void Add_Job_Map_Object(const std::string& system_name, uint8_t location_kind, const std::string& text_1,
                            const std::string& text_2, const std::string& text_3, const std::string& text_4);
    int32_t Job_Map_Object_Count() const override { return static_cast<int32_t>(Job_Map_Objects.size()); }
    const TJob_Map_Object& Get_Job_Map_Object(int32_t index) const override;
    void Delete_Job_Map_Object(int32_t index) override;

    // ---- owned sub-objects

    TSpeech_Class* Speech() override { return &Speech_Table; }
    TCampaign_Presets& Presets() override { return *Preset_List; }
    TCampaign_Events_List& Events() override { return Events_List; }

private:
    TWDirectX* device_ = nullptr;
    TMain_Window_Services* owner_ = nullptr;
};

// Campaign creation's working copy; nothing of its own.
class TWriteable_Campaign : public TCampaign {
public:
    using TCampaign::TCampaign;
};

// The Campaign singleton as the campaign it is; nullptr when there is none or it is not a TCampaign.
TCampaign* Current_Campaign();

// Builds a new system's commodity prices: each legal commodity of Comp_Class_List is offered with
// a chance of 10 in 100, at a factor of 501..1500 thousandths of its base value.
void CreateCampaign_Generate_Map_Prices(TCampaign& campaign, const std::string& system_name);
