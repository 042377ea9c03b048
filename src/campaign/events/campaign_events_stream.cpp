// The events record of the campaign file.

#include "campaign/events/campaign_events_list.h"
#include "campaign/record_checks.h"
#include "foundation/save_stream.h"
#include "platform/sys/checked.h"

bool TCampaign_Events_List::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(events_.size()));
    for (const auto& event : events_) event->Save_To_Stream(writer);
    Io_Write_String_List(writer, std::vector<std::string>(pending_.begin(), pending_.end()));
    Io_Write_String_List(writer, deletion_queue_);
    Io_Write_DWord(writer, event_counter_);
    Io_Write_DWord(writer, group_counter_);
    return true;
}

bool TCampaign_Events_List::Load_From_Stream(TSave_Reader& reader) {
    const uint16_t count = Io_Read_Word(reader);
    Check_Count_Fits(reader, count, "events");
    std::vector<std::unique_ptr<TCampaign_Event>> events;
    for (uint16_t i = 0; i < count; ++i) {
        auto event = std::make_unique<TCampaign_Event>();
        event->Load_From_Stream(reader);
        events.push_back(std::move(event));
    }
    std::vector<std::string> pending, deletion_queue;
    Io_Read_String_List(reader, pending);
    Io_Read_String_List(reader, deletion_queue);
    const auto event_counter = static_cast<int32_t>(Io_Read_DWord(reader));
    const auto group_counter = static_cast<int32_t>(Io_Read_DWord(reader));
    events_ = std::move(events);
    pending_.assign(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    deletion_queue_ = std::move(deletion_queue);
    event_counter_ = event_counter;
    group_counter_ = group_counter;
    return true;
}
