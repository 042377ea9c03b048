/*
 * Matches a firing against an event's triggers, builds events from definitions or part by part,
 * and writes and reads them in a save. Triggers and results have the same shape, a type byte and
 * four texts, so appending, writing and reading go through templates over either. Check_Triggers
 * combines each trigger's Matches by the event's conditionals.
 */
#include "campaign/events/campaign_event.h"

#include "campaign/events/event_numbers.h"
#include "campaign/events/event_types.h"
#include "campaign/record_lists.h"
#include "foundation/save_stream.h"
#include "gamedata/event_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

template <typename Part>
uint16_t Append_Part(std::vector<Part>& parts, uint8_t type, std::string_view p1, std::string_view p2,
                     std::string_view p3, std::string_view p4) {
    // The count is checked before the push, so a part past 65,535 raises and leaves the vector as
    // it was; the value returned is the new part's 1-based number.
    const auto count = platform::Range_Checked<uint16_t>(parts.size() + 1);
    parts.push_back(Part{type, {std::string(p1), std::string(p2), std::string(p3), std::string(p4)}});
    return count;
}

bool Distance_Matches(const TCampaign_Event_Trigger& t, const TFired_Parameters& fired) {
    // Unlike the general rule in Matches, empty names are not wildcards here. The distance must
    // then parse and be at most the reach: reach "500" matches fired "320" but not "501", and a
    // text that does not parse fails.
    if (!platform::Same_Text(t.Params[0], fired[0]) || !platform::Same_Text(t.Params[1], fired[1])) return false;
    const auto reach = Event_Number(t.Params[2]);
    const auto distance = Event_Number(fired[2]);
    return reach && distance && *distance <= *reach;
}

template <typename Part>
void Write_Part(TSave_Writer& writer, const Part& part, uint8_t highest_type, std::string_view what) {
    Check_Saved(part.Type <= highest_type, what);
    Io_Write_Byte(writer, part.Type);
    for (const std::string& p : part.Params) Io_Write_String(writer, p);
}

template <typename Part>
void Read_Parts(TSave_Reader& reader, std::vector<Part>& parts, uint8_t highest_type, std::string_view what) {
    // Reads the count, then that many parts, checking each type against the table before its texts
    // are read.
    for (uint16_t n = Io_Read_Count(reader); n > 0; --n) {
        Part part;
        part.Type = Io_Read_Byte(reader);
        Check_Record(part.Type <= highest_type, what);
        for (std::string& p : part.Params) p = Io_Read_String(reader);
        parts.push_back(std::move(part));
    }
}

}  // namespace

bool TCampaign_Event_Trigger::Matches(uint8_t fired_type, const TFired_Parameters& fired,
                                      const TCampaign* campaign) const {
    // Status triggers ignore the fired type and texts and test the game's state, so they can hold
    // on any firing.
    if (Trigger_Type::Is_Status(Type)) return Status_Trigger_Holds(*this, campaign);
    if (Type != fired_type) return false;
    if (Type == Trigger_Type::Player_Within_Range_Of_Space_Obj) return Distance_Matches(*this, fired);
    for (size_t p = 0; p < Params.size(); ++p)
        if (!Params[p].empty() && !platform::Same_Text(Params[p], fired[p])) return false;
    return true;
}

uint16_t TCampaign_Event::Add_Trigger(uint8_t type, std::string_view p1, std::string_view p2, std::string_view p3,
                                      std::string_view p4) {
    return Append_Part(Triggers, type, p1, p2, p3, p4);
}

uint16_t TCampaign_Event::Add_Result(uint8_t type, std::string_view p1, std::string_view p2, std::string_view p3,
                                     std::string_view p4) {
    return Append_Part(Results, type, p1, p2, p3, p4);
}

void TCampaign_Event::Assign_From_Class(const TEvent_Class& definition) {
    Clear();
    Name = definition.Name;
    Group_ID = definition.Group_ID;
    Enabled = definition.Enabled;
    Permanent = definition.Permanent;
    Triggered_Only_On_Map = definition.Only_On_Map;
    Conditionals = definition.Trigger_Conditionals;
    for (const TEvent_Trigger_Class& t : definition.Triggers) Triggers.push_back({t.Type, t.Params});
    for (const TEvent_Result_Class& r : definition.Results) Results.push_back({r.Type, r.Params});
}

bool TCampaign_Event::Check_Triggers(uint8_t fired_type, const TFired_Parameters& fired,
                                     const TCampaign* campaign) const {
    // Conditionals compare without case, so "OR" counts as "or"; with two triggers under "and",
    // one match gives 1, not 2, and the event does not fire.
    const bool any = platform::Same_Text(Conditionals, "or");
    if (!any && !Conditionals.empty() && !platform::Same_Text(Conditionals, "and")) return false;
    int32_t matched = 0;
    for (const TCampaign_Event_Trigger& t : Triggers)
        if (t.Matches(fired_type, fired, campaign)) ++matched;
    return any ? matched > 0 : matched == Trigger_Count();
}

bool TCampaign_Event::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_String(writer, Name);
    Io_Write_Word(writer, Group_ID);
    Io_Write_Boolean(writer, Enabled);
    Io_Write_Boolean(writer, Permanent);
    Io_Write_String(writer, Triggered_Only_On_Map);
    Io_Write_String(writer, Conditionals);
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(Triggers.size()));
    for (const TCampaign_Event_Trigger& t : Triggers) Write_Part(writer, t, Trigger_Type::Highest, "event trigger");
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(Results.size()));
    for (const TCampaign_Event_Result& r : Results) Write_Part(writer, r, Result_Type::Highest, "event result");
    return true;
}

bool TCampaign_Event::Load_From_Stream(TSave_Reader& reader) {
    // Reading into a temporary keeps this event unchanged when a read raises partway; the fields
    // must be read in the order Save_To_Stream writes them.
    TCampaign_Event e;
    e.Name = Io_Read_String(reader);
    e.Group_ID = Io_Read_Word(reader);
    e.Enabled = Io_Read_Boolean(reader);
    e.Permanent = Io_Read_Boolean(reader);
    e.Triggered_Only_On_Map = Io_Read_String(reader);
    e.Conditionals = Io_Read_String(reader);
    Read_Parts(reader, e.Triggers, Trigger_Type::Highest, "event trigger");
    Read_Parts(reader, e.Results, Result_Type::Highest, "event result");
    *this = std::move(e);
    return true;
}
