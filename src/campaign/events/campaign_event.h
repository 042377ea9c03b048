#pragma once
// One event of the campaign: a named rule whose triggers say what must happen or hold and whose
// results say what the game then does. Triggers and results are 1-based; parameter P is
// Params[P - 1].

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCampaign;
class TEvent_Class;
class TSave_Writer;
class TSave_Reader;

using TEvent_Parameters = std::array<std::string, 4>;
// The texts a trigger is fired with, P1..P4.
using TFired_Parameters = std::array<std::string_view, 4>;

class TCampaign_Event_Trigger {
public:
    uint8_t Type = 0;  // Trigger_Type; 0 none
    TEvent_Parameters Params;

    // Same type and every non-empty parameter equal (any case); for "Player Within Range Of
    // Space Obj" the names equal and the fired distance at most this one's; a status trigger
    // holds while the game's state does, whatever was fired. Campaign: the live campaign, if any.
    bool Matches(uint8_t fired_type, const TFired_Parameters& fired, const TCampaign* campaign) const;
};

class TCampaign_Event_Result {
public:
    uint8_t Type = 0;  // Result_Type; 0 none
    TEvent_Parameters Params;
};

class TCampaign_Event {
public:
    // What every firing reads comes first, so that it shares the object's first cache line.
    std::vector<TCampaign_Event_Trigger> Triggers;  // trigger I at I - 1
    bool Enabled = false;
    bool Permanent = false;
    uint16_t Group_ID = 0;
    std::string Conditionals;  // "or", "and" or empty
    std::string Name;          // looked up without regard to case
    std::string Triggered_Only_On_Map;  // stored and copied only
    std::vector<TCampaign_Event_Result> Results;  // result I at I - 1

    virtual ~TCampaign_Event() = default;

    int32_t Trigger_Count() const { return static_cast<int32_t>(Triggers.size()); }
    int32_t Result_Count() const { return static_cast<int32_t>(Results.size()); }

    void Clear() { *this = TCampaign_Event(); }
    // The new count; platform::ERange_Error past 65,535.
    uint16_t Add_Trigger(uint8_t type, std::string_view p1, std::string_view p2, std::string_view p3,
                         std::string_view p4);
    uint16_t Add_Result(uint8_t type, std::string_view p1, std::string_view p2, std::string_view p3,
                        std::string_view p4);
    void Set_Enabled(bool flag) { Enabled = flag; }
    void Assign(const TCampaign_Event& other) { *this = other; }
    void Assign_From_Class(const TEvent_Class& definition);

    // Counts the matching triggers: "or" needs one, "and" or empty all of them (so an event
    // without triggers answers every firing), any other conditionals never hold.
    bool Check_Triggers(uint8_t fired_type, const TFired_Parameters& fired, const TCampaign* campaign) const;

    bool Save_To_Stream(TSave_Writer& writer) const;
    // Raises the stream's error, and keeps the event as it was, when the record does not read or
    // names a trigger or result type outside its table.
    bool Load_From_Stream(TSave_Reader& reader);
};

// An event job acceptance builds.
class TWriteable_Campaign_Event : public TCampaign_Event {};

// True when the status trigger (Trigger_Type::Is_Status) holds in the game now; the tests that
// read the campaign fail without one.
bool Status_Trigger_Holds(const TCampaign_Event_Trigger& trigger, const TCampaign* campaign);
