/*
 * Owns the campaign's events behind unique pointers and runs them: a firing scans every event,
 * queues the names whose triggers match, then drains the queue, and each event's results run while
 * the event sits on running_. Deletions asked for while an event runs, and group deletions, wait
 * in deletion_queue_ until Event_Time_Elapsed empties it after its own firing.
 */
#include "campaign/events/campaign_events_list.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/events/event_log.h"
#include "campaign/events/event_types.h"
#include "campaign/record_lists.h"
#include "foundation/utilities.h"
#include "gamedata/event_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Events lie apart in memory: the walks over all of them ask this many events ahead for theirs.
constexpr size_t Prefetch_Distance = 16;

}  // namespace

TCampaign_Event& TCampaign_Events_List::Get_Event(int32_t index) {
    platform::Check_Index_1(index, events_.size());
    return *events_[static_cast<size_t>(index - 1)];
}

bool TCampaign_Events_List::Build_From_Classes(const std::string& file_name) {
    // The queues are cleared with the list, since the names they hold belong to the old events.
    events_.clear();
    pending_.clear();
    deletion_queue_.clear();
    // Event_Classes is freed whether or not the load succeeded, and the answer is always true, so
    // a failed load shows only as an empty list.
    if (Load_Event_Classes(file_name)) events_ = Records_From_Classes<TCampaign_Event>(Event_Classes);
    Free_Event_Classes();
    return true;
}

bool TCampaign_Events_List::Add_Event(const TCampaign_Event& event) {
    // Each event sits behind its own pointer, so running_ entries stay valid when the vector
    // grows.
    auto copy = std::make_unique<TCampaign_Event>();
    copy->Assign(event);
    events_.push_back(std::move(copy));
    return true;
}

int32_t TCampaign_Events_List::Find_Event(std::string_view name) const {
    // Scanning from the back makes the last of several events sharing a name the one found; the
    // name sixteen entries further back is prefetched to hide the pointer chase.
    for (size_t i = events_.size(); i-- > 0;) {
        if (i >= Prefetch_Distance) __builtin_prefetch(&events_[i - Prefetch_Distance]->Name);
        if (platform::Same_Text(events_[i]->Name, name)) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

void TCampaign_Events_List::Delete_Event(std::string_view name) {
    const int32_t i = Find_Event(name);
    if (i == 0) return;
    const TCampaign_Event* event = events_[static_cast<size_t>(i - 1)].get();
    // A running event stays until its results are done, and goes at the next "Time Elapsed".
    if (std::find(running_.begin(), running_.end(), event) != running_.end()) {
        deletion_queue_.push_back(event->Name);
        return;
    }
    // Later events shift down by one, so 1-based numbers found before this erase no longer hold.
    events_.erase(events_.begin() + (i - 1));
}

void TCampaign_Events_List::Set_Event_Enabled(std::string_view name, bool flag) {
    if (const int32_t i = Find_Event(name)) events_[static_cast<size_t>(i - 1)]->Set_Enabled(flag);
}

int32_t TCampaign_Events_List::Next_Event_Number() { return Next_Counted_Number(event_counter_, Counter_Start); }

int32_t TCampaign_Events_List::Next_Group_ID() { return Next_Counted_Number(group_counter_, Counter_Start); }

// ---- firing and running

void TCampaign_Events_List::Fire_Event(uint8_t type, std::string_view p1, std::string_view p2, std::string_view p3,
                                       std::string_view p4) {
    // Depths 0 to 63 proceed, so the 65th nested firing is logged and dropped, which ends a chain
    // of results that keep firing triggers.
    if (firing_depth_ >= Max_Firing_Depth) {
        Write_Event_Log("Event trigger " + platform::Int_To_Str(type) + " not fired: firings nested too deeply");
        return;
    }
    ++firing_depth_;
    // The guard lowers the depth even when a result raises, so later firings are not refused.
    struct Depth_Guard {
        int32_t& depth;
        ~Depth_Guard() { --depth; }
    } guard{firing_depth_};

    const TCampaign* campaign = Current_Campaign();
    const TFired_Parameters fired{p1, p2, p3, p4};
    const size_t count = events_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + Prefetch_Distance < count) __builtin_prefetch(events_[i + Prefetch_Distance].get());
        if (i + Prefetch_Distance / 2 < count) __builtin_prefetch(events_[i + Prefetch_Distance / 2]->Triggers.data());
        const TCampaign_Event& event = *events_[i];
        // The scan only queues names and runs no results, so events_ cannot change under it; a
        // name whose event is gone by its turn is simply not found.
        if (event.Enabled && event.Check_Triggers(type, fired, campaign)) pending_.push_back(event.Name);
    }
    Run_Queue();
}

void TCampaign_Events_List::Run_Queue() {
    while (!pending_.empty()) {
        const std::string name = std::move(pending_.front());
        pending_.pop_front();
        // Dropping a running event's name keeps it from re-entering itself through a trigger its
        // own results fire.
        if (Is_Running(name))
            Write_Event_Log("Event \"" + name + "\" dropped from the queue: it is performing its results");
        else
            Execute_Event(name);
    }
}

bool TCampaign_Events_List::Is_Running(std::string_view name) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const TCampaign_Event* e) { return platform::Same_Text(e->Name, name); });
}

void TCampaign_Events_List::Execute_Event(std::string_view name) {
    const int32_t i = Find_Event(name);
    if (i == 0) return;
    TCampaign_Event* event = events_[static_cast<size_t>(i - 1)].get();
    // Checked again because an event earlier in the queue may have disabled this one after it was
    // queued.
    if (!event->Enabled) return;
    running_.push_back(event);
    struct Running_Guard {
        std::vector<const TCampaign_Event*>& running;
        ~Running_Guard() { running.pop_back(); }
    } guard{running_};
    // Events are owned through pointers and never deleted while running, so Event stays valid
    // while its results add events; its results are not changed by them.
    for (size_t r = 0; r < event->Results.size(); ++r) Execute_Result(event->Results[r]);
    // A non-permanent event runs once and stays silent until something enables it again.
    if (!event->Permanent) event->Set_Enabled(false);
}

void TCampaign_Events_List::Run_Event_By_Name(std::string_view name) {
    const int32_t i = Find_Event(name);
    if (i == 0) return;
    TCampaign_Event& event = *events_[static_cast<size_t>(i - 1)];
    // Enabling first lets even a disabled or spent event run, which Execute_Event would otherwise
    // skip.
    event.Set_Enabled(true);
    pending_.push_back(event.Name);
    Run_Queue();
}

// ---- group deletion

void TCampaign_Events_List::Queue_Group_Deletion(int32_t group_id) {
    for (const auto& event : events_)
        if (event->Group_ID == group_id) deletion_queue_.push_back(event->Name);
}

void TCampaign_Events_List::Delete_Queued_Groups() {
    std::vector<std::string> names;
    // Swapping the queue out lets Delete_Event queue a still-running event into a fresh vector
    // without touching the one being walked.
    names.swap(deletion_queue_);
    for (const std::string& name : names) Delete_Event(name);
}

// ---- the triggers as the game fires them

void TCampaign_Events_List::Event_Player_Changes_Credits() { Fire_Event(Trigger_Type::Player_Changes_Credits); }

void TCampaign_Events_List::Event_Player_Enters_Site(std::string_view system_name, std::string_view planet_name) {
    Fire_Event(Trigger_Type::Player_Enters_Site, system_name, planet_name);
}

void TCampaign_Events_List::Event_Player_Enters_Site_Center(std::string_view centre, std::string_view system_name,
                                                            std::string_view planet_name) {
    Fire_Event(Trigger_Type::Player_Enters_Site_Center, centre, system_name, planet_name);
}

void TCampaign_Events_List::Event_Player_Enters_System(std::string_view system_name) {
    Fire_Event(Trigger_Type::Player_Enters_System, system_name);
}

void TCampaign_Events_List::Event_Player_Leaves_Site(std::string_view system_name, std::string_view planet_name) {
    Fire_Event(Trigger_Type::Player_Leaves_Site, system_name, planet_name);
}

void TCampaign_Events_List::Event_Job_Completed(std::string_view text) {
    Fire_Event(Trigger_Type::Job_Completed, text);
}

void TCampaign_Events_List::Event_Job_Failed(std::string_view text) { Fire_Event(Trigger_Type::Job_Failed, text); }

void TCampaign_Events_List::Event_Time_Elapsed(int32_t game_time) {
    // The firing comes before the deletions, so events of a queued group can still answer this
    // Time Elapsed.
    Fire_Event(Trigger_Type::Time_Elapsed, platform::Int_To_Str(game_time));
    Delete_Queued_Groups();
}

void TCampaign_Events_List::Event_Mission_Completed(const std::string& mission_name) {
    Fire_Event(Trigger_Type::Mission_Completed, mission_name);
}

void TCampaign_Events_List::Event_Mission_Failed(const std::string& mission_name) {
    Fire_Event(Trigger_Type::Mission_Failed, mission_name);
}

void TCampaign_Events_List::Event_Ship_Killed(const std::string& event_id) {
    Fire_Event(Trigger_Type::Ship_Killed, event_id);
}

void TCampaign_Events_List::Event_Player_Within_Range_Of_Space_Obj(const std::string& system_name,
                                                                   const std::string& object_name, int32_t distance) {
    Fire_Event(Trigger_Type::Player_Within_Range_Of_Space_Obj, system_name, object_name,
               platform::Int_To_Str(distance));
}
