/*
 * The fake's data are public fields. A test fills Races, Prices, Appearances and the rest before
 * the code under test runs, then reads Registrations, the event lists and the assigned textures
 * afterwards. Fake_Campaign holds one presets fake and one events fake and hands them out by
 * reference from Presets() and Events(), so both live as long as the campaign itself.
 */
#pragma once
// A campaign for tests: plain data behind the campaign services, recording what is registered
// and what the simulation fires.

#include <string>
#include <vector>

#include "foundation/services/campaign_services.h"

namespace test_fakes {

// A race's number is its position in Races plus one; Find_Race and Get_Race_Relation both use that
// numbering.
struct Fake_Race {
    std::string Name;
    std::string Ship_Names_File;
    std::string Speech_File;
    uint32_t Speech_Colour = 0xFFFFFF;
    std::vector<int> Allies;  // race numbers allied to this one
};

// One record per Add_Map_Planet or Add_Map_Site call. Is_Site tells which, and the colony type and
// landing site name stay empty for planets.
struct Fake_Map_Registration {
    bool Is_Site = false;
    int32_t Map_Number = 0;
    Object_ID ID = 0;
    uint8_t Class_ID = 0;
    std::string Displayed_Name, Name;
    TD3DVector Position;
    double Radius = 0;
    std::string Colony_Type, Landing_Site_Name;
};

// The price Get_Commodity_Price answers for this system and commodity; the first matching entry is
// used.
struct Fake_Commodity_Price {
    std::string System_Name, Commodity_Name;
    int32_t Price = 0;
};

// Preset n in the lookups is Presets[n - 1]. The pointers are handed out as they are and are never
// deleted by the fake.
struct Fake_Preset {
    std::string Name;
    TClass_XFile* Class = nullptr;
    TWDirect3DxFile* Mesh = nullptr;
};

class Fake_Campaign_Presets : public TCampaign_Presets_Services {
public:
    std::vector<Fake_Preset> Presets;
    int32_t Find_By_Name(std::string_view name) const override;
    TClass_XFile* Get_Class(int32_t index) override;
    TWDirect3DxFile* Get_Mesh(int32_t index) override;

    // The texture pass: Texture_Names are appended (flag 0 each); what is assigned is kept.
    std::vector<std::string> Texture_Names;
    std::vector<std::string> Assigned_Names;
    std::vector<int32_t> Assigned_Handles;
    void Collect_Texture_Names(std::vector<std::string>& names, TWordList& flags) override;
    void Assign_Textures(const std::vector<std::string>& names, const TLongintList& handles) override;
};

// Each event override appends its arguments to a list, or bumps a counter for credits, so tests
// can check what fired and in what order.
class Fake_Campaign_Events : public TCampaign_Events_Services {
public:
    std::vector<std::string> Ships_Killed;
    struct Range_Event {
        std::string System_Name, Object_Name;
        int32_t Distance = 0;
    };
    std::vector<Range_Event> Ranges;
    // Counts calls only; the event carries no value to store.
    int Credit_Changes = 0;
    std::vector<std::string> Missions_Completed, Missions_Failed;
    void Event_Ship_Killed(const std::string& event_id) override { Ships_Killed.push_back(event_id); }
    void Event_Player_Within_Range_Of_Space_Obj(const std::string& system_name, const std::string& object_name,
                                                int32_t distance) override {
        Ranges.push_back({system_name, object_name, distance});
    }
    void Event_Player_Changes_Credits() override { ++Credit_Changes; }
    void Event_Mission_Completed(const std::string& name) override { Missions_Completed.push_back(name); }
    void Event_Mission_Failed(const std::string& name) override { Missions_Failed.push_back(name); }
};

class Fake_Campaign : public TCampaign_Services {
public:
    // Adds a map numbered after its position; returns it.
    TCampaign_Map& Add_Test_Map(const std::string& name);

    std::vector<Fake_Race> Races;
    std::vector<Fake_Map_Registration> Registrations;
    std::vector<Fake_Commodity_Price> Prices;
    // Indexed by target type directly; only entries 1 to 19 are ever read.
    std::array<int32_t, 20> Defense_Offsets{};
    std::array<int32_t, 20> Attack_Offsets{};
    // Both lists are addressed 1-based by the services, and deleting an entry shifts the later
    // ones down.
    std::vector<TEnemy_Specific_Appearance> Appearances;
    std::vector<TJob_Map_Object> Job_Map_Objects;
    Fake_Campaign_Presets Preset_List;
    Fake_Campaign_Events Event_List;
    // Speech() returns this pointer as it is, so it stays null unless a test sets it.
    TSpeech_Class* Speech_Table = nullptr;

    TSpeech_Class* Speech() override { return Speech_Table; }
    TCampaign_Presets_Services& Presets() override { return Preset_List; }
    TCampaign_Events_Services& Events() override { return Event_List; }
    void Add_Map_Planet(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                        const std::string& name, const TD3DVector& position, double radius) override;
    void Add_Map_Site(int32_t map_number, Object_ID id, uint8_t class_id, const std::string& displayed_name,
                      const std::string& name, const TD3DVector& position, double radius,
                      const std::string& colony_type, const std::string& landing_site_name) override;
    uint16_t Find_Race(std::string_view race_name) const override;
    uint8_t Get_Race_Relation(int32_t a, int32_t b) const override;
    std::string Get_Race_Ship_Names_File(std::string_view race_name) const override;
    void Get_Race_Speech(std::string_view race_name, std::string& speech_file, uint32_t& colour) const override;
    int32_t Get_Target_Type_Defense_Offset(uint8_t type) const override;
    int32_t Get_Target_Type_Attack_Offset(uint8_t type) const override;
    bool Get_Commodity_Price(std::string_view system_name, std::string_view commodity_name,
                             int32_t& price) const override;
    int32_t Find_Immediate_Appearance(std::string_view system_name) const override;
    int32_t Find_Due_Appearance(std::string_view system_name) const override;
    bool Get_Enemy_Specific_Appearance(int32_t index, TEnemy_Specific_Appearance& out) const override;
    void Delete_Enemy_Specific_Appearance(int32_t index) override;
    int32_t Job_Map_Object_Count() const override { return static_cast<int32_t>(Job_Map_Objects.size()); }
    const TJob_Map_Object& Get_Job_Map_Object(int32_t index) const override;
    void Delete_Job_Map_Object(int32_t index) override;
};

}  // namespace test_fakes
