// The events record of the campaign file.

#include "campaign/events/campaign_events_list.h"
#include "campaign/record_lists.h"
#include "foundation/save_stream.h"
#include "foundation/utilities.h"

// Fields are written in a fixed order (events, pending names, deletion queue, event counter, group
// counter), and Load_From_Stream reads them in that same order. The pending names are copied into
// a vector so that the string-list writer can take them.
bool TCampaign_Events_List::Save_To_Stream(TSave_Writer& writer) const {
    Write_Records(writer, events_);
    Io_Write_String_List(writer, std::vector<std::string>(pending_.begin(), pending_.end()));
    Io_Write_String_List(writer, deletion_queue_);
    Io_Write_DWord(writer, event_counter_);
    Io_Write_DWord(writer, group_counter_);
    return true;
}

bool TCampaign_Events_List::Load_From_Stream(TSave_Reader& reader) {
    // Every field is read into a local before any member is assigned, so the members change only
    // once all five fields have been read.
    auto events = Read_Records<TCampaign_Event>(reader);
    std::vector<std::string> pending, deletion_queue;
    Io_Read_String_List(reader, pending);
    Io_Read_String_List(reader, deletion_queue);
    const int32_t event_counter = Hold_Counter(static_cast<int32_t>(Io_Read_DWord(reader)), Counter_Start);
    const int32_t group_counter = Hold_Counter(static_cast<int32_t>(Io_Read_DWord(reader)), Counter_Start);
    events_ = std::move(events);
    pending_.assign(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    deletion_queue_ = std::move(deletion_queue);
    event_counter_ = event_counter;
    group_counter_ = group_counter;
    return true;
}
